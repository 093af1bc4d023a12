// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZerkelConfig.h"

#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// org.freedesktop.Application as the desktop (and a second start of the
// program) calls it. The program has no documents and no actions: Activate
// brings the window forward, Open and ActivateAction answer NotSupported.
// Once the program has begun to end, Activate answers kEndingError: a second
// start then knows to wait for this copy to end instead of asking it again.
class TApplicationInterface : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    static constexpr const char* kInterface = "org.freedesktop.Application";
    static constexpr const char* kEndingError = ZERKEL_APP_ID ".Error.Ending";
    // How much of a caller's text an error repeats.
    static constexpr qsizetype kMaxEchoLength = 64;
    using QObject::QObject;

    void SetEnding() { Ending = true; }

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap& platformData);

signals:
    // The platform data of the call (an activation token, a startup id).
    void ActivationRequested(const QVariantMap& platformData);

private:
    bool Ending = false;
};
