// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog, driven through its real controls.
#include "common/GuiTest.h"

#include "buttons/FillCust.h"
#include "buttons/ListButt.h"
#include "platform/CalcError.h"
#include "platform/ui/Help.h"
#include "settings/Preferen.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <climits>
#include <optional>

namespace {

using Page = TFormForPreferences::Page;

// The three settings fields as the main window keeps them.
struct Fields {
    // The dialog writes true as -1, so a default Fields means full window, not on top, and item 0
    // of the icon group. Tests that loop over cases go back to this state with fields_ = {}.
    std::int32_t ShowFullWindow = -1;
    std::int32_t AlwaysOnTop = 0;
    std::int32_t ShowIcon = 0;
    // Compares all three members, so one EXPECT_EQ covers the whole state. A member added later
    // joins the comparison by itself, but not the printing below.
    bool operator==(const Fields&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a readable value when a comparison
// fails. The tests also stream a Fields into their own failure messages, which would not compile
// without it.
std::ostream& operator<<(std::ostream& os, const Fields& f)
{
    return os << '{' << f.ShowFullWindow << ", " << f.AlwaysOnTop << ", " << f.ShowIcon << '}';
}

// Owns everything the dialog works on. Target() binds fields_ and the button store into a
// PreferencesTarget, Open() builds the dialog over it, and the apply callback records a copy of
// the state each time it runs. Tests then compare fields_ (what was stored) with applied_ (what
// was applied).
class Preferences : public GuiTest {
protected:
    void SetUp() override
    {
        // Cleared before the base SetUp runs, so the flag is already in place there; these tests
        // need only their own dialog.
        createFormInSetUp = false;
        GuiTest::SetUp();
    }
    void TearDown() override
    {
        // The dialog goes first because its target refers to the store freed on the next line and
        // to fields_.
        dialog_.reset();
        buttons_.reset();
        // The viewer outlives a single test. The one installed by DialogKeys captures a local
        // vector by reference, so it must be gone before another test can ask for help.
        help::SetViewer({});
        GuiTest::TearDown();
    }

    PreferencesTarget Target()
    {
        // Created on first use, so a test can put its Buttons.ini in place before calling Open().
        // Later calls keep the same store, and with it whatever an earlier dialog stored.
        if (!buttons_)
            buttons_ = std::make_unique<TListOfButtons>();
        // The callback first throws if an error is set, then runs the test's hook, and only then
        // takes the copies. A failed apply therefore leaves applied_ untouched, and the hook sees
        // the moment before the record is made.
        return {fields_.ShowFullWindow, fields_.AlwaysOnTop, fields_.ShowIcon, *buttons_, [this] {
                    if (applyError_)
                        throw CalcError(applyError_);
                    if (onApply_)
                        onApply_();
                    applied_.push_back(fields_);
                    appliedButtons_.push_back(buttons_->Buttons);
                }};
    }

    // Opens the dialog over the fields and the store as a person sees it. It
    // is shown without a nested event loop, so the test drives it from here
    // and the fill dialog is the only modal window that opens.
    void Open(Page page = Page::Options)
    {
        // The new dialog is built before the assignment frees the previous one, so in a looping
        // test both exist for a moment.
        dialog_ = std::make_unique<TFormForPreferences>(Target(), nullptr, page);
        dialog_->show();
        // QApplication::focusWidget() reports a widget only within the active window, so the tab
        // order and key tests depend on this.
        QApplication::setActiveWindow(dialog_.get());
    }

    // OK and Cancel hide the dialog but dialog_ still owns it, so result() and the controls can be
    // read after it has closed.
    bool IsOpen() const { return dialog_->isVisible(); }

    // Finds a radio button by object name, which is the group's name followed by the item index:
    // "RadioGroupShowIcon" and 3 give "RadioGroupShowIcon3". It uses EXPECT_NE because the ASSERT
    // macros work only in functions returning void.
    QRadioButton* Radio(const char* group, int item) const
    {
        auto* radio = dialog_->findChild<QRadioButton*>(QString::fromLatin1(group) + QString::number(item));
        EXPECT_NE(radio, nullptr) << group << item;
        return radio;
    }
    void ClickRadio(const char* group, int item)
    {
        QRadioButton* radio = Radio(group, item);
        // QTest clicks the centre by default, which on a button wider than its label can miss the
        // part that reacts. Six pixels from the left edge at mid-height lands on the indicator.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    void ClickCheckBox()
    {
        QTest::mouseClick(dialog_->CBAlwaysOnTop, Qt::LeftButton, {}, QPoint(6, dialog_->CBAlwaysOnTop->height() / 2));
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ShowPage(int index)
    {
        // Changes the page by a click on its tab, as a person would. A failed ASSERT here leaves
        // only this helper; the calling test goes on.
        QTabBar* tabs = dialog_->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(dialog_->PageControl1->currentIndex(), index);
    }
    void SelectRow(int i)
    {
        QTreeWidget* list = dialog_->ListViewButtons;
        // An item view takes mouse input on its viewport, and visualItemRect() is in viewport
        // coordinates. The list is on the second page, so callers run ShowPage(1) first.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(i)).center());
        ASSERT_EQ(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(i)});
    }
    // A row as "caption|hint|formula".
    QString Row(int i) const
    {
        const QTreeWidgetItem* row = dialog_->ListViewButtons->topLevelItem(i);
        return row->text(0) + u'|' + row->text(1) + u'|' + row->text(2);
    }
    // Joins the parts in the same order as Row(), so the same literal can be checked against the
    // list and against the store. The two differ between an edit and the next Apply or OK.
    static QString Stored(const CoverButton& b)
    {
        return QString::fromStdString(b.Caption + '|' + b.Hint + '|' + b.Formula);
    }
    QString Stored(int i) const { return Stored(buttons_->Buttons[static_cast<size_t>(i)]); }

    Fields fields_;
    std::unique_ptr<TListOfButtons> buttons_;
    // Declared after fields_ and buttons_ because members are destroyed in reverse order, so the
    // dialog also goes first when TearDown has not freed it.
    std::unique_ptr<TFormForPreferences> dialog_;
    std::vector<Fields> applied_; // the fields at each ApplySettings
    // Copies of all the buttons, pushed together with applied_, so equal indexes belong to the
    // same apply. Tests that clear applied_ between cases leave this one as it is.
    std::vector<std::array<CoverButton, TListOfButtons::Count>> appliedButtons_;
    // Null lets the apply succeed; otherwise this is the text of the CalcError that the callback
    // throws.
    const char* applyError_ = nullptr;
    std::function<void()> onApply_;
};

TEST_F(Preferences, WindowAndControls)
{
    Open();
    EXPECT_EQ(dialog_->windowTitle(), "Preferences");
    EXPECT_EQ(dialog_->size(), QSize(404, 352));
    EXPECT_EQ(dialog_->minimumSize(), dialog_->maximumSize()) << "a fixed size offers no maximise button";
    EXPECT_FALSE(dialog_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    struct Control {
        QWidget* widget;
        QRect geometry;
        QString text;
    };
    const Control controls[] = {
        {dialog_->ButtonOk2, {8, 320, 75, 25}, "&Ok"},
        {dialog_->ButtonCancel, {96, 319, 75, 25}, "&Cancel"},
        {dialog_->ButtonApply, {184, 320, 75, 25}, "&Apply"},
        {dialog_->ButtonHelp, {320, 320, 75, 25}, "Help"},
        {dialog_->ButtonOk, {264, 312, 41, 33}, "ButtonOk"},
        {dialog_->Panel1, {2, 1, 401, 305}, ""},
        {dialog_->RadioGroupWindowSize, {8, 16, 185, 65}, "Window size"},
        {dialog_->CBAlwaysOnTop, {40, 112, 97, 17}, "Always on top"},
        {dialog_->RadioGroupShowIcon, {8, 168, 185, 89}, "Show Zerkel In"},
        {dialog_->ListViewButtons, {8, 8, 305, 257}, ""},
        {dialog_->ButtonEmpty, {320, 8, 65, 25}, "Empty"},
        {dialog_->ButtonEdit, {320, 40, 65, 25}, "Edit"},
    };
    for (const Control& c : controls) {
        ASSERT_NE(c.widget, nullptr);
        // At its designed place; grown right and down where its text needs more room.
        EXPECT_EQ(c.widget->pos(), c.geometry.topLeft()) << c.widget->objectName().toStdString();
        // expandedTo() takes the larger value in each direction, so this holds only when the
        // widget is at least as large as designed. For a design of 75x25, an actual 80x25 expands
        // to itself and passes, while 70x25 expands to 75x25 and fails.
        EXPECT_EQ(c.widget->size().expandedTo(c.geometry.size()), c.widget->size())
            << c.widget->objectName().toStdString();
        // Stays empty for a widget that is neither a button nor a group box, which matches the ""
        // given for Panel1 and ListViewButtons.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            text = button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(c.widget))
            text = box->title();
        EXPECT_EQ(text, c.text) << c.widget->objectName().toStdString();
    }
    // The dialog has two OK buttons. ButtonOk is never shown, so the tests press ButtonOk2.
    EXPECT_FALSE(dialog_->ButtonOk->isVisible());
    EXPECT_TRUE(dialog_->ButtonOk2->isVisible());
    // The two groups keep their edges in line.
    EXPECT_EQ(dialog_->RadioGroupWindowSize->width(), dialog_->RadioGroupShowIcon->width());

    const QStringList windowSize{"Show simple window", "Show full window"};
    // The position in this list is the item index, and that index is the number stored in
    // ShowIcon: "None" is 3.
    const QStringList showIcon{"Taskbar only", "System tray only", "Both Taskbar and System Tray", "None"};
    for (int i = 0; i < windowSize.size(); ++i)
        EXPECT_EQ(Radio("RadioGroupWindowSize", i)->text(), windowSize[i]);
    for (int i = 0; i < showIcon.size(); ++i)
        EXPECT_EQ(Radio("RadioGroupShowIcon", i)->text(), showIcon[i]);

    ASSERT_EQ(dialog_->PageControl1->count(), 2);
    EXPECT_EQ(dialog_->PageControl1->tabText(0), "Options");
    EXPECT_EQ(dialog_->PageControl1->tabText(1), "Customizing buttons");
    EXPECT_EQ(dialog_->PageControl1->currentWidget(), dialog_->Options);
    QTreeWidgetItem* header = dialog_->ListViewButtons->headerItem();
    EXPECT_EQ(header->text(0) + u'|' + header->text(1) + u'|' + header->text(2), "Caption|Hint|Formula");

    // Tab order: the bottom row, then the pages; on "Options" the two groups, then the check box.
    ClickCheckBox(); // Apply takes part only while it is enabled
    // ButtonOk2 stands at both ends, so the walk also proves that Tab wraps round from the last
    // control to the first.
    QWidget* stops[] = {dialog_->ButtonOk2,          dialog_->ButtonCancel,           dialog_->ButtonApply,
                        dialog_->ButtonHelp,         dialog_->PageControl1->tabBar(), dialog_->RadioGroupWindowSize,
                        dialog_->RadioGroupShowIcon, dialog_->CBAlwaysOnTop,          dialog_->ButtonOk2};
    dialog_->ButtonOk2->setFocus();
    for (QWidget* stop : stops) {
        // The focus is checked before Tab is pressed, so the first pass confirms the starting
        // point.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // Within a radio group the focus sits on one of its buttons, not on the group box, so a
        // stop also counts when it is an ancestor of the focused widget.
        EXPECT_TRUE(focus == stop || stop->isAncestorOf(focus))
            << stop->objectName().toStdString() << " expected, focus on " << focus->objectName().toStdString();
        PressKey(dialog_.get(), Qt::Key_Tab);
    }

    dialog_.reset();
    Open(Page::CustomButtons);
    EXPECT_EQ(dialog_->PageControl1->currentWidget(), dialog_->CustomButtons);
}

// Each setting as the dialog shows it, and what OK writes back without
// applying anything.
TEST_F(Preferences, ShowsTheFieldsAndOkStoresThem)
{
    // The items are compared with QButtonGroup::checkedId(), which returns -1 when no button is
    // checked.
    struct Case {
        Fields given;
        int windowSizeItem, showIconItem;
        bool onTop;
        Fields stored;
    };
    const Case cases[] = {
        {{-1, 0, 0}, 1, 0, false, {-1, 0, 0}},
        {{0, -1, 1}, 0, 1, true, {0, -1, 1}},
        {{1, 5, 2}, 1, 2, true, {-1, -1, 2}}, // any nonzero value is true; true is written as -1
        {{0, 0, 3}, 0, 3, false, {0, 0, 3}},
        {{-1, 0, 7}, 1, 3, false, {-1, 0, 3}},    // above the last item: "None"
        {{-1, 0, -1}, 1, -1, false, {-1, 0, -1}}, // below the first: no item, and none stored
        {{-1, 0, INT_MIN}, 1, -1, false, {-1, 0, -1}},
    };
    for (const Case& c : cases) {
        // Set before Open(), because the dialog takes over the values when it is opened.
        fields_ = c.given;
        Open();
        EXPECT_EQ(dialog_->WindowSizeItems->checkedId(), c.windowSizeItem) << c.given;
        EXPECT_EQ(dialog_->ShowIconItems->checkedId(), c.showIconItem) << c.given;
        EXPECT_EQ(dialog_->CBAlwaysOnTop->isChecked(), c.onTop) << c.given;
        EXPECT_FALSE(dialog_->ButtonApply->isEnabled());
        Click(dialog_->ButtonOk2);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(dialog_->result(), QDialog::Accepted);
        // OK writes all three fields even though no control was touched, so the stored form can
        // differ from the given one: {1, 5, 2} comes back as {-1, -1, 2}, and an icon value of 7
        // as 3.
        EXPECT_EQ(fields_, c.stored) << c.given;
    }
    // applied_ is not cleared between the cases, so this single check covers all of them.
    EXPECT_TRUE(applied_.empty()) << "OK stores only";
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(Preferences, ApplyAppliesAndCancelKeepsWhatWasApplied)
{
    Open();
    // Each control enables Apply, and Apply disables it again.
    const std::function<void()> clicks[] = {
        [this] { ClickRadio("RadioGroupWindowSize", 0); },
        [this] { ClickRadio("RadioGroupShowIcon", 2); },
        [this] { ClickCheckBox(); },
    };
    for (const auto& click : clicks) {
        // From the second pass on, this also confirms that the previous Apply left the button
        // disabled.
        ASSERT_FALSE(dialog_->ButtonApply->isEnabled());
        click();
        EXPECT_TRUE(dialog_->ButtonApply->isEnabled());
        Click(dialog_->ButtonApply);
        EXPECT_FALSE(dialog_->ButtonApply->isEnabled());
        EXPECT_TRUE(IsOpen());
    }
    ASSERT_EQ(applied_.size(), 3u);
    // The records build on each other from the default {-1, 0, 0}: simple window gives {0, 0, 0},
    // the third icon item {0, 0, 2}, and the check box {0, -1, 2}.
    EXPECT_EQ(applied_[0], (Fields{0, 0, 0})) << "stored before it is applied";
    EXPECT_EQ(applied_[1], (Fields{0, 0, 2}));
    EXPECT_EQ(applied_[2], (Fields{0, -1, 2}));

    // Changes after the last Apply are dropped by Cancel; the applied ones stay.
    ClickRadio("RadioGroupWindowSize", 1);
    ClickRadio("RadioGroupShowIcon", 3);
    Click(dialog_->ButtonCancel);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    // Had Cancel stored the two late clicks, this would be {-1, -1, 3}.
    EXPECT_EQ(fields_, (Fields{0, -1, 2}));
    EXPECT_EQ(applied_.size(), 3u);
}

TEST_F(Preferences, ApplyIsDisabledWhenTheDialogOpensAgain)
{
    Open();
    ClickCheckBox();
    ASSERT_TRUE(dialog_->ButtonApply->isEnabled());
    // Hides and shows the same object instead of building a new one, so it is showing the dialog
    // that has to disable Apply, not its constructor.
    dialog_->hide();
    dialog_->show();
    EXPECT_FALSE(dialog_->ButtonApply->isEnabled());
}

TEST_F(Preferences, AnErrorWhileApplyingIsShownAndTheDialogStaysOpen)
{
    // Given without a full stop; the message expected below ends with one, added on the way to the
    // user. The exception must be caught inside the click, since otherwise it would leave the test
    // body.
    applyError_ = "Unable to write to Buttons.ini";
    Open();
    ClickCheckBox();
    Click(dialog_->ButtonApply);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, dialogs::Kind::AppError);
    EXPECT_EQ(messages[0].text, "Unable to write to Buttons.ini.");
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(dialog_->ButtonApply->isEnabled()) << "nothing was applied";
}

// Esc, Enter and F1 wherever the focus is; a focused push button takes Enter itself.
TEST_F(Preferences, DialogKeys)
{
    std::vector<QString> anchors;
    // Returning true tells the caller that help was shown; HelpThatCannotBeShownIsReported covers
    // false. The anchors are collected so each case can check which topic was asked for, and how
    // often.
    help::SetViewer([&](const QString&, const QString& anchor) {
        anchors.push_back(anchor);
        return true;
    });
    enum Outcome { Ok, Cancel, Applied, Help };
    struct Case {
        const char* name;
        // A function, not a pointer, because each case opens a new dialog and a widget looked up
        // earlier would belong to a freed one.
        std::function<QWidget*()> focus;
        Qt::Key key;
        Outcome outcome;
    };
    const auto radio = [this] { return Radio("RadioGroupShowIcon", 1); };
    const auto list = [this] {
        // A widget on a hidden page cannot take the focus, so the page has to be brought forward
        // first.
        dialog_->PageControl1->setCurrentWidget(dialog_->CustomButtons);
        return dialog_->ListViewButtons;
    };
    const Case cases[] = {
        {"Enter on a radio button", radio, Qt::Key_Return, Ok},
        {"keypad Enter on the check box", [this] { return dialog_->CBAlwaysOnTop; }, Qt::Key_Enter, Ok},
        {"Enter on the list", list, Qt::Key_Return, Ok},
        {"Enter on the page tabs", [this] { return dialog_->PageControl1->tabBar(); }, Qt::Key_Return, Ok},
        {"Enter on Cancel", [this] { return dialog_->ButtonCancel; }, Qt::Key_Return, Cancel},
        {"Enter on Apply", [this] { return dialog_->ButtonApply; }, Qt::Key_Return, Applied},
        {"Enter on Help", [this] { return dialog_->ButtonHelp; }, Qt::Key_Return, Help},
        {"Esc on a radio button", radio, Qt::Key_Escape, Cancel},
        {"Esc on OK", [this] { return dialog_->ButtonOk2; }, Qt::Key_Escape, Cancel},
        {"Esc on the list", list, Qt::Key_Escape, Cancel},
        {"F1 on the list", list, Qt::Key_F1, Help},
        {"F1 on OK", [this] { return dialog_->ButtonOk2; }, Qt::Key_F1, Help},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fields_ = {};
        applied_.clear();
        anchors.clear();
        Open();
        ClickRadio("RadioGroupWindowSize", 0); // a change that OK and Apply store
        // Must follow the click above: ButtonApply is disabled until something changes, and a
        // disabled widget cannot take the focus.
        QWidget* target = c.focus();
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
        PressKey(dialog_.get(), c.key);
        EXPECT_EQ(IsOpen(), c.outcome == Applied || c.outcome == Help);
        if (!IsOpen()) {
            // The result means something only once the dialog has closed, so Applied and Help skip
            // this check.
            EXPECT_EQ(dialog_->result(), c.outcome == Ok ? QDialog::Accepted : QDialog::Rejected);
        }
        // The condition groups as (Ok or Applied) ? 0 : -1. The click chose the simple window, so
        // 0 shows that the change was stored, and -1 that the default survived.
        EXPECT_EQ(fields_.ShowFullWindow, c.outcome == Ok || c.outcome == Applied ? 0 : -1);
        EXPECT_EQ(applied_.size(), c.outcome == Applied ? 1u : 0u);
        // The anchor is "options" in each Help case, also when the button page is in front.
        EXPECT_EQ(anchors, c.outcome == Help ? std::vector<QString>{"options"} : std::vector<QString>{});
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(Preferences, HelpThatCannotBeShownIsReported)
{
    help::SetViewer([](const QString&, const QString&) { return false; });
    Open();
    Click(dialog_->ButtonHelp);
    ASSERT_EQ(messages.size(), 1u);
    // A plain Error, unlike the AppError raised for a failed apply, and its text gets no full
    // stop.
    EXPECT_EQ(messages[0].kind, dialogs::Kind::Error);
    EXPECT_EQ(messages[0].text, "Unable to activate help");
    EXPECT_TRUE(IsOpen());
}

TEST_F(Preferences, TheListShowsTheStore)
{
    // Only the first and the last of the eleven buttons have a section, so the rows between must
    // come from defaults.
    PutProfileFile("Buttons.ini", "[Custom button0]\r\nCaption=Half\r\nFormula=X/2\r\nHint=Halve it\r\n"
                                  "[Custom button10]\r\nCaption=Last\r\nFormula=\r\nHint=\r\n");
    Open();
    ASSERT_EQ(dialog_->ListViewButtons->topLevelItemCount(), 11);
    EXPECT_EQ(Row(0), "Half|Halve it|X/2");
    // A button without a section shows "Empty", a hint carrying its own index, and no formula.
    EXPECT_EQ(Row(1), "Empty|Hint1|");
    // Keys that are present but empty stay empty and do not fall back to the defaults, so the hint
    // is blank and not "Hint10".
    EXPECT_EQ(Row(10), "Last||");
    EXPECT_TRUE(dialog_->ListViewButtons->selectedItems().isEmpty());
}

TEST_F(Preferences, EditAndEmptyWantASelectedRow)
{
    Open();
    ShowPage(1);
    for (QPushButton* button : {dialog_->ButtonEdit, dialog_->ButtonEmpty}) {
        Click(button); // no fill dialog may open
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, dialogs::Kind::Warning);
        EXPECT_EQ(messages[0].caption, "Warning");
        EXPECT_EQ(messages[0].text, "Select row");
        // Cleared so that the count of one also holds for the second button.
        messages.clear();
    }
    EXPECT_EQ(Row(4), "Empty|Hint4|");
    EXPECT_FALSE(dialog_->ButtonApply->isEnabled());
}

TEST_F(Preferences, EditGoesThroughTheFillDialog)
{
    PutProfileFile("Buttons.ini", "[Custom button3]\r\nCaption=Cube\r\nFormula=X^3\r\nHint=Third power\r\n");
    Open();
    ShowPage(1);
    SelectRow(3);

    // Cancel, and Esc, change nothing.
    for (bool useEsc : {false, true}) {
        // Has to be set up before the click on Edit, which does not return until the modal fill
        // dialog has closed.
        AnswerNextModal([useEsc](QWidget* window) {
            auto* fill = qobject_cast<TFormForFillCustomButton*>(window);
            ASSERT_NE(fill, nullptr);
            // Changes the text first, so an unchanged row afterwards proves that the edit was
            // dropped.
            fill->EditCaption->setText("Changed");
            if (useEsc)
                QTest::keyClick(fill->EditCaption, Qt::Key_Escape);
            else
                fill->ButtonCancel->click();
        });
        Click(dialog_->ButtonEdit);
        EXPECT_EQ(Row(3), "Cube|Third power|X^3");
        EXPECT_FALSE(dialog_->ButtonApply->isEnabled());
    }

    // The fill dialog shows the row; OK with the formula cleared keeps an empty formula.
    AnswerNextModal([](QWidget* window) {
        auto* fill = qobject_cast<TFormForFillCustomButton*>(window);
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->windowTitle(), "Fill all fields");
        EXPECT_EQ(fill->EditCaption->text(), "Cube");
        EXPECT_EQ(fill->EditHint->text(), "Third power");
        EXPECT_EQ(fill->EditFormula->text(), "X^3");
        EXPECT_EQ(fill->focusWidget(), fill->EditCaption);
        fill->EditCaption->setText("Nil");
        fill->EditFormula->clear();
        QTest::mouseClick(fill->ButtonOk, Qt::LeftButton);
    });
    Click(dialog_->ButtonEdit);
    EXPECT_EQ(Row(3), "Nil|Third power|");
    EXPECT_TRUE(dialog_->ButtonApply->isEnabled());
    EXPECT_EQ(Stored(3), "Cube|Third power|X^3") << "the store waits for Apply or OK";

    // An edit travels in steps: OK in the fill dialog changes only the row, Apply copies the rows
    // into the store, and then the callback runs.
    Click(dialog_->ButtonApply);
    ASSERT_EQ(appliedButtons_.size(), 1u);
    // The first index is the apply, the second the button. The copy was taken inside the callback,
    // so it shows that the store was already up to date by then.
    EXPECT_EQ(Stored(appliedButtons_[0][3]), "Nil|Third power|") << "stored before it is applied";
    EXPECT_EQ(Stored(3), "Nil|Third power|");
    EXPECT_EQ(Stored(4), "Empty|Hint4|");
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(Preferences, EmptyResetsTheRow)
{
    const QByteArray file = "[Custom button7]\r\nCaption=Seven\r\nFormula=X*7\r\nHint=Times seven\r\n";
    for (bool ok : {false, true}) {
        PutProfileFile("Buttons.ini", file);
        // Makes Target() build a new store over the file just written; otherwise the second pass
        // would go on with the store of the first.
        buttons_.reset();
        Open();
        ShowPage(1);
        SelectRow(7);
        Click(dialog_->ButtonEmpty);
        EXPECT_EQ(Row(7), "Empty|Hint7|");
        EXPECT_TRUE(dialog_->ButtonApply->isEnabled());
        Click(ok ? dialog_->ButtonOk2 : dialog_->ButtonCancel);
        // Both passes empty the row in the list, but only OK carries it into the store; after
        // Cancel the text from the file is still there.
        EXPECT_EQ(Stored(7), ok ? "Empty|Hint7|" : "Seven|Times seven|X*7");
        EXPECT_EQ(Stored(6), "Empty|Hint6|");
    }
    EXPECT_TRUE(applied_.empty());
}

// The commands that open the dialog: it is shown modally over its owner and
// freed before the settings are applied; only the main menu's OK applies.
TEST_F(Preferences, ShowPreferencesAppliesOnlyWhenAsked)
{
    QWidget owner;
    // Runs inside the apply callback, before the record is made. findChild() searches the owner's
    // children, so a null result means the dialog no longer exists at that point.
    onApply_ = [&] { EXPECT_EQ(owner.findChild<TFormForPreferences*>(), nullptr) << "freed first"; };
    struct Case {
        bool applyOnOk;
        bool pressOk;
        size_t applies;
    };
    // All four combinations; only applyOnOk together with OK leads to an apply.
    for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}, Case{false, false, 0}}) {
        fields_ = {};
        applied_.clear();
        AnswerNextModal([&](QWidget* window) {
            auto* shown = qobject_cast<TFormForPreferences*>(window);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->parentWidget(), &owner);
            EXPECT_EQ(shown->PageControl1->currentWidget(), shown->Options);
            auto* none = shown->findChild<QRadioButton*>("RadioGroupShowIcon3");
            ASSERT_NE(none, nullptr);
            QTest::mouseClick(none, Qt::LeftButton, {}, QPoint(6, none->height() / 2));
            QTest::mouseClick(c.pressOk ? shown->ButtonOk2 : shown->ButtonCancel, Qt::LeftButton);
        });
        // Blocks until the handler above has pressed a button, so the checks that follow see the
        // finished result.
        const int result = ShowPreferences(Target(), &owner, c.applyOnOk);
        EXPECT_EQ(result, c.pressOk ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(applied_.size(), c.applies);
        // OK stores the choice whether or not it is applied: {false, true} gives 3 here although
        // applied_ stays empty.
        EXPECT_EQ(fields_.ShowIcon, c.pressOk ? 3 : 0);
        EXPECT_EQ(owner.findChild<TFormForPreferences*>(), nullptr);
    }
}

} // namespace
