// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

#include <QString>

/// The formats of a history or transcript export.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<HistoryExportFormat>() and allCases<HistoryExportFormat>().
enum class HistoryExportFormat { plainText, markdown, json };

template<>
struct EnumNames<HistoryExportFormat>
{
    static constexpr std::array<std::string_view, 3> names{"plainText", "markdown", "json"};
    static constexpr bool coded = false;
};

/// The file-name extension of an export in `format`, without the dot: "txt", "md" or "json".
inline QString fileExtension(HistoryExportFormat format)
{
    switch (format) {
    case HistoryExportFormat::markdown:
        return QStringLiteral("md");
    case HistoryExportFormat::json:
        return QStringLiteral("json");
    case HistoryExportFormat::plainText:
        break;
    }
    return QStringLiteral("txt");
}
