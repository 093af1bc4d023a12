// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/CaptionColours.h"

#include "platform/ui/Contrast.h"
#include "platform/ui/SvgPicture.h"

#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// The frame and focus ring of a button: what lies inside is face.
constexpr int kFaceInset = 3;

// The colours inside the face as the style paints it in the given palette.
QList<QColor> PaintFace(const QPushButton* button, const QPalette& palette, const QSize& size)
{
    QSet<QRgb> seen;
    const QStyle::State looks[] = {QStyle::State_None, QStyle::State_MouseOver, QStyle::State_HasFocus};
    for (const bool isDefault : {false, true}) {
        for (const QStyle::State look : looks) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.rect = QRect(QPoint(0, 0), size);
            option.palette = palette;
            option.state = QStyle::State_Enabled | QStyle::State_Raised | look;
            option.features = isDefault ? QStyleOptionButton::DefaultButton : QStyleOptionButton::AutoDefaultButton;
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(palette.color(QPalette::Button));
            QPainter painter(&image);
            button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
            painter.end();
            for (int y = kFaceInset; y < size.height() - kFaceInset; ++y)
                for (int x = kFaceInset; x < size.width() - kFaceInset; ++x)
                    seen.insert(image.pixel(x, y));
        }
    }
    QColor lightest, darkest;
    double most = -1, least = 2;
    for (const QRgb rgb : seen) {
        const QColor colour = QColor::fromRgb(rgb);
        const double luminance = TContrast::Luminance(colour);
        if (luminance > most)
            most = luminance, lightest = colour;
        if (luminance < least)
            least = luminance, darkest = colour;
    }
    return {lightest, darkest};
}

// A face's colours run from top to bottom; a narrow strip of it holds every
// colour a wider button shows, and costs far less to paint.
constexpr int kStripWidth = 2 * kFaceInset + 4;

// The face depends only on the style, a few colours of the palette and the
// height: the keys of a keypad share a face or two.
struct FaceKey {
    const QMetaObject* style;
    std::array<QRgb, 7> colours;
    int height;
    bool operator==(const FaceKey&) const = default;
};

QList<QColor> PaintedFace(const QPushButton* button, const QPalette& palette)
{
    static std::vector<std::pair<FaceKey, QList<QColor>>> known;
    const QSize size(kStripWidth, std::max(button->height(), 2 * kFaceInset + 1));
    FaceKey key{button->style()->metaObject(), {}, size.height()};
    const QPalette::ColorRole roles[] = {QPalette::Button, QPalette::Light,     QPalette::Dark,  QPalette::Mid,
                                         QPalette::Shadow, QPalette::Highlight, QPalette::Window};
    for (std::size_t i = 0; i < std::size(roles); ++i)
        key.colours[i] = palette.color(roles[i]).rgba();
    for (const auto& [face, colours] : known)
        if (face == key)
            return colours;
    known.emplace_back(key, PaintFace(button, palette, size));
    return known.back().second;
}

} // namespace

QPalette TCaptionColours::LightPalette()
{
    static const QPalette light(kLightFace);
    return light;
}

TCaptionColours::TCaptionColours(QWidget* area) : QObject(area)
{
    area->installEventFilter(this);
}

QList<QColor> TCaptionColours::FaceColours(const QPushButton* button)
{
    return PaintedFace(button, button->palette());
}

double TCaptionColours::LightLookBest(const QColor& colour, const QPushButton* button)
{
    const QList<QColor> faces = PaintedFace(button, LightPalette());
    const QColor shown = TContrast::Readable(colour, faces, TContrast::kMinimumRatio);
    double best = 1;
    for (const QColor& face : faces)
        best = std::max(best, TContrast::Ratio(shown, face));
    return best;
}

QColor TCaptionColours::Shown(const QColor& colour, const QPushButton* button)
{
    // On light faces the colour itself where it reads, else the nearest
    // darker shade of it that does. On dark faces the nearest lighter shade
    // that reads as well on every face as the light look's shade does on its
    // best.
    const QList<QColor> faces = FaceColours(button);
    if (!TContrast::AreDark(faces))
        return TContrast::Readable(colour, faces, TContrast::kMinimumRatio);
    return TContrast::Readable(colour, faces, std::max(TContrast::kMinimumRatio, LightLookBest(colour, button)));
}

void TCaptionColours::Add(QPushButton* button, const QColor& colour, const QString& pictureFile)
{
    captions_.push_back({button, colour, pictureFile});
    Apply(captions_.back());
}

void TCaptionColours::Apply(const Caption& caption)
{
    QPushButton* button = caption.button;
    if (!button)
        return;
    const QColor shown = Shown(caption.colour, button);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, shown);
    button->setPalette(palette);
    if (!caption.picture.isEmpty())
        button->setIcon(SvgIcon(caption.picture, shown));
}

void TCaptionColours::ApplyAll()
{
    applyPending_ = false;
    for (const Caption& caption : captions_)
        Apply(caption);
}

bool TCaptionColours::eventFilter(QObject* watched, QEvent* event)
{
    // The area hears of a new palette before its buttons take it over, so
    // the captions are recomputed once the event has been handled.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && !applyPending_) {
        applyPending_ = true;
        QTimer::singleShot(0, this, [this] { ApplyAll(); });
    }
    return QObject::eventFilter(watched, event);
}
