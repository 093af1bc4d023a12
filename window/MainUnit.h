// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <QString>

#include "buttons/ListButt.h"
#include "engine/Calculator.h"
#include "settings/Settings.h"
#include "settings/WindowModes.h"
#include "window/BitBtn.h"
#include "window/WindowDisplay.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QAction;
class TFormForEnterExpression;
class TTaskbarButton;
class TTrayIcon;
class QLabel;
class QMenu;
class QStatusBar;
class QTreeWidget;

// The main window. The calculation is a TCalculator's, shown in the window's
// controls through a TWindowDisplay; every keypad button runs CalcClickTotal.
class TFormMain : public QMainWindow, private WindowSettings {
    Q_OBJECT

public:
    static constexpr int kCommandCount = TCalculator::kCommandCount;
    static constexpr int kParenLevels = TCalculator::kParenLevels;

    // ---- window/Lifecycle.cpp: creation, first activation, destruction ----
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // ---- window/MainUnit.cpp: the keypad's buttons and the calculation they drive ----
    QString DecimalSeparator() const { return QString::fromStdString(Calc->Separator()); }
    // The calculation behind the window, to read its state.
    const TCalculator& Calculator() const { return *Calc; }

    // Click handler of all 63 keypad buttons: button n runs command n.
    void CalcClickTotal(int n);
    void RadioGroupIschislClick(int item);
    void RadioGroupGradClick(int item);

    // ---- window/Keyboard.cpp: typed characters press keypad buttons by their key texts ----
    int IndexOfKey(QChar ch) const;
    void FormKeyPress(QChar ch);
    void FormKeyDown(int key);
    void ListViewPocketKeyUp(int key);
    void MouseUpTotal();

    // ---- window/Clipboard.cpp: the Edit menu ----
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();

    // ---- window/PocketList.cpp: the pocket and its file ----
    void Clearpocket1Click();
    void LoadPocket();
    void SavePocket();

    // ---- window/CustomButtons.cpp ----
    void ApplyCustomButtonCaptions();
    void CustomButtonClick(int i);

    // ---- window/Lifecycle.cpp ----
    void Exit1Click();
    void Exit2Click();

    // ---- window/MainModes.cpp: settings and window modes ----
    void LoadSettings();
    void SaveSettings();
    void ApplySettings();
    void Show1Click();
    void Show2Click();
    void AppMinimize();
    void AppRestore();
    void TrayIconMainClick();
    void Restore1Click();
    const WindowSettings& windowSettings() const { return *this; }

    // ---- window/Menus.cpp ----
    void Contents1Click();
    void About1Click();
    void About2Click();
    void Preferences1Click();
    void Preferences2Click();
    void PreferencesClick();

protected:
    bool event(QEvent* event) override;                         // window/Lifecycle.cpp
    void changeEvent(QEvent* event) override;                   // window/MainModes.cpp
    void contextMenuEvent(QContextMenuEvent* event) override;   // window/Menus.cpp
    bool eventFilter(QObject* watched, QEvent* event) override; // window/Keyboard.cpp

private:
    // ---- window/Lifecycle.cpp ----
    void FormCreate();
    void FormActivate();
    void FormDestroy();

    // ---- window/MainModes.cpp ----
    void CreateTrayIcon();
    void SetClientSize(QSize client);
    void WindowStateChanged(Qt::WindowStates oldStates);
    void ShowWhereTheModeSays(ShellEvent event);
    void ShowTrayIconWhereTheModeSays(ShellEvent event);
    void RemoveTrayIcon();
    void SetStayOnTop(bool onTop);
    void MoveFrameTo(QPoint corner);
    std::optional<QPoint> NormalFramePosition() const;

    // ---- window/FormLayout.cpp ----
    void CreateControls();
    void CreateStatusBar();
    void CreateDisplayPanel(QWidget* client);
    void CreateKeypad(QWidget* client);
    void CreateCustomButtons(QWidget* client);
    void CreateRadioGroups(QWidget* client);
    void CreatePocketList(QWidget* client);

    // ---- window/FormAccessibility.cpp ----
    void DescribeControls();

    // ---- window/Menus.cpp ----
    void CreateMenus();
    QMenu* AddMenu(QMenu* menu, const char* name, const char* spokenName);
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption, QKeyCombination shortcut,
                         void (TFormMain::*handler)());
    void OpenPreferences(bool applyOnOk);

    // ---- window/MainUnit.cpp ----
    void ReadRegionalSettings();

    // ---- window/Keyboard.cpp ----
    bool PocketEditorActive() const;

    // ---- window/MainUnit.cpp ----
    void ComplexExpressionCommand();

    // ---- window/PocketList.cpp, window/Clipboard.cpp ----
    std::optional<std::string> ClipboardSource() const;

    // ---- the calculation, shown in the controls below ----
    std::unique_ptr<TWindowDisplay> CalcDisplay;
    std::unique_ptr<TCalculator> Calc;
    // Keypad button n runs command n.
    std::array<TBitBtn*, kCommandCount> KeypadButtons{};
    std::array<TBitBtn*, commands::kCustomButtonCount> CustomKeys{};

    // ---- the custom buttons (the window settings are the WindowSettings base) ----
    std::unique_ptr<TListOfButtons> ButtonList;

    // ---- controls ----
    QFrame* Bevel1 = nullptr;
    QFrame* Bevel2 = nullptr;
    QFrame* Bevel3 = nullptr;
    QFrame* DisplayPanel = nullptr;
    QLabel* Display = nullptr;
    QLabel* Memory = nullptr;
    QLabel* Stack = nullptr;
    QLabel* CurOperatorST = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QGroupBox* RadioGroupIschisl = nullptr;
    QButtonGroup* IschislButtons = nullptr;
    QGroupBox* RadioGroupGrad = nullptr;
    QButtonGroup* GradButtons = nullptr;
    QTreeWidget* ListViewPocket = nullptr;
    TFormForEnterExpression* FormForEnterExpression = nullptr;

    // ---- menus ----
    QMenu* File1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QMenu* Option1 = nullptr;
    QAction* Preferences1 = nullptr;
    QAction* Show1 = nullptr;
    QAction* Show2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* MainPopupMenu = nullptr;
    QAction* Clearpocket1 = nullptr;
    QAction* Preferences2 = nullptr;
    QMenu* PopupForSysTray = nullptr;
    QAction* Restore1 = nullptr;
    QAction* Preferences = nullptr;
    QAction* About2 = nullptr;
    QAction* Exit2 = nullptr;

    // ---- the tray icon and the taskbar button ----
    TTrayIcon* TrayIconMain = nullptr;
    bool TrayIconHasPicture = false;
    TTaskbarButton* TaskbarButton = nullptr;
    bool HooksConnected = false; // minimise and restore reach AppMinimize and AppRestore

    // ---- keyboard and activation ----
    // Enter was pressed in the pocket list itself (not in its editor), so its
    // release presses "=".
    bool EnterPressedInPocket = false;
    bool Activated = false;
    bool Shown = false;
    // A previewed key is being handed on to its control.
    bool RedeliveringKey = false;
};
