// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/CutCaptions.h"

#include "platform/ui/FitLabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The room the style keeps between a button's icon and its text.
constexpr int kIconGap = 4;

QString Where(const QWidget* w)
{
    return w->window()->windowTitle() + u'/' +
           (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
}

QString Fault(const QWidget* w, const QString& text, QSize needed, QSize given)
{
    return QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
        .arg(Where(w), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(given.width())
        .arg(given.height());
}

bool Fits(QSize needed, QSize given)
{
    return needed.width() <= given.width() && needed.height() <= given.height();
}

// The text of a label as it is drawn, without markup.
void CheckLabel(const QLabel* label, QStringList& faults)
{
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
        return;
    if (label->wordWrap()) {
        // Wrapped, the text may take more lines but never more height.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            faults << Fault(label, label->text(), {label->width(), needed}, label->size());
        return;
    }
    // The label's own measure of its text, margins, indent and frame
    // (qualified: a label that fits its text by other means reports its size).
    QSize needed = label->QLabel::sizeHint();
    // A squeezing label draws any text at its width, but never cuts its height.
    if (qobject_cast<const TFitLabel*>(label))
        needed.setWidth(0);
    if (!Fits(needed, label->size()))
        faults << Fault(label, label->text(), needed, label->size());
}

// A push button, check box or radio item draws its caption in the style's
// contents rectangle: inside a button's frame, beside a box's indicator. (A
// push button's size hint would also ask for the style's least width.)
void CheckButton(const QAbstractButton* button, QStyle::SubElement contentsElement, QStringList& faults)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect contents = button->style()->subElementRect(contentsElement, &option, button);
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + kIconGap;
    if (!Fits(needed, contents.size()))
        faults << Fault(button, button->text(), needed, contents.size());
}

// A tool button asks for exactly its text and margins.
void CheckToolButton(const QToolButton* button, QStringList& faults)
{
    if (!Fits(button->sizeHint(), button->size()))
        faults << Fault(button, button->text(), button->sizeHint(), button->size());
}

// The group's title with the frame's margins on both sides.
void CheckGroupTitle(const QGroupBox* box, QStringList& faults)
{
    if (box->title().isEmpty())
        return;
    const int needed = box->minimumSizeHint().width();
    if (needed > box->width())
        faults << Fault(box, box->title(), {needed, 0}, {box->width(), 0});
}

// A tab bar narrower than its tabs elides their texts or scrolls them away.
void CheckTabs(const QTabBar* bar, QStringList& faults)
{
    const QSize needed = bar->sizeHint();
    if (needed.width() > bar->width()) {
        QStringList texts;
        for (int i = 0; i < bar->count(); ++i)
            texts << bar->tabText(i);
        faults << Fault(bar, texts.join(u'|'), needed, bar->size());
    }
}

// A control its parents show only in part is cut too, whatever room it has.
void CheckInsideParents(const QWidget* w, QStringList& faults)
{
    for (const QWidget* p = w->parentWidget(); p && !w->isWindow(); p = p->parentWidget()) {
        const QRect inParent(w->mapTo(p, QPoint(0, 0)), w->size());
        if (!p->rect().contains(inParent)) {
            faults << QStringLiteral("%1 lies outside %2").arg(Where(w), Where(p));
            return;
        }
        if (p->isWindow())
            return;
    }
}

void CheckShownControls(QWidget* window, QStringList& faults)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const int before = static_cast<int>(faults.size());
        if (auto* label = qobject_cast<QLabel*>(w))
            CheckLabel(label, faults);
        else if (auto* push = qobject_cast<QPushButton*>(w))
            CheckButton(push, QStyle::SE_PushButtonContents, faults);
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            CheckButton(check, QStyle::SE_CheckBoxContents, faults);
        else if (auto* radio = qobject_cast<QRadioButton*>(w))
            CheckButton(radio, QStyle::SE_RadioButtonContents, faults);
        else if (auto* tool = qobject_cast<QToolButton*>(w))
            CheckToolButton(tool, faults);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            CheckGroupTitle(box, faults);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            CheckTabs(bar, faults);
        else
            continue;
        if (static_cast<int>(faults.size()) == before)
            CheckInsideParents(w, faults);
    }
}

} // namespace

QStringList CutCaptions(QWidget* window)
{
    QCoreApplication::processEvents();
    QStringList faults;
    CheckShownControls(window, faults);
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        const int shown = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QCoreApplication::processEvents();
            CheckShownControls(window, faults);
        }
        pages->setCurrentIndex(shown);
    }
    faults.removeDuplicates();
    return faults;
}
