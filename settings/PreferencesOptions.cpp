// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Options": window size, where the program shows itself and
// whether it stays on top.
#include "settings/Preferen.h"
#include "settings/PreferencesControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

using preferences::kTrue;

namespace {

constexpr int kWindowSizeFull = 1;

// Room the group box keeps for its title above the items (at least; a taller
// font takes more), for its frame below them and on each side of the items.
constexpr int kGroupTitleHeight = 16;
constexpr int kGroupBottomMargin = 4;
constexpr int kItemIndent = 8;
// Room an item keeps above and below its text, for its focus frame.
constexpr int kItemTextMargin = 2;

// A titled group of radio items, one below the other, spread over its height;
// the items are named after the group with their index appended. The group
// takes the place given, grown right and down where its title or an item
// needs more room in the font of the day.
QGroupBox* AddRadioGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items, int left,
                         int top, int width, int height, QButtonGroup*& group)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    group = new QButtonGroup(box);
    group->setExclusive(true);
    const int count = static_cast<int>(items.size());
    const int titleHeight = std::max(kGroupTitleHeight, box->fontMetrics().height());
    int itemHeight = (height - kGroupTitleHeight - kGroupBottomMargin) / count;
    int itemWidth = width - 2 * kItemIndent;
    for (int i = 0; i < count; ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setObjectName(QString::fromLatin1(name) + QString::number(i));
        group->addButton(radio, i);
        itemHeight = std::max(itemHeight, radio->fontMetrics().height() + kItemTextMargin);
        itemWidth = std::max(itemWidth, radio->sizeHint().width());
    }
    for (int i = 0; i < count; ++i)
        group->button(i)->setGeometry(kItemIndent, titleHeight + i * itemHeight, itemWidth, itemHeight);
    width = std::max({width, itemWidth + 2 * kItemIndent, box->minimumSizeHint().width()});
    height = std::max(height, titleHeight + count * itemHeight + kGroupBottomMargin);
    box->setGeometry(left, top, width, height);
    return box;
}

// Gives the group the width of the other where that is wider, so their left
// and right edges line up; its items follow.
void MatchWidth(QGroupBox* box, const QGroupBox* other)
{
    const int grow = other->width() - box->width();
    if (grow <= 0)
        return;
    box->resize(other->width(), box->height());
    for (QRadioButton* item : box->findChildren<QRadioButton*>())
        item->resize(item->width() + grow, item->height());
}

// Keeps the lowest control of the page inside it: where a tall font has grown
// it past the page's bottom, it moves up into the room above it, but never
// nearer than a margin to the control above it. The page learns its height
// only when the page control lays it out.
class KeepOnPage : public QObject {
public:
    KeepOnPage(QWidget* page, QWidget* lowest, const QWidget* above)
        : QObject(page), page_(page), lowest_(lowest), above_(above), designedTop_(lowest->y())
    {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == page_ && event->type() == QEvent::Resize) {
            const int highest = above_->geometry().bottom() + 1 + kPageMargin;
            const int fitting = page_->height() - kPageMargin - lowest_->height();
            lowest_->move(lowest_->x(), std::max(highest, std::min(designedTop_, fitting)));
        }
        return false;
    }

private:
    static constexpr int kPageMargin = 4;
    QWidget* page_;
    QWidget* lowest_;
    const QWidget* above_;
    int designedTop_;
};

// Selects item `index` of a radio group; an index below 0 leaves no item
// selected and one past the end selects the last item, as the setting's
// control always did.
void SelectItem(QButtonGroup* group, int index)
{
    const int last = static_cast<int>(group->buttons().size()) - 1;
    if (QAbstractButton* item = group->button(std::min(index, last)); item && index >= 0)
        item->setChecked(true);
}

} // namespace

void TFormForPreferences::CreateOptionsPage()
{
    Options = new QWidget;
    Options->setObjectName(QStringLiteral("Options"));
    PageControl1->addTab(Options, tr("Options"));
    // Tab order: "Window size", "Show Zerkel In", "Always on top".
    RadioGroupWindowSize =
        AddRadioGroup(Options, "RadioGroupWindowSize", tr("Window size"),
                      {tr("Show simple window"), tr("Show full window")}, 8, 16, 185, 65, WindowSizeItems);
    RadioGroupShowIcon =
        AddRadioGroup(Options, "RadioGroupShowIcon", tr("Show Zerkel In"),
                      {tr("Taskbar only"), tr("System tray only"), tr("Both Taskbar and System Tray"), tr("None")}, 8,
                      168, 185, 89, ShowIconItems);
    CBAlwaysOnTop = new QCheckBox(tr("Always on top"), Options);
    CBAlwaysOnTop->setObjectName(QStringLiteral("CBAlwaysOnTop"));
    CBAlwaysOnTop->setGeometry(40, 112, 97, 17);
    CBAlwaysOnTop->resize(CBAlwaysOnTop->size().expandedTo(CBAlwaysOnTop->sizeHint()));
    MatchWidth(RadioGroupWindowSize, RadioGroupShowIcon);
    MatchWidth(RadioGroupShowIcon, RadioGroupWindowSize);
    new KeepOnPage(Options, RadioGroupShowIcon, CBAlwaysOnTop);
}

void TFormForPreferences::FillOptionsPage()
{
    SelectItem(ShowIconItems, target_.ShowIcon);
    SelectItem(WindowSizeItems, target_.ShowFullWindow != 0 ? kWindowSizeFull : 0);
    CBAlwaysOnTop->setChecked(target_.AlwaysOnTop != 0);
}

void TFormForPreferences::StoreOptionsPage()
{
    target_.ShowIcon = ShowIconItems->checkedId();
    target_.AlwaysOnTop = CBAlwaysOnTop->isChecked() ? kTrue : 0;
    target_.ShowFullWindow = WindowSizeItems->checkedId() == kWindowSizeFull ? kTrue : 0;
}

void TFormForPreferences::RadioGroupWindowSizeClick()
{
    ButtonApply->setEnabled(true);
}
