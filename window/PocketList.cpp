// SPDX-License-Identifier: GPL-3.0-or-later
// The pocket list of the window, and its file.
#include "window/MainUnit.h"
#include "window/PocketRow.h"

#include "pocket/PocketFile.h"

#include <QTreeWidget>

// The row has no parent yet: the caller owns it until it is inserted into a tree, which then
// deletes it. Column 0 is the value, column 1 the comment.
QTreeWidgetItem* MakePocketRow(const QString& value, const QString& comment)
{
    auto* row = new QTreeWidgetItem({value, comment});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    return row;
}

void TFormMain::LoadPocket()
{
    ListViewPocket->clear();
    const std::vector<PocketRow> stored = TPocketFile::Load();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(stored.size()));
    for (const PocketRow& row : stored)
        rows << MakePocketRow(QString::fromStdString(row.Value), QString::fromStdString(row.Comment));
    // Adding the rows in one call keeps the stored order and hands them all to the tree.
    ListViewPocket->addTopLevelItems(rows);
}

// Reads the rows back from the list itself, top to bottom, so edits made in place are saved too.
void TFormMain::SavePocket()
{
    std::vector<PocketRow> rows;
    rows.reserve(static_cast<std::size_t>(ListViewPocket->topLevelItemCount()));
    for (int i = 0; i < ListViewPocket->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = ListViewPocket->topLevelItem(i);
        rows.push_back({row->text(0).toStdString(), row->text(1).toStdString()});
    }
    TPocketFile::Save(rows);
}

// Empties only the list; the file keeps its rows until SavePocket next runs, at the latest in
// FormDestroy.
void TFormMain::Clearpocket1Click()
{
    ListViewPocket->clear();
}
