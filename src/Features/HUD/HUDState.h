// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/DictationStatus.h"
#include "Core/Models/ModelKind.h"

#include <QString>

#include <optional>

/// One reading of what the floating display depends on, and every value it
/// derives from it. Colours are roles: "accent" (the theme's accent) or the
/// name of a fixed palette colour ("signal", "success", "danger", "ink",
/// "inkSecondary", "inkTertiary").
struct HUDState
{
    DictationStatus status;
    QString partialText;
    QString lastFinalText;
    double elapsed = 0;
    ModelKind activeModel = ModelKind::english;
    QString activeLanguageCode;
    std::optional<QString> detectedLanguage;
    bool isWarmingUp = false;
    bool isPolishing = false;
    bool showWaveformSetting = true;
    /// The interface's direction, for a transcript without letters.
    Qt::LayoutDirection interfaceDirection = Qt::LeftToRight;

    bool listening() const { return status.kind == DictationStatus::Kind::listening; }
    /// The English status word, also its key in the string table.
    const char *statusKey() const;
    QString statusWord() const;
    QString statusTone() const;
    bool dotPulsing() const { return listening() || isPolishing; }
    QString elapsedText() const { return elapsedString(elapsed); }
    QString languageCode() const;
    QString languageDisplayName() const;
    QString languageTone() const;
    bool showsWaveform() const;
    bool showsProcessing() const;
    bool showsWarmUp() const { return isWarmingUp && partialText.isEmpty(); }
    bool showsCaret() const { return listening() && !partialText.isEmpty(); }
    QString transcriptText() const;
    QString transcriptTone() const;
    /// The transcript reads right to left: its first letter is of a
    /// right-to-left script (Arabic, Hebrew…), or it has no letter and the
    /// interface reads right to left. It then sits at the right and the
    /// caret after its last word, at its left.
    bool transcriptRightToLeft() const;
    /// The transcript, or "Empty" when there is none.
    QString transcriptAccessibleValue() const;
    /// "Status, m:ss.t elapsed, Language", with the English status word.
    QString accessibilitySummary() const;

    /// "m:ss.t" for `seconds`: minutes unwrapped, tenths cut not rounded,
    /// negative and non-finite times as 0.
    static QString elapsedString(double seconds);
    /// The chip's code for a language code: "AUTO" for "auto", else the
    /// first non-empty part before a "-", upper-cased.
    static QString chipCode(const QString &code);

private:
    /// The code the multilingual model works in: the detected one, else the active one.
    QString sessionLanguage() const { return detectedLanguage.value_or(activeLanguageCode); }
};
