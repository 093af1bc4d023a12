// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tray/StatusNotifierItem.h"

#include "platform/tray/DBusMenu.h"
#include "platform/tray/SessionBus.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QtEndian>

namespace {

constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
constexpr const char* kWatcherInterface = "org.kde.StatusNotifierWatcher";
// The sizes offered to a host that draws the icon from pixels, when the icon
// names none of its own.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};
// Larger sizes an icon offers are left out: no panel draws a tray icon so big,
// and every host reads all the pixels.
constexpr int kLargestIconSize = 128;

// The name an item takes on the bus: the form the protocol suggests, unique
// to the process and to the item.
QString NextBusName()
{
    static int serial = 0;
    return QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
}

dbus_tray::IconImage ImageOf(const QIcon& icon, QSize size)
{
    const QImage image = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    dbus_tray::IconImage result;
    result.Width = image.width();
    result.Height = image.height();
    result.Pixels.resize(qsizetype(image.width()) * image.height() * 4);
    auto* out = reinterpret_cast<quint32*>(result.Pixels.data());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            *out++ = qToBigEndian<quint32>(line[x]);
    }
    return result;
}

} // namespace

TStatusNotifierItem::TStatusNotifierItem(QObject* parent) : QObject(parent), Connection(ConfiguredSessionBus())
{
    dbus_tray::RegisterTypes();
}

TStatusNotifierItem::~TStatusNotifierItem()
{
    Hide();
}

bool TStatusNotifierItem::Show()
{
    if (Shown())
        return true;
    if (!Connection.isConnected())
        return false;
    const QString name = NextBusName();
    if (!Connection.registerObject(QLatin1String(kObjectPath), this,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                       QDBusConnection::ExportAllProperties))
        return false;
    MenuExport = std::make_unique<TDBusMenu>(PopupMenu, Connection);
    if (!MenuExport->Export() || !Connection.registerService(name)) {
        MenuExport.reset();
        Connection.unregisterObject(QLatin1String(kObjectPath));
        return false;
    }
    BusName = name;
    // A watcher that starts later (the panel restarted) learns of the item too.
    WatcherWatch = std::make_unique<QDBusServiceWatcher>(QLatin1String(kWatcherService), Connection,
                                                         QDBusServiceWatcher::WatchForRegistration);
    connect(WatcherWatch.get(), &QDBusServiceWatcher::serviceRegistered, this,
            &TStatusNotifierItem::RegisterWithWatcher);
    RegisterWithWatcher();
    return true;
}

void TStatusNotifierItem::Hide()
{
    if (!Shown())
        return;
    WatcherWatch.reset();
    // Giving the name back is what tells the watcher the item has gone.
    Connection.unregisterService(BusName);
    Connection.unregisterObject(QLatin1String(kObjectPath));
    MenuExport.reset();
    BusName.clear();
}

void TStatusNotifierItem::RegisterWithWatcher()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kWatcherService), QLatin1String(kWatcherPath),
                                       QLatin1String(kWatcherInterface), QStringLiteral("RegisterStatusNotifierItem"));
    call << BusName;
    Connection.asyncCall(call);
}

void TStatusNotifierItem::SetIcon(const QIcon& icon)
{
    Picture = icon;
    if (Shown())
        emit NewIcon();
}

void TStatusNotifierItem::SetToolTip(const QString& text)
{
    Tip = text;
    if (Shown())
        emit NewToolTip();
}

void TStatusNotifierItem::SetMenu(QMenu* menu)
{
    PopupMenu = menu;
    if (MenuExport)
        MenuExport->SetMenu(menu);
}

QString TStatusNotifierItem::Id() const
{
    const QString desktopName = QGuiApplication::desktopFileName();
    return desktopName.isEmpty() ? QCoreApplication::applicationName() : desktopName;
}

QString TStatusNotifierItem::Title() const
{
    return QGuiApplication::applicationDisplayName();
}

QDBusObjectPath TStatusNotifierItem::Menu() const
{
    return QDBusObjectPath(QLatin1String(TDBusMenu::kObjectPath));
}

dbus_tray::IconImages TStatusNotifierItem::IconPixmap() const
{
    dbus_tray::IconImages images;
    if (Picture.isNull())
        return images;
    QList<QSize> sizes;
    for (const QSize& size : Picture.availableSizes())
        if (size.width() <= kLargestIconSize && size.height() <= kLargestIconSize)
            sizes.append(size);
    if (sizes.isEmpty())
        for (int side : kIconSizes)
            sizes.append(QSize(side, side));
    for (const QSize& size : sizes)
        images.append(ImageOf(Picture, size));
    return images;
}

dbus_tray::ToolTip TStatusNotifierItem::ToolTip() const
{
    dbus_tray::ToolTip tip;
    tip.IconName = IconName();
    tip.Title = Tip;
    return tip;
}

// The host's calls are answered first and acted on after: what they do may
// take the item off the bus, or open a dialog.
void TStatusNotifierItem::Activate(int x, int y)
{
    QTimer::singleShot(0, this, [this, point = QPoint(x, y)] {
        if (OnActivate)
            OnActivate(point);
    });
}

void TStatusNotifierItem::SecondaryActivate(int, int) {}

void TStatusNotifierItem::ContextMenu(int x, int y)
{
    QTimer::singleShot(0, this, [this, point = QPoint(x, y)] {
        if (OnContextMenu)
            OnContextMenu(point);
    });
}

void TStatusNotifierItem::Scroll(int, const QString&) {}
