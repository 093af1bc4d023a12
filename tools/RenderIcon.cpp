// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon as PNG pictures of the sizes the icon theme
// wants, at build time, so that no generated picture lives in the sources.
//
//   zerkel_render_icon <icon.svg> <output directory> <name> <size>...
//
// writes <output directory>/<size>x<size>/<name>.png for each size.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kFirstSizeArgument = 4;
constexpr int kLargestSize = 1024;

int Fail(const QString& message)
{
    std::fprintf(stderr, "zerkel_render_icon: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc <= kFirstSizeArgument)
        return Fail(QStringLiteral("usage: zerkel_render_icon <icon.svg> <output directory> <name> <size>..."));
    const QString svgFile = QString::fromLocal8Bit(argv[1]);
    const QDir outputDir(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);

    QSvgRenderer renderer(svgFile);
    if (!renderer.isValid())
        return Fail(QStringLiteral("%1 is not a readable SVG picture").arg(svgFile));

    for (int i = kFirstSizeArgument; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0 || size > kLargestSize)
            return Fail(QStringLiteral("'%1' is not an icon size").arg(QString::fromLocal8Bit(argv[i])));
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(0, 0, size, size));
        }
        const QString subdir = QStringLiteral("%1x%1").arg(size);
        if (!outputDir.mkpath(subdir))
            return Fail(QStringLiteral("cannot make %1").arg(outputDir.filePath(subdir)));
        const QString file = outputDir.filePath(subdir + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!image.convertToFormat(QImage::Format_ARGB32).save(file, "PNG"))
            return Fail(QStringLiteral("cannot write %1").arg(file));
    }
    return EXIT_SUCCESS;
}
