// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every window shows whole: no label, button, check box,
// radio item, group title or tab is cut off or elided, in the application's
// own font and in a wider one, in English and in every language the program
// ships. The check knows no window's controls by name, so a control added
// later is held to it too. (The high-resolution tests run this file again at
// two device pixels per pixel.)
#include "common/CutCaptions.h"
#include "common/GuiTest.h"
#include "common/ShippedLanguages.h"

#include "analyzer/EnterExp.h"
#include "buttons/FillCust.h"
#include "buttons/ListButt.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/HelpWindow.h"
#include "settings/Preferen.h"
#include "window/AbUnit.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdint>
#include <functional>

namespace {

struct FontCase {
    const char* name;
    const char* family; // null: the application's own font
    int pointSize;
};

std::ostream& operator<<(std::ostream& os, const FontCase& c)
{
    return os << c.name;
}

const FontCase kFonts[] = {
    {"ApplicationFont", nullptr, 0},
    {"WideFont", "DejaVu Sans", 11},
};

class WholeCaptions : public GuiTest, public ::testing::WithParamInterface<FontCase> {
protected:
    void SetUp() override
    {
        original_ = QApplication::font();
        if (const char* family = GetParam().family) {
            ASSERT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(family)))
                << family << " is not installed";
            QApplication::setFont(QFont(QString::fromLatin1(family), GetParam().pointSize));
        }
        GuiTest::SetUp();
    }
    void TearDown() override
    {
        GuiTest::TearDown();
        QApplication::setFont(original_);
    }

    // Shows the window as the program does and lists its cut captions.
    QStringList CutCaptionsOfShown(QWidget* window)
    {
        window->show();
        const QStringList faults = CutCaptions(window);
        window->hide();
        return faults;
    }

    // Opens a real message box of the kind and lists its cut captions.
    QStringList CutCaptionsOfMessage(const std::function<void()>& show)
    {
        dialogs::SetResponder({});
        QStringList faults;
        bool opened = false;
        AnswerNextModal([&](QWidget* box) {
            opened = true;
            faults = CutCaptions(box);
            box->close();
        });
        show();
        EXPECT_TRUE(opened);
        return faults;
    }

    // Runs the check in English and in every shipped language, each with a
    // main window made in that language.
    void InEveryLanguage(const std::function<void()>& check)
    {
        for (const QString& language : ShippedLanguages()) {
            SCOPED_TRACE(language.isEmpty() ? std::string("English") : language.toStdString());
            const LanguageScope scope(language);
            ASSERT_TRUE(scope.Loaded());
            DestroyForm();
            CreateForm();
            check();
        }
    }

    QFont original_;
};

// At full size every control of the window is in sight.
TEST_P(WholeCaptions, MainWindow)
{
    InEveryLanguage([&] {
        form->Show2Click();
        EXPECT_EQ(CutCaptions(form.get()).join(u'\n'), QString());
    });
}

TEST_P(WholeCaptions, ExpressionDialog)
{
    InEveryLanguage([&] {
        TFormForEnterExpression dialog(form.get());
        EXPECT_EQ(CutCaptionsOfShown(&dialog).join(u'\n'), QString());
    });
}

TEST_P(WholeCaptions, FillDialog)
{
    InEveryLanguage([&] {
        TFormForFillCustomButton dialog(1, form.get());
        EXPECT_EQ(CutCaptionsOfShown(&dialog).join(u'\n'), QString());
    });
}

TEST_P(WholeCaptions, PreferencesBothPages)
{
    InEveryLanguage([&] {
        std::int32_t showFullWindow = -1, alwaysOnTop = 0, showIcon = 0;
        TListOfButtons buttons;
        TFormForPreferences dialog({showFullWindow, alwaysOnTop, showIcon, buttons, [] {}}, form.get());
        EXPECT_EQ(CutCaptionsOfShown(&dialog).join(u'\n'), QString());
    });
}

TEST_P(WholeCaptions, AboutBox)
{
    InEveryLanguage([&] {
        TAboutDlg box(form.get());
        EXPECT_EQ(CutCaptionsOfShown(&box).join(u'\n'), QString());
    });
}

TEST_P(WholeCaptions, HelpWindow)
{
    InEveryLanguage([&] {
        help::HelpWindow window;
        ASSERT_TRUE(window.ShowTopic(QStringLiteral(ZERKEL_HELP_SOURCE), QStringLiteral("zerkel")));
        EXPECT_EQ(CutCaptions(&window).join(u'\n'), QString());
    });
}

TEST_P(WholeCaptions, MessageBoxesOfEveryKind)
{
    InEveryLanguage([&] {
        const QString longText =
            (QCoreApplication::translate("CalcError", "This is not expression") + QStringLiteral(". ")).repeated(12);
        for (const QString& text : {QCoreApplication::translate("TFormForPreferences", "Select row"), longText}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(CutCaptionsOfMessage([&] { dialogs::ShowAppError(text); }).join(u'\n'), QString());
            EXPECT_EQ(CutCaptionsOfMessage([&] { dialogs::ShowError(text); }).join(u'\n'), QString());
            EXPECT_EQ(CutCaptionsOfMessage([&] { dialogs::ShowWarning(text); }).join(u'\n'), QString());
            EXPECT_EQ(CutCaptionsOfMessage([&] { dialogs::Confirm(text); }).join(u'\n'), QString());
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Fonts, WholeCaptions, ::testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
