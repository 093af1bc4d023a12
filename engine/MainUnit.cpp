/*
 * Builds the calculator's main window in code and ties its widgets to the state of the
 * calculation. The constructor creates the controls and menus first, then FormCreate fills in
 * captions, regional settings, the command table and the pocket. Keypad buttons are tied to
 * commands by their object names, "BitBtn" and the command number, so the buttons must exist
 * before the table is built. Clicks and menu actions go through RunGuarded to their handlers. The
 * radix and angle unit are not stored apart but read from the radio groups when needed, and the
 * destructor saves the pocket and the custom buttons.
 */
#include "engine/MainUnit.h"

#include "analyzer/EnterExp.h"
#include "platform/ErrorGuard.h"
#include "platform/FitLabel.h"
#include "platform/OneLineEdit.h"

#include <cstring>

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

// Names and keyboard texts of commands 10 to 62 (0 to 9 are the digits).
struct CommandRow {
    // BuildCommandTable copies this into the table, where IndexOfCommand finds it by exact
    // comparison.
    const char* name;
    // Key texts separated by spaces; empty when no key is given for the command.
    const char* keyHint;
};

// Position gives the number: row 0 is command 10, so "=" in row 6 is command 16, the one that gets
// the focus.
constexpr CommandRow kCommands[] = {
    {"+/-", ""},      {",", ". ,"},  {"+", "+"},       {"-", "-"},     {"*", "*"},          {"/", "/"},
    {"=", "= ENTER"}, {"1/X", ""},   {"%", "%"},       {"sqrt", ""},   {"M+", "M"},         {"MS", ""},
    {"MR", ""},       {"MC", ""},    {"Clear", "ESC"}, {"Mod", ""},    {"OR", "|"},         {"AND", "&"},
    {"XOR", ""},      {"Round", ""}, {"!", "!"},       {"sin", ""},    {"cos", ""},         {"tan", ""},
    {"lg", ""},       {"ln", ""},    {"e^x", ""},      {"x^y", ""},    {"y^x", ""},         {"x^2", ""},
    {"x^3", ""},      {"(", "("},    {"arcct", ""},    {"arcsin", ""}, {"arccos", ""},      {"arctan", ""},
    {"sinh", ""},     {"cosh", ""},  {"tanh", ""},     {"ctan", ""},   {"A", "A a"},        {"B", "B b"},
    {"C", "C c"},     {"D", "D d"},  {"E", "E e"},     {"F", "F f"},   {")", ")"},          {"ctanh", ""},
    {"PI", ""},       {"abs", ""},   {"pocket", "p"},  {"log", ""},    {"Back", "VK_BACK"},
};
static_assert(std::size(kCommands) == 53);

// Where the form places each keypad button, and its caption.
struct KeyPlace {
    // The command number, which also becomes the end of the button's object name.
    int n;
    const char* caption; // empty: a picture button
    // Pixels within the client area.
    int left, top, width, height;
};

