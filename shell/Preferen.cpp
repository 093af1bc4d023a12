// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Preferen.h"

#include "buttons/FillCust.h"
#include "buttons/ListButt.h"
#include "platform/ui/AccessibleText.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/Help.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window is 412 x 379 with its frame; the window manager draws a 4 pixel
// border on each side and a 19 pixel caption around this client area.
constexpr int kClientWidth = 412 - 2 * 4;
// This gives 379 - 8 - 19 = 352, and the width above 412 - 8 = 404. The fixed coordinates in the
// constructor must fit in that area: the bottom row ends at 320 + 25 = 345.
constexpr int kClientHeight = 379 - 2 * 4 - 19;

// A stored Boolean setting: 0 is false, any other value true, and the program
// writes -1 for true.
constexpr std::int32_t kTrue = -1;

// Columns of ListViewButtons.
constexpr int kCaptionColumn = 0;
constexpr int kHintColumn = 1;
constexpr int kFormulaColumn = 2;
constexpr int kFormulaColumnWidth = 100;

// Id of "Show full window" in its button group. Ids are positions in the item list, so reordering
// the items changes what the stored values mean.
constexpr int kWindowSizeFull = 1;

// Room the group box keeps for its title above the items and for its frame
// below them.
constexpr int kGroupTitleHeight = 16;
constexpr int kGroupBottomMargin = 4;

// The first string of each row is an object name set further down, so renaming a control means
// changing its row as well. Radio items carry the group's name plus their index.
constexpr AccessibleText kTexts[] = {
    {"ButtonApply", nullptr, "Puts the settings into effect and keeps the dialog open"},
    {"ButtonHelp", nullptr, "Opens the help on the options"},
    {"PageControl1", "Pages", "The arrow keys switch between the pages"},
    {"RadioGroupWindowSize0", nullptr, "The basic keypad only"},
    {"RadioGroupWindowSize1", nullptr, "All keys, the pocket and the custom buttons"},
    {"CBAlwaysOnTop", nullptr, "Keeps the calculator above other windows"},
    {"ListViewButtons", "Custom buttons", "One row per custom button: its caption, hint and formula"},
    {"ButtonEmpty", nullptr, "Clears the custom button selected in the list"},
    {"ButtonEdit", nullptr, "Changes the caption, formula and hint of the custom button selected in the list"},
};

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, height);
    return button;
}

// A titled group of radio items, one below the other, spread over its height;
// the items are named after the group with their index appended.
QGroupBox* AddRadioGroup(QWidget* parent, const char* name, const char* title, const QStringList& items, int left,
                         int top, int width, int height, QButtonGroup*& group)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    // The group is a child of the box and goes with it; the caller's pointer is only a reference
    // to it.
    group = new QButtonGroup(box);
    group->setExclusive(true);
    // Integer division drops the rest: two items in a height of 65 get (65 - 16 - 4) / 2 = 22
    // pixels each, four in 89 get 17. The list must not be empty, or this divides by zero.
    const int itemHeight = (height - kGroupTitleHeight - kGroupBottomMargin) / static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setObjectName(QString::fromLatin1(name) + QString::number(i));
        radio->setGeometry(8, kGroupTitleHeight + i * itemHeight, width - 16, itemHeight);
        // The id is the item's index. SelectItem finds the button by it, and checkedId() later
        // returns it as the setting to store.
        group->addButton(radio, i);
    }
    return box;
}

// Selects item `index` of a radio group; an index below 0 leaves no item
// selected and one past the end selects the last item, as the setting's
// control always did.
void SelectItem(QButtonGroup* group, int index)
{
    // With four items the last id is 3, so a stored 7 selects item 3. A negative index passes
    // through std::min unchanged, and the test on index below stops it.
    const int last = static_cast<int>(group->buttons().size()) - 1;
    if (QAbstractButton* item = group->button(std::min(index, last)); item && index >= 0)
        item->setChecked(true);
}

} // namespace

