// Number texts in the current radix, and the radix switch.
#include "window/MainUnit.h"

#include "engine/Commands.h"

#include "engine/NumberText.h"

#include <QButtonGroup>
#include <QLabel>
#include <QSignalBlocker>

int TFormMain::CurrentRadix() const
{
    const int item = IschislButtons->checkedId();
    return radix::kOfItem[item < 0 ? radix::kDecItem : item];
}

QString TFormMain::ValueToDisplayText(double x) const
{
    return QString::fromStdString(ValueToRadixText(x, CurrentRadix(), SeparatorUtf8));
}

double TFormMain::DisplayTextToValue(const QString& text)
{
    if (EntryText.isEmpty())
        EntryText = QStringLiteral("0");
    return RadixTextToValue(text, CurrentRadix());
}

QString TFormMain::DecimalText(double x) const
{
    return QString::fromStdString(::DecimalText(x, SeparatorUtf8));
}

double TFormMain::ParseDecimal(const QString& text) const
{
    return ::ParseDecimal(text.toStdString(), SeparatorUtf8);
}

double TFormMain::RadixTextToValue(const QString& text, int radix) const
{
    return ::RadixTextToValue(text.toStdString(), radix, SeparatorUtf8);
}

void TFormMain::RadioGroupIschislClick()
{
    const int selected = IschislButtons->checkedId();
    QString converted;
    try {
        const double v = RadixTextToValue(EntryText, radix::kOfItem[PreviousRadix]);
        converted = ValueToDisplayText(v);
    } catch (...) {
        // The selection goes back to the radix the entry is written in, so the
        // radio group never disagrees with the text on display.
        const QSignalBlocker block(IschislButtons);
        IschislButtons->button(PreviousRadix)->setChecked(true);
        throw;
    }
    SetEntryText(converted);
    PreviousRadix = selected;
}
