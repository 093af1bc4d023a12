// The calculation state, the command table and what the engine shares.
#include "window/MainUnit.h"

#include "engine/Commands.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTreeWidget>
#include <QWindowStateChangeEvent>

#include <iterator>

namespace {

// Names and keyboard texts of commands 10 to 62 (0 to 9 are the digits).
struct CommandRow {
    const char* name;
    const char* keyHint;
};

constexpr CommandRow kCommands[] = {
    {"+/-", ""},      {",", ". ,"},  {"+", "+"},       {"-", "-"},     {"*", "*"},          {"/", "/"},
    {"=", "= ENTER"}, {"1/X", ""},   {"%", "%"},       {"sqrt", ""},   {"M+", "M"},         {"MS", ""},
    {"MR", ""},       {"MC", ""},    {"Clear", "ESC"}, {"Mod", ""},    {"OR", "|"},         {"AND", "&"},
    {"XOR", ""},      {"Round", ""}, {"!", "!"},       {"sin", ""},    {"cos", ""},         {"tan", ""},
    {"lg", ""},       {"ln", ""},    {"e^x", ""},      {"x^y", ""},    {"y^x", ""},         {"x^2", ""},
    {"x^3", ""},      {"(", "("},    {"arcct", ""},    {"arcsin", ""}, {"arccos", ""},      {"arctan", ""},
    {"sinh", ""},     {"cosh", ""},  {"tanh", ""},     {"ctan", ""},   {"A", "A a"},        {"B", "B b"},
    {"C", "C c"},     {"D", "D d"},  {"E", "E e"},     {"F", "F f"},   {")", ")"},          {"ctanh", ""},
    {"PI", ""},       {"abs", ""},   {"pocket", "p"},  {"log", ""},    {"Back", "VK_BACK"},
};
static_assert(std::size(kCommands) == 53);

} // namespace

void TFormMain::ReadRegionalSettings()
{
    Separator = QLocale().decimalPoint();
    if (Separator.isEmpty())
        Separator = QStringLiteral(".");
    SeparatorUtf8 = Separator.toStdString();
    if (auto* key = centralWidget()->findChild<TBitBtn*>(QStringLiteral("BitBtn11")))
        key->setText(Separator);
}

void TFormMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadRegionalSettings();
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        WindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
}

void TFormMain::BuildCommandTable()
{
    for (int n = 0; n < kCommandCount; ++n) {
        CommandEntry& entry = CommandTable[static_cast<size_t>(n)];
        entry.Button = centralWidget()->findChild<TBitBtn*>(QStringLiteral("BitBtn%1").arg(n));
        if (n <= 9) {
            entry.Name = entry.KeyHint = QString::number(n);
        } else {
            entry.Name = QString::fromLatin1(kCommands[n - 10].name);
            entry.KeyHint = QString::fromLatin1(kCommands[n - 10].keyHint);
        }
    }
}

void TFormMain::ClearParenStack()
{
    for (ParenLevel& level : ParenStack)
        level.SavedOperator.clear();
    ParenDepth = -1;
}

void TFormMain::InitDigitAlphabet()
{
    const QString digits = QStringLiteral("0123456789ABCDEF");
    for (int i = 0; i < 16; ++i)
        DigitAlphabet[static_cast<size_t>(i)] = digits[i];
}

int TFormMain::IndexOfButton(const QObject* button) const
{
    for (int n = 0; n < kCommandCount; ++n)
        if (CommandTable[static_cast<size_t>(n)].Button->objectName() == button->objectName())
            return n;
    return -1;
}

int TFormMain::IndexOfCommand(const QString& name) const
{
    for (int n = 0; n < kCommandCount; ++n)
        if (CommandTable[static_cast<size_t>(n)].Name == name)
            return n;
    return -1;
}

int TFormMain::AngleUnit() const
{
    return GradButtons->checkedId();
}

void TFormMain::SetEntryText(const QString& text)
{
    EntryText = text;
    Display->setText(EntryText);
}

void TFormMain::ShowStatus(const QString& text)
{
    StatusPanel0->setText(text);
}
