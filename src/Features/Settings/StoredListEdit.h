// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QUuid>

#include <algorithm>

/// Edits of a stored list of identified elements (terms, snippets,
/// profiles): read the whole list, change a copy, assign it back.
namespace StoredListEdit {

/// The ids of the elements, in order.
template<typename T>
QList<QUuid> ids(const QList<T> &list)
{
    QList<QUuid> out;
    out.reserve(list.size());
    for (const T &element : list)
        out << element.id;
    return out;
}

/// The first element with `id`, or null.
template<typename T>
T *find(QList<T> &list, const QUuid &id)
{
    const auto at = std::find_if(list.begin(), list.end(), [&id](const T &element) { return element.id == id; });
    return at == list.end() ? nullptr : &*at;
}

/// The list without any element with `id`, the others in their order.
template<typename T>
QList<T> without(QList<T> list, const QUuid &id)
{
    list.removeIf([&id](const T &element) { return element.id == id; });
    return list;
}

/// Whether `id` is the id of the list's last element.
template<typename T>
bool isLast(const QList<T> &list, const QUuid &id)
{
    return !list.isEmpty() && list.last().id == id;
}

} // namespace StoredListEdit
