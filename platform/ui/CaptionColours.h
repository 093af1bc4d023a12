// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

#include <vector>

class QPushButton;
class QWidget;

// Keeps the captions of buttons in their own colours wherever those are
// readable on the face the style paints, and in the nearest shade of the same
// hue that is where they are not: darker on a light face, lighter on a dark
// one (a dark desktop theme, say). Recomputed whenever the palette changes.
class TCaptionColours : public QObject {
    Q_OBJECT
public:
    // The light look the caption colours were chosen for: light grey faces
    // (a desktop's own palette may be anything, so it is named here).
    static constexpr QColor kLightFace{239, 239, 239};
    static QPalette LightPalette();

    // The buttons inherit the palette of this widget; its changes are watched.
    explicit TCaptionColours(QWidget* area);

    // The button's caption is meant to be in this colour. A picture button
    // names its SVG file, drawn in one colour: the picture takes the
    // caption's colour.
    void Add(QPushButton* button, const QColor& colour, const QString& pictureFile = {});

    // The lightest and the darkest colour the style paints inside the
    // button's face, over its ordinary, hovered, focused and default looks.
    static QList<QColor> FaceColours(const QPushButton* button);
    // The colour a caption meant to be in this colour is painted in on the
    // button's faces.
    static QColor Shown(const QColor& colour, const QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The contrast of the colour as the light look shows it on the best of
    // the light look's faces.
    static double LightLookBest(const QColor& colour, const QPushButton* button);

    struct Caption {
        QPointer<QPushButton> button;
        QColor colour;
        QString picture;
    };

    void Apply(const Caption& caption);
    void ApplyAll();

    std::vector<Caption> captions_;
    bool applyPending_ = false;
};
