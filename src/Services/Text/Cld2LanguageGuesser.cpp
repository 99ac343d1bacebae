// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/Cld2LanguageGuesser.h"

// The CLD2 header uses FILE without including its header.
#include <cstdio>

#include <public/compact_lang_det.h>

QString Cld2LanguageGuesser::dominantLanguage(const QString &text) const
{
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language top3[3];
    int percent3[3];
    double scores3[3];
    int textBytes = 0;
    bool reliable = false;
    int validPrefix = 0;
    // Plain text, no hints, no flags: CLD2 answers UNKNOWN_LANGUAGE rather
    // than a guess when the evidence is too thin.
    const CLD2::Language language = CLD2::ExtDetectLanguageSummaryCheckUTF8(
        utf8.constData(), int(utf8.size()), true, nullptr, 0, top3, percent3, scores3, nullptr,
        &textBytes, &reliable, &validPrefix);
    if (language == CLD2::UNKNOWN_LANGUAGE)
        return {};
    return QString::fromLatin1(CLD2::LanguageCode(language));
}
