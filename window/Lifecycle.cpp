// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown of the main window.
#include "window/MainUnit.h"

#include "analyzer/EnterExp.h"
#include "engine/Commands.h"
#include "platform/ui/ErrorGuard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>

// The pictures live in the resources of a static library, which the linker
// would otherwise drop.
static void InitResources()
{
    Q_INIT_RESOURCE(zerkel);
}

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent)
{
    InitResources();
    setObjectName(QStringLiteral("FormMain"));
    CreateControls();
    CalcDisplay = std::make_unique<TWindowDisplay>(
        TWindowDisplay::Controls{Display, Stack, CurOperatorST, Memory, StatusPanel0, ListViewPocket});
    Calc = std::make_unique<TCalculator>(*CalcDisplay);
    Calc->SetAngleUnit(GradButtons->checkedId());
    CreateMenus();
    CreateTrayIcon();
    FormCreate();
    FormForEnterExpression = new TFormForEnterExpression(this);
    qApp->installEventFilter(this);
}

TFormMain::~TFormMain()
{
    qApp->removeEventFilter(this);
    FormDestroy();
}

// Each step runs even when one before it failed: the failure is shown, and the
// calculator stays usable with what could be loaded.
void TFormMain::FormCreate()
{
    RunGuarded([this] { ButtonList = std::make_unique<TListOfButtons>(); });
    RunGuarded([this] { ApplyCustomButtonCaptions(); });
    Calc->Reset();
    RunGuarded([this] { LoadSettings(); });
    ReadRegionalSettings();
    RunGuarded([this] { LoadPocket(); });
    // Minimise and restore reach AppMinimize and AppRestore through changeEvent.
    HooksConnected = true;
    // "=" is the control that takes the keys, from the very first one.
    KeypadButtons[commands::kEquals]->setFocus(Qt::OtherFocusReason);
}

bool TFormMain::event(QEvent* event)
{
    // The tray icon is there from the first showing: a window started without
    // the focus (autostart, focus-stealing prevention) may never be activated.
    if (event->type() == QEvent::Show && !Shown) {
        Shown = true;
        RunGuarded([this] { ShowTrayIconWhereTheModeSays(ShellEvent::FirstActivation); });
    }
    // The first activation, when the window is first shown; the program's
    // other windows are modal and hand the focus back without a new one.
    if (event->type() == QEvent::WindowActivate && !Activated) {
        Activated = true;
        RunGuarded([this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TFormMain::FormActivate()
{
    KeypadButtons[commands::kEquals]->setFocus(Qt::ActiveWindowFocusReason);
    ShowWhereTheModeSays(ShellEvent::FirstActivation);
}

// Shutdown: tray icon, settings, pocket, custom buttons. A failure is reported
// and the rest still runs, so nothing else is lost with it. The tray icon goes
// first: nothing may open the window again while a failure waits for an answer.
void TFormMain::FormDestroy()
{
    RemoveTrayIcon();
    RunGuarded([this] { SaveSettings(); });
    RunGuarded([this] { SavePocket(); });
    RunGuarded([this] {
        if (ButtonList)
            ButtonList->SaveButtons();
    });
    ButtonList.reset();
}

void TFormMain::Exit1Click()
{
    close();
}

void TFormMain::Exit2Click()
{
    close();
}
