// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// One file of a model repository as the hub lists it.
struct HubFile {
    /// Path inside the repository, components separated by "/".
    QString path;
    /// Size in bytes; every downloaded file is checked against it.
    qint64 size = 0;
    /// Lower-case hex SHA-256 of the content, or empty when the hub does not say.
    QString sha256;
};