// The rows follow the layout, not the command numbers. Qt's default tab order is the order of
// creation, so moving a row also moves its key in the Tab sequence.
constexpr KeyPlace kKeys[] = {
    {60, "", 8, 64, 65, 25},         {62, "", 144, 64, 25, 25},       {24, "C", 176, 64, 25, 25},
    {23, "MC", 8, 96, 33, 25},       {7, "7", 48, 96, 25, 25},        {8, "8", 80, 96, 25, 25},
    {9, "9", 112, 96, 25, 25},       {15, "/", 144, 96, 25, 25},      {19, "", 176, 96, 25, 25},
    {22, "MR", 8, 128, 33, 25},      {4, "4", 48, 128, 25, 25},       {5, "5", 80, 128, 25, 25},
    {6, "6", 112, 128, 25, 25},      {14, "*", 144, 128, 25, 25},     {18, "%", 176, 128, 25, 25},
    {21, "MS", 8, 160, 33, 25},      {1, "1", 48, 160, 25, 25},       {2, "2", 80, 160, 25, 25},
    {3, "3", 112, 160, 25, 25},      {13, "-", 144, 160, 25, 25},     {17, "1/X", 176, 160, 25, 25},
    {20, "M+", 8, 192, 33, 25},      {0, "0", 48, 192, 25, 25},       {10, "+/-", 80, 192, 25, 25},
    {11, ",", 112, 192, 25, 25},     {12, "+", 144, 192, 25, 25},     {16, "=", 176, 192, 25, 25},
    {50, "A", 8, 272, 25, 25},       {51, "B", 40, 272, 25, 25},      {52, "C", 72, 272, 25, 25},
    {53, "D", 104, 272, 25, 25},     {54, "E", 136, 272, 25, 25},     {55, "F", 168, 272, 25, 25},
    {25, "Mod", 240, 272, 33, 25},   {26, "OR", 280, 272, 33, 25},    {27, "AND", 320, 272, 33, 25},
    {28, "XOR", 360, 272, 33, 25},   {29, "Round", 400, 272, 33, 25}, {30, "!", 440, 272, 33, 25},
    {31, "sin", 8, 304, 33, 25},     {32, "cos", 48, 304, 33, 25},    {33, "tan", 88, 304, 33, 25},
    {49, "ctan", 128, 304, 33, 25},  {34, "lg", 168, 304, 33, 25},    {35, "ln", 208, 304, 33, 25},
    {36, "e^x", 248, 304, 33, 25},   {37, "x^y", 288, 304, 33, 25},   {38, "y^x", 328, 304, 33, 25},
    {39, "x^2", 368, 304, 33, 25},   {40, "x^3", 408, 304, 33, 25},   {41, "(", 445, 304, 28, 25},
    {43, "arcsin", 8, 336, 33, 25},  {44, "arccos", 48, 336, 33, 25}, {45, "arctan", 88, 336, 33, 25},
    {42, "arcct", 128, 336, 33, 25}, {61, "", 168, 336, 33, 25},      {59, "abs", 208, 336, 33, 25},
    {46, "sinh", 248, 336, 33, 25},  {47, "cosh", 288, 336, 33, 25},  {48, "tanh", 328, 336, 33, 25},
    {57, "ctanh", 368, 336, 33, 25}, {58, "PI", 408, 336, 33, 25},    {56, ")", 445, 336, 28, 25},
};
// One row for each command. The count alone does not show a repeated number, which would leave
// another command without a button, and BuildCommandTable uses each button it looks up without a
// null check.
static_assert(std::size(kKeys) == 63);

// Colours go by command number: blue for digits, sign, separator, A to F and PI, red for operators
// and memory keys, maroon for functions, olive for parentheses. Numbers in no range (19, 24, 60,
// 61 and 62) fall through to black.
QColor CaptionColour(int n)
{
    const QColor blue(0, 0, 255), red(255, 0, 0), navy(0, 0, 128), maroon(128, 0, 0), olive(128, 128, 0);
    if (n <= 11 || (n >= 50 && n <= 55) || n == 58)
        return blue;
    if ((n >= 12 && n <= 16) || (n >= 20 && n <= 23) || (n >= 25 && n <= 30))
        return red;
    if (n == 17 || n == 18)
        return navy;
    if (n == 41 || n == 56)
        return olive;
    if ((n >= 31 && n <= 40) || (n >= 42 && n <= 49) || n == 57 || n == 59)
        return maroon;
    return QColor(0, 0, 0);
}

// Only the Value column of the pocket is edited in place.
class ValueOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // InsertPocketRow makes the whole row editable, since the flag belongs to the item and not
        // to a column. Returning no editor is what keeps the Comment column fixed.
        if (index.column() != 0)
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The base class chooses the editor widget, so the cast guards against one that is not a
        // line edit.
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            KeepOnOneLine(edit);
        return editor;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The pocket file holds a value per line.
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            model->setData(index, OnOneLine(edit->text()));
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

// The display panel: its width, the width of its sunken frame, and where the
// left operand and the operator stand in it.
constexpr int kPanelWidth = 197;
// Taken off the operator's width so that its text stays clear of the frame: 197 - 2 - 166 leaves
// 29 pixels.
constexpr int kPanelFrame = 2;
// Also sets the memory text's width: 91 - 4 - 3 is 84, so starting at 3 it ends at 87, four pixels
// before the operand.
constexpr int kStackLeft = 91;
constexpr int kOperatorLeft = 166;
constexpr int kLabelGap = 4; // keeps a squeezed memory text apart from the operand

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                 Qt::Alignment align, const char* description)
{
    // The parent owns the label, so callers keep a plain pointer and never delete it.
    auto* label = new TFitLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, height);
    // Callers pass only the horizontal alignment; vertical centring is added here for all labels.
    label->setAlignment(align | Qt::AlignVCenter);
    // The accessible name stays the shown text, so a screen reader reads the
    // number itself; the description tells which field it is.
    label->setAccessibleDescription(QString::fromLatin1(description));
    return label;
}

