// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

/// Points `member` at `value` for an object that follows it through signals:
/// the `receiver`'s connections to the old object are dropped and
/// `connectTo(value)` makes the new ones. Returns false, changing nothing,
/// when `value` is already the one held.
template<typename T, typename Connect>
bool rebind(QPointer<T> &member, T *value, const QObject *receiver, Connect connectTo)
{
    if (member == value)
        return false;
    if (member)
        QObject::disconnect(member, nullptr, receiver, nullptr);
    member = value;
    if (member)
        connectTo(member.data());
    return true;
}
