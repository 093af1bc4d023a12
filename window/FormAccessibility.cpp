// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says for each control of the main window, and the
// order in which Tab walks them.
#include "window/KeyPlaces.h"
#include "window/MainUnit.h"

#include "platform/ui/AccessibleText.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTreeWidget>

#include <vector>

namespace {

// The labels are read with their current text; the description tells which
// field it is.
constexpr AccessibleText kFieldTexts[] = {
    {"DisplayPanel", "Display panel", nullptr},
    {"Display", nullptr, "Display: the number being typed or the last result"},
    {"Memory", nullptr, "Memory: the number in the memory"},
    {"Stack", nullptr, "The first number of the operation under way"},
    {"CurOperatorST", nullptr, "The operation under way"},
    {"StatusBar1", "Status bar", nullptr},
    {"StatusPanel0", nullptr, "History: the calculation so far"},
    {"ListViewPocket", "Pocket", "Results filed by equals, newest first, each with the calculation that gave it"},
    {"RadioGroupIschisl", "Number base", nullptr},
    {"RadioGroupIschisl0", nullptr, "Hexadecimal"},
    {"RadioGroupIschisl1", nullptr, "Decimal"},
    {"RadioGroupIschisl2", nullptr, "Octal"},
    {"RadioGroupIschisl3", nullptr, "Binary"},
    {"RadioGroupGrad", "Angle unit", nullptr},
    {"RadioGroupGrad0", nullptr, "Degrees"},
    {"RadioGroupGrad1", nullptr, "Radians"},
    {"RadioGroupGrad2", nullptr, "Grads"},
};

} // namespace

void TFormMain::DescribeControls()
{
    for (const KeyPlace& key : kKeys) {
        TBitBtn* button = KeypadButtons[static_cast<size_t>(key.n)];
        if (key.spokenName)
            button->setAccessibleName(KeypadText(key.spokenName));
        if (key.description)
            button->setAccessibleDescription(KeypadText(key.description));
    }
    ApplyAccessibleTexts(this, kFieldTexts);

    // Reading order: the keypad row by row, the pocket beside it, the custom
    // buttons at the right, then the lower panel row by row.
    std::vector<QWidget*> order;
    const auto addKeys = [&](bool lowerPanel) {
        for (const KeyPlace& key : kKeys)
            if ((key.top >= kLowerPanelTop) == lowerPanel)
                order.push_back(KeypadButtons[static_cast<size_t>(key.n)]);
    };
    addKeys(false);
    order.push_back(ListViewPocket);
    order.insert(order.end(), CustomKeys.begin(), CustomKeys.end());
    for (const QButtonGroup* group : {IschislButtons, GradButtons})
        for (int item = 0; group->button(item); ++item)
            order.push_back(group->button(item));
    addKeys(true);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
