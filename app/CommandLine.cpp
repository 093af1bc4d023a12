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
const QCommandLineOption kVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});

QCommandLineOption Described(QCommandLineOption option, const char* description)
{
    option.setDescription(QCoreApplication::translate("CommandLine", description));
    return option;
}

// The toolkit's options come with one dash and whole words (-platform,
// -reverse); read as bundles of one-letter options, "-stylesheet" would
// contain -h.
void Configure(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Desk, scientific and programmer's calculator that keeps each result in a pocket."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(Described(kHelp, QT_TRANSLATE_NOOP("CommandLine", "Print this help and end.")));
    parser.addOption(Described(kVersion, QT_TRANSLATE_NOOP("CommandLine", "Print the name and version and end.")));
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> CommandLine::AnswerRequest(const QStringList& arguments)
{
    QCommandLineParser parser;
    Configure(parser);
    // Options this look does not know are left for the second look, once the
    // toolkit has taken its own; a fault in ours (a value after --version)
    // is reported there too.
    if (!parser.parse(arguments) && parser.unknownOptionNames().isEmpty())
        return std::nullopt;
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

std::optional<int> CommandLine::RejectUnknown(const QStringList& arguments)
{
    QCommandLineParser parser;
    Configure(parser);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    if (error.isEmpty())
        return std::nullopt;
    const QString program =
        arguments.isEmpty() ? QStringLiteral("zerkel") : QFileInfo(arguments.constFirst()).fileName();
    Print(stderr, QStringLiteral("%1: %2\n").arg(program, error) +
                      QCoreApplication::translate("CommandLine", "Try '%1 --help'.").arg(program) + u'\n');
    return kUsageError;
}
