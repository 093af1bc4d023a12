// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's texts and the toolkit's own (standard buttons, the edit
// fields' menus) in the user's language, chosen from the environment as
// language_choice says. The decimal separator is not the language's: it stays
// with the regional settings.

// The language the program's texts are in for these candidates: the first
// with a translation built into the program, or "" (English).
QString TranslatedLanguage(const QStringList& candidates);

// Installs both translations for the language the environment asks for, and
// tells the help the same candidates. Call once the application object exists
// and before any window is made; the translations live as long as it.
void InstallTranslations();
