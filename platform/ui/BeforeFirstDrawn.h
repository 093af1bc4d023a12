// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a job once, just before a window is first drawn: when the window
// itself is first painted, before any of its children are. Work that only the
// picture needs (measuring captions, say) then does not hold up the mapping of
// the window, and nothing is drawn before it is done.
class TBeforeFirstDrawn : public QObject {
public:
    TBeforeFirstDrawn(QWidget* window, std::function<void()> job);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the job, if it has not run yet, and stops watching.
    void RunNow();

    QWidget* window_;
    std::function<void()> job_;
};
