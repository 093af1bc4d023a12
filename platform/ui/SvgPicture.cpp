// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <QHash>
#include <QIconEngine>

#include <cmath>
#include <memory>

namespace {

QPixmap Draw(QSvgRenderer& renderer, const QSize& size, qreal devicePixelRatio, const QColor& tint)
{
    if (!renderer.isValid() || size.isEmpty() || !(devicePixelRatio > 0))
        return {};
    const QSize devicePixels(qRound(size.width() * devicePixelRatio), qRound(size.height() * devicePixelRatio));
    QPixmap pixmap(devicePixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    if (tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), tint);
    }
    return pixmap;
}

} // namespace

QPixmap SvgPixmap(const QString& fileName, const QSize& size, qreal devicePixelRatio, const QColor& tint)
{
    QSvgRenderer renderer(fileName);
    return Draw(renderer, size, devicePixelRatio, tint);
}

namespace {

// Draws the picture at whatever size is asked for, when it is asked for, so an
// icon costs nothing until it is shown and stays sharp at any size.
class SvgIconEngine : public QIconEngine {
public:
    // The picture is read once, and drawn from what was read at every size.
    SvgIconEngine(QString fileName, QColor tint, std::shared_ptr<QSvgRenderer> renderer)
        : file_(std::move(fileName)), tint_(tint), renderer_(std::move(renderer))
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The toolkit asks with the size in device pixels and the ratio of the
    // screen: the picture is drawn at exactly that many pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        if (!(scale > 0))
            scale = 1.0;
        const QString key = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(scale);
        if (const auto cached = pixmaps_.constFind(key); cached != pixmaps_.cend())
            return *cached;
        const QSize logical(qRound(size.width() / scale), qRound(size.height() / scale));
        return pixmaps_[key] = Draw(*renderer_, logical, scale, tint_);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QSize devicePixels(qRound(rect.width() * scale), qRound(rect.height() * scale));
        painter->drawPixmap(rect, scaledPixmap(devicePixels, mode, state, scale));
    }

    // The sizes a desktop asks for first (title bar, task bar, switcher);
    // any other is drawn on request.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QIconEngine* clone() const override { return new SvgIconEngine(file_, tint_, renderer_); }
    QString key() const override { return QStringLiteral("ZerkelSvg"); }
    bool isNull() override { return !renderer_->isValid(); }

private:
    QString file_;
    QColor tint_;
    std::shared_ptr<QSvgRenderer> renderer_;
    QHash<QString, QPixmap> pixmaps_;
};

} // namespace

QIcon SvgIcon(const QString& fileName, const QColor& tint)
{
    auto renderer = std::make_shared<QSvgRenderer>(fileName);
    if (!renderer->isValid())
        return {};
    return QIcon(new SvgIconEngine(fileName, tint, std::move(renderer)));
}
