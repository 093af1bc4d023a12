// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using language_choice::Candidates;
using List = std::vector<std::string>;

TEST(LanguageChoice, CandidatesFollowTheVariablesInOrder)
{
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        List candidates;
    };
    const Case cases[] = {
        // The messages locale alone: language with country, then the language.
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE", "de"}},
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", {"pt_BR", "pt"}},
        {nullptr, nullptr, nullptr, "sr_RS@latin", {"sr_RS", "sr"}},
        {nullptr, nullptr, nullptr, "de_AT.ISO-8859-15@euro", {"de_AT", "de"}},
        {nullptr, nullptr, nullptr, "ja", {"ja"}},
        // LC_ALL before LC_MESSAGES before LANG; only the first that is set counts.
        {nullptr, "fr_FR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", {"fr_FR", "fr"}},
        {nullptr, nullptr, "de_DE.UTF-8", "es_ES.UTF-8", {"de_DE", "de"}},
        {nullptr, "", "", "es_ES.UTF-8", {"es_ES", "es"}}, // empty counts as unset
        // LANGUAGE comes first, a list of its own.
        {"fr:de", nullptr, nullptr, "it_IT.UTF-8", {"fr", "de", "it_IT", "it"}},
        {"zh_CN:ja", "ru_RU.UTF-8", nullptr, nullptr, {"zh_CN", "zh", "ja", "ru_RU", "ru"}},
        {"fr::de_CH", nullptr, nullptr, nullptr, {"fr", "de_CH", "de"}},
        {"de:de_DE", nullptr, nullptr, "de_DE.UTF-8", {"de", "de_DE"}}, // each once
        // English, C and POSIX are the program's own texts and end the list.
        {"en", "de_DE.UTF-8", nullptr, nullptr, {}},
        {"fr:en_GB:de", nullptr, nullptr, "de_DE.UTF-8", {"fr"}},
        {nullptr, "C", nullptr, "de_DE.UTF-8", {}},
        {nullptr, nullptr, nullptr, "C.UTF-8", {}},
        {nullptr, nullptr, "POSIX", nullptr, {}},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", {}},
        {nullptr, nullptr, nullptr, nullptr, {}},
        {"", "", "", "", {}},
    };
    for (const Case& c : cases) {
        const auto shown = [](const char* v) { return v ? std::string("\"") + v + '"' : std::string("unset"); };
        EXPECT_EQ(Candidates(c.language, c.lcAll, c.lcMessages, c.lang), c.candidates)
            << "LANGUAGE " << shown(c.language) << ", LC_ALL " << shown(c.lcAll) << ", LC_MESSAGES "
            << shown(c.lcMessages) << ", LANG " << shown(c.lang);
    }
}

} // namespace
