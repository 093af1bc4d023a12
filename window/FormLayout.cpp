// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: where each stands, its caption and colour.
#include "window/ClientSizes.h"
#include "window/CustomCaption.h"
#include "window/KeyPlaces.h"
#include "window/MainUnit.h"

#include "engine/Commands.h"
#include "platform/ui/BeforeFirstDrawn.h"
#include "platform/ui/CaptionColours.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/FitCaption.h"
#include "platform/ui/FitLabel.h"
#include "platform/ui/OneLineEdit.h"
#include "platform/ui/ShownText.h"
#include "platform/ui/SvgPicture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <cstring>
#include <iterator>
#include <vector>

namespace {

QColor ColourOf(Caption caption)
{
    switch (caption) {
    case Caption::Blue:
        return {0, 0, 255};
    case Caption::Red:
        return {255, 0, 0};
    case Caption::Navy:
        return {0, 0, 128};
    case Caption::Maroon:
        return {128, 0, 0};
    case Caption::Olive:
        return {128, 128, 0};
    case Caption::Black:
        break;
    }
    return {0, 0, 0};
}

// Only the Value column of the pocket is edited in place.
class ValueOnlyDelegate : public TShownTextDelegate {
public:
    using TShownTextDelegate::TShownTextDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != 0)
            return nullptr;
        QWidget* editor = TShownTextDelegate::createEditor(parent, option, index);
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
            TShownTextDelegate::setModelData(editor, model, index);
    }
};

// The smallest a key's caption is drawn to fit its key.
constexpr int kSmallestKeyPixelSize = 8;
// The size a key's picture is drawn at; the complex-expression key's is wide.
constexpr QSize kPictureSize(19, 19);
constexpr QSize kWidePictureSize(57, 19);

// The display panel: its width, the width of its sunken frame, and where the
// left operand and the operator stand in it.
constexpr int kPanelWidth = 197;
constexpr int kPanelFrame = 2;
constexpr int kStackLeft = 91;
constexpr int kOperatorLeft = 166;
constexpr int kLabelGap = 4; // keeps a squeezed memory text apart from the operand

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                 Qt::Alignment align)
{
    auto* label = new TFitLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, height);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QFrame* AddBevel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(1);
    bevel->setGeometry(left, top, width, height);
    return bevel;
}

QGroupBox* AddRadioGroup(QWidget* parent, const char* name, const std::vector<const char*>& items, int checked,
                         int left, int top, int width, int height, QButtonGroup*& group)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    group = new QButtonGroup(box);
    group->setExclusive(true);
    const int columnWidth = (width - 8) / static_cast<int>(items.size());
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* radio = new QRadioButton(QCoreApplication::translate("TFormMain", items[static_cast<size_t>(i)]), box);
        radio->setObjectName(QString::fromLatin1(name) + QString::number(i));
        radio->setGeometry(6 + i * columnWidth, 4, columnWidth - 2, height - 8);
        radio->setChecked(i == checked);
        group->addButton(radio, i);
    }
    return box;
}

// A keypad button at its place, wired to the keypad's handlers: a click runs
// the button's command.
TBitBtn* AddKey(TFormMain* form, QWidget* parent, const KeyPlace& key)
{
    auto* button = new TBitBtn(KeypadText(key.caption), parent);
    button->setObjectName(QStringLiteral("BitBtn%1").arg(key.n));
    button->setGeometry(key.left, key.top, key.width, key.height);
    button->setAutoDefault(true); // Enter clicks the focused button
    QObject::connect(button, &QPushButton::clicked, form,
                     [form, n = key.n] { RunGuarded([form, n] { form->CalcClickTotal(n); }); });
    QObject::connect(button, &TBitBtn::MouseUp, form, [form] { RunGuarded([form] { form->MouseUpTotal(); }); });
    return button;
}

} // namespace

