// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDState.h"

#include "Core/Formatting/Fmt.h"
#include "Core/Models/LanguageOption.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using Kind = DictationStatus::Kind;

namespace {
// The texts of this file; a class, so that lupdate finds their context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Quenvo)
};
} // namespace

// The flags outrank the kind: a session that is polishing while its kind is listening gives
// "Polishing", and one with both flags set gives "Polishing" too. The pointer is to a string
// literal, so callers must not free it.
const char *HUDState::statusKey() const
{
    // Looked up without a comment, as these markers register them.
    if (isPolishing)
        return QT_TRANSLATE_NOOP("Quenvo", "Polishing");
    if (isWarmingUp)
        return QT_TRANSLATE_NOOP("Quenvo", "Warming up");
    switch (status.kind) {
    case Kind::idle: return QT_TRANSLATE_NOOP("Quenvo", "Idle");
    case Kind::listening: return QT_TRANSLATE_NOOP("Quenvo", "Listening");
    case Kind::processing: return QT_TRANSLATE_NOOP("Quenvo", "Transcribing");
    case Kind::inserting: return QT_TRANSLATE_NOOP("Quenvo", "Inserting");
    case Kind::paused: return QT_TRANSLATE_NOOP("Quenvo", "Paused");
    case Kind::error: return QT_TRANSLATE_NOOP("Quenvo", "Error");
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new kind is left out.
    return "";
}

QString HUDState::statusWord() const { return Texts::tr(statusKey()); }

// Unlike statusKey(), this does not test isWarmingUp: a session that warms up while listening
// reads "Warming up" in the "signal" colour.
QString HUDState::statusTone() const
{
    if (isPolishing)
        return u"accent"_s;
    switch (status.kind) {
    case Kind::listening: return u"signal"_s;
    case Kind::inserting: return u"success"_s;
    case Kind::error: return u"danger"_s;
    case Kind::idle:
    case Kind::processing:
    case Kind::paused: break;
    }
    return u"inkSecondary"_s;
}

QString HUDState::elapsedString(double seconds)
{
    // NaN compares false with 0, so the sign test alone would let it through to the integer casts
    // below, where it has no defined result.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    const double whole = std::floor(seconds);
    const auto s = static_cast<qint64>(whole);
    // 65.27 s leaves 0.27, hence 2 tenths, and reads "1:05.2". The clamp holds the part to one
    // digit whatever the multiplication rounds to.
    const qint64 tenths = std::clamp<qint64>(static_cast<qint64>((seconds - whole) * 10), 0, 9);
    return Fmt::plain(s / 60) + u':' + Fmt::pad2(s % 60) + u'.' + Fmt::plain(tenths);
}

QString HUDState::chipCode(const QString &code)
{
    if (code == u"auto")
        return u"AUTO"_s;
    // "pt-BR" gives "PT". An empty code, or one made of dashes alone, has no parts and is returned
    // as it is.
    const QStringList parts = code.split(u'-', Qt::SkipEmptyParts);
    return (parts.isEmpty() ? code : parts.first()).toUpper();
}

QString HUDState::languageCode() const
{
    // The English model ignores both language codes, so a detected language left in the state
    // cannot change the chip.
    return activeModel == ModelKind::english ? u"EN"_s : chipCode(sessionLanguage());
}

QString HUDState::languageDisplayName() const
{
    if (activeModel == ModelKind::english)
        return Texts::tr("English", "Language name");
    return LanguageOption::displayNameFor(sessionLanguage());
}

QString HUDState::languageTone() const { return listening() ? u"signal"_s : u"inkSecondary"_s; }

// Never true together with showsProcessing(), which requires that the session neither listens nor
// warms up. With the setting off, a listening session shows neither.
bool HUDState::showsWaveform() const { return showWaveformSetting && (listening() || isWarmingUp); }

bool HUDState::showsProcessing() const
{
    return !listening() && !isWarmingUp && (status.kind == Kind::processing || isPolishing);
}

QString HUDState::transcriptText() const
{
    // An error comes before any partial text, so words left from the failed session cannot hide
    // its message.
    if (status.kind == Kind::error)
        return status.message;
    if (!partialText.isEmpty())
        return partialText;
    if (isWarmingUp)
        return Texts::tr("Warming up the model…", "HUD transcript placeholder");
    switch (status.kind) {
    case Kind::listening: return Texts::tr("Listening…", "HUD transcript placeholder");
    case Kind::processing: return Texts::tr("Transcribing…", "HUD transcript placeholder");
    case Kind::inserting:
        return lastFinalText.isEmpty() ? Texts::tr("Inserting…", "HUD transcript placeholder") : lastFinalText;
    case Kind::idle:
    case Kind::paused:
    case Kind::error: break;
    }
    return lastFinalText.isEmpty() ? u" "_s : lastFinalText;
}

QString HUDState::transcriptTone() const
{
    // Warming up does not count as working: without partial text, an idle session that warms up
    // stays "inkTertiary". So do an error's message and the last text of an idle or paused
    // session.
    const bool working = status.kind == Kind::listening || status.kind == Kind::processing || status.kind == Kind::inserting;
    if (partialText.isEmpty() && !working)
        return u"inkTertiary"_s;
    if (isWarmingUp || listening())
        return u"inkSecondary"_s;
    return u"ink"_s;
}

bool HUDState::transcriptRightToLeft() const
{
    // The first strong letter decides, as it decides the direction of the
    // text's own line; digits, marks and spaces decide nothing.
    const QString text = transcriptText();
    // A false result can mean a left-to-right first letter or no letter at all; the search below
    // tells the two apart. "12:30" has no letter and so follows the interface's direction.
    if (text.isRightToLeft())
        return true;
    // Whole code points are needed because a letter outside the Basic Multilingual Plane takes two
    // QChars, and neither half has the letter's direction.
    const QList<uint> codePoints = text.toUcs4();
    const bool hasLetter = std::any_of(codePoints.begin(), codePoints.end(),
                                       [](uint c) { return QChar::direction(c) == QChar::DirL; });
    return !hasLetter && interfaceDirection == Qt::RightToLeft;
}

QString HUDState::transcriptAccessibleValue() const
{
    const QString text = transcriptText();
    return text.isEmpty() ? Texts::tr("Empty", "Accessibility value of an empty transcript") : text;
}

QString HUDState::accessibilitySummary() const
{
    return QString::fromLatin1(statusKey()) + u", "_s + elapsedText() + u" elapsed, "_s + languageDisplayName();
}
