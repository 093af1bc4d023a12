// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/Help.h"
#include "ZerkelConfig.h"
#include "common/ProgramFolderTest.h"
#include "platform/ui/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// These are also the exact heading texts of the English help, compared character by character
// below.
const QStringList kKeywords = {"Zerkel", "Options", "Customizing buttons", "Mathematical functions"};

QByteArray HelpSource()
{
    // An unreadable file gives an empty array, so a test that depends on the content has to check
    // for that itself.
    QFile f(QStringLiteral(ZERKEL_HELP_SOURCE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The block that carries an anchor, or an invalid block.
QTextBlock AnchorBlock(const QTextDocument& document, const QString& anchor)
{
    // Qt keeps anchor names in the character format of text fragments, not in the block, so each
    // fragment of each block is searched. The name must match exactly, including case.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block;
    return {};
}

} // namespace

// The help file as the help window's browser reads it.
TEST(HelpFile, EveryKeywordHasATopicThatBeginsWithItsHeading)
{
    const QByteArray html = HelpSource();
    // Stops here with the path when the file is missing; otherwise every keyword would be reported
    // as having no topic.
    ASSERT_FALSE(html.isEmpty()) << ZERKEL_HELP_SOURCE;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    for (const QString& keyword : kKeywords) {
        SCOPED_TRACE(keyword.toStdString());
        // The keyword is turned into its anchor, the anchor into a block, and that block must
        // itself be the level 1 heading. An anchor on a paragraph below the heading would open the
        // topic with its title scrolled out of view.
        const QTextBlock block = AnchorBlock(document, help::TopicAnchor(keyword));
        ASSERT_TRUE(block.isValid()) << "no topic";
        EXPECT_EQ(block.blockFormat().headingLevel(), 1);
        EXPECT_EQ(block.text(), keyword);
    }
}

TEST(HelpFile, EveryLinkInsideTheHelpLeadsSomewhere)
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(HelpSource()));
    // Counted so that a document without links, or one that failed to load, cannot pass by never
    // entering the check. A link made of several fragments counts more than once, which does not
    // matter for a test against zero.
    int links = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            ++links;
            // This must hold before the next line, which drops the first character to get the
            // anchor: #options becomes options.
            ASSERT_TRUE(href.startsWith(u'#')) << href.toStdString() << " leaves the help";
            EXPECT_TRUE(AnchorBlock(document, href.mid(1)).isValid()) << href.toStdString();
        }
    }
    EXPECT_GT(links, 0);
}

// The real help window, with the help file placed where a program that runs
// from <tmp>/bin looks for it.
class Help : public ProgramFolderTest {
protected:
    // Closes the window before the base class tears down its part. The tests count the top-level
    // help windows, so one left over would spoil the count in the next test.
    void TearDown() override
    {
        help::CloseHelp();
        ProgramFolderTest::TearDown();
    }

    // Writes Zerkel.html into a directory below the temporary root, creating the directory and
    // replacing an earlier copy. The path returned is canonical, without links or dot-dot parts,
    // so that it can be compared with what FindHelpFile returns.
    QString PutHelp(const QString& dir, const QByteArray& html)
    {
        const QString path = QDir(root_.path()).filePath(dir);
        EXPECT_TRUE(QDir().mkpath(path));
        QFile f(QDir(path).filePath(QStringLiteral("Zerkel.html")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
        return QFileInfo(f).canonicalFilePath();
    }

    static QList<help::HelpWindow*> HelpWindows()
    {
        QList<help::HelpWindow*> windows;
        // Qt lists hidden top-level widgets too, so a closed or minimised help window is still
        // found as long as the object exists.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* h = qobject_cast<help::HelpWindow*>(w))
                windows << h;
        return windows;
    }

    // The heading at the top of the window's view ("" when the view does not
    // start at a heading).
    static QString HeadingAtTop(help::HelpWindow* window)
    {
        // Pending layout and scroll events have to run first, or the position would be looked up
        // in the view as it was before the jump. The point (4, 4) lies just inside the top left
        // corner of the viewport.
        QCoreApplication::processEvents();
        const QTextBlock block = window->browser()->cursorForPosition(QPoint(4, 4)).block();
        return block.blockFormat().headingLevel() > 0 ? block.text() : QString();
    }
};

TEST_F(Help, F1OpensTheHelpWindowAtTheMainTopic)
{
    PutHelp(QStringLiteral("bin"), HelpSource());
    PressKey(form.get(), Qt::Key_F1);

    EXPECT_TRUE(TakeMessages().isEmpty());
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(HelpWindows().size(), 1);
    help::HelpWindow* window = HelpWindows().front();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), "Zerkel Help");
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    // Big enough to read, never bigger than the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(window->width(), 400);
    EXPECT_GE(window->height(), 300);
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    EXPECT_EQ(HeadingAtTop(window), "Zerkel");
}

