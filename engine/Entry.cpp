// Button dispatch and number entry.
#include "window/MainUnit.h"

#include "engine/Commands.h"

#include <QButtonGroup>
#include <QLabel>

void TFormMain::CalcClickTotal(QObject* sender)
{
    const int n = IndexOfButton(sender);
    if (n < 0)
        return;
    const QString name = CommandTable[static_cast<size_t>(n)].Name;

    if (name == QLatin1String("Back") && !EntryText.isEmpty()) {
        BackspaceEntry();
    } else if (IsDigitCommand(name) || (name == QLatin1String(",") && !EntryText.contains(Separator))) {
        if (!EntryInProgress) {
            EntryText = QStringLiteral("0");
            EntryInProgress = true;
        }
        // The decimal key types the regional separator.
        AppendDigit(name == QLatin1String(",") ? Separator : name.left(1));
    } else if (name == QLatin1String("+/-")) {
        SetEntryText(ValueToDisplayText(-DisplayTextToValue(EntryText)));
    } else {
        // With all parenthesis levels open there is no room for another one.
        if (name == QLatin1String("(") && ParenDepth >= kParenLevels - 1)
            return;
        // "Clear" throws the calculation away, so it reads nothing: an entry
        // that cannot be read must not stand in the way of clearing it.
        ExecuteCommand(n, name == QLatin1String("Clear") ? 0 : DisplayTextToValue(EntryText));
    }
    if (n == cmd::kComplexExpression)
        ComplexExpressionCommand();
}

void TFormMain::AppendDigit(const QString& ch)
{
    if (EntryText == QLatin1String("0"))
        EntryText.clear();
    if (EntryText.size() < 22)
        EntryText += ch.toUpper();
    Display->setText(EntryText);
}

bool TFormMain::IsDigitCommand(const QString& name) const
{
    if (name.size() != 1)
        return false;
    const QChar c = name[0];
    if (c >= u'0' && c <= u'9')
        return true;
    const QChar upper = c.toUpper();
    return IschislButtons->checkedId() == 0 && upper >= u'A' && upper <= u'F';
}

void TFormMain::BackspaceEntry()
{
    if (EntryText.size() == 1)
        EntryText = QStringLiteral("0");
    else
        EntryText.chop(1);
    Display->setText(EntryText);
}
