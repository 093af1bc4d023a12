// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/HelpWindow.h"

#include "platform/ui/Help.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

namespace help {
namespace {

// Wide enough for the tables of the help, small enough to sit beside the
// calculator.
constexpr QSize kPreferredSize(680, 600);
// The share of the screen the window may take at most.
constexpr double kMaxScreenShare = 0.9;

const QString kContentsKeyword = QStringLiteral("Zerkel");

// The anchors of the help file last read, and which state of the file they
// come from. Reading means parsing and styling the whole document, slow
// enough to keep the program from answering for a while on a slow machine; a
// request for help asks twice (before a window is made and before it is
// shown), and every later request asks again.
struct ReadAnchors {
    QString File;
    QDateTime Modified;
    qint64 Size = -1;
    QSet<QString> Anchors;
};

ReadAnchors& LastRead()
{
    static ReadAnchors read;
    return read;
}

} // namespace

bool HasTopic(const QString& file, const QString& anchor)
{
    if (anchor.isEmpty())
        return false;
    const QFileInfo info(file);
    ReadAnchors& read = LastRead();
    const QDateTime modified = info.lastModified();
    if (read.File == file && read.Modified == modified && read.Size == info.size())
        return read.Anchors.contains(anchor);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(f.readAll()));
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
        }
    }
    read = {file, modified, info.size(), std::move(anchors)};
    return read.Anchors.contains(anchor);
}

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Zerkel Help"));
    // Reading the help never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    Browser->setAccessibleName(QStringLiteral("Help topic"));
    setCentralWidget(Browser);

    auto* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("HelpNavigation"));
    bar->setMovable(false);
    QAction* contents = bar->addAction(QStringLiteral("Contents"), this, &HelpWindow::ShowContents);
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setToolTip(QStringLiteral("Shows the list of topics"));
    QAction* back = bar->addAction(QStringLiteral("Back"), Browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setToolTip(QStringLiteral("Goes back to the topic shown before"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(QStringLiteral("Forward"), Browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setToolTip(QStringLiteral("Goes forward again to the topic left with Back"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    QSize size = kPreferredSize;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * kMaxScreenShare);
    resize(size);
}

bool HelpWindow::ShowTopic(const QString& file, const QString& anchor)
{
    if (!HasTopic(file, anchor))
        return false;
    File = file;
    // Shown before the topic is opened, so the topic is laid out at the
    // window's real width and the view lands on its heading.
    if (isMinimized())
        showNormal();
    else
        show();
    QUrl url = QUrl::fromLocalFile(file);
    url.setFragment(anchor);
    Browser->setSource(url);
    raise();
    activateWindow();
    return true;
}

void HelpWindow::ShowContents()
{
    if (!File.isEmpty())
        ShowTopic(File, TopicAnchor(kContentsKeyword));
}

} // namespace help