// Builds all controls first, then connects them, and fills them from target_ last. The steps in
// between look controls up by name or pointer, so a new control has to be created before them.
TFormForPreferences::TFormForPreferences(const PreferencesTarget& target, QWidget* owner, Page firstPage)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      target_(target)
{
    setObjectName(QStringLiteral("FormForPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    // The border may be dragged; the controls keep their places.
    resize(kClientWidth, kClientHeight);

    // Created in their tab order: the bottom row, then the pages.
    ButtonOk2 = AddButton(this, "ButtonOk2", "&Ok", 8, 320, 75, 25);
    ButtonCancel = AddButton(this, "ButtonCancel", "&Cancel", 96, 319, 75, 25);
    ButtonApply = AddButton(this, "ButtonApply", "&Apply", 184, 320, 75, 25);
    // Apply is enabled only while there may be changes that have not been applied.
    ButtonApply->setEnabled(false);
    ButtonHelp = AddButton(this, "ButtonHelp", "Help", 320, 320, 75, 25);
    // Never shown: ButtonOk2Click clicks it in code after storing the settings, and its signal
    // closes the dialog as accepted.
    ButtonOk = AddButton(this, "ButtonOk", "ButtonOk", 264, 312, 41, 33);
    ButtonOk->setFocusPolicy(Qt::NoFocus);
    ButtonOk->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(2, 1, 401, 305);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* fill = new QVBoxLayout(Panel1);
    fill->setContentsMargins(1, 1, 1, 1);
    fill->addWidget(PageControl1);
    CreateOptionsPage();
    CreateCustomButtonsPage();
    // Both pages must have been added by now, because a tab widget can only switch to a page it
    // holds.
    PageControl1->setCurrentWidget(firstPage == Page::CustomButtons ? CustomButtons : Options);

    // Turns a member function into a slot that runs inside RunGuarded. The inner lambda copies the
    // handler pointer, so it stays valid after the constructor has returned.
    const auto guarded = [this](void (TFormForPreferences::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(ButtonOk2, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonOk2Click));
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonApply, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonApplyClick));
    connect(ButtonHelp, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonHelpClick));
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    // idClicked and clicked report clicks, not setChecked(), so filling the controls in FormCreate
    // does not enable Apply.
    connect(WindowSizeItems, &QButtonGroup::idClicked, this, guarded(&TFormForPreferences::RadioGroupWindowSizeClick));
    connect(ShowIconItems, &QButtonGroup::idClicked, this, guarded(&TFormForPreferences::RadioGroupWindowSizeClick));
    connect(CBAlwaysOnTop, &QCheckBox::clicked, this, guarded(&TFormForPreferences::RadioGroupWindowSizeClick));
    connect(ButtonEdit, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonEditClick));
    connect(ButtonEmpty, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonEmptyClick));
    // Takes ButtonOk2 and not the hidden ButtonOk, whose click would accept the dialog without
    // storing anything.
    new DialogKeys(this, ButtonOk2, ButtonCancel, ButtonHelp);

    // Needs the object names, so it follows the creation of both pages, as does the tab order
    // below.
    ApplyAccessibleTexts(this, kTexts);
    // The bottom row first, then the page shown; on each page top to bottom.
    SetTabOrder(this,
                {"ButtonOk2", "ButtonCancel", "ButtonApply", "ButtonHelp", "PageControl1", "RadioGroupWindowSize0",
                 "RadioGroupWindowSize1", "RadioGroupShowIcon0", "RadioGroupShowIcon1", "RadioGroupShowIcon2",
                 "RadioGroupShowIcon3", "CBAlwaysOnTop", "ListViewButtons", "ButtonEmpty", "ButtonEdit"});

    // Comes last because it writes into the radio groups, the check box and the list made above.
    FormCreate();
}

