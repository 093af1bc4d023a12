// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferen.h"
#include "settings/PlatformLimits.h"
#include "settings/PreferencesControls.h"

#include "platform/desktop/WindowPlacement.h"
#include "platform/ui/AccessibleText.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/FitCaption.h"
#include "platform/ui/Help.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using preferences::AddButton;

namespace {

// The window's outer size, with the frame the window manager draws around it.
constexpr QSize kOuterSize(412, 379);
// The frame assumed where no window manager tells its own: a 4 pixel border on
// each side and a 19 pixel caption.
constexpr QMargins kAssumedFrame(4, 4 + 19, 4, 4);

// The first string of each row is a control's object name, so renaming a control means changing
// its row as well. QT_TRANSLATE_NOOP only marks a text for translation and leaves it untranslated
// here.
constexpr AccessibleText kTexts[] = {
    {"ButtonApply", nullptr,
     QT_TRANSLATE_NOOP("TFormForPreferences", "Puts the settings into effect and keeps the dialog open")},
    {"ButtonHelp", nullptr, QT_TRANSLATE_NOOP("TFormForPreferences", "Opens the help on the options")},
    {"PageControl1", QT_TRANSLATE_NOOP("TFormForPreferences", "Pages"),
     QT_TRANSLATE_NOOP("TFormForPreferences", "The arrow keys switch between the pages")},
    {"RadioGroupWindowSize0", nullptr, QT_TRANSLATE_NOOP("TFormForPreferences", "The basic keypad only")},
    {"RadioGroupWindowSize1", nullptr,
     QT_TRANSLATE_NOOP("TFormForPreferences", "All keys, the pocket and the custom buttons")},
    {"CBAlwaysOnTop", nullptr, QT_TRANSLATE_NOOP("TFormForPreferences", "Keeps the calculator above other windows")},
    {"ListViewButtons", QT_TRANSLATE_NOOP("TFormForPreferences", "Custom buttons"),
     QT_TRANSLATE_NOOP("TFormForPreferences", "One row per custom button: its caption, hint and formula")},
    {"ButtonEmpty", nullptr, QT_TRANSLATE_NOOP("TFormForPreferences", "Clears the custom button selected in the list")},
    {"ButtonEdit", nullptr,
     QT_TRANSLATE_NOOP("TFormForPreferences",
                       "Changes the caption, formula and hint of the custom button selected in the list")},
};

} // namespace

// The order of the steps matters: both pages are created before the connections, the tab order and
// the platform limits, which all refer to controls on them. The pages are filled last, and the
// dialog is not shown until the caller does so.
TFormForPreferences::TFormForPreferences(const PreferencesTarget& target, QWidget* owner, Page firstPage)
    : TWindowModalDialog(owner,
                         Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      target_(target)
{
    setObjectName(QStringLiteral("FormForPreferences"));
    setWindowTitle(tr("Preferences"));
    // A fixed size, since the controls keep their places: a window manager
    // then offers no maximise button.
    setFixedSize(kOuterSize.shrunkBy(kAssumedFrame));

    // Created in their tab order: the bottom row, then the pages.
    ButtonOk2 = AddButton(this, "ButtonOk2", tr("&Ok"), 8, 320, 75, 25);
    ButtonCancel = AddButton(this, "ButtonCancel", tr("&Cancel"), 96, 319, 75, 25);
    ButtonApply = AddButton(this, "ButtonApply", tr("&Apply"), 184, 320, 75, 25);
    ButtonApply->setEnabled(false);
    WidenRowToFit({ButtonOk2, ButtonCancel, ButtonApply});
    ButtonHelp = AddButton(this, "ButtonHelp", tr("Help"), 320, 320, 75, 25);
    // Stays hidden and out of the tab order. ButtonOk2Click clicks it from code, and its clicked
    // signal is what accepts the dialog.
    ButtonOk = AddButton(this, "ButtonOk", QStringLiteral("ButtonOk"), 264, 312, 41, 33);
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
    // setCurrentWidget needs a page that is already in the tab widget, so this follows the
    // creation of both.
    PageControl1->setCurrentWidget(firstPage == Page::CustomButtons ? CustomButtons : Options);

    // Wraps a handler without parameters for connect; Qt drops the bool of clicked and the int of
    // idClicked. The handler pointer is captured by value because the connection outlives this
    // constructor.
    const auto guarded = [this](void (TFormForPreferences::*handler)()) {
        return [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    connect(ButtonOk2, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonOk2Click));
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonApply, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonApplyClick));
    connect(ButtonHelp, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonHelpClick));
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    // idClicked and clicked report clicks, not setChecked calls, so setting these controls from
    // code does not run the handler.
    connect(WindowSizeItems, &QButtonGroup::idClicked, this, guarded(&TFormForPreferences::RadioGroupWindowSizeClick));
    connect(ShowIconItems, &QButtonGroup::idClicked, this, guarded(&TFormForPreferences::RadioGroupWindowSizeClick));
    connect(CBAlwaysOnTop, &QCheckBox::clicked, this, guarded(&TFormForPreferences::RadioGroupWindowSizeClick));
    connect(ButtonEdit, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonEditClick));
    connect(ButtonEmpty, &QPushButton::clicked, this, guarded(&TFormForPreferences::ButtonEmptyClick));
    new DialogKeys(this, ButtonOk2, ButtonCancel, ButtonHelp);

    ApplyAccessibleTexts(this, kTexts);
    // The bottom row first, then the page shown; on each page top to bottom.
    SetTabOrder(this,
                {"ButtonOk2", "ButtonCancel", "ButtonApply", "ButtonHelp", "PageControl1", "RadioGroupWindowSize0",
                 "RadioGroupWindowSize1", "RadioGroupShowIcon0", "RadioGroupShowIcon1", "RadioGroupShowIcon2",
                 "RadioGroupShowIcon3", "CBAlwaysOnTop", "ListViewButtons", "ButtonEmpty", "ButtonEdit"});
    // Must follow ApplyAccessibleTexts: both describe CBAlwaysOnTop, and in the other order the
    // ordinary description would replace the reason it is disabled.
    ShowPlatformLimits(this, desktop::CurrentCapabilities());

    FormCreate();
}

