// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/HelpWindow.h"

#include "platform/ui/Help.h"
#include "platform/ui/HelpColours.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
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

// The help's decimal numbers are written with a comma, each in a span of
// this class, and shown with the separator of the regional settings.
const QString kDecimalClass = QStringLiteral("dec");

// Reads the help's pages with their numbers as WithRegionalSeparator writes them.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type == QTextDocument::HtmlResource && resource.isValid())
            return WithRegionalSeparator(resource.typeId() == QMetaType::QString
                                             ? resource.toString()
                                             : QString::fromUtf8(resource.toByteArray()),
                                         QLocale().decimalPoint());
        return resource;
    }
};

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

QString WithRegionalSeparator(const QString& html, const QString& separator)
{
    static const QRegularExpression number(QStringLiteral("(<span class=\"%1\">)([^<]*)(</span>)").arg(kDecimalClass));
    QString out;
    qsizetype done = 0;
    for (auto it = number.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(html).mid(done, m.capturedStart(2) - done);
        out += m.captured(2).replace(u',', separator);
        done = m.capturedEnd(2);
    }
    out += QStringView(html).mid(done);
    return out;
}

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

// The window's words are filed under "HelpWindow" (the class's own tr()
// would look under its namespace's name).
HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Zerkel Help"));
    // Reading the help never keeps the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);

    Browser = new HelpBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    Browser->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help topic"));
    setCentralWidget(Browser);
    ApplyColours();
    Browser->installEventFilter(this);

    auto* bar = addToolBar(QCoreApplication::translate("HelpWindow", "Navigation"));
    bar->setObjectName(QStringLiteral("HelpNavigation"));
    bar->setMovable(false);
    QAction* contents =
        bar->addAction(QCoreApplication::translate("HelpWindow", "Contents"), this, &HelpWindow::ShowContents);
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setToolTip(QCoreApplication::translate("HelpWindow", "Shows the list of topics"));
    QAction* back = bar->addAction(QCoreApplication::translate("HelpWindow", "Back"), Browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("HelpBack"));
    back->setToolTip(QCoreApplication::translate("HelpWindow", "Goes back to the topic shown before"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward =
        bar->addAction(QCoreApplication::translate("HelpWindow", "Forward"), Browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("HelpForward"));
    forward->setToolTip(QCoreApplication::translate("HelpWindow", "Goes forward again to the topic left with Back"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    auto* close = new QAction(QCoreApplication::translate("HelpWindow", "Close"), this);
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

void HelpWindow::ApplyColours()
{
    Browser->document()->setDefaultStyleSheet(StyleSheetFor(Browser->palette()));
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop has changed its look (to its dark theme, say): once the
    // browser has its new palette, the topic shown is laid out again in the
    // colours of the new look.
    if (watched == Browser && event->type() == QEvent::PaletteChange) {
        ApplyColours();
        if (!Browser->source().isEmpty())
            Browser->reload();
    }
    return QMainWindow::eventFilter(watched, event);
}

void HelpWindow::ShowContents()
{
    if (!File.isEmpty())
        ShowTopic(File, TopicAnchor(kContentsKeyword));
}

} // namespace help