// The frame is a plain sibling of the keys drawn inside it, not their parent, so moving it does
// not move them.
QFrame* AddBevel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(1);
    bevel->setGeometry(left, top, width, height);
    return bevel;
}

// Returns the box and hands the button group back through the last parameter. Each button's id is
// its index in items, so the order of items fixes what CurrentRadix and AngleUnit read later.
QGroupBox* AddRadioGroup(QWidget* parent, const char* name, const QStringList& items, int checked, int left, int top,
                         int width, int height, QButtonGroup*& group)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    box->setAccessibleName(QString::fromLatin1(name));
    group = new QButtonGroup(box);
    group->setExclusive(true);
    // Whole-number division: four items in a width of 233 give (233 - 8) / 4 = 56, so the buttons
    // start at 6, 62, 118 and 174, each 54 wide. An empty items list would divide by zero.
    const int columnWidth = (width - 8) / static_cast<int>(items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], box);
        radio->setObjectName(QString::fromLatin1(name) + QString::number(i));
        radio->setGeometry(6 + i * columnWidth, 4, columnWidth - 2, height - 8);
        radio->setChecked(i == checked);
        group->addButton(radio, i);
    }
    return box;
}

} // namespace

// The pictures live in the resources of a static library, which the linker
// would otherwise drop.
static void InitResources()
{
    // Qt requires this macro to be used outside any namespace, so the function stands at file
    // scope instead of among the helpers above.
    Q_INIT_RESOURCE(zerkel);
}

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent)
{
    // Must come before the controls, whose icons are read from these resources.
    InitResources();
    setObjectName(QStringLiteral("FormMain"));
    CreateControls();
    CreateMenus();
    // Guarded, so a fault while loading does not end the constructor and the window still comes
    // up.
    RunGuarded([this] { FormCreate(); });
    FormForEnterExpression = new TFormForEnterExpression(this);
    // On the application object the filter sees events of every widget, not just this window's. It
    // is installed last, when the controls it may meet exist.
    qApp->installEventFilter(this);
}

TFormMain::~TFormMain()
{
    // Done first, so no event reaches this window's filter while its parts are being saved and
    // destroyed.
    qApp->removeEventFilter(this);
    // Shutdown: the pocket, then the custom buttons. A failure is reported and
    // the rest still runs, so nothing else is lost with it.
    RunGuarded([this] { SavePocket(); });
    RunGuarded([this] {
        // Null when FormCreate failed before the list was made; there is nothing to save then.
        if (ButtonList)
            ButtonList->SaveButtons();
    });
    ButtonList.reset();
}

TBitBtn* TFormMain::AddKey(int n, const QString& caption, int left, int top, int width, int height)
{
    // The parent is the central widget, so AddKey may be called only after setCentralWidget.
    auto* button = new TBitBtn(caption, centralWidget());
    // This name is the link to the command: BuildCommandTable finds the button by it and
    // IndexOfButton compares it.
    button->setObjectName(QStringLiteral("BitBtn%1").arg(n));
    button->setGeometry(left, top, width, height);
    QPalette pal = button->palette();
    pal.setColor(QPalette::ButtonText, CaptionColour(n));
    button->setPalette(pal);
    button->setAutoDefault(true); // Enter clicks the focused button
    // Passing this as the context ends the connection together with the window.
    connect(button, &QPushButton::clicked, this, [this, button] { RunGuarded([&] { CalcClickTotal(button); }); });
    connect(button, &TBitBtn::MouseUp, this, [this] { RunGuarded([this] { MouseUpTotal(); }); });
    return button;
}

