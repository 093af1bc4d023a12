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
    // that --help, --version and a wrong option are answered alike with and
    // without a display. Prints the usage or the version on standard output,
    // or what is wrong on standard error, and returns the exit status (0, or
    // kUsageError); nothing when the program is to start. The toolkit's own
    // options pass here and are taken out as it starts.
    static std::optional<int> AnswerRequest(const QStringList& arguments);

    // Looked at once the toolkit has taken its own options out: whatever is
    // left must be ours (an option of the toolkit that the platform in use
    // does not take, -display on Wayland, say, is left over too). Prints what
    // is wrong on standard error and returns kUsageError; nothing when all is
    // well.
    static std::optional<int> RejectUnknown(const QStringList& arguments);
};
