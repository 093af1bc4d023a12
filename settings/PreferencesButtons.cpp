// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Customizing buttons": the eleven custom buttons in a list, edited
// through the fill dialog or made empty again.
#include "settings/Preferen.h"
#include "settings/PreferencesControls.h"

#include "buttons/FillCust.h"
#include "buttons/ListButt.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FitCaption.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

using preferences::AddButton;

namespace {

// Columns of ListViewButtons.
constexpr int kCaptionColumn = 0;
constexpr int kHintColumn = 1;
constexpr int kFormulaColumn = 2;
constexpr int kFormulaColumnWidth = 100;

// A row shows an unprogrammed button's caption in the user's language and
// keeps the stored caption beside it, so that the file keeps the same word.
void SetStoredCaption(QTreeWidgetItem* row, const QString& stored)
{
    row->setData(kCaptionColumn, Qt::UserRole, stored);
    row->setText(kCaptionColumn, stored == QLatin1String(kEmptyCaption)
                                     ? QCoreApplication::translate("CustomButtons", kEmptyCaption)
                                     : stored);
}

QString StoredCaption(const QTreeWidgetItem* row)
{
    return row->data(kCaptionColumn, Qt::UserRole).toString();
}

} // namespace

void TFormForPreferences::CreateCustomButtonsPage()
{
    CustomButtons = new QWidget;
    CustomButtons->setObjectName(QStringLiteral("CustomButtons"));
    PageControl1->addTab(CustomButtons, tr("Customizing buttons"));
    ListViewButtons = new QTreeWidget(CustomButtons);
    ListViewButtons->setObjectName(QStringLiteral("ListViewButtons"));
    ListViewButtons->setGeometry(8, 8, 305, 257);
    ListViewButtons->setRootIsDecorated(false);
    ListViewButtons->setAllColumnsShowFocus(true);
    ListViewButtons->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewButtons->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewButtons->setHeaderLabels({tr("Caption"), tr("Hint"), tr("Formula")});
    // Caption and hint share the width the formula column leaves.
    QHeaderView* header = ListViewButtons->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kCaptionColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kHintColumn, QHeaderView::Stretch);
    header->resizeSection(kFormulaColumn, kFormulaColumnWidth);
    ButtonEmpty = AddButton(CustomButtons, "ButtonEmpty", tr("Empty"), 320, 8, 65, 25);
    ButtonEdit = AddButton(CustomButtons, "ButtonEdit", tr("Edit"), 320, 40, 65, 25);
    // A translation that needs wider buttons takes the room from the list;
    // both stay as wide as each other.
    const int width = ButtonEdit->width();
    int widened = 0;
    for (QPushButton* button : {ButtonEmpty, ButtonEdit}) {
        const int before = button->width();
        WidenRowToFit({button});
        widened = std::max(widened, button->width() - before);
    }
    if (widened > 0) {
        for (QPushButton* button : {ButtonEmpty, ButtonEdit})
            button->setGeometry(button->x() - widened, button->y(), width + widened, button->height());
        ListViewButtons->resize(ListViewButtons->width() - widened, ListViewButtons->height());
    }
}

void TFormForPreferences::FillCustomButtonsPage()
{
    ListViewButtons->clear();
    for (const CoverButton& button : target_.ButtonList.Buttons) {
        auto* row = new QTreeWidgetItem(ListViewButtons);
        SetStoredCaption(row, QString::fromStdString(button.Caption));
        row->setText(kHintColumn, QString::fromStdString(button.Hint));
        row->setText(kFormulaColumn, QString::fromStdString(button.Formula));
    }
}

void TFormForPreferences::StoreCustomButtonsPage()
{
    for (int i = 0; i < TListOfButtons::Count; ++i) {
        const QTreeWidgetItem* row = ListViewButtons->topLevelItem(i);
        target_.ButtonList.SetButton(i, StoredCaption(row).toStdString(), row->text(kFormulaColumn).toStdString(),
                                     row->text(kHintColumn).toStdString());
    }
}

QTreeWidgetItem* TFormForPreferences::SelectedRowOrWarn()
{
    const QList<QTreeWidgetItem*> selected = ListViewButtons->selectedItems();
    if (selected.isEmpty()) {
        dialogs::ShowWarning(tr("Select row"));
        return nullptr;
    }
    return selected.front();
}

void TFormForPreferences::ButtonEditClick()
{
    QTreeWidgetItem* row = SelectedRowOrWarn();
    if (!row)
        return;
    TFormForFillCustomButton fill(0, this);
    fill.EditCaption->setText(StoredCaption(row));
    fill.EditHint->setText(row->text(kHintColumn));
    fill.EditFormula->setText(row->text(kFormulaColumn));
    if (fill.exec() != QDialog::Accepted)
        return;
    // An empty formula is kept: it makes a button that does nothing.
    SetStoredCaption(row, fill.EditCaption->text());
    row->setText(kHintColumn, fill.EditHint->text());
    row->setText(kFormulaColumn, fill.EditFormula->text());
    ButtonApply->setEnabled(true);
}

void TFormForPreferences::ButtonEmptyClick()
{
    QTreeWidgetItem* row = SelectedRowOrWarn();
    if (!row)
        return;
    // What a button missing from the file gets when the store is read: the
    // stored words, the same in every language.
    const int i = ListViewButtons->indexOfTopLevelItem(row);
    SetStoredCaption(row, QString::fromLatin1(kEmptyCaption));
    row->setText(kHintColumn, QStringLiteral("Hint") + QString::number(i));
    row->setText(kFormulaColumn, QString());
    ButtonApply->setEnabled(true);
}
