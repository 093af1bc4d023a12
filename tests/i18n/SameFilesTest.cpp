// SPDX-License-Identifier: GPL-3.0-or-later
// What the program writes is the same in every language: the same session of
// keys, a filled custom button and an edited pocket value leaves the same
// bytes in the profile's files and on the clipboard, whatever the user reads.
#include "common/GuiTest.h"
#include "common/ShippedLanguages.h"

#include "buttons/FillCust.h"
#include "platform/files/Profile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

struct Written {
    QByteArray pocket, buttons, registry;
    QString clipboard;
};

class SameFiles : public GuiTest {
protected:
    void SetUp() override
    {
        createFormInSetUp = false;
        GuiTest::SetUp();
    }

    // The session in a fresh profile, in the language, and what it left.
    Written RunSession(const QString& language)
    {
        profile = std::make_unique<QTemporaryDir>();
        SetProfileDirectory(profile->path().toStdString());
        const LanguageScope scope(language);
        EXPECT_TRUE(scope.Loaded());
        CreateForm();
        // An unprogrammed button shows the word in the user's language.
        shownEmpty_ << Key(101)->text();

        Press({"12,5", "+", "3", "="});
        AnswerNextModal([](QWidget* window) {
            auto* dialog = qobject_cast<TFormForFillCustomButton*>(window);
            ASSERT_NE(dialog, nullptr);
            dialog->EditFormula->setText(QStringLiteral("X*2"));
            dialog->ButtonOk->click();
        });
        QTest::mouseClick(Key(100), Qt::LeftButton);
        QTest::mouseClick(Key(100), Qt::LeftButton); // runs the new formula
        Press({"="});
        auto* pocketList = form->findChild<QTreeWidget*>(QStringLiteral("ListViewPocket"));
        if (pocketList->topLevelItemCount() == 0) {
            ADD_FAILURE() << "the session filed nothing in the pocket";
            return {};
        }
        pocketList->topLevelItem(0)->setText(0, QStringLiteral("7,25"));
        form->findChild<QAction*>(QStringLiteral("Copy1"))->trigger();
        const QString clipboard = QApplication::clipboard()->text();
        DestroyForm();
        return {ProfileFileBytes(QStringLiteral("Pocket.ini")), ProfileFileBytes(QStringLiteral("Buttons.ini")),
                ProfileFileBytes(QStringLiteral("Registry.reg")), clipboard};
    }

    QStringList shownEmpty_;
};

TEST_F(SameFiles, EveryLanguageWritesWhatEnglishWrites)
{
    const Written english = RunSession(QString());
    ASSERT_NE(english.pocket, "<missing>");
    ASSERT_NE(english.buttons, "<missing>");
    ASSERT_NE(english.registry, "<missing>");
    EXPECT_TRUE(english.buttons.contains("Caption=Custom1")) << english.buttons.toStdString();
    EXPECT_TRUE(english.pocket.contains("7,25")) << english.pocket.toStdString();
    EXPECT_FALSE(english.clipboard.isEmpty());
    const QStringList languages = ShippedLanguages().mid(1);
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const Written translated = RunSession(language);
        EXPECT_EQ(translated.pocket, english.pocket);
        EXPECT_EQ(translated.buttons, english.buttons);
        EXPECT_EQ(translated.registry, english.registry);
        EXPECT_EQ(translated.clipboard, english.clipboard);
    }
    // The sessions did run translated: the unprogrammed button said so.
    EXPECT_EQ(shownEmpty_.first(), QStringLiteral("Empty"));
    EXPECT_FALSE(shownEmpty_.mid(1).contains(QStringLiteral("Empty"))) << shownEmpty_.join(u' ').toStdString();
}

} // namespace
