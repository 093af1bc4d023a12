// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Help.h"

#include "platform/ui/Beside.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>

#include "ZerkelConfig.h"

namespace help {
namespace {

// The English help; another language's is "Zerkel_" + its code + ".html".
const QString kHelpBaseName = QStringLiteral("Zerkel");
const QString kHelpSuffix = QStringLiteral(".html");
// Where an installed program finds its data, seen from its own directory.
const QString kInstalledHelpDir = QStringLiteral(ZERKEL_HELP_DIR_FROM_BIN);

Viewer& CurrentViewer()
{
    static Viewer viewer;
    return viewer;
}

QStringList& Languages()
{
    static QStringList languages;
    return languages;
}

QString& ProgramDirectoryOverride()
{
    static QString directory;
    return directory;
}

QPointer<HelpWindow>& Window()
{
    static QPointer<HelpWindow> window;
    return window;
}

// A dialog that asks for help stays open while the help is read: the help
// window goes beside it rather than under or over it, unless the user has
// already put it somewhere clear of it.
void KeepClearOfAsker(HelpWindow* window)
{
    const QWidget* asker = QApplication::activeModalWidget();
    if (!asker || asker == window)
        return;
    const QRect keepClear = asker->frameGeometry();
    if (window->isVisible() && !window->frameGeometry().intersects(keepClear))
        return;
    const QScreen* screen = asker->screen();
    if (!screen)
        return;
    // A window not shown yet has no frame; the asker's tells how wide the
    // window manager draws one.
    const QSize frame =
        window->isVisible() ? window->frameGeometry().size() : window->size() + (keepClear.size() - asker->size());
    window->move(PlaceBeside(keepClear, frame, screen->availableGeometry()));
}

bool ShowInWindow(const QString& file, const QString& anchor)
{
    // Checked before a window is made, so a missing topic leaves no empty
    // window behind.
    if (!HasTopic(file, anchor))
        return false;
    QPointer<HelpWindow>& window = Window();
    if (!window) {
        window = new HelpWindow;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [] { CloseHelp(); });
    }
    KeepClearOfAsker(window);
    return window->ShowTopic(file, anchor);
}

} // namespace

QString TopicAnchor(const QString& keyword)
{
    return keyword.toLower().replace(u' ', u'-');
}

QString FindProgramFile(const QString& fileName)
{
    const QString programDir =
        ProgramDirectoryOverride().isEmpty() ? QCoreApplication::applicationDirPath() : ProgramDirectoryOverride();
    for (const QString& dir : {programDir, QDir(programDir).filePath(kInstalledHelpDir)}) {
        const QFileInfo info(QDir(dir).filePath(fileName));
        if (info.isFile())
            return info.canonicalFilePath();
    }
    return {};
}

QString FindHelpFile()
{
    for (const QString& language : Languages()) {
        if (const QString found = FindProgramFile(kHelpBaseName + u'_' + language + kHelpSuffix); !found.isEmpty())
            return found;
    }
    return FindProgramFile(kHelpBaseName + kHelpSuffix);
}

void SetLanguages(const QStringList& languages)
{
    Languages() = languages;
}

void SetViewer(Viewer viewer)
{
    CurrentViewer() = std::move(viewer);
}

void SetProgramDirectory(const QString& directory)
{
    ProgramDirectoryOverride() = directory;
}

void ShowHelp(const QString& keyword)
{
    const QString file = FindHelpFile();
    const QString anchor = TopicAnchor(keyword);
    bool shown = false;
    if (const Viewer& viewer = CurrentViewer())
        shown = viewer(file, anchor);
    else if (!file.isEmpty())
        shown = ShowInWindow(file, anchor);
    if (!shown)
        dialogs::ShowError(QCoreApplication::translate("Help", "Unable to activate help"));
}

void CloseHelp()
{
    delete Window().data();
}

} // namespace help
