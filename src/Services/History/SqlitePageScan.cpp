// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/History/SqlitePageScan.h"

#include <QFile>
#include <QSet>

#include <cstring>
#include <optional>

// The layout read here is SQLite's documented file format: a 100-byte file
// header, then pages of one size; a table leaf page (type 13) holds cells of
// a payload size, a row id and a record, with overflow pages for the part of
// a large record that does not fit.
namespace {

// The only page type the scan reads; pages whose first header byte differs, such as inner pages
// and index pages, are passed over.
constexpr int kTableLeaf = 13;

// Walks the file page by page instead of following the tree. The constructor works out the page
// geometry and the free pages; rows() then visits the remaining leaf pages, readCell() gathers a
// cell's payload across its overflow pages, and record() splits that payload into values. Numbers
// from the file are checked against the page, payload or file they point into before they are
// used, because the input may be damaged.
class Reader
{
public:
    explicit Reader(const QByteArray &file)
        : m_file(file)
    {
        const qint64 size = quint16(be(16, 2));
        // The size field has two bytes and cannot hold 65536, so the format stores 1 for it.
        m_pageSize = size == 1 ? 65536 : size;
        // The last test is true for a number that is not a power of two: 4096 & 4095 is 0, while
        // 5000 & 4999 is not.
        if (m_pageSize < 512 || m_pageSize > 65536 || (m_pageSize & (m_pageSize - 1)) != 0)
            m_pageSize = 4096; // a damaged header: the size every history file is made with
        const qint64 reserved = m_file.size() > 20 ? quint8(m_file[20]) : 0;
        // Cell content ends before the reserved bytes at the end of each page, so the payload
        // arithmetic uses this size while page offsets use m_pageSize.
        m_usable = m_pageSize - reserved;
        // Whole pages only; a cut-off last page is not scanned, so a page number up to m_pages
        // lies fully inside the file.
        m_pages = m_file.size() / m_pageSize;
        // Needs m_pageSize, m_usable and m_pages, so it comes last.
        markFreePages();
    }

    std::vector<SqlitePageScan::Row> rows(int columns) const
    {
        std::vector<SqlitePageScan::Row> found;
        for (qint64 page = 1; page <= m_pages; ++page) {
            if (m_free.contains(page))
                continue;
            const qint64 start = (page - 1) * m_pageSize;
            // Page 1 starts with the file header, so its page header is 100 bytes in. Cell offsets
            // still count from the start of the page, which is why readCell() gets start and not
            // header.
            const qint64 header = start + (page == 1 ? 100 : 0);
            if (quint8(m_file[header]) != kTableLeaf)
                continue;
            const qint64 cells = be(header + 3, 2);
            // A damaged cell count can be as high as 65535; the second condition keeps the pointer
            // array within this page.
            for (qint64 i = 0; i < cells && header + 8 + 2 * i + 2 <= start + m_pageSize; ++i) {
                const qint64 cell = be(header + 8 + 2 * i, 2);
                if (cell < 8 || cell >= m_usable)
                    continue;
                // The scan cannot tell which table a leaf belongs to, so the number of values is
                // the only filter: rows of another table with as many columns are returned too,
                // and a record with fewer or more values is dropped. Rows come in page order, not
                // by row id.
                if (std::optional<SqlitePageScan::Row> row = readCell(start, start + cell); row && int(row->values.size()) == columns)
                    found.push_back(std::move(*row));
            }
        }
        return found;
    }

private:
    // A big-endian number of `bytes` bytes at `at`; 0 past the end.
    qint64 be(qint64 at, int bytes) const
    {
        if (at < 0 || at + bytes > m_file.size())
            return 0;
        qint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(m_file[at + i]);
        return value;
    }