void TFormMain::CreateControls()
{
    setWindowTitle(QStringLiteral("Zerkel"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/zerkel.svg")));
    // The list has no maximize button, in keeping with the fixed size set at the end.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAccessibleName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(19);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setAccessibleDescription(QStringLiteral("History"));
    // A long history is cut at the window's edge; it must never widen the
    // window. Screen readers still get the whole text.
    StatusPanel0->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusPanel0->setMinimumWidth(0);
    StatusBar1->addWidget(StatusPanel0, 1);
    setStatusBar(StatusBar1);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    // 391 is the height with the status bar; its 19 pixels are taken off, which leaves 372.
    client->setFixedSize(599, 391 - 19);
    // Needed before the keys are made, because AddKey takes its parent from centralWidget().
    setCentralWidget(client);

    Bevel1 = AddBevel(client, "Bevel1", 3, 1, 204, 222);
    Bevel2 = AddBevel(client, "Bevel2", 4, 226, 477, 143);
    Bevel3 = AddBevel(client, "Bevel3", 484, 0, 112, 369);

    DisplayPanel = new QFrame(client);
    DisplayPanel->setObjectName(QStringLiteral("DisplayPanel"));
    DisplayPanel->setGeometry(7, 8, kPanelWidth, 52);
    DisplayPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DisplayPanel->setAutoFillBackground(true);
    QPalette white = DisplayPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    DisplayPanel->setPalette(white);

    Display = AddLabel(DisplayPanel, "Display", QStringLiteral("0"), 6, 8, 179, 17, Qt::AlignRight, "Display");
    QFont fixed(QStringLiteral("Monospace"));
    // The hint and the fixed pitch steer Qt to another typewriter font where no family called
    // Monospace exists.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setBold(true);
    fixed.setPixelSize(13);
    Display->setFont(fixed);
    QFont small = font();
    small.setPixelSize(10);
    // Each label keeps to its own stretch of the panel; a text longer than
    // that is drawn narrower, never cut or run over its neighbour.
    Memory = AddLabel(DisplayPanel, "Memory", QStringLiteral("M: 0"), 3, 32, kStackLeft - kLabelGap - 3, 15,
                      Qt::AlignLeft, "Memory");
    Stack = AddLabel(DisplayPanel, "Stack", QStringLiteral("0"), kStackLeft, 31, kOperatorLeft - kStackLeft, 15,
                     Qt::AlignLeft, "Stack");
    CurOperatorST = AddLabel(DisplayPanel, "CurOperatorST", QString(), kOperatorLeft, 35,
                             kPanelWidth - kPanelFrame - kOperatorLeft, 13, Qt::AlignRight, "Operator");
    for (QLabel* label : {Memory, Stack, CurOperatorST})
        label->setFont(small);

    QFont keyFont = font();
    keyFont.setPixelSize(11);
    for (const KeyPlace& key : kKeys) {
        TBitBtn* button = AddKey(key.n, QString::fromLatin1(key.caption), key.left, key.top, key.width, key.height);
        button->setFont(keyFont);
        // Captions of five or more characters, such as "Round" or "arcsin", get the smaller font
        // to fit a key 33 pixels wide.
        if (std::strlen(key.caption) >= 5) {
            QFont narrow = keyFont;
            narrow.setPixelSize(10);
            button->setFont(narrow);
        }
    }

    struct Picture {
        int n;
        const char* icon;
        const char* hint;
    };
    for (const Picture& p :
         {Picture{19, ":/icons/sqrt.svg", "Square root"}, Picture{60, ":/icons/expression.svg", "Complex expression"},
          Picture{61, ":/icons/log.svg", "Logarithm of x to the base y"},
          Picture{62, ":/icons/back.svg", "Backspace"}}) {
        // The loop above has made all four of these buttons, so the lookup finds them.
        auto* button = client->findChild<TBitBtn*>(QStringLiteral("BitBtn%1").arg(p.n));
        button->setIcon(QIcon(QString::fromLatin1(p.icon)));
        // Key 60 is 65 pixels wide and takes a wide picture; the others take a square one.
        button->setIconSize(p.n == 60 ? QSize(57, 19) : QSize(19, 19));
        button->setToolTip(QString::fromLatin1(p.hint));
    }

    // The custom buttons, in a column inside the right-hand frame.
    for (int i = 0; i < 11; ++i) {
        auto* button = new TBitBtn(QStringLiteral("Empty"), client);
        // Numbered from 100, clear of the commands 0 to 62, so IndexOfButton gives -1 for them.
        button->setObjectName(QStringLiteral("BitBtn%1").arg(100 + i));
        // One every 32 pixels: the last starts at 328 and ends at 353, still inside the frame's
        // 369.
        button->setGeometry(490, 8 + 32 * i, 101, 25);
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this,
                [this, button] { RunGuarded([&] { CustomButtonClick(button); }); });
        connect(button, &TBitBtn::MouseUp, this, [this] { RunGuarded([this] { MouseUpTotal(); }); });
    }

    RadioGroupIschisl =
        AddRadioGroup(client, "RadioGroupIschisl", {"Hex", "Dec", "Oct", "Bin"}, 1, 8, 232, 233, 33, IschislButtons);
    // Connected after the group is built, so checking "Dec" at the start does not call the
    // handler. A change toggles two buttons, one off and one on; testing checked lets the handler
    // run once.
    connect(IschislButtons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            RunGuarded([this] { RadioGroupIschislClick(); });
    });
    // Nothing is connected here: AngleUnit asks the group at the moment the unit is needed.
    RadioGroupGrad = AddRadioGroup(client, "RadioGroupGrad", {"Deg", "Rad", "Grad"}, 1, 248, 232, 209, 33, GradButtons);

    ListViewPocket = new QTreeWidget(client);
    ListViewPocket->setObjectName(QStringLiteral("ListViewPocket"));
    ListViewPocket->setAccessibleName(QStringLiteral("Pocket"));
    ListViewPocket->setGeometry(208, 0, 273, 217);
    ListViewPocket->setColumnCount(2);
    ListViewPocket->setHeaderLabels({QStringLiteral("Value"), QStringLiteral("Comment")});
    ListViewPocket->setColumnWidth(0, 70);
    ListViewPocket->setColumnWidth(1, 175);
    // Without this the Comment column would stretch and ignore the width of 175 set above.
    ListViewPocket->header()->setStretchLastSection(false);
    ListViewPocket->setRootIsDecorated(false);
    ListViewPocket->setUniformRowHeights(true);
    ListViewPocket->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPocket->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Editing starts with a click on the selected row or with the platform's edit key; a double
    // click is not among the triggers.
    ListViewPocket->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // A view does not own its delegate, so the list is given as its parent to delete it.
    ListViewPocket->setItemDelegate(new ValueOnlyDelegate(ListViewPocket));
    // The selection is hidden while the list does not have the focus.
    QPalette pocketPalette = ListViewPocket->palette();
    pocketPalette.setColor(QPalette::Inactive, QPalette::Highlight, pocketPalette.color(QPalette::Base));
    pocketPalette.setColor(QPalette::Inactive, QPalette::HighlightedText, pocketPalette.color(QPalette::Text));
    ListViewPocket->setPalette(pocketPalette);

    // The frames cover the area of the keys and must lie beneath them; on top they would hide the
    // keys and take their clicks.
    Bevel1->lower();
    Bevel2->lower();
    Bevel3->lower();

    // A fixed border: the window keeps the size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormMain::CreateMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Gives each action its name, shortcut and guard in one place, so no menu handler runs outside
    // RunGuarded.
    const auto add = [this](QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                            void (TFormMain::*handler)()) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        // The handler is captured by value because the connection outlives this call and its
        // parameters.
        connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
        return action;
    };
    Cut1 = add(Edit1, "Cut1", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), &TFormMain::Cut1Click);
    Copy1 = add(Edit1, "Copy1", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), &TFormMain::Copy1Click);
    Paste1 = add(Edit1, "Paste1", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), &TFormMain::Paste1Click);

    MainPopupMenu = new QMenu(this);
    MainPopupMenu->setObjectName(QStringLiteral("MainPopupMenu"));
    // The empty key sequence means no shortcut.
    Clearpocket1 = add(MainPopupMenu, "Clearpocket1", "Clear pocket", QKeySequence(), &TFormMain::Clearpocket1Click);
}

