// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in the pseudo-language, which the build makes from the
// program's source texts: each text comes back in brackets, accented and
// about 40 % longer. A shown text without its brackets went past the
// translation system; a cut one leaves no room for a longer language.
#include "common/CutCaptions.h"
#include "common/GuiTest.h"

#include "analyzer/EnterExp.h"
#include "buttons/FillCust.h"
#include "buttons/ListButt.h"
#include "engine/Faults.h"
#include "platform/CalcError.h"
#include "platform/desktop/PlatformCapabilities.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/LicenseWindow.h"
#include "settings/PlatformLimits.h"
#include "settings/Preferen.h"
#include "window/AbUnit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

// Whether the text came through the translation system: once every bracketed
// part is taken out, no letter is left. Numbers, punctuation and the
// separators a program puts between translated parts may stand outside.
bool IsPseudo(const QString& text)
{
    static const QRegularExpression translated(QStringLiteral("\\[[^\\[\\]]*\\]"));
    QString rest = text;
    rest.remove(translated);
    for (const QChar c : rest)
        if (c.isLetter())
            return false;
    return true;
}

// Texts that are data, not the program's words, and so stay as they are in
// every language. Each is named here with its reason.
bool IsExempt(const QWidget* w)
{
    // The help's pages are a document of their own, translated as a whole
    // (Zerkel_<language>.html), not text by text.
    if (qobject_cast<const QTextBrowser*>(w))
        return true;
    // The toolkit's own controls inside ours (a tab bar's scroll buttons, a
    // message box's parts): named by the toolkit, translated by its own
    // translations. Our texts on them (the message) are checked through
    // their window's other texts.
    if (w->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<const QLabel*>(w))
        return true;
    // A button box's standard buttons (Close) carry the toolkit's own words.
    const auto* box = qobject_cast<const QDialogButtonBox*>(w->parentWidget());
    const auto* button = qobject_cast<const QPushButton*>(w);
    return box && button && box->standardButton(const_cast<QPushButton*>(button)) != QDialogButtonBox::NoButton;
}

// The memory field shows "M: " and the number: "M" is the memory's symbol,
// as on the keys MC to M+, the same in every language.
bool IsMemorySymbol(const QWidget* where, const QString& text)
{
    static const QRegularExpression memory(QStringLiteral("^M: [^\\p{L}]*$"));
    return where->objectName() == QLatin1String("Memory") && memory.match(text).hasMatch();
}

class ShownTexts {
public:
    void Add(const QWidget* where, const QString& kind, const QString& text)
    {
        if (!text.isEmpty() && !IsPseudo(text) && !IsMemorySymbol(where, text))
            faults << QStringLiteral("%1/%2 %3: \"%4\"")
                          .arg(where->window()->objectName(),
                               where->objectName().isEmpty() ? where->metaObject()->className() : where->objectName(),
                               kind, text);
    }

    void AddAction(const QWidget* where, const QAction* action)
    {
        if (action->isSeparator())
            return;
        Add(where, QStringLiteral("action"), action->text());
        if (action->toolTip() != action->text() && action->toolTip() != QString(action->text()).remove(u'&'))
            Add(where, QStringLiteral("action tooltip"), action->toolTip());
        if (action->menu())
            Read(action->menu());
    }

    // Every text the window and its shown controls carry.
    void Read(QWidget* window)
    {
        Add(window, QStringLiteral("title"), window->windowTitle());
        ReadControl(window);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) && !qobject_cast<QMenu*>(w))
                continue;
            if (IsExempt(w))
                continue;
            ReadControl(w);
        }
    }

    QStringList faults;

private:
    void ReadControl(QWidget* w)
    {
        Add(w, QStringLiteral("tooltip"), w->toolTip());
        Add(w, QStringLiteral("accessible name"), w->accessibleName());
        Add(w, QStringLiteral("accessible description"), w->accessibleDescription());
        // A rich-text label (a link) is read as the user reads it, without markup.
        if (auto* label = qobject_cast<QLabel*>(w))
            Add(w, QStringLiteral("label"),
                Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                   : label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Add(w, QStringLiteral("caption"), button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            Add(w, QStringLiteral("group title"), box->title());
        if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i) {
                Add(w, QStringLiteral("tab"), bar->tabText(i));
                Add(w, QStringLiteral("tab tooltip"), bar->tabToolTip(i));
            }
        // The list's column titles; its rows are the user's buttons (data).
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                Add(w, QStringLiteral("column title"), tree->headerItem()->text(i));
        if (auto* menu = qobject_cast<QMenu*>(w))
            Add(w, QStringLiteral("menu title"), menu->title());
        if (qobject_cast<QToolBar*>(w) || qobject_cast<QMenu*>(w)) {
            for (const QAction* action : w->actions())
                AddAction(w, action);
        }
        // Shortcuts the window keeps (Close) are not shown; a toolbar's or
        // menu's actions are.
    }
};

// The state a preferences dialog works on.
struct PreferencesState {
    std::int32_t showFullWindow = -1, alwaysOnTop = 0, showIcon = 0;
    TListOfButtons buttons;
};

// A window of the program, made as the program makes it (owner: the main window).
struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(QWidget* owner)> make;
};

std::ostream& operator<<(std::ostream& os, const WindowCase& c)
{
    return os << c.name;
}

PreferencesState preferencesState;

