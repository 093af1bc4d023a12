#include "platform/ui/FitCaption.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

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

} // namespace

void ShrinkCaptionToFit(QPushButton* button, int smallestPixelSize)
{
    const int room = CaptionRoom(button);
    QFont font = button->font();
    if (font.pixelSize() <= 0)
        return;
    while (font.pixelSize() > smallestPixelSize &&
           QFontMetrics(font).size(Qt::TextShowMnemonic, button->text()).width() > room) {
        font.setPixelSize(font.pixelSize() - 1);
        button->setFont(font);
    }
}
