// SPDX-License-Identifier: GPL-3.0-or-later
// Cut, Copy and Paste of number texts through the system clipboard.
#include "window/MainUnit.h"

#include "platform/ui/SystemClipboard.h"

#include <QTreeWidget>

// The selected pocket value while the pocket has the focus, else the entry.
// With the pocket focused and no row selected there is no source.
std::optional<std::string> TFormMain::ClipboardSource() const
{
    if (!ListViewPocket->hasFocus())
        return Calc->EntryText;
    const QList<QTreeWidgetItem*> selected = ListViewPocket->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first()->text(0).toStdString();
}

void TFormMain::Copy1Click()
{
    if (const std::optional<std::string> source = ClipboardSource())
        clipboard::PlaceText(*source);
}

void TFormMain::Cut1Click()
{
    // A pocket row is only copied; it stays in the list.
    if (ListViewPocket->hasFocus())
        Copy1Click();
    else
        clipboard::PlaceText(Calc->CutEntry());
}

void TFormMain::Paste1Click()
{
    Calc->Paste(clipboard::Text());
}
