// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/// Reads rows of a SQLite database file straight from its table leaf pages,
/// without the tree of pages above them: what is left to read when an inner
/// page of a table (its root, say) is damaged while its leaves are whole.
///
/// Pages on the free list are skipped: their rows were deleted. A cell that
/// does not parse (a damaged page, a broken overflow chain) is left out; the
/// rest of its page is still read.
namespace SqlitePageScan {

/// One stored value, as the file's record format has it.
struct Value {
    enum class Type { null, integer, real, text, blob };
    Type type = Type::null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes; ///< text (UTF-8) or blob
};

/// One row of a table leaf: its row id and its values in column order.
struct Row {
    qint64 rowid = 0;
    std::vector<Value> values;
};

/// Every row with exactly `columns` values on the table leaf pages of the
/// database file at `path`; none when the file can't be read.
std::vector<Row> rows(const QString &path, int columns);

} // namespace SqlitePageScan