// Runs once, from the constructor. Showing the same dialog object again does not refill the pages,
// so entries not yet stored stay in the controls.
void TFormForPreferences::FormCreate()
{
    FillOptionsPage();
    FillCustomButtonsPage();
}

// Spontaneous events come from the window system, for instance when a minimised window is
// restored. They are skipped so that the window is not moved back to the centre and Apply keeps
// its state. The size is set before centring because rect() depends on it: with the assumed frame
// it is 412 - 8 = 404 by 379 - 27 = 352, and on an available area of 1920 by 1040 at the origin
// the window moves to (959 - 201, 519 - 175) = (758, 344).
void TFormForPreferences::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // The outer size holds with the frame this window manager draws; it is
    // known before the window is mapped.
    if (const auto frame = placement::FrameToCome(this))
        setFixedSize(kOuterSize.shrunkBy(*frame));
    // Centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormActivate();
}

// Runs after the pages were filled, so the dialog appears with Apply disabled even if something
// enabled it before then.
void TFormForPreferences::FormActivate()
{
    ButtonApply->setEnabled(false);
}

// Only stores what the pages hold; putting it into effect is left to ApplySettings, which Apply
// and ShowPreferences call.
void TFormForPreferences::StoreSettings()
{
    StoreOptionsPage();
    StoreCustomButtonsPage();
}

// Storing comes first so that ApplySettings finds the new values. If either call throws, the
// button stays enabled and the user can try again.
void TFormForPreferences::ButtonApplyClick()
{
    StoreSettings();
    target_.ApplySettings();
    ButtonApply->setEnabled(false);
}

// An exception from StoreSettings skips the click, so the dialog stays open with the entries in
// place. The settings are not applied here: ShowPreferences does that once the dialog has closed.
void TFormForPreferences::ButtonOk2Click()
{
    StoreSettings();
    ButtonOk->click();
}

void TFormForPreferences::ButtonHelpClick()
{
    help::ShowHelp(QStringLiteral("Options"));
}

// With applyOnOk false, a caller that gets Accepted has to put the stored settings into effect
// itself. Rejected does not mean nothing changed: Apply followed by Cancel returns Rejected with
// the applied settings kept.
int ShowPreferences(const PreferencesTarget& target, QWidget* owner, bool applyOnOk,
                    TFormForPreferences::Page firstPage)
{
    int result = QDialog::Rejected;
    {
        // The inner block destroys the dialog before ApplySettings runs, so the target is never
        // applied from here while the dialog still exists.
        TFormForPreferences dialog(target, owner, firstPage);
        result = dialog.exec();
    }
    if (applyOnOk && result == QDialog::Accepted)
        target.ApplySettings();
    return result;
}
