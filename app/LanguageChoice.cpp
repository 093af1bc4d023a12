// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace language_choice {
namespace {

bool IsSet(const char* value)
{
    return value != nullptr && *value != '\0';
}

// The locale name without ".codeset" and "@modifier".
std::string_view LanguagePart(std::string_view name)
{
    // With neither character present find_first_of gives npos, and substr then keeps the whole
    // name.
    return name.substr(0, name.find_first_of(".@"));
}

bool IsEnglish(std::string_view name)
{
    // The underscore matters: "en_GB" counts as English, a three-letter code such as "enm" does
    // not.
    return name == "C" || name == "POSIX" || name == "en" || name.substr(0, 3) == "en_";
}

void Add(std::vector<std::string>& out, std::string_view name)
{
    if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end())
        out.emplace_back(name);
}

// Adds the candidates of one locale name; false when it names English, which
// ends the search.
bool AddLocale(std::vector<std::string>& out, std::string_view name)
{
    name = LanguagePart(name);
    if (IsEnglish(name))
        return false;
    Add(out, name);
    if (const std::size_t country = name.find('_'); country != std::string_view::npos)
        Add(out, name.substr(0, country));
    return true;
}

} // namespace

// Collects in order of preference, each name once: language "pt_BR:fr:pt" with lang "de_DE.UTF-8"
// gives pt_BR, pt, fr, de_DE, de.
std::vector<std::string> Candidates(const char* language, const char* lcAll, const char* lcMessages, const char* lang)
{
    std::vector<std::string> out;
    if (IsSet(language)) {
        std::string_view list(language);
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string_view entry = list.substr(0, colon);
            // English in the list ends the whole search, the locale variables included: "fr:en:de"
            // gives fr alone. Empty entries, as in "fr::de", are skipped.
            if (!entry.empty() && !AddLocale(out, entry))
                return out;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    // Only the first set variable counts, even when it names English: lcAll "C" hides a lang of
    // "de_DE" and adds nothing.
    for (const char* locale : {lcAll, lcMessages, lang}) {
        if (IsSet(locale)) {
            AddLocale(out, locale);
            break;
        }
    }
    return out;
}

std::vector<std::string> CandidatesFromEnvironment()
{
    return Candidates(std::getenv(kVariables[0]), std::getenv(kVariables[1]), std::getenv(kVariables[2]),
                      std::getenv(kVariables[3]));
}

} // namespace language_choice