void TFormMain::CreateControls()
{
    setWindowTitle(tr("Zerkel"));
    setWindowIcon(SvgIcon(QStringLiteral(":/icons/zerkel.svg")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    CreateStatusBar();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kFullClient - QSize(0, kStatusBarHeight));
    setCentralWidget(client);

    Bevel1 = AddBevel(client, "Bevel1", 3, 1, 204, 222);
    Bevel2 = AddBevel(client, "Bevel2", 4, kLowerPanelTop, 477, 143);
    Bevel3 = AddBevel(client, "Bevel3", 484, 0, 112, 369);
    CreateDisplayPanel(client);
    CreateKeypad(client);
    CreateCustomButtons(client);
    CreateRadioGroups(client);
    CreatePocketList(client);
    Bevel1->lower();
    Bevel2->lower();
    Bevel3->lower();

    // A fixed border: the window keeps the size of its contents.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    DescribeControls();
}

// The status bar: one panel with the history of the calculation.
void TFormMain::CreateStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    // A long history is cut at the window's edge; it must never widen the
    // window. Screen readers still get the whole text.
    StatusPanel0->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusPanel0->setMinimumWidth(0);
    StatusBar1->addWidget(StatusPanel0, 1);
    setStatusBar(StatusBar1);
}

// The display: the entry, and below it the memory, the left operand and the operator.
void TFormMain::CreateDisplayPanel(QWidget* client)
{
    DisplayPanel = new QFrame(client);
    DisplayPanel->setObjectName(QStringLiteral("DisplayPanel"));
    DisplayPanel->setGeometry(7, 8, kPanelWidth, 52);
    DisplayPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    DisplayPanel->setAutoFillBackground(true);
    QPalette white = DisplayPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    DisplayPanel->setPalette(white);

    Display = AddLabel(DisplayPanel, "Display", QStringLiteral("0"), 6, 8, 179, 17, Qt::AlignRight);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    fixed.setBold(true);
    fixed.setPixelSize(13);
    Display->setFont(fixed);
    QFont small = font();
    small.setPixelSize(10);
    // Each label keeps to its own stretch of the panel; a text longer than
    // that is drawn narrower, never cut or run over its neighbour.
    Memory =
        AddLabel(DisplayPanel, "Memory", QStringLiteral("M: 0"), 3, 32, kStackLeft - kLabelGap - 3, 15, Qt::AlignLeft);
    Stack = AddLabel(DisplayPanel, "Stack", QStringLiteral("0"), kStackLeft, 31, kOperatorLeft - kStackLeft, 15,
                     Qt::AlignLeft);
    CurOperatorST = AddLabel(DisplayPanel, "CurOperatorST", QString(), kOperatorLeft, 35,
                             kPanelWidth - kPanelFrame - kOperatorLeft, 13, Qt::AlignRight);
    for (QLabel* label : {Memory, Stack, CurOperatorST})
        label->setFont(small);
}

// The keypad's 63 buttons, in their colours; the picture keys with their pictures.
void TFormMain::CreateKeypad(QWidget* client)
{
    // The captions keep their colours, in a readable tint on a dark face.
    auto* captions = new TCaptionColours(client);
    QFont keyFont = font();
    keyFont.setPixelSize(11);
    for (const KeyPlace& key : kKeys) {
        TBitBtn* button = AddKey(this, client, key);
        KeypadButtons[static_cast<size_t>(key.n)] = button;
        if (*key.caption)
            captions->Add(button, ColourOf(key.colour));
        button->setFont(keyFont);
        if (std::strlen(key.caption) >= 5) {
            QFont narrow = keyFont;
            narrow.setPixelSize(10);
            button->setFont(narrow);
        }
        if (key.picture) {
            // Drawn by the SVG renderer directly (no image plug-in is looked
            // for), at the size and pixel ratio of the screen it is shown on.
            captions->Add(button, ColourOf(key.colour), QString::fromLatin1(key.picture));
            button->setIconSize(key.n == commands::kComplexExpression ? kWidePictureSize : kPictureSize);
            button->setToolTip(KeypadText(key.tooltip ? key.tooltip : key.spokenName));
        }
    }
    // A font that runs wider still draws a caption smaller, within its key.
    // Measuring takes the fonts' glyphs, which only the picture needs: it is
    // done as the window is first drawn, not before it is mapped.
    new TBeforeFirstDrawn(this, [this] {
        for (const KeyPlace& key : kKeys)
            ShrinkCaptionToFit(KeypadButtons[static_cast<size_t>(key.n)], kSmallestKeyPixelSize);
    });
}

