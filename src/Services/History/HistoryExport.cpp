// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/History/HistoryExport.h"

#include "Core/Models/LanguageOption.h"

#include <QStringList>

#include <nlohmann/json.hpp>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Turns history entries into plain text, Markdown or JSON. The two readable forms share one path:
// timestamp() and meta() build the heading of an entry, and its text follows unchanged. JSON goes
// its own way, with UTC dates and raw enumeration names, and needs no instance. The only state is
// the ICU formatter, set up in the constructor and used under a mutex, so one shared exporter can
// serve several threads.
std::string utf8(const QString &text) { return text.toStdString(); }

// A duration that is not a number (a stored NaN or infinity) is written as
// 0, as the transcript exports write a missing number, so one bad entry
// never costs the others their export.
double finiteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

} // namespace

HistoryExport::HistoryExport(const QLocale &locale, const QTimeZone &zone)
{
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    // ICU gives null when it can't build the format; timestamp() checks for that on each call.
    m_format.reset(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, icuLocale));
    const QByteArray zoneId = zone.isValid() ? zone.id() : QByteArray("UTC");
    // The formatter takes ownership of the new zone, so nothing here deletes it.
    if (m_format)
        m_format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId.constData())));
}

HistoryExport::~HistoryExport() = default;

const HistoryExport &HistoryExport::shared()
{
    // Built once, even when two threads ask at the same time. Locale and zone are read at that
    // moment, so a later change of either doesn't reach this exporter.
    static const HistoryExport exporter(QLocale(), QTimeZone::systemTimeZone());
    return exporter;
}

QString HistoryExport::timestamp(const QDateTime &date) const
{
    if (!m_format)
        return QLocale().toString(date, QLocale::ShortFormat);
    icu::UnicodeString text;
    {
        const std::lock_guard lock(m_mutex);
        // UDate counts milliseconds since 1970 as a double, so the value needs a cast but no
        // scaling.
        m_format->format(static_cast<UDate>(date.toMSecsSinceEpoch()), text);
    }
    // ICU and Qt both hold UTF-16, so the units are copied as they are. The length is passed
    // because the buffer need not end in a null.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

QString HistoryExport::meta(const HistoryEntry &entry)
{
    // asprintf() writes a decimal point in every locale: 12.34 seconds reads "12.3s".
    QStringList parts{
        LanguageOption::displayNameFor(entry.language),
        shortName(entry.modelKind),
        QString::asprintf("%.1fs", finiteOrZero(entry.durationSeconds)),
        QString::number(entry.wordCount) + u" words"_s,
    };
    if (entry.polished)
        parts.append(u"polished"_s);
    if (entry.targetAppName && !entry.targetAppName->isEmpty())
        parts.append(u"→ "_s + *entry.targetAppName);
    return parts.join(u" · "_s);
}

QString HistoryExport::plainText(const QList<HistoryEntry> &entries) const
{
    QStringList blocks;
    blocks.reserve(entries.size());
    for (const HistoryEntry &entry : entries)
        blocks.append(u'[' + timestamp(entry.date) + u"]  "_s + meta(entry) + u'\n' + entry.text);
    return blocks.join(u"\n\n"_s);
}

QString HistoryExport::markdown(const QList<HistoryEntry> &entries) const
{
    QString out = u"# Quenvo History\n"_s;
    for (const HistoryEntry &entry : entries)
        out += u"\n## "_s + timestamp(entry.date) + u"\n\n_"_s + meta(entry) + u"_\n\n"_s + entry.text + u'\n';
    return out;
}

std::optional<QString> HistoryExport::json(const QList<HistoryEntry> &entries)
{
    // nlohmann::json keeps object keys sorted.
    nlohmann::json array = nlohmann::json::array();
    for (const HistoryEntry &entry : entries) {
        nlohmann::json object{
            {"id", utf8(entry.id.toString(QUuid::WithoutBraces).toUpper())},
            {"date", utf8(entry.date.toUTC().toString(Qt::ISODate))},
            {"text", utf8(entry.text)},
            {"language", utf8(entry.language)},
            {"modelKind", utf8(rawValue(entry.modelKind))},
            {"durationSeconds", finiteOrZero(entry.durationSeconds)},
            {"latency", utf8(rawValue(entry.latency))},
            {"polished", entry.polished},
            {"wordCount", entry.wordCount},
        };
        // A missing value leaves its key out instead of writing null. An empty name is still
        // written here, while meta() skips it.
        if (entry.targetAppName)
            object["targetAppName"] = utf8(*entry.targetAppName);
        if (entry.targetBundleID)
            object["targetBundleID"] = utf8(*entry.targetBundleID);
        array.push_back(std::move(object));
    }
    try {
        // Indents by two spaces and keeps non-ASCII letters as they are. The replace handler turns
        // invalid UTF-8 into U+FFFD, where the default handler would throw and lose the whole
        // export.
        return QString::fromStdString(array.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}
