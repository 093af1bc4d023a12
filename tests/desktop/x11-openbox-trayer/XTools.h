// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the X server says about a window, read with the X tools (xprop,
// xwininfo, xdotool) rather than through the program's own code, and the
// fixture of the window-manager tests: a plain window on a real X display with
// openbox managing it (run.sh starts both).
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// How long the window manager and the tray host may take to follow.
// Generous: on a loaded machine the window manager can take seconds to answer.
constexpr int kSettleMs = 20000;
// Long enough for the window manager to have acted on anything asked before.
constexpr int kQuietMs = 300;

QString RunTool(const QString& program, const QStringList& arguments);
QString Hex(WId id);

// The atoms of the window's _NET_WM_STATE.
QStringList NetWmState(WId id);
bool HasState(WId id, const char* atom);
// The ICCCM state the window manager gives the window: "Normal", "Iconic",
// or empty while it does not manage it (withdrawn).
QString WmState(WId id);
// The window's ancestors, nearest first, up to (not including) the root.
QList<WId> Ancestors(WId id);
QPoint AbsoluteTopLeft(WId id);
bool IsViewable(WId id);
// The top-left corner of what the user sees of the window: the outermost
// window the window manager put around it (the window itself when unframed).
QPoint OuterTopLeft(WId id);
// Managed, reparented into a frame and mapped.
bool IsFramed(WId id);

template <class Condition> bool Eventually(Condition condition)
{
    return QTest::qWaitFor(condition, kSettleMs);
}

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("WmProbe"));
        window->resize(300, 200);
    }

    void ShowAndWait()
    {
        window->show();
        ASSERT_TRUE(Eventually([&] { return IsFramed(id()) && WmState(id()) == QStringLiteral("Normal"); }));
    }

    void HideAndWait()
    {
        window->hide();
        ASSERT_TRUE(Eventually([&] { return WmState(id()).isEmpty(); }));
    }

    WId id() const { return window->winId(); }

    std::unique_ptr<QWidget> window;
};
