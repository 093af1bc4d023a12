// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/WindowModalDialog.h"

#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TListOfButtons;

// What the preferences dialog edits, in place: the main window's three
// settings fields and its custom button store; and how the main window puts
// them into force.
struct PreferencesTarget {
    std::int32_t& ShowFullWindow; // 0 the simple desk, any other value the full window
    std::int32_t& AlwaysOnTop;    // 0 normal, any other value stay on top
    std::int32_t& ShowIcon;       // 0 taskbar only, 1 tray only, 2 both, 3 none
    TListOfButtons& ButtonList;
    std::function<void()> ApplySettings;
};

// The preferences: the window settings on the page "Options" and the eleven
// custom buttons on the page "Customizing buttons". The dialog keeps no copy
// of the settings besides its controls; OK and Apply write them into the
// target, and Apply also has the target apply them.
class TFormForPreferences : public TWindowModalDialog {
    Q_OBJECT
public:
    enum class Page { Options, CustomButtons };

    explicit TFormForPreferences(const PreferencesTarget& target, QWidget* owner = nullptr,
                                 Page firstPage = Page::Options);

    QPushButton* ButtonOk2 = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonApply = nullptr;
    QPushButton* ButtonHelp = nullptr;
    QPushButton* ButtonOk = nullptr; // invisible; closes the dialog with OK
    QFrame* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Options = nullptr;
    QGroupBox* RadioGroupWindowSize = nullptr;
    QButtonGroup* WindowSizeItems = nullptr;
    QCheckBox* CBAlwaysOnTop = nullptr;
    QGroupBox* RadioGroupShowIcon = nullptr;
    QButtonGroup* ShowIconItems = nullptr;
    QWidget* CustomButtons = nullptr;
    QTreeWidget* ListViewButtons = nullptr;
    QPushButton* ButtonEmpty = nullptr;
    QPushButton* ButtonEdit = nullptr;

    // A click on either radio group or on the check box.
    void RadioGroupWindowSizeClick();
    void ButtonApplyClick();
    void ButtonOk2Click();
    void ButtonHelpClick();
    // The custom buttons page: edit the selected row through the fill dialog,
    // or make it an empty button again.
    void ButtonEditClick();
    void ButtonEmptyClick();
    // Writes the controls into the target (fields and store only; nothing is
    // applied).
    void StoreSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Each page builds its controls, fills them from the target and writes
    // them back into it (PreferencesOptions.cpp, PreferencesButtons.cpp).
    void CreateOptionsPage();
    void CreateCustomButtonsPage();
    void FillOptionsPage();
    void FillCustomButtonsPage();
    void StoreOptionsPage();
    void StoreCustomButtonsPage();
    void FormCreate();
    void FormActivate();
    // The selected row of ListViewButtons; null, after telling the user "Select
    // row", when there is none.
    QTreeWidgetItem* SelectedRowOrWarn();

    PreferencesTarget target_;
};

// Creates the preferences dialog, shows it modally and frees it. With
// applyOnOk, closing it with OK then runs the target's ApplySettings (the main
// menu's command does so; the tray menu's does not). Returns the dialog's
// result.
int ShowPreferences(const PreferencesTarget& target, QWidget* owner, bool applyOnOk,
                    TFormForPreferences::Page firstPage = TFormForPreferences::Page::Options);
