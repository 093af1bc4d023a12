/*
 * Opens the help page at the topic for a keyword. The keyword becomes an anchor and the page is
 * looked up on disk; both go to the viewer set beforehand, or else to one text window that is made
 * on first use and then reused. When neither shows the topic, the user gets an error dialog.
 */
#include "platform/Help.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace help {
namespace {

const QString kHelpFileName = QStringLiteral("Zerkel.html");

Viewer& CurrentViewer()
{
    static Viewer viewer;
    return viewer;
}

// Searches the page as plain text, case-sensitively and with double quotes only, so an absent
// topic counts as a failure.
bool HasTopic(const QString& file, const QString& anchor)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString html = QString::fromUtf8(f.readAll());
    return html.contains(QStringLiteral("id=\"%1\"").arg(anchor)) ||
           html.contains(QStringLiteral("name=\"%1\"").arg(anchor));
}

bool ShowInWindow(const QString& file, const QString& anchor)
{
    if (!HasTopic(file, anchor))
        return false;
    static QTextBrowser* window = nullptr;
    if (!window) {
        window = new QTextBrowser;
        window->setObjectName(QStringLiteral("HelpWindow"));
        window->setWindowTitle(QStringLiteral("Zerkel Help"));
        // An open help window does not keep the program running once its other windows are closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->resize(560, 480);
        // Deletes the window while the application object still exists.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete window;
            window = nullptr;
        });
    }
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(anchor);
    window->setSource(url);
    window->scrollToAnchor(anchor);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace

// "Square Root" becomes "square-root".
QString TopicAnchor(const QString& keyword)
{
    return keyword.toLower().replace(u' ', u'-');
}

QString FindHelpFile()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& dir : {appDir, appDir + QStringLiteral("/../share/zerkel")}) {
        const QString path = QDir(dir).filePath(kHelpFileName);
        if (QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    }
    return {};
}

void SetViewer(Viewer viewer)
{
    CurrentViewer() = std::move(viewer);
}

void ShowHelp(const QString& keyword)
{
    const QString file = FindHelpFile();
    const QString anchor = TopicAnchor(keyword);
    bool shown = false;
    // A set viewer is called even when no file was found; it then gets an empty path.
    if (const Viewer& viewer = CurrentViewer())
        shown = viewer(file, anchor);
    else if (!file.isEmpty())
        shown = ShowInWindow(file, anchor);
    if (!shown)
        dialogs::ShowError(QStringLiteral("Unable to activate help"));
}

} // namespace help
