// SPDX-License-Identifier: GPL-3.0-or-later
// Stored settings values are read back from a file anyone can edit: every
// type the settings store keeps must decode any bytes without crashing.
#include "Core/Models/AppProfile.h"
#include "Core/Models/AppTheme.h"
#include "Core/Models/AppearancePreference.h"
#include "Core/Models/FormattingOptions.h"
#include "Core/Models/HUDPosition.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/KeyCombo.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/Snippet.h"
#include "Core/Models/VocabularyTerm.h"
#include "Core/Settings/SettingValueCoding.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// Runs one input through the settings decoder once per stored type. Each decode<T> call stands
// alone: bytes that do not decode as T are an accepted outcome and end that call, while a decoded
// value is also compared with its source bytes through isWhole. Both results are dropped, so an
// input fails only by crashing or tripping a sanitizer.
template<typename T>
void decode(const QByteArray &bytes)
{
    if (const std::optional<T> value = SettingValueCoding::decode<T>(bytes))
        SettingValueCoding::isWhole(bytes, *value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Wraps the fuzzer's buffer without copying, so the array is valid only during this call.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    decode<bool>(bytes);
    decode<int>(bytes);
    decode<double>(bytes);
    decode<QString>(bytes);
    decode<QStringList>(bytes);
    // Here T is itself optional: the outer layer says whether decoding succeeded, so a decoded but
    // empty inner value still reaches isWhole.
    decode<std::optional<QString>>(bytes);
    decode<AppearancePreference>(bytes);
    decode<AppTheme>(bytes);
    decode<HUDPosition>(bytes);
    decode<InsertMode>(bytes);
    decode<LatencyPreset>(bytes);
    decode<ModelKind>(bytes);
    decode<KeyCombo>(bytes);
    decode<FormattingOptions>(bytes);
    decode<QList<HotkeyPreset>>(bytes);
    decode<QList<VocabularyTerm>>(bytes);
    decode<QList<Snippet>>(bytes);
    decode<QList<AppProfile>>(bytes);
    return 0;
}
