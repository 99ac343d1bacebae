// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/ContractError.h"

// Keeps each error's text as QString and as UTF-8, so the pointer from what() lives as long as the
// error.
ContractError::ContractError(QString description)
    : m_description(std::move(description))
    , m_utf8(m_description.toStdString())
{
}

QString describeError(const std::exception &error)
{
    if (const auto *contract = dynamic_cast<const ContractError *>(&error))
        return contract->localizedDescription();
    return QString::fromUtf8(error.what());
}
