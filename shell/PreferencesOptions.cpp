// The page "Options": window size, where the program shows itself and
// whether it stays on top.
#include "shell/Preferen.h"
#include "shell/PreferencesControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

using preferences::kTrue;

namespace {

constexpr int kWindowSizeFull = 1;

// Room the group box keeps for its title above the items and for its frame
// below them.
constexpr int kGroupTitleHeight = 16;
constexpr int kGroupBottomMargin = 4;

// A titled group of radio items, one below the other, spread over its height;
// the items are named after the group with their index appended.
QGroupBox* AddRadioGroup(QWidget* parent, const char* name, const char* title, const QStringList& items, int left,
                         int top, int width, int height, QButtonGroup*& group)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    group = new QButtonGroup(box);
    group->setExclusive(true);
    const int itemHeight = (height - kGroupTitleHeight - kGroupBottomMargin) / static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setObjectName(QString::fromLatin1(name) + QString::number(i));
        radio->setGeometry(8, kGroupTitleHeight + i * itemHeight, width - 16, itemHeight);
        group->addButton(radio, i);
    }
    return box;
}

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
    PageControl1->addTab(Options, QStringLiteral("Options"));
    // Tab order: "Window size", "Show Zerkel In", "Always on top".
    RadioGroupWindowSize = AddRadioGroup(Options, "RadioGroupWindowSize", "Window size",
                                         {QStringLiteral("Show simple window"), QStringLiteral("Show full window")}, 8,
                                         16, 185, 65, WindowSizeItems);
    RadioGroupShowIcon = AddRadioGroup(Options, "RadioGroupShowIcon", "Show Zerkel In",
                                       {QStringLiteral("Taskbar only"), QStringLiteral("System tray only"),
                                        QStringLiteral("Both Taskbar and System Tray"), QStringLiteral("None")},
                                       8, 168, 185, 89, ShowIconItems);
    CBAlwaysOnTop = new QCheckBox(QStringLiteral("Always on top"), Options);
    CBAlwaysOnTop->setObjectName(QStringLiteral("CBAlwaysOnTop"));
    CBAlwaysOnTop->setGeometry(40, 112, 97, 17);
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
