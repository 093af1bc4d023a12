// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

// The button a window has in the desktop's taskbar. Hiding it asks the window
// manager to leave the window out of the taskbar (_NET_WM_STATE_SKIP_TASKBAR)
// and touches nothing else of the window: it stays shown, in the window
// switcher and on the pager. The choice is kept here and holds for the window
// whether it is shown, hidden, minimised or not created yet; it is applied
// again each time the window is shown, since the window manager forgets the
// state of a window it stops managing. Without an X server (offscreen) only the
// choice is kept.
class TTaskbarButton : public QObject {
    Q_OBJECT
public:
    // Belongs to the window (a top-level widget) and lives as long as it.
    explicit TTaskbarButton(QWidget* window);

    void Show();
    void Hide();
    void SetShown(bool shown);
    // The choice last made; a new window has its button.
    bool IsShown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();
    void WatchNativeWindow();

    QWidget* window_;
    QPointer<QWindow> nativeWindow_;
    bool shown_ = true;
    // Shown again, and the window manager has not yet taken the window on.
    bool confirmOnExpose_ = false;
};
