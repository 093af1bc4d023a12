#pragma once

#include <QMainWindow>
#include <QPushButton>
#include <QString>

#include "buttons/ListButt.h"
#include "shell/Settings.h"
#include "shell/WindowModes.h"

#include <array>
#include <memory>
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

// A keypad or custom button of the main window.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    // A mouse button was released on the button (after its click, if any).
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

struct CommandEntry {
    TBitBtn* Button = nullptr; // not owned
    QString Name;
    QString KeyHint;
};

struct ParenLevel {
    double SavedAccumulator = 0;
    QString SavedOperator;
};

// The main window. It holds the whole state of the calculation as its own
// fields and shows it in its controls; every keypad button runs
// CalcClickTotal.
class TFormMain : public QMainWindow, private WindowSettings {
    Q_OBJECT

public:
    static constexpr int kCommandCount = 63;
    static constexpr int kParenLevels = 21;

    // ---- window/Lifecycle.cpp: creation, first activation, destruction ----
    explicit TFormMain(QWidget* parent = nullptr);
    ~TFormMain() override;

    // ---- window/MainUnit.cpp: the command table and the calculation state ----
    int IndexOfButton(const QObject* button) const;
    int IndexOfCommand(const QString& name) const;
    const CommandEntry& Command(int n) const { return CommandTable[static_cast<size_t>(n)]; }
    QString DecimalSeparator() const { return Separator; }

    // Read-only views of the calculation state, for tests and diagnostics.
    const QString& entryText() const { return EntryText; }
    const QString& pendingOperator() const { return PendingOperator; }
    const QString& historyText() const { return HistoryText; }
    double accumulator() const { return Accumulator; }
    double memoryValue() const { return MemoryValue; }
    int parenDepth() const { return ParenDepth; }
    int previousRadix() const { return PreviousRadix; }
    bool pendingApplied() const { return PendingApplied; }
    bool entryInProgress() const { return EntryInProgress; }

    // ---- engine/Entry.cpp: click handler of all 63 keypad buttons ----
    void CalcClickTotal(QObject* sender);

    // ---- engine/Radix.cpp: number texts with the regional separator and the current radix ----
    void RadioGroupIschislClick();
    QString ValueToDisplayText(double x) const;
    double DisplayTextToValue(const QString& text);
    QString DecimalText(double x) const;
    double ParseDecimal(const QString& text) const;
    double RadixTextToValue(const QString& text, int radix) const;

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
    void CustomButtonClick(TBitBtn* button);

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
    void changeEvent(QEvent* event) override;                   // window/MainUnit.cpp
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
    void RemoveTrayIcon();
    void SetStayOnTop(bool onTop);
    void MoveFrameTo(QPoint corner);
    QPoint NormalFramePosition() const;

    // ---- window/FormLayout.cpp ----
    void CreateControls();

    // ---- window/FormAccessibility.cpp ----
    void DescribeControls();

    // ---- window/Menus.cpp ----
    void CreateMenus();
    QMenu* AddMenu(QMenu* menu, const char* name, const char* spokenName);
    QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption, QKeyCombination shortcut,
                         void (TFormMain::*handler)());
    void OpenPreferences(bool applyOnOk);

    // ---- window/MainUnit.cpp ----
    void BuildCommandTable();
    void ClearParenStack();
    void InitDigitAlphabet();
    void ReadRegionalSettings();
    int AngleUnit() const;
    void SetEntryText(const QString& text);
    void ShowStatus(const QString& text);

    // ---- engine/Radix.cpp ----
    int CurrentRadix() const;

    // ---- engine/Entry.cpp ----
    void AppendDigit(const QString& ch);
    bool IsDigitCommand(const QString& name) const;
    void BackspaceEntry();

    // ---- engine/Execute.cpp ----
    void ExecuteCommand(int n, double x);
    void ApplyPendingOperator(int n, double x);

    // ---- engine/Functions.cpp ----
    void ApplyFunction(int n, double X);
    bool ApplyUnaryFunction(const QString& name, double X);

    // ---- window/Keyboard.cpp ----
    bool PocketEditorActive() const;

    // ---- window/ComplexExpression.cpp ----
    void ComplexExpressionCommand();

    // ---- window/PocketList.cpp, window/Clipboard.cpp ----
    void InsertPocketRow(const QString& value, const QString& comment);
    QString ClipboardSourceText(bool& fromPocket) const;
    void PlaceOnClipboard(const QString& text);

    // ---- calculation state ----
    QString EntryText;
    QString PendingOperator;
    QString HistoryText;
    double Accumulator = 0;
    double MemoryValue = 0;
    std::array<CommandEntry, kCommandCount> CommandTable;
    std::array<ParenLevel, kParenLevels> ParenStack;
    std::array<QChar, 16> DigitAlphabet{};
    int ParenDepth = -1;
    int PreviousRadix = 1; // the decimal item
    bool PendingApplied = true;
    bool EntryInProgress = true;
    // Set when the protected "/" or "log" branch failed during the command
    // under way: an "=" in that command then files no pocket row, because the
    // shown value was never computed.
    bool ProtectedBranchFailed = false;

    // Regional decimal separator, and the same as UTF-8 for the number texts.
    QString Separator;
    std::string SeparatorUtf8;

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
    TTaskbarButton* TaskbarButton = nullptr;
    bool HooksConnected = false; // minimise and restore reach AppMinimize and AppRestore

    // ---- keyboard and activation ----
    // Enter was pressed in the pocket list itself (not in its editor), so its
    // release presses "=".
    bool EnterPressedInPocket = false;
    bool Activated = false;
    // A previewed key is being handed on to its control.
    bool RedeliveringKey = false;
};
