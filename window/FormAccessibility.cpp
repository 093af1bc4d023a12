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
    {"DisplayPanel", QT_TRANSLATE_NOOP("TFormMain", "Display panel"), nullptr},
    {"Display", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Display: the number being typed or the last result")},
    {"Memory", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Memory: the number in the memory")},
    {"Stack", nullptr, QT_TRANSLATE_NOOP("TFormMain", "The first number of the operation under way")},
    {"CurOperatorST", nullptr, QT_TRANSLATE_NOOP("TFormMain", "The operation under way")},
    {"StatusBar1", QT_TRANSLATE_NOOP("TFormMain", "Status bar"), nullptr},
    {"StatusPanel0", nullptr, QT_TRANSLATE_NOOP("TFormMain", "History: the calculation so far")},
    {"ListViewPocket", QT_TRANSLATE_NOOP("TFormMain", "Pocket"),
     QT_TRANSLATE_NOOP("TFormMain", "Results filed by equals, newest first, each with the calculation that gave it")},
    {"RadioGroupIschisl", QT_TRANSLATE_NOOP("TFormMain", "Number base"), nullptr},
    {"RadioGroupIschisl0", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Hexadecimal")},
    {"RadioGroupIschisl1", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Decimal")},
    {"RadioGroupIschisl2", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Octal")},
    {"RadioGroupIschisl3", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Binary")},
    {"RadioGroupGrad", QT_TRANSLATE_NOOP("TFormMain", "Angle unit"), nullptr},
    {"RadioGroupGrad0", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Degrees")},
    {"RadioGroupGrad1", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Radians")},
    {"RadioGroupGrad2", nullptr, QT_TRANSLATE_NOOP("TFormMain", "Grads")},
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
    ApplyAccessibleTexts(this, kFieldTexts, "TFormMain");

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