void TFormMain::contextMenuEvent(QContextMenuEvent* event)
{
    // popup returns at once instead of waiting for a choice; the action's own connection does the
    // work later.
    MainPopupMenu->popup(event->globalPos());
    event->accept();
}

// Brings the form to its start state. BuildCommandTable must run before the focus line at the end,
// which takes the "=" button from the table.
void TFormMain::FormCreate()
{
    ButtonList = std::make_unique<TListOfButtons>();
    ApplyCustomButtonCaptions();
    EntryText = QStringLiteral("0");
    PendingOperator.clear();
    Display->setText(EntryText);
    ReadRegionalSettings();
    BuildCommandTable();
    ClearParenStack();
    InitDigitAlphabet();
    PendingOperator.clear();
    HistoryText.clear();
    // Item 1 is "Dec", the same item CreateControls checks in the radix group, so the two agree at
    // the start.
    PreviousRadix = 1;
    PendingApplied = true;
    EntryInProgress = true;
    LoadPocket();
    // "=" is the control that takes the keys, from the very first one.
    CommandTable[16].Button->setFocus(Qt::OtherFocusReason);
}

void TFormMain::ReadRegionalSettings()
{
    Separator = QLocale().decimalPoint();
    if (Separator.isEmpty())
        Separator = QStringLiteral(".");
    // The same separator in UTF-8; set here together with Separator so the two never differ after
    // a change of locale.
    SeparatorUtf8 = Separator.toStdString();
    // Only the caption changes. The command's name stays ",", so lookups by name work in any
    // region.
    if (auto* key = centralWidget()->findChild<TBitBtn*>(QStringLiteral("BitBtn11")))
        key->setText(Separator);
}

