// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationInterface.h"

#include <QDBusError>

void TApplicationInterface::Activate(const QVariantMap& platformData)
{
    emit ActivationRequested(platformData);
}

void TApplicationInterface::Open(const QStringList&, const QVariantMap&)
{
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("Zerkel opens no files"));
}

void TApplicationInterface::ActivateAction(const QString& actionName, const QVariantList&, const QVariantMap&)
{
    sendErrorReply(QDBusError::NotSupported, QStringLiteral("Zerkel has no action \"%1\"").arg(actionName));
}
