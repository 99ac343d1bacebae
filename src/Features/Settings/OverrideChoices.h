// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The pickers of an optional override (a profile's or a shortcut's model,
/// insert mode, polish): index 0 is the inherit entry (the value absent),
/// the others follow the enumeration's declaration order.
namespace OverrideChoices {

/// `inheritLabel`, then the display name of every case of E.
template<typename E>
QStringList labels(const QString &inheritLabel)
{
    QStringList result{inheritLabel};
    for (const E value : allCases<E>())
        result << displayName(value);
    return result;
}

/// The picker index of `value`.
template<typename E>
int indexOf(const std::optional<E> &value)
{
    return value ? int(*value) + 1 : 0;
}

/// The value at picker index `index`; index 0 and anything out of range are
/// absent, so a picker never invents a value.
template<typename E>
std::optional<E> valueAt(int index)
{
    const auto cases = allCases<E>();
    if (index < 1 || index > int(cases.size()))
        return std::nullopt;
    return cases[std::size_t(index - 1)];
}

} // namespace OverrideChoices
