// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <string>

/// The base of the errors the service contracts throw. `what()` is the
/// error's user-readable description in UTF-8; `localizedDescription()` is
/// the same text, which callers show as it stands (it is not looked up in the
/// string table).
class ContractError : public std::exception
{
public:
    explicit ContractError(QString description);

    /// The user-readable description.
    QString localizedDescription() const { return m_description; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_description;
    std::string m_utf8;
};

/// The message to show for any exception a contract requirement threw: the
/// description of a contract error, else the exception's own text.
QString describeError(const std::exception &error);
