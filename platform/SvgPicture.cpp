#include "platform/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

QPixmap SvgPixmap(const QString& fileName, const QSize& size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(fileName);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon SvgIcon(const QString& fileName)
{
    // Menus, title bars, task bars and trays pick the nearest of these.
    static constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (int side : kSizes) {
        const QPixmap pixmap = SvgPixmap(fileName, QSize(side, side));
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}
