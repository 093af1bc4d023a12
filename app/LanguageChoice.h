// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Which language the program speaks, as a Linux desktop program chooses it:
// the list in LANGUAGE ("fr:de") first, then the messages locale, which
// LC_ALL, LC_MESSAGES or LANG name (the first that is set). The program's
// texts and its help each take the first candidate they have a translation
// for; with none, English.
namespace language_choice {

// The environment variables, in the order they are asked.
inline constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The languages to try, best first, from the variables' values (null when
// unset; an empty one counts as unset). Each locale name loses its codeset
// and modifier ("de_DE.UTF-8@euro") and gives its language with country
// ("de_DE") and then the language alone ("de"). English ("en", "en_GB"), "C"
// and "POSIX" end the list: those texts are the program's own.
std::vector<std::string> Candidates(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// The candidates of the process's environment.
std::vector<std::string> CandidatesFromEnvironment();

} // namespace language_choice