// Every window whose texts are in the translation system. Adding a window is
// one line here. The main window, with its menus and the tray's, is the
// fixture's own (below).
const WindowCase kWindows[] = {
    {"ExpressionDialog", [](QWidget* owner) { return std::make_unique<TFormForEnterExpression>(owner); }},
    {"FillDialog", [](QWidget* owner) { return std::make_unique<TFormForFillCustomButton>(1, owner); }},
    {"Preferences",
     [](QWidget* owner) {
         PreferencesState& s = preferencesState;
         auto dialog = std::make_unique<TFormForPreferences>(
             PreferencesTarget{s.showFullWindow, s.alwaysOnTop, s.showIcon, s.buttons, [] {}}, owner);
         // As on Wayland: the options it cannot offer say why.
         ShowPlatformLimits(dialog.get(), desktop::Capabilities{false, false, false});
         return dialog;
     }},
    {"AboutBox", [](QWidget* owner) { return std::make_unique<TAboutDlg>(owner); }},
    {"LicenseWindow",
     [](QWidget* owner) {
         auto window = std::make_unique<license::LicenseWindow>(owner);
         window->ShowFile(license::FindLicenseFile());
         return window;
     }},
    {"HelpWindow",
     [](QWidget*) {
         auto window = std::make_unique<help::HelpWindow>();
         EXPECT_TRUE(window->ShowTopic(QStringLiteral(ZERKEL_HELP_SOURCE), QStringLiteral("zerkel")));
         return window;
     }},
};

class PseudoLanguage : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        translator = new QTranslator;
        ASSERT_TRUE(translator->load(QStringLiteral(ZERKEL_PSEUDO_QM))) << ZERKEL_PSEUDO_QM;
        QCoreApplication::installTranslator(translator);
    }
    static void TearDownTestSuite()
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }

    // The texts and cut captions of the message box the action opens.
    QStringList FaultsOfMessageBox(const std::function<void()>& open)
    {
        dialogs::SetResponder({});
        QStringList faults;
        bool opened = false;
        AnswerNextModal([&](QWidget* box) {
            opened = true;
            ShownTexts texts;
            texts.Read(box);
            faults = texts.faults + CutCaptions(box);
            box->close();
        });
        open();
        EXPECT_TRUE(opened);
        return faults;
    }

    static QTranslator* translator;
};

QTranslator* PseudoLanguage::translator = nullptr;

class PseudoLanguageWindows : public PseudoLanguage, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(PseudoLanguageWindows, EveryShownTextIsTranslatedAndWhole)
{
    std::unique_ptr<QWidget> window = GetParam().make(form.get());
    window->show();
    QCoreApplication::processEvents();
    ShownTexts texts;
    texts.Read(window.get());
    EXPECT_EQ(texts.faults.join(u'\n'), QString());
    EXPECT_EQ(CutCaptions(window.get()).join(u'\n'), QString());
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, PseudoLanguageWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window with every menu it keeps: the menu bar's, the context
// menu and the tray's, whose items the tray's own menu shows.
TEST_F(PseudoLanguage, MainWindowAndItsMenus)
{
    form->show();
    QCoreApplication::processEvents();
    ShownTexts texts;
    texts.Read(form.get());
    EXPECT_EQ(texts.faults.join(u'\n'), QString());
    // Captions that are function names or symbols (Round, arcsin, cosh, the
    // radices Hex to Bin, the angle units Deg to Grad) stay as they are in
    // every language: each shipped translation keeps them, so they never ask
    // for more room than English gives them, while their lengthened pseudo
    // texts cannot fit keys of the keypad's width.
    static const QRegularExpression keptInEveryLanguage(
        QStringLiteral("/(BitBtn(29|4[2-8]|57)|RadioGroupIschisl[0-3]|RadioGroupGrad[0-2]) "));
    QStringList cut = CutCaptions(form.get());
    cut.removeIf([](const QString& fault) { return keptInEveryLanguage.match(fault).hasMatch(); });
    EXPECT_EQ(cut.join(u'\n'), QString());
    EXPECT_GE(form->findChildren<QMenu*>().size(), 6); // four in the bar, the context menu, the tray's
}

// The core's messages are raised in English and shown translated, with their
// parts in place; the boxes' own words are translated too.
TEST_F(PseudoLanguage, MessageBoxesShowTranslatedMessages)
{
    const std::function<void()> raise[] = {
        [] { RaiseOverflow(); },
        [] { throw CalcError(msg::NotAFloat("12.5")); },
    };
    for (const auto& r : raise)
        EXPECT_EQ(FaultsOfMessageBox([&] { RunGuarded(r); }).join(u'\n'), QString());
    const QString text = QCoreApplication::translate("TFormForPreferences", "Select row");
    EXPECT_EQ(FaultsOfMessageBox([&] { dialogs::ShowError(text); }).join(u'\n'), QString());
    EXPECT_EQ(FaultsOfMessageBox([&] { dialogs::ShowWarning(text); }).join(u'\n'), QString());
    EXPECT_EQ(FaultsOfMessageBox([&] { dialogs::Confirm(text); }).join(u'\n'), QString());
}

// The check itself: an English text is caught, a translated one with data
// beside it passes.
TEST(PseudoLanguageCheck, TellsTranslatedFromUntranslated)
{
    EXPECT_FALSE(IsPseudo(QStringLiteral("Cancel")));
    EXPECT_FALSE(IsPseudo(QStringLiteral("[Çáñçéĺ] now")));
    EXPECT_TRUE(IsPseudo(QStringLiteral("[Çáñçéĺ]")));
    EXPECT_TRUE(IsPseudo(QStringLiteral("[Ŕéšúļţ]: 12,5")));
    EXPECT_TRUE(IsPseudo(QStringLiteral("[Ŕéšúļţ].")));
}

} // namespace
