// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/AccessibleHelp.h"

#include <QAccessible>
#include <QMetaType>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQueue>

namespace {

// The mark of a description given here, so a later help replaces it.
constexpr char givenHelp[] = "quenvoGivenHelp";

// The item's Accessible attached object, when QML made one. Its type is
// Qt's private one: reached through the QML type registry by name.
QObject *accessibleOf(QQuickItem *item)
{
    static const QMetaObject *type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    static const QQmlAttachedPropertiesFunc attach = type ? qmlAttachedPropertiesFunction(nullptr, type) : nullptr;
    return attach ? qmlAttachedPropertiesObject(item, attach, false) : nullptr;
}

bool isSeen(const QObject *accessible)
{
    return accessible && accessible->property("role").toInt() != QAccessible::NoRole
           && !accessible->property("ignored").toBool();
}

} // namespace

bool AccessibleHelp::describe(QQuickItem *item, const QString &help)
{
    QQueue<QQuickItem *> queue;
    if (item)
        queue.enqueue(item);
    while (!queue.isEmpty()) {
        QQuickItem *candidate = queue.dequeue();
        QObject *accessible = accessibleOf(candidate);
        if (!isSeen(accessible)) {
            for (QQuickItem *child : candidate->childItems())
                queue.enqueue(child);
            continue;
        }
        const QString own = accessible->property("description").toString();
        if (!own.isEmpty() && own != accessible->property(givenHelp).toString())
            return false;
        accessible->setProperty("description", help);
        accessible->setProperty(givenHelp, help);
        return !help.isEmpty();
    }
    return false;
}
