// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FitCaption.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// The room the style leaves for the caption inside the button's frame.
int CaptionRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// The caption's width in the font. A caption on one line without a mnemonic
// is as wide as its advance, which is measured without laying out lines.
int CaptionWidth(const QFont& font, const QString& text)
{
    if (!text.contains(u'&') && !text.contains(u'\n'))
        return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
    return QFontMetrics(font).size(Qt::TextShowMnemonic, text).width();
}

} // namespace

void ShrinkCaptionToFit(QPushButton* button, int smallestPixelSize)
{
    const int room = CaptionRoom(button);
    QFont font = button->font();
    if (font.pixelSize() <= 0)
        return;
    while (font.pixelSize() > smallestPixelSize && CaptionWidth(font, button->text()) > room) {
        font.setPixelSize(font.pixelSize() - 1);
        button->setFont(font);
    }
}

void WidenRowToFit(std::initializer_list<QPushButton*> row)
{
    int shift = 0;
    for (QPushButton* button : row) {
        QRect place = button->geometry().translated(shift, 0);
        const int lacking = CaptionWidth(button->font(), button->text()) - CaptionRoom(button);
        if (lacking > 0) {
            place.setWidth(place.width() + lacking);
            shift += lacking;
        }
        button->setGeometry(place);
    }
}
