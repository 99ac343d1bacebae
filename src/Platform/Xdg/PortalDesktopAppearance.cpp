// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/PortalDesktopAppearance.h"

#include "Core/Logging/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace {

// Turns three desktop settings read over D-Bus into two answers, prefersDark() and reduceMotion().
// Values come in two ways, as replies to the calls read() makes at construction and as later
// SettingChanged signals. Both are stripped of their variant wrapping and meet in apply(), which
// stores them and emits changed() only when one of the two answers differs. Replies are handled
// from the event loop, so the defaults hold until it runs.
const auto service = u"org.freedesktop.portal.Desktop"_s;
const auto path = u"/org/freedesktop/portal/desktop"_s;
const auto interface = u"org.freedesktop.portal.Settings"_s;
const auto appearanceGroup = u"org.freedesktop.appearance"_s;
const auto gnomeInterfaceGroup = u"org.gnome.desktop.interface"_s;
const auto colorSchemeKey = u"color-scheme"_s;
const auto reducedMotionKey = u"reduced-motion"_s;
const auto animationsKey = u"enable-animations"_s;

// Read answers a variant inside a variant (ReadOne a single one); signals carry one.
QVariant unwrap(QVariant value)
{
    // Loops instead of peeling one layer, so the nested variant of a reply and the single one of a
    // signal both end as the plain value; a value without a wrapper passes unchanged.
    while (value.canConvert<QDBusVariant>() && value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalDesktopAppearance::PortalDesktopAppearance(QDBusConnection bus, QObject *parent)
    : DesktopAppearance(parent)
    , m_bus(std::move(bus))
{
    if (!m_bus.isConnected()) {
        Log::ui().info(u"No session bus: the desktop's appearance settings are not read"_s);
        return;
    }
    // The slot's argument types are looked up by name, so QDBusVariant must be
    // known to the meta-type system before the first connection.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the first reads, so a change made in between isn't missed. A failure is
    // only logged, and the reads still go out.
    if (!m_bus.connect(service, path, interface, u"SettingChanged"_s, this,
                       SLOT(onSettingChanged(QString, QString, QDBusVariant))))
        Log::ui().error(u"Cannot follow the desktop portal's setting changes"_s);
    read(appearanceGroup, colorSchemeKey);
    read(appearanceGroup, reducedMotionKey);
    read(gnomeInterfaceGroup, animationsKey);
}

void PortalDesktopAppearance::read(const QString &group, const QString &key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, u"Read"_s);
    call << group << key;
    // This object is both the watcher's parent and the context of the lambda, so a reply that
    // comes after its destruction never reaches a dead object.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, group, key](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            // A missing portal or an unknown key: keep the default answer.
            const QString reason = reply.error().message();
            Log::ui().debug([&]() -> QString { return u"Portal setting "_s + group + u' ' + key + u": "_s + reason; });
            return;
        }
        apply(group, key, unwrap(reply.value().variant()));
    });
}

void PortalDesktopAppearance::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    apply(group, key, unwrap(value.variant()));
}

void PortalDesktopAppearance::apply(const QString &group, const QString &key, const QVariant &value)
{
    // Both answers are taken before the update, to be compared after it. With reduced-motion at 1,
    // switching animations off leaves reduceMotion() true, so no signal is sent.
    const auto prefersDark = m_prefersDark;
    const bool reduce = reduceMotion();
    if (group == appearanceGroup && key == colorSchemeKey) {
        // 0 no preference, 1 prefer dark, 2 prefer light.
        const uint scheme = value.toUInt();
        // Any other number, 3 for instance, counts as no preference, and so does a value that
        // isn't a number, for which toUInt() gives 0.
        m_prefersDark = scheme == 1 ? std::optional(true) : scheme == 2 ? std::optional(false) : std::nullopt;
    } else if (group == appearanceGroup && key == reducedMotionKey) {
        m_reducedMotion = value.toUInt() == 1; // 0 no preference, 1 reduce
    } else if (group == gnomeInterfaceGroup && key == animationsKey) {
        m_animationsEnabled = value.toBool();
    } else {
        return;
    }
    if (prefersDark != m_prefersDark || reduce != reduceMotion())
        Q_EMIT changed();
}