void TFormForPreferences::CreateOptionsPage()
{
    // Created without a parent; addTab() hands the page to the tab widget, which then owns it.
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

void TFormForPreferences::CreateCustomButtonsPage()
{
    CustomButtons = new QWidget;
    CustomButtons->setObjectName(QStringLiteral("CustomButtons"));
    PageControl1->addTab(CustomButtons, QStringLiteral("Customizing buttons"));
    ListViewButtons = new QTreeWidget(CustomButtons);
    ListViewButtons->setObjectName(QStringLiteral("ListViewButtons"));
    ListViewButtons->setGeometry(8, 8, 305, 257);
    ListViewButtons->setRootIsDecorated(false);
    ListViewButtons->setAllColumnsShowFocus(true);
    ListViewButtons->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewButtons->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewButtons->setHeaderLabels({QStringLiteral("Caption"), QStringLiteral("Hint"), QStringLiteral("Formula")});
    // Caption and hint share the width the formula column leaves.
    QHeaderView* header = ListViewButtons->header();
    // A tree view stretches its last column by default, which would override the fixed 100 pixels
    // of the formula column.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(kCaptionColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(kHintColumn, QHeaderView::Stretch);
    header->resizeSection(kFormulaColumn, kFormulaColumnWidth);
    ButtonEmpty = AddButton(CustomButtons, "ButtonEmpty", "Empty", 320, 8, 65, 25);
    ButtonEdit = AddButton(CustomButtons, "ButtonEdit", "Edit", 320, 40, 65, 25);
}

// Copies the settings into the controls. Rows are added in the order of ButtonList, so a row's
// index is its button's index; StoreSettings and ButtonEmptyClick depend on that.
void TFormForPreferences::FormCreate()
{
    SelectItem(ShowIconItems, target_.ShowIcon);
    // Any value other than 0 counts as true, so a stored -1 selects item 1, the full window.
    SelectItem(WindowSizeItems, target_.ShowFullWindow != 0 ? kWindowSizeFull : 0);
    CBAlwaysOnTop->setChecked(target_.AlwaysOnTop != 0);
    ListViewButtons->clear();
    for (const CoverButton& button : target_.ButtonList.Buttons) {
        auto* row = new QTreeWidgetItem(ListViewButtons);
        row->setText(kCaptionColumn, QString::fromStdString(button.Caption));
        row->setText(kHintColumn, QString::fromStdString(button.Hint));
        row->setText(kFormulaColumn, QString::fromStdString(button.Formula));
    }
}

// Spontaneous show events come from the window system, for instance when a minimized window is
// restored. Skipping them keeps the place the user dragged the dialog to and leaves Apply enabled
// if changes are waiting.
void TFormForPreferences::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormActivate();
}

// Called each time the program itself shows the dialog, so Apply starts out disabled.
void TFormForPreferences::FormActivate()
{
    ButtonApply->setEnabled(false);
}

// Shared by both radio groups and the check box. It only notes that something may have changed;
// the values are read from the controls when StoreSettings runs.
void TFormForPreferences::RadioGroupWindowSizeClick()
{
    ButtonApply->setEnabled(true);
}

// Writes the controls back into target_ without putting anything into effect; that is left to
// ApplySettings.
void TFormForPreferences::StoreSettings()
{
    // checkedId() is -1 when no item is selected, so a negative setting that selected nothing is
    // stored back as -1. One that was too large, such as 7, comes back as 3.
    target_.ShowIcon = ShowIconItems->checkedId();
    target_.AlwaysOnTop = CBAlwaysOnTop->isChecked() ? kTrue : 0;
    target_.ShowFullWindow = WindowSizeItems->checkedId() == kWindowSizeFull ? kTrue : 0;
    for (int i = 0; i < TListOfButtons::Count; ++i) {
        // Relies on FormCreate having added at least Count rows, as topLevelItem() returns null
        // past the last one. The dialog changes rows but never removes them.
        const QTreeWidgetItem* row = ListViewButtons->topLevelItem(i);
        // SetButton takes caption, formula, hint, while the columns run caption, hint, formula.
        // All are strings, so the compiler would not notice a swap.
        target_.ButtonList.SetButton(i, row->text(kCaptionColumn).toStdString(),
                                     row->text(kFormulaColumn).toStdString(), row->text(kHintColumn).toStdString());
    }
}

