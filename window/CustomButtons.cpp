// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven programmable buttons: a formula evaluated with X standing for the displayed value.
#include "window/CustomCaption.h"
#include "window/MainUnit.h"

#include "analyzer/ExpressionInput.h"
#include "buttons/FillCust.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShownText.h"

#include <QLineEdit>

namespace {

// Shows a custom button's caption and hint, and tells a screen reader what
// the button does: its caption is the user's own and may say little.
void ShowOnButton(TBitBtn* button, int i, const CoverButton& record)
{
    const QString caption = CustomCaption(record.Caption);
    button->setText(caption);
    button->setToolTip(CustomHint(record.Hint, i));
    const QString spoken = QCoreApplication::translate("CustomButtons", "Custom button %1").arg(i + 1);
    // A button may be given no caption at all; it still needs a name.
    button->setAccessibleName(caption.isEmpty() ? spoken : caption);
    if (!record.Programmed()) {
        button->setAccessibleDescription(
            spoken +
            QCoreApplication::translate("CustomButtons", ", not programmed yet: pressing it offers to fill it"));
        return;
    }
    QStringList parts{spoken};
    if (!record.Hint.empty())
        parts << QString::fromStdString(record.Hint);
    parts << QCoreApplication::translate("CustomButtons", "formula ") +
                 ShownText(QString::fromStdString(record.Formula));
    button->setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

} // namespace

void TFormMain::ApplyCustomButtonCaptions()
{
    if (!ButtonList)
        return;
    for (int i = 0; i < TListOfButtons::Count; ++i)
        ShowOnButton(CustomKeys[static_cast<size_t>(i)], i, ButtonList->Buttons[static_cast<size_t>(i)]);
}

void TFormMain::CustomButtonClick(int i)
{
    TBitBtn* button = CustomKeys[static_cast<size_t>(i)];
    CoverButton& record = ButtonList->Buttons[static_cast<size_t>(i)];

    if (record.Programmed()) {
        ApplyFormula(*Calc, record.Formula);
        return;
    }

    if (!dialogs::Confirm(tr("Do You want fill this button")))
        return;
    TFormForFillCustomButton dialog(i + 1, this);
    if (dialog.exec() == QDialog::Accepted && !dialog.EditFormula->text().isEmpty()) {
        ButtonList->SetButton(i, dialog.EditCaption->text().toStdString(), dialog.EditFormula->text().toStdString(),
                              dialog.EditHint->text().toStdString());
        ShowOnButton(button, i, record);
    }
}