    // A variable-length integer at `at` (advanced past it) within [.., end).
    static std::optional<qint64> varint(const QByteArray &data, qint64 &at, qint64 end)
    {
        quint64 value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= end)
                return std::nullopt;
            const quint8 byte = quint8(data[at++]);
            // The ninth byte gives all its 8 bits, the first eight give 7 each: 8 × 7 + 8 = 64. A
            // shorter example: 0x81 0x00 is (1 << 7) | 0 = 128.
            if (i == 8)
                return qint64((value << 8) | byte);
            value = (value << 7) | (byte & 0x7f);
            if (!(byte & 0x80))
                return qint64(value);
        }
        return std::nullopt;
    }

    void markFreePages()
    {
        qint64 trunk = be(32, 4);
        // Each trunk page holds the next trunk's number, a count of leaves and then their numbers.
        // Stopping at a page already marked ends the walk when a damaged list loops.
        while (trunk >= 1 && trunk <= m_pages && !m_free.contains(trunk)) {
            m_free.insert(trunk);
            const qint64 start = (trunk - 1) * m_pageSize;
            // The count is limited to what fits after the two leading numbers: 4096 / 4 - 2 = 1022
            // on a full 4096-byte page. Page numbers outside the file do no harm in the set, as
            // rows() never asks for them.
            const qint64 leaves = std::min(be(start + 4, 4), m_usable / 4 - 2);
            for (qint64 i = 0; i < leaves; ++i)
                m_free.insert(be(start + 8 + 4 * i, 4));
            trunk = be(start, 4);
        }
    }

    // The whole payload of the cell at `cell` of the page at `page`.
    std::optional<SqlitePageScan::Row> readCell(qint64 page, qint64 cell) const
    {
        qint64 at = cell;
        const qint64 pageEnd = page + m_usable;
        const std::optional<qint64> size = varint(m_file, at, pageEnd);
        const std::optional<qint64> rowid = varint(m_file, at, pageEnd);
        // A nine-byte varint can come out negative, and a payload cannot be larger than the file
        // that holds it.
        if (!size || !rowid || *size < 0 || *size > m_file.size())
            return std::nullopt;
        const qint64 maxLocal = m_usable - 35;
        qint64 local = *size;
        // A payload too large for the page keeps only part of itself here. With 4096 usable bytes
        // maxLocal is 4061 and minLocal 489. A payload of 5000 gives k = 489 + 4511 % 4092 = 908,
        // leaving 4092 bytes, exactly one overflow page. A payload of 4500 gives k = 4500, which
        // is over maxLocal, so 489 bytes stay.
        if (*size > maxLocal) {
            const qint64 minLocal = (m_usable - 12) * 32 / 255 - 23;
            const qint64 k = minLocal + (*size - minLocal) % (m_usable - 4);
            local = k <= maxLocal ? k : minLocal;
        }
        // A split payload is followed by the 4-byte number of its first overflow page, which must
        // fit as well.
        if (at + local + (local < *size ? 4 : 0) > pageEnd)
            return std::nullopt;
        QByteArray payload = m_file.mid(at, local);
        qint64 next = local < *size ? be(at + local, 4) : 0;
        for (qint64 hops = 0; payload.size() < *size; ++hops) {
            // A chain that ends before the payload is full, or leads outside the file, drops the
            // row rather than returning it shortened.
            if (next < 1 || next > m_pages || hops > m_pages)
                return std::nullopt;
            const qint64 start = (next - 1) * m_pageSize;
            // An overflow page starts with the next page's number; the last page gives only the
            // bytes still needed.
            payload += m_file.mid(start + 4, std::min(m_usable - 4, *size - payload.size()));
            next = be(start, 4);
        }
        std::optional<std::vector<SqlitePageScan::Value>> values = record(payload);
        if (!values)
            return std::nullopt;
        return SqlitePageScan::Row{*rowid, std::move(*values)};
    }

    // The values of one record: a header of serial types, then the values.
    static std::optional<std::vector<SqlitePageScan::Value>> record(const QByteArray &payload)
    {
        using Value = SqlitePageScan::Value;
        qint64 at = 0;
        const std::optional<qint64> headerSize = varint(payload, at, payload.size());
        // The header size counts its own varint, so it can't be less than what has been read so
        // far.
        if (!headerSize || *headerSize < at || *headerSize > payload.size())
            return std::nullopt;
        qint64 body = *headerSize;
        std::vector<Value> values;
        while (at < *headerSize) {
            const std::optional<qint64> type = varint(payload, at, *headerSize);
            // Types 10 and 11 are reserved by the format and do not occur in a well-formed record.
            if (!type || *type < 0 || *type == 10 || *type == 11)
                return std::nullopt;
            Value value;
            // From 12 up the type carries the length: 25 is a text of (25 - 12) / 2 = 6 bytes, 24
            // a blob of 6.
            const qint64 length = *type >= 12 ? (*type - 12) / 2 : (*type == 7 ? 8 : intLength(*type));
            if (body + length > payload.size())
                return std::nullopt;
            const QByteArray bytes = payload.mid(body, length);
            body += length;
            if (*type == 0) {
                // SQLite also stores null for an INTEGER PRIMARY KEY column; its value is then the
                // row id.
                value.type = Value::Type::null;
            } else if (*type == 7) {
                value.type = Value::Type::real;
                quint64 bits = 0;
                for (char c : bytes)
                    bits = (bits << 8) | quint8(c);
                std::memcpy(&value.real, &bits, sizeof bits);
            } else if (*type < 12) {
                value.type = Value::Type::integer;
                // Types 8 and 9 are the constants 0 and 1 and take no bytes from the body.
                value.integer = *type == 8 ? 0 : (*type == 9 ? 1 : signedInt(bytes));
            } else {
                value.type = *type % 2 ? Value::Type::text : Value::Type::blob;
                value.bytes = bytes;
            }
            values.push_back(std::move(value));
        }
        return values;
    }

    static qint64 intLength(qint64 type)
    {
        // Indexed by serial type: type 5 takes 6 bytes and type 6 takes 8. The caller handles type
        // 7 itself.
        constexpr qint64 lengths[] = {0, 1, 2, 3, 4, 6, 8, 0, 0, 0};
        return type < 10 ? lengths[type] : 0;
    }

    static qint64 signedInt(const QByteArray &bytes)
    {
        // Two's complement, its sign taken from the first byte.
        quint64 value = !bytes.isEmpty() && qint8(bytes[0]) < 0 ? ~quint64(0) : 0;
        // Starting from all ones extends the sign: the bytes FF FE give -2.
        for (char c : bytes)
            value = (value << 8) | quint8(c);
        return qint64(value);
    }

    // A reference, so the bytes must outlive the Reader.
    const QByteArray &m_file;
    qint64 m_pageSize = 4096;
    qint64 m_usable = 4096;
    qint64 m_pages = 0;
    QSet<qint64> m_free;
};

} // namespace

std::vector<SqlitePageScan::Row> SqlitePageScan::rows(const QString &path, int columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return Reader(bytes).rows(columns);
}