bool TFormMain::event(QEvent* event)
{
    // The first activation, when the window is first shown; the program's
    // other windows are modal and hand the focus back without a new one.
    if (event->type() == QEvent::WindowActivate && !Activated) {
        // Set before the call, so a fault in FormActivate does not make it run again at the next
        // activation.
        Activated = true;
        RunGuarded([this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TFormMain::FormActivate()
{
    CommandTable[16].Button->setFocus(Qt::ActiveWindowFocusReason);
}

void TFormMain::changeEvent(QEvent* event)
{
    // Reads the new separator while the window is open; the base class still gets the event.
    if (event->type() == QEvent::LocaleChange)
        ReadRegionalSettings();
    QMainWindow::changeEvent(event);
}

void TFormMain::BuildCommandTable()
{
    for (int n = 0; n < kCommandCount; ++n) {
        CommandEntry& entry = CommandTable[static_cast<size_t>(n)];
        // kKeys has each number from 0 to 62 once, so every lookup finds its button.
        entry.Button = centralWidget()->findChild<TBitBtn*>(QStringLiteral("BitBtn%1").arg(n));
        if (n <= 9) {
            entry.Name = entry.KeyHint = QString::number(n);
        } else {
            // Command 24 takes row 14, "Clear".
            entry.Name = QString::fromLatin1(kCommands[n - 10].name);
            entry.KeyHint = QString::fromLatin1(kCommands[n - 10].keyHint);
        }
        // Gives the picture keys a spoken name, and tells the two keys captioned "C" apart: 24 is
        // "Clear", 52 is "C".
        entry.Button->setAccessibleName(entry.Name);
        if (n == 60)
            entry.Button->setAccessibleDescription(QStringLiteral("Complex expression"));
    }
}

void TFormMain::ClearParenStack()
{
    for (ParenLevel& level : ParenStack)
        level.SavedOperator.clear();
    // -1 means no level is open. The saved numbers may stay, as no level is in use any more.
    ParenDepth = -1;
}

void TFormMain::InitDigitAlphabet()
{
    const QString digits = QStringLiteral("0123456789ABCDEF");
    // The index is the digit's value, so position 10 holds 'A' and position 15 holds 'F'.
    for (int i = 0; i < 16; ++i)
        DigitAlphabet[static_cast<size_t>(i)] = digits[i];
}

// Gives -1 for a button outside the keypad, such as a custom one. The pointer must not be null.
int TFormMain::IndexOfButton(const QObject* button) const
{
    for (int n = 0; n < kCommandCount; ++n)
        if (CommandTable[static_cast<size_t>(n)].Button->objectName() == button->objectName())
            return n;
    return -1;
}

int TFormMain::IndexOfCommand(const QString& name) const
{
    for (int n = 0; n < kCommandCount; ++n)
        if (CommandTable[static_cast<size_t>(n)].Name == name)
            return n;
    return -1;
}

int TFormMain::CurrentRadix() const
{
    // In the order of the radio items: Hex, Dec, Oct, Bin.
    static constexpr int kRadices[] = {16, 10, 8, 2};
    const int item = IschislButtons->checkedId();
    // checkedId is -1 while no button is checked; decimal is used then.
    return kRadices[item < 0 ? 1 : item];
}

int TFormMain::AngleUnit() const
{
    // 0 for degrees, 1 for radians, 2 for grads, in the order the items were given.
    return GradButtons->checkedId();
}

void TFormMain::SetEntryText(const QString& text)
{
    EntryText = text;
    Display->setText(EntryText);
}

void TFormMain::ShowStatus(const QString& text)
{
    StatusPanel0->setText(text);
}

void TFormMain::InsertPocketRow(const QString& value, const QString& comment)
{
    // Made without a parent; the insertion below passes ownership to the list.
    auto* item = new QTreeWidgetItem({value, comment});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // Index 0 puts the newest row on top.
    ListViewPocket->insertTopLevelItem(0, item);
}
