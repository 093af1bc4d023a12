// SPDX-License-Identifier: GPL-3.0-or-later
// The help in the user's language, with its numbers in the user's regional
// settings.
#include "ZerkelConfig.h"
#include "common/ProgramFolderTest.h"
#include "platform/ui/Help.h"
#include "platform/ui/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextBrowser>

namespace {

// The keywords stay English for every language. Their anchors are looked up in the translated
// files as well, so a translation may reword a heading but must keep its anchor.
const QStringList kKeywords = {"Zerkel", "Options", "Customizing buttons", "Mathematical functions"};

QByteArray ReadFile(const QString& path)
{
    // A file that cannot be opened gives the same empty array as an empty file.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The English help and every translation of it beside it.
QStringList HelpFiles()
{
    const QFileInfo english(QStringLiteral(ZERKEL_HELP_SOURCE));
    QStringList files{english.filePath()};
    // The underscore in the pattern keeps a plain Zerkel.html out of the listing, so the English
    // help is not taken twice.
    for (const QFileInfo& f : english.dir().entryInfoList({QStringLiteral("Zerkel_*.html")}, QDir::Files))
        files << f.filePath();
    return files;
}

TEST(HelpLanguages, EveryKeywordHasItsTopicInEveryLanguage)
{
    for (const QString& file : HelpFiles()) {
        SCOPED_TRACE(file.toStdString());
        for (const QString& keyword : kKeywords)
            EXPECT_TRUE(help::HasTopic(file, help::TopicAnchor(keyword))) << keyword.toStdString();
    }
}

TEST(HelpLanguages, OnlyTheNumbersOfTheDecimalSpansTakeTheSeparator)
{
    struct Case {
        const char* html;
        const char* separator;
        const char* shown;
    };
    // The source text always writes a comma, and only a comma inside a span of class dec may
    // change: the bare 2,5 and the comma key keep theirs. A number may begin with the separator,
    // as ,5 does. The separator can be longer than one byte in UTF-8; its literals are split after
    // \xab because a following digit such as 5 would be read as part of the hex escape.
    const Case cases[] = {
        {R"(<span class="dec">12,5</span>)", ".", R"(<span class="dec">12.5</span>)"},
        {R"(<span class="dec">12,5</span>)", ",", R"(<span class="dec">12,5</span>)"},
        {R"(<code>4^<span class="dec">0,5</span></code>, 2,5 and <kbd>,</kbd>)", ".",
         R"(<code>4^<span class="dec">0.5</span></code>, 2,5 and <kbd>,</kbd>)"},
        {R"(<span class="dec">,5</span> <span class="dec">7,25741561530799E306</span>)", "\xd9\xab",
         "<span class=\"dec\">\xd9\xab"
         "5</span> <span class=\"dec\">7\xd9\xab"
         "25741561530799E306</span>"},
        {R"(<span class="other">1,5</span>)", ".", R"(<span class="other">1,5</span>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(help::WithRegionalSeparator(QString::fromUtf8(c.html), QString::fromUtf8(c.separator)),
                  QString::fromUtf8(c.shown))
            << c.html;
}

// The help files placed where a program that runs from <tmp>/bin looks.
class HelpLanguage : public ProgramFolderTest {
protected:
    // The languages and the default locale are global to the process, so they are set back here or
    // they would carry over into the next test.
    void TearDown() override
    {
        help::CloseHelp();
        help::SetLanguages({});
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ProgramFolderTest::TearDown();
    }

    // Every copy holds the English text; only the file name tells the languages apart, and that is
    // all the lookup test compares.
    void Put(const QString& dir, const QString& name)
    {
        ASSERT_TRUE(QDir(root_.path()).mkpath(dir));
        QFile f(QDir(root_.filePath(dir)).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ReadFile(QStringLiteral(ZERKEL_HELP_SOURCE)));
    }
};

TEST_F(HelpLanguage, TheFirstLanguageWithAHelpIsOpenedElseEnglish)
{
    const QString share = QStringLiteral("bin/") + QStringLiteral(ZERKEL_HELP_DIR_FROM_BIN);
    Put(QStringLiteral("bin"), QStringLiteral("Zerkel.html"));
    Put(QStringLiteral("bin"), QStringLiteral("Zerkel_fr.html"));
    Put(share, QStringLiteral("Zerkel_de.html"));
    Put(share, QStringLiteral("Zerkel_pt_BR.html"));
    struct Case {
        QStringList languages;
        const char* opened;
    };
    // The language order outranks the directory order. With it_IT, it, fr there is no Italian
    // file, so French is opened; pt_PT, pt does not settle for the pt_BR file and ends at English.
    const Case cases[] = {
        {{}, "Zerkel.html"},
        {{"de_DE", "de"}, "Zerkel_de.html"}, // found in the share directory, before English beside the program
        {{"it_IT", "it", "fr"}, "Zerkel_fr.html"},
        {{"pt_BR", "pt"}, "Zerkel_pt_BR.html"},
        {{"pt_PT", "pt"}, "Zerkel.html"},
        {{"ja"}, "Zerkel.html"},
    };
    for (const Case& c : cases) {
        help::SetLanguages(c.languages);
        EXPECT_EQ(QFileInfo(help::FindHelpFile()).fileName(), QString::fromLatin1(c.opened))
            << c.languages.join(u':').toStdString();
    }
}

TEST_F(HelpLanguage, TheWindowShowsTheNumbersWithTheRegionalSeparator)
{
    struct Case {
        QLocale locale;
        const char* shown;
        const char* notShown;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "12,5 is twelve and a half", "12.5"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12.5 is twelve and a half", "12,5"},
    };
    for (const Case& c : cases) {
        // The locale has to be in place before the window is built and loads the page, so each
        // case gets a window of its own.
        QLocale::setDefault(c.locale);
        help::HelpWindow window;
        ASSERT_TRUE(window.ShowTopic(QStringLiteral(ZERKEL_HELP_SOURCE), QStringLiteral("zerkel")));
        const QString text = window.browser()->toPlainText();
        EXPECT_TRUE(text.contains(QLatin1String(c.shown))) << c.shown;
        // The other spelling must be absent from the whole page, which catches a number in the
        // text that lacks its span.
        EXPECT_FALSE(text.contains(QLatin1String(c.notShown))) << c.notShown;
        // The keypad's own key keeps its caption whatever the separator.
        EXPECT_TRUE(text.contains(QLatin1String("keypad's , key")));
    }
}

} // namespace
