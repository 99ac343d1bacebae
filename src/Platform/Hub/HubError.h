// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

/// A failed hub request. The message is user-readable and always names the
/// download, so callers that classify failures by their words see it as one.
class HubError : public std::runtime_error
{
public:
    explicit HubError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    /// The user-readable description.
    QString message() const { return m_message; }

private:
    QString m_message;
};
