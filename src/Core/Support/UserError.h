// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <stdexcept>

/// An error whose message is written for the user: a layer throws it with a
/// complete sentence, and whoever shows or wraps it uses message() unchanged.
class UserError : public std::runtime_error
{
public:
    explicit UserError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    /// The user-readable description.
    QString message() const { return m_message; }

private:
    QString m_message;
};
