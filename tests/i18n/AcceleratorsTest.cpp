// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard accelerators in every language the program ships: within each menu
// and each dialog no two items share an "&" letter, and no text carries two.
#include "common/GuiTest.h"
#include "common/ShippedLanguages.h"

#include "analyzer/EnterExp.h"
#include "buttons/FillCust.h"
#include "buttons/ListButt.h"
#include "platform/ui/Dialogs.h"
#include "settings/Preferen.h"
#include "window/AbUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

#include <cstdint>
#include <functional>
#include <map>

namespace {

// The accelerator letters of a text ("&&" is a plain "&").
QStringList Mnemonics(const QString& text)
{
    QStringList letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            letters << text[i + 1].toLower();
        ++i;
    }
    return letters;
}

// What is wrong with the accelerators of one group of texts.
QStringList Clashes(const QString& group, const QStringList& texts)
{
    QStringList faults;
    std::map<QString, QString> owner;
    for (const QString& text : texts) {
        const QStringList letters = Mnemonics(text);
        if (letters.size() > 1)
            faults << QStringLiteral("%1: \"%2\" has %3 accelerators").arg(group, text).arg(letters.size());
        for (const QString& letter : letters) {
            auto [place, fresh] = owner.emplace(letter, text);
            if (!fresh)
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share &%4").arg(group, place->second, text, letter);
        }
    }
    return faults;
}

// The texts of a window's controls that can carry an accelerator.
QStringList ControlTexts(const QWidget* window)
{
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    for (const QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
    return texts;
}

class Accelerators : public GuiTest {
protected:
    // Runs the check in English and in every shipped language, each with a
    // main window made in that language.
    void InEveryLanguage(const std::function<void(const QString&)>& check)
    {
        const QStringList languages = ShippedLanguages();
        ASSERT_GT(languages.size(), 1) << "no translation is built into the program";
        for (const QString& language : languages) {
            const QString name = language.isEmpty() ? QStringLiteral("en") : language;
            SCOPED_TRACE(name.toStdString());
            const LanguageScope scope(language);
            ASSERT_TRUE(scope.Loaded());
            DestroyForm();
            CreateForm();
            check(name);
        }
    }

    // The button texts of the message box the action opens.
    QStringList MessageBoxTexts(const std::function<void()>& open)
    {
        dialogs::SetResponder({});
        QStringList texts;
        AnswerNextModal([&](QWidget* box) {
            texts = ControlTexts(box);
            box->close();
        });
        open();
        return texts;
    }
};

TEST_F(Accelerators, UniqueWithinEachMenu)
{
    InEveryLanguage([&](const QString& language) {
        QStringList faults;
        QStringList bar;
        for (const QAction* action : form->menuBar()->actions())
            bar << action->text();
        EXPECT_EQ(bar.size(), 4);
        faults << Clashes(language + QStringLiteral(" menu bar"), bar);
        for (const QMenu* menu : form->findChildren<QMenu*>()) {
            QStringList items;
            for (const QAction* action : menu->actions())
                items << action->text();
            faults << Clashes(language + u' ' + menu->objectName(), items);
        }
        EXPECT_EQ(faults.join(u'\n'), QString());
    });
}

TEST_F(Accelerators, UniqueWithinEachDialog)
{
    InEveryLanguage([&](const QString& language) {
        std::int32_t showFullWindow = -1, alwaysOnTop = 0, showIcon = 0;
        TListOfButtons buttons;
        TFormForPreferences preferences({showFullWindow, alwaysOnTop, showIcon, buttons, [] {}}, form.get());
        TFormForEnterExpression expression(form.get());
        TFormForFillCustomButton fill(1, form.get());
        TAboutDlg about(form.get());
        const std::pair<const char*, const QWidget*> dialogs[] = {
            {"preferences", &preferences}, {"expression", &expression}, {"fill", &fill}, {"about", &about}};
        QStringList faults;
        for (const auto& [name, dialog] : dialogs)
            faults << Clashes(language + u' ' + QLatin1String(name), ControlTexts(dialog));
        const QString text = QStringLiteral("?");
        const std::pair<const char*, std::function<void()>> boxes[] = {
            {"question", [&] { dialogs::Confirm(text); }},
            {"error", [&] { dialogs::ShowError(text); }},
            {"warning", [&] { dialogs::ShowWarning(text); }},
        };
        for (const auto& [name, open] : boxes) {
            const QStringList texts = MessageBoxTexts(open);
            EXPECT_FALSE(texts.isEmpty()) << name;
            faults << Clashes(language + u' ' + QLatin1String(name), texts);
        }
        EXPECT_EQ(faults.join(u'\n'), QString());
    });
}

// The check itself: a shared letter and a doubled accelerator are caught,
// case does not matter, and "&&" is no accelerator.
TEST(AcceleratorCheck, FindsSharedAndDoubledLetters)
{
    EXPECT_EQ(Clashes("g", {"&File", "&Edit", "&Help"}), QStringList());
    EXPECT_EQ(Clashes("g", {"&File", "&fold"}).size(), 1);
    EXPECT_EQ(Clashes("g", {"&Fi&le"}).size(), 1);
    EXPECT_EQ(Clashes("g", {"A && B", "&And"}), QStringList());
    EXPECT_EQ(Clashes("g", {"編集(&E)", "&Edit"}).size(), 1);
}

} // namespace
