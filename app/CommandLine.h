// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

// The program's command line. Its only options of its own ask for the usage
// and the version; the toolkit takes its own options (-platform, -display,
// -session, ...) as it starts, and anything else is an error.
class CommandLine {
public:
    // Exit status of a command line the program does not understand.
    static constexpr int kUsageError = 1;

    // Looked at before the toolkit starts, with only a core application, so
    // that --help and --version work without a display. Prints the usage or
    // the version on standard output and returns the exit status when one of
    // them is asked for; otherwise nothing happens (options this look does
    // not know may still be the toolkit's).
    static std::optional<int> AnswerRequest(const QStringList& arguments);

    // Looked at once the toolkit has taken its own options out: whatever is
    // left must be ours. Prints what is wrong on standard error and returns
    // kUsageError; nothing when all is well.
    static std::optional<int> RejectUnknown(const QStringList& arguments);
};
