// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include "app/LanguageChoice.h"
#include "platform/ui/Help.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the translations lie inside the program, and their names.
const char* const kTranslationsPath = ":/i18n/";
const char* const kOwnPrefix = "zerkel_";
const char* const kToolkitPrefix = "qtbase_";

QString OwnFile(const QString& language)
{
    return QLatin1String(kTranslationsPath) + QLatin1String(kOwnPrefix) + language + QStringLiteral(".qm");
}

QStringList EnvironmentCandidates()
{
    QStringList candidates;
    for (const std::string& c : language_choice::CandidatesFromEnvironment())
        candidates << QString::fromStdString(c);
    return candidates;
}

} // namespace

QString TranslatedLanguage(const QStringList& candidates)
{
    // An exact file name is enough, as EnvironmentCandidates already lists "pt" after "pt_BR".
    for (const QString& language : candidates)
        if (QFileInfo::exists(OwnFile(language)))
            return language;
    return {};
}

void InstallTranslations()
{
    const QStringList candidates = EnvironmentCandidates();
    // Comes before the early return below, so the help still gets its languages when the program
    // itself has no translation for them.
    help::SetLanguages(candidates);
    const QString language = TranslatedLanguage(candidates);
    if (language.isEmpty())
        return;
    // installTranslator does not take ownership; with qApp as parent the translator lives as long
    // as the application that looks texts up in it.
    auto* own = new QTranslator(qApp);
    if (own->load(OwnFile(language)))
        QCoreApplication::installTranslator(own);
    // The toolkit's file falls back from "pt_BR" to "pt" by itself.
    auto* toolkit = new QTranslator(qApp);
    // Starts from the language found for the program's own texts rather than searching the
    // candidates again; when no file loads, this translator is not installed.
    if (toolkit->load(QLatin1String(kToolkitPrefix) + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(toolkit);
}
