// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationInterface.h"

#include <QDBusError>

// Answers the three org.freedesktop.Application calls: once Ending is set, Activate replies with
// kEndingError and emits nothing, otherwise it passes the platform data on as a signal; Open and
// ActivateAction reply with NotSupported.
void TApplicationInterface::Activate(const QVariantMap& platformData)
{
    if (Ending) {
        sendErrorReply(QLatin1String(kEndingError), QStringLiteral("Zerkel is ending"));
        return;
    }
    emit ActivationRequested(platformData);
}

void TApplicationInterface::Open(const QStringList&, const QVariantMap&)
{
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("Zerkel opens no files"));
}

void TApplicationInterface::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&)
{
    // A name is repeated only so far: a caller's megabyte stays the caller's.
    QString shown = actionName;
    if (shown.size() > kMaxEchoLength) {
        // Cutting inside a surrogate pair would leave a lone half, so when index 63 holds a first
        // half, 63 units are kept instead of 64.
        const bool splitsPair = shown.at(kMaxEchoLength - 1).isHighSurrogate();
        shown = shown.left(splitsPair ? kMaxEchoLength - 1 : kMaxEchoLength) + QStringLiteral("...");
    }
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("Zerkel has no action \"%1\"").arg(shown));
}
