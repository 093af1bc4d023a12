// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences as they are offered on a platform that cannot keep a window
// on top or out of the taskbar, and on one that can.
#include "common/GuiTest.h"

#include "buttons/ListButt.h"
#include "platform/desktop/PlatformCapabilities.h"
#include "settings/PlatformLimits.h"
#include "settings/Preferen.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

class PlatformLimits : public GuiTest {
protected:
    void SetUp() override
    {
        createFormInSetUp = false;
        GuiTest::SetUp();
    }

    QWidget* Control(const TFormForPreferences& dialog, const char* name) const
    {
        auto* control = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
};

TEST_F(PlatformLimits, WhatThePlatformCannotDoIsDisabledAndSaysWhy)
{
    struct Case {
        const char* platform;
        bool onTopOffered, taskbarRulesOffered;
    };
    const Case cases[] = {
        {"wayland", false, false},
        {"wayland-egl", false, false},
        {"xcb", true, true},
        {"offscreen", true, true},
    };
    for (const Case& c : cases) {
        // Stored: on top, shown nowhere (no taskbar button).
        std::int32_t full = -1, onTop = -1, showIcon = 3;
        TListOfButtons buttons;
        TFormForPreferences dialog(PreferencesTarget{full, onTop, showIcon, buttons, [] {}});
        ShowPlatformLimits(&dialog, desktop::CapabilitiesOf(QString::fromLatin1(c.platform)));
        dialog.show();
        QApplication::setActiveWindow(&dialog);

        const struct {
            const char* name;
            bool offered;
        } controls[] = {
            {"CBAlwaysOnTop", c.onTopOffered},
            {"RadioGroupShowIcon0", true},
            {"RadioGroupShowIcon1", c.taskbarRulesOffered},
            {"RadioGroupShowIcon2", true},
            {"RadioGroupShowIcon3", c.taskbarRulesOffered},
            {"RadioGroupWindowSize0", true},
            {"RadioGroupWindowSize1", true},
        };
        for (const auto& control : controls) {
            QWidget* widget = Control(dialog, control.name);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->isEnabled(), control.offered) << c.platform << ' ' << control.name;
            EXPECT_EQ(widget->toolTip().contains(QLatin1String("Not available on Wayland")), !control.offered)
                << c.platform << ' ' << control.name << ": " << widget->toolTip().toStdString();
        }
        // A disabled control still shows its tooltip when the pointer rests on it.
        if (!c.onTopOffered) {
            QHelpEvent rest(QEvent::ToolTip, QPoint(6, 6), dialog.CBAlwaysOnTop->mapToGlobal(QPoint(6, 6)));
            QApplication::sendEvent(dialog.CBAlwaysOnTop, &rest);
            EXPECT_TRUE(QToolTip::isVisible()) << c.platform;
            EXPECT_EQ(QToolTip::text(), dialog.CBAlwaysOnTop->toolTip()) << c.platform;
            QToolTip::hideText();
        }
        // The stored choices stay, shown as they are, for a session that can.
        EXPECT_TRUE(dialog.CBAlwaysOnTop->isChecked()) << c.platform;
        QTest::mouseClick(dialog.ButtonOk2, Qt::LeftButton);
        EXPECT_EQ(onTop, -1) << c.platform;
        EXPECT_EQ(showIcon, 3) << c.platform;
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// The dialog asks the platform it runs on: the tests run on one that can do
// everything, so nothing is disabled there.
TEST_F(PlatformLimits, TheDialogOffersAllOnAPlatformThatCan)
{
    std::int32_t full = -1, onTop = 0, showIcon = 0;
    TListOfButtons buttons;
    TFormForPreferences dialog(PreferencesTarget{full, onTop, showIcon, buttons, [] {}});
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("offscreen"));
    for (const char* name : {"CBAlwaysOnTop", "RadioGroupShowIcon1", "RadioGroupShowIcon3"})
        EXPECT_TRUE(Control(dialog, name)->isEnabled()) << name;
}

} // namespace
