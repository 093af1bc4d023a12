// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/BeforeFirstDrawn.h"

#include <QEvent>
#include <QWidget>

#include <utility>

TBeforeFirstDrawn::TBeforeFirstDrawn(QWidget* window, std::function<void()> job)
    : QObject(window), window_(window), job_(std::move(job))
{
    // A parent is painted before its children, on the screen and when it is
    // rendered into a picture alike.
    window_->installEventFilter(this);
}

void TBeforeFirstDrawn::RunNow()
{
    if (!job_)
        return;
    window_->removeEventFilter(this);
    const std::function<void()> job = std::exchange(job_, nullptr);
    job();
}

bool TBeforeFirstDrawn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Paint)
        RunNow();
    return false;
}
