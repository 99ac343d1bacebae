// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

/// Builds a string from pieces, most of them views into one source text.
/// Views that continue the previous one in memory are merged and copied in
/// one go, so rebuilding a text character by character costs little more
/// than copying it. Every view must stay valid until take().
class TextBuilder
{
public:
    /// `capacity`: the expected length of the result.
    explicit TextBuilder(qsizetype capacity) { m_out.reserve(capacity); }

    /// Appends a view; merged with the previous one when adjacent.
    void append(QStringView part)
    {
        if (!m_pending.isEmpty() && m_pending.data() + m_pending.size() == part.data()) {
            m_pending = QStringView(m_pending.data(), m_pending.size() + part.size());
            return;
        }
        flush();
        m_pending = part;
    }

    /// Appends a string that may not outlive the call: copied at once.
    void append(const QString &part)
    {
        flush();
        m_out.append(part);
    }

    /// Appends one UTF-16 unit, copied at once.
    void append(QChar unit)
    {
        flush();
        m_out.append(unit);
    }

    /// The built string; the builder is empty afterwards.
    QString take()
    {
        flush();
        return std::move(m_out);
    }

private:
    void flush()
    {
        if (!m_pending.isEmpty())
            m_out.append(m_pending);
        m_pending = {};
    }

    QString m_out;
    QStringView m_pending;
};
