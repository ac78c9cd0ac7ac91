/*
 * Keeps the desktop's dark preference, as told by the portal over D-Bus, in an optional flag. The
 * reply to reread() and the SettingChanged signal both end in take(), which stores the value and
 * announces real changes; isDark() falls back to the palette while the flag is empty.
 */
#include "ui/panel/SystemDarkness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace mivato {
namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// Read answers a variant holding a variant; ReadOne and the signal one level less.
QVariant unwrap(QVariant value)
{
    // Peels one layer per pass: a 1 wrapped twice takes two passes, a bare 1 takes none.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}
} // namespace

// Subscribes before the first read, so a change made while that read is under way is not missed.
SystemDarkness::SystemDarkness(QObject* parent)
    : QObject(parent)
{
    // Matched by path and interface: the portal service may start after us and own its name later.
    QDBusConnection::sessionBus().connect(QString(), portalPath, settingsInterface, QStringLiteral("SettingChanged"),
        this, SLOT(onSettingChanged(QDBusMessage)));
    reread();
}

bool SystemDarkness::isDark() const
{
    if (portalDark_)
        return *portalDark_;
    // Lightness runs from 0 to 255, so the split is in the middle: 240 counts as light, 40 as
    // dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void SystemDarkness::reread()
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, "Read");
    call << appearanceNamespace << colorSchemeKey;
    // Waits at most 2000 milliseconds for the answer, without blocking. As a child of this object,
    // the watcher cannot call back after it is gone.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QVariant> reply = *finished;
        // An error leaves the flag alone, so an earlier answer or the palette still decides.
        if (!reply.isError())
            take(reply.value());
    });
}

void SystemDarkness::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    // The count is checked first, as the indexing relies on it. Changes to other settings arrive
    // here too and are dropped.
    if (arguments.size() == 3 && arguments[0].toString() == appearanceNamespace
        && arguments[1].toString() == colorSchemeKey)
        take(arguments[2]);
}

void SystemDarkness::take(const QVariant& value)
{
    bool ok = false;
    const uint scheme = unwrap(value).toUInt(&ok);
    if (!ok)
        return;
    // Only 1 means dark; 0, 2 or other numbers count as not dark.
    const bool dark = scheme == 1;
    // An empty flag equals neither true nor false, so the first answer is always announced.
    if (portalDark_ == dark)
        return;
    portalDark_ = dark;
    emit changed();
}
} // namespace mivato
