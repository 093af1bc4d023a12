// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The program's help: our own HTML file, one topic per keyword, shown in the
// program's help window. When the file or the topic cannot be found the user
// is told "Unable to activate help".
namespace help {

// Opens the help at the topic of the keyword ("Zerkel", "Options",
// "Customizing buttons", "Mathematical functions"). A help window that is
// already open is reused and brought to the front.
void ShowHelp(const QString& keyword);

// Closes the help window, if one is open. The program does so as it ends.
void CloseHelp();

// The anchor of a keyword's topic in the help file: "Customizing buttons"
// becomes "customizing-buttons".
QString TopicAnchor(const QString& keyword);

// Where a file the program brings with it (its help, its licence) is looked
// for: beside the executable, then the installed share directory; never the
// current directory. Empty when it is in neither.
QString FindProgramFile(const QString& fileName);

// The help in the first of the user's languages that has one
// (Zerkel_de.html), else the English Zerkel.html, looked for so.
QString FindHelpFile();

// The user's languages, best first ("de_DE", "de"); none: English. The
// program sets them as it starts, from the same candidates as its texts.
void SetLanguages(const QStringList& languages);

// Stands in for the help window (tests); returns whether it could show the
// topic. An empty viewer restores the real window.
using Viewer = std::function<bool(const QString& file, const QString& anchor)>;
void SetViewer(Viewer viewer);

// Looks for the program's files as if it ran from this directory (tests); an
// empty directory restores the executable's own.
void SetProgramDirectory(const QString& directory);

} // namespace help