// Storing comes first so that ApplySettings works with the new values. If either call throws, the
// last line is not reached and Apply stays enabled for another try.
void TFormForPreferences::ButtonApplyClick()
{
    StoreSettings();
    target_.ApplySettings();
    ButtonApply->setEnabled(false);
}

// Stores the settings but does not apply them: the hidden button ends the dialog with Accepted,
// and ShowPreferences then decides by applyOnOk.
void TFormForPreferences::ButtonOk2Click()
{
    StoreSettings();
    ButtonOk->click();
}

void TFormForPreferences::ButtonHelpClick()
{
    help::ShowHelp(QStringLiteral("Options"));
}

// Returns the selected row, or null after a warning, in which case the caller has to stop. The
// list keeps ownership of the row, and single selection means the first entry is the only one.
QTreeWidgetItem* TFormForPreferences::SelectedRowOrWarn()
{
    const QList<QTreeWidgetItem*> selected = ListViewButtons->selectedItems();
    if (selected.isEmpty()) {
        dialogs::ShowWarning(QStringLiteral("Select row"));
        return nullptr;
    }
    return selected.front();
}

// The nested dialog edits copies of the three texts, so cancelling it leaves the row as it was.
// Accepted texts go into the row only and reach target_ with Apply or OK.
void TFormForPreferences::ButtonEditClick()
{
    QTreeWidgetItem* row = SelectedRowOrWarn();
    if (!row)
        return;
    TFormForFillCustomButton fill(0, this);
    fill.EditCaption->setText(row->text(kCaptionColumn));
    fill.EditHint->setText(row->text(kHintColumn));
    fill.EditFormula->setText(row->text(kFormulaColumn));
    if (fill.exec() != QDialog::Accepted)
        return;
    // An empty formula is kept: it makes a button that does nothing.
    row->setText(kCaptionColumn, fill.EditCaption->text());
    row->setText(kHintColumn, fill.EditHint->text());
    row->setText(kFormulaColumn, fill.EditFormula->text());
    // Changing a row fires none of the signals connected to RadioGroupWindowSizeClick, so Apply
    // has to be enabled here.
    ButtonApply->setEnabled(true);
}

// Resets the row's texts but keeps the row, since the index of every later button depends on it.
// The third row, index 2, becomes "Empty" with the hint "Hint2" and no formula.
void TFormForPreferences::ButtonEmptyClick()
{
    QTreeWidgetItem* row = SelectedRowOrWarn();
    if (!row)
        return;
    // What a button missing from the file gets when the store is read.
    const int i = ListViewButtons->indexOfTopLevelItem(row);
    row->setText(kCaptionColumn, QStringLiteral("Empty"));
    row->setText(kHintColumn, QStringLiteral("Hint") + QString::number(i));
    row->setText(kFormulaColumn, QString());
    ButtonApply->setEnabled(true);
}

// Runs the dialog and returns its result. With applyOnOk false, OK only stores the settings and
// the caller has to apply them. Cancel does not undo what Apply has already put into effect.
int ShowPreferences(const PreferencesTarget& target, QWidget* owner, bool applyOnOk,
                    TFormForPreferences::Page firstPage)
{
    int result = QDialog::Rejected;
    {
        // The inner block destroys the dialog before ApplySettings runs below, so settings are not
        // applied around a dialog that still exists.
        TFormForPreferences dialog(target, owner, firstPage);
        result = dialog.exec();
    }
    if (applyOnOk && result == QDialog::Accepted)
        target.ApplySettings();
    return result;
}
