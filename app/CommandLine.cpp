// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

// Described when the parser is set up, in the user's language.
const QCommandLineOption kHelp(QStringList{QStringLiteral("h"), QStringLiteral("help")});
// Built during static initialisation, before an application object exists, so it holds names only.
// The parsers get described copies; isSet(kVersion) still finds the option because the lookup goes
// by name.
const QCommandLineOption kVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});

// Works on its own copy, so the shared constants stay unchanged for the next parser; the text is
// translated at the call, with whatever translators are installed then.
QCommandLineOption Described(QCommandLineOption option, const char* description)
{
    option.setDescription(QCoreApplication::translate("CommandLine", description));
    return option;
}

// The options the toolkit takes out of the command line as it starts (its
// application objects and its X11 platform), with a value or without one. The
// first look lets them pass, so that only what nobody takes is refused there.
const char* const kToolkitOptionsWithValue[] = {"platform",
                                                "platformpluginpath",
                                                "platformtheme",
                                                "plugin",
                                                "qwindowgeometry",
                                                "qwindowicon",
                                                "qwindowtitle",
                                                "session",
                                                "style",
                                                "stylesheet",
                                                "qmljsdebugger",
                                                "display",
                                                "geometry",
                                                "title",
                                                "icon",
                                                "name",
                                                "visual"};
const char* const kToolkitFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

// Passes declares the toolkit's options so that arguments still holding them parse; TakenOut
// leaves them undeclared, so one still present is an unknown option and a fault.
enum class Toolkit { Passes, TakenOut };

// The toolkit's options come with one dash and whole words (-platform,
// -reverse); read as bundles of one-letter options, "-stylesheet" would
// contain -h.
void Configure(QCommandLineParser& parser, Toolkit toolkit)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Desk, scientific and programmer's calculator that keeps each result in a pocket."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(Described(kHelp, QT_TRANSLATE_NOOP("CommandLine", "Print this help and end.")));
    parser.addOption(Described(kVersion, QT_TRANSLATE_NOOP("CommandLine", "Print the name and version and end.")));
    if (toolkit == Toolkit::TakenOut)
        return;
    for (const char* name : kToolkitOptionsWithValue) {
        // A value name that is not empty makes the option take a value: in "-platform xcb" the xcb
        // is consumed here instead of being left as a positional argument, which Fault refuses.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// What is wrong with the command line, or nothing.
QString Fault(QCommandLineParser& parser, const QStringList& arguments)
{
    // parse only reports an error, where process would print it and end the program itself; the
    // caller keeps the wording and the exit status.
    if (!parser.parse(arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
            .arg(parser.positionalArguments().constFirst());
    return {};
}

int Refuse(const QStringList& arguments, const QString& fault)
{
    // Called as /opt/bin/zerkel, the messages say zerkel; the fixed name serves when there is not
    // even a first argument.
    const QString program =
        arguments.isEmpty() ? QStringLiteral("zerkel") : QFileInfo(arguments.constFirst()).fileName();
    // One arg call with both texts replaces in a single pass, so a "%2" in the program's file name
    // stays as it is instead of being filled with the fault.
    Print(stderr, QStringLiteral("%1: %2\n").arg(program, fault) +
                      QCoreApplication::translate("CommandLine", "Try '%1 --help'.").arg(program) + u'\n');
    return CommandLine::kUsageError;
}

} // namespace

std::optional<int> CommandLine::AnswerRequest(const QStringList& arguments)
{
    QCommandLineParser parser;
    Configure(parser, Toolkit::Passes);
    // Faults come first: "--help --bogus" is refused with kUsageError and prints no usage. With
    // both --help and --version, the usage wins.
    if (const QString fault = Fault(parser, arguments); !fault.isEmpty())
        return Refuse(arguments, fault);
    if (parser.isSet(kHelp)) {
        Print(stdout, parser.helpText());
        return EXIT_SUCCESS;
    }
    if (parser.isSet(kVersion)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

// Runs the same check with the toolkit's options undeclared: a "-display :0" left in the arguments
// passes AnswerRequest but fails here. Help and version are declared, so they are no fault, but
// they are not answered here.
std::optional<int> CommandLine::RejectUnknown(const QStringList& arguments)
{
    QCommandLineParser parser;
    Configure(parser, Toolkit::TakenOut);
    if (const QString fault = Fault(parser, arguments); !fault.isEmpty())
        return Refuse(arguments, fault);
    return std::nullopt;
}