TEST_F(Help, EveryKeywordOpensItsTopicInTheOneWindow)
{
    PutHelp(QStringLiteral("bin"), HelpSource());
    help::ShowHelp(QStringLiteral("Zerkel"));
    ASSERT_EQ(HelpWindows().size(), 1);
    help::HelpWindow* window = HelpWindows().front();

    // Each keyword meets the window in a different state: still open for Zerkel, minimised for
    // Options, closed for Customizing buttons, and merely behind the main form for the last one.
    for (const QString& keyword : kKeywords) {
        SCOPED_TRACE(keyword.toStdString());
        // The user has scrolled elsewhere, minimised or closed the window.
        window->browser()->verticalScrollBar()->setValue(0);
        if (keyword == "Options")
            window->showMinimized();
        if (keyword == "Customizing buttons")
            window->close();
        // The main form takes the focus first; if the help window were still active, the later
        // check that it comes to the front would prove nothing.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

        help::ShowHelp(keyword);
        EXPECT_TRUE(TakeMessages().isEmpty());
        // Compares pointers: the same object has to come back even after close(), so closing may
        // only hide the window, not delete it.
        ASSERT_EQ(HelpWindows(), QList<help::HelpWindow*>{window});
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "brought to the front";
        EXPECT_EQ(HeadingAtTop(window), keyword);
    }

    // Asked again for the topic it shows, after the user has scrolled away.
    window->browser()->verticalScrollBar()->setValue(0);
    // The topic does not change here, so the view has to be scrolled to it again even though there
    // is nothing new to load.
    help::ShowHelp(kKeywords.back());
    EXPECT_EQ(HeadingAtTop(window), kKeywords.back());
}

TEST_F(Help, TheInstalledProgramFindsItsHelpInTheShareDirectory)
{
    const QString installed = PutHelp(QStringLiteral("bin/") + QStringLiteral(ZERKEL_HELP_DIR_FROM_BIN), HelpSource());
    EXPECT_EQ(help::FindHelpFile(), installed);
    help::ShowHelp(QStringLiteral("Options"));
    EXPECT_TRUE(TakeMessages().isEmpty());
    ASSERT_EQ(HelpWindows().size(), 1);
    EXPECT_EQ(HeadingAtTop(HelpWindows().front()), "Options");

    // A copy beside the program comes first.
    const QString beside = PutHelp(QStringLiteral("bin"), HelpSource());
    // The file is looked up anew on each call, so the copy added after the window was opened is
    // found at once.
    EXPECT_EQ(help::FindHelpFile(), beside);
}

TEST_F(Help, NoHelpFileOrTopicGivesTheMessage)
{
    struct Case {
        const char* what;
        const char* keyword;
        std::function<void()> arrange;
    };
    const QByteArray onlyMainTopic = "<html><body><h1 id=\"zerkel\">Zerkel</h1><p>Text</p></body></html>";
    // The order matters, because files stay in place from one case to the next. The first two need
    // an empty bin directory; the third puts a file there, which the fourth overwrites with the
    // full help.
    const Case cases[] = {
        {"no help file anywhere", "Zerkel", [] {}},
        {"help file only in the current directory", "Zerkel",
         [&] { QDir::setCurrent(QFileInfo(PutHelp(QStringLiteral("work"), HelpSource())).path()); }},
        {"the keyword has no topic in the file", "Options", [&] { PutHelp(QStringLiteral("bin"), onlyMainTopic); }},
        {"an unknown keyword", "Calculator", [&] { PutHelp(QStringLiteral("bin"), HelpSource()); }},
    };
    const QString startDir = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        help::ShowHelp(QString::fromLatin1(c.keyword));
        // Set back before the first assertion, so that a failure does not leave the process in the
        // temporary directory.
        QDir::setCurrent(startDir);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, dialogs::Kind::Error);
        EXPECT_EQ(messages[0].caption, "Error");
        EXPECT_EQ(messages[0].text, "Unable to activate help");
        // The list is not emptied by itself, and the next case again expects exactly one message.
        messages.clear();
        EXPECT_TRUE(HelpWindows().isEmpty()) << "no empty help window is left behind";
    }
}

TEST_F(Help, TopicsAreFoundInTheFileAsItIsNow)
{
    // The topics of a file are remembered once read; a file written anew
    // (an updated help, a different one at the same place) is read again.
    const QString file = PutHelp(QStringLiteral("bin"), "<html><body><h1 id=\"zerkel\">Zerkel</h1></body></html>");
    EXPECT_TRUE(help::HasTopic(file, QStringLiteral("zerkel")));
    EXPECT_FALSE(help::HasTopic(file, QStringLiteral("options")));
    // An empty anchor is never a topic, even in a file that has some.
    EXPECT_FALSE(help::HasTopic(file, QString()));

    // Same path, new content. The two texts differ in length, so the change shows in the file size
    // even if both writes get the same time stamp.
    PutHelp(QStringLiteral("bin"), "<html><body><h1 id=\"options\">Options</h1><p>More text</p></body></html>");
    EXPECT_TRUE(help::HasTopic(file, QStringLiteral("options")));
    EXPECT_FALSE(help::HasTopic(file, QStringLiteral("zerkel")));

    // What was remembered must not outlive the file: the options topic was found a moment ago.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_FALSE(help::HasTopic(file, QStringLiteral("options")));
}

TEST_F(Help, AMissingTopicLeavesTheOpenWindowAsItWas)
{
    PutHelp(QStringLiteral("bin"), "<html><body><h1 id=\"zerkel\">Zerkel</h1><p>Text</p></body></html>");
    help::ShowHelp(QStringLiteral("Zerkel"));
    ASSERT_EQ(HelpWindows().size(), 1);
    const QUrl source = HelpWindows().front()->browser()->source();

    // The topic has to be checked before the window is touched; loading first would have changed
    // the source that is compared below.
    help::ShowHelp(QStringLiteral("Options"));
    EXPECT_EQ(TakeMessages(), QStringList{"Unable to activate help"});
    ASSERT_EQ(HelpWindows().size(), 1);
    EXPECT_EQ(HelpWindows().front()->browser()->source(), source);
    EXPECT_TRUE(HelpWindows().front()->isVisible());
}
