#include "platform/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

#include <QHash>
#include <QIconEngine>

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

namespace {

// Draws the picture at whatever size is asked for, when it is asked for, so an
// icon costs nothing until it is shown and stays sharp at any size.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString fileName) : file(std::move(fileName)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override
    {
        const QString key = QStringLiteral("%1x%2@%3").arg(size.width()).arg(size.height()).arg(scale);
        if (const auto cached = pixmaps.constFind(key); cached != pixmaps.cend())
            return *cached;
        return pixmaps[key] = SvgPixmap(file, size, scale);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer(file).render(painter, QRectF(rect));
    }

    // The sizes a desktop asks for first (title bar, task bar, switcher);
    // any other is drawn on request.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QIconEngine* clone() const override { return new SvgIconEngine(file); }
    QString key() const override { return QStringLiteral("ZerkelSvg"); }
    bool isNull() override { return !QSvgRenderer(file).isValid(); }

private:
    QString file;
    QHash<QString, QPixmap> pixmaps;
};

} // namespace

QIcon SvgIcon(const QString& fileName)
{
    if (!QSvgRenderer(fileName).isValid())
        return {};
    return QIcon(new SvgIconEngine(fileName));
}