// The custom buttons, in a column inside the right-hand frame.
void TFormMain::CreateCustomButtons(QWidget* client)
{
    for (int i = 0; i < commands::kCustomButtonCount; ++i) {
        auto* button = new TBitBtn(CustomCaption(kEmptyCaption), client);
        button->setObjectName(QStringLiteral("BitBtn%1").arg(commands::kFirstCustomButton + i));
        button->setGeometry(490, 8 + 32 * i, 101, 25);
        button->setAutoDefault(true);
        CustomKeys[static_cast<size_t>(i)] = button;
        connect(button, &QPushButton::clicked, this, [this, i] { RunGuarded([&] { CustomButtonClick(i); }); });
        connect(button, &TBitBtn::MouseUp, this, [this] { RunGuarded([this] { MouseUpTotal(); }); });
    }
}

// The radix and the angle unit.
void TFormMain::CreateRadioGroups(QWidget* client)
{
    RadioGroupIschisl = AddRadioGroup(client, "RadioGroupIschisl",
                                      {QT_TR_NOOP("Hex"), QT_TR_NOOP("Dec"), QT_TR_NOOP("Oct"), QT_TR_NOOP("Bin")},
                                      radix::kDecItem, 8, 232, 233, 33, IschislButtons);
    connect(IschislButtons, &QButtonGroup::idToggled, this, [this](int item, bool checked) {
        if (checked)
            RunGuarded([this, item] { RadioGroupIschislClick(item); });
    });
    RadioGroupGrad = AddRadioGroup(client, "RadioGroupGrad", {QT_TR_NOOP("Deg"), QT_TR_NOOP("Rad"), QT_TR_NOOP("Grad")},
                                   angle::kRadians, 248, 232, 209, 33, GradButtons);
    connect(GradButtons, &QButtonGroup::idToggled, this, [this](int unit, bool checked) {
        if (checked)
            RadioGroupGradClick(unit);
    });
}

// The pocket: the saved values with their comments.
void TFormMain::CreatePocketList(QWidget* client)
{
    ListViewPocket = new QTreeWidget(client);
    ListViewPocket->setObjectName(QStringLiteral("ListViewPocket"));
    ListViewPocket->setGeometry(208, 0, 273, 217);
    ListViewPocket->setColumnCount(2);
    ListViewPocket->setHeaderLabels({tr("Value"), tr("Comment")});
    ListViewPocket->setColumnWidth(0, 70);
    ListViewPocket->setColumnWidth(1, 175);
    ListViewPocket->header()->setStretchLastSection(false);
    ListViewPocket->setRootIsDecorated(false);
    ListViewPocket->setUniformRowHeights(true);
    ListViewPocket->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPocket->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPocket->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    ListViewPocket->setItemDelegate(new ValueOnlyDelegate(ListViewPocket));
    // The selection is hidden while the list does not have the focus.
    QPalette pocketPalette = ListViewPocket->palette();
    pocketPalette.setColor(QPalette::Inactive, QPalette::Highlight, pocketPalette.color(QPalette::Base));
    pocketPalette.setColor(QPalette::Inactive, QPalette::HighlightedText, pocketPalette.color(QPalette::Text));
    ListViewPocket->setPalette(pocketPalette);
}
