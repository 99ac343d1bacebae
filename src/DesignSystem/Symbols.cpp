// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/Symbols.h"

#include "Core/Logging/Log.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

struct Entry
{
    std::u16string_view name;
    char32_t codePoint;
};

// Sorted by name: symbol name, code point in the icon font, the icon's own name.
constexpr Entry table[] = {
    {u"accessibility", 0xF2E6}, // human
    {u"app", 0xF614}, // application
    {u"app.badge", 0xF09E}, // bell-ring
    {u"app.dashed", 0xF614}, // application
    {u"arrow.clockwise", 0xF450}, // refresh
    {u"arrow.counterclockwise", 0xF54C}, // undo
    {u"arrow.down", 0xF045}, // arrow-down
    {u"arrow.down.circle", 0xF048}, // arrow-down-bold-circle-outline
    {u"arrow.down.circle.fill", 0xF047}, // arrow-down-bold-circle
    {u"arrow.down.doc.fill", 0xF220}, // file-import
    {u"arrow.down.to.line", 0xF1DA}, // download
    {u"arrow.right", 0xF054}, // arrow-right
    {u"arrow.triangle.2.circlepath", 0xF06A}, // autorenew
    {u"arrow.triangle.branch", 0xF62C}, // source-branch
    {u"arrow.turn.down.right", 0xF60D}, // subdirectory-arrow-right
    {u"arrow.up", 0xF05D}, // arrow-up
    {u"arrow.up.arrow.down", 0xF4E2}, // swap-vertical
    {u"arrow.up.right", 0xF05C}, // arrow-top-right
    {u"arrow.uturn.backward", 0xF54C}, // undo
    {u"bolt", 0xF241}, // flash
    {u"bolt.fill", 0xF241}, // flash
    {u"brain.head.profile", 0xF644}, // face-profile
    {u"calendar.badge.clock", 0xF0F0}, // calendar-clock
    {u"character.book.closed", 0xF0BF}, // book-variant
    {u"character.bubble", 0xF369}, // message-text
    {u"character.cursor.ibeam", 0xF5E7}, // cursor-text
    {u"checkmark", 0xF12C}, // check
    {u"checkmark.circle", 0xF5E1}, // check-circle-outline
    {u"checkmark.circle.fill", 0xF5E0}, // check-circle
    {u"checkmark.seal", 0xF47A}, // seal
    {u"checkmark.seal.fill", 0xF124}, // certificate
    {u"chevron.down", 0xF140}, // chevron-down
    {u"circle", 0xF130}, // checkbox-blank-circle-outline
    {u"circle.dashed", 0xF130}, // checkbox-blank-circle-outline
    {u"circle.fill", 0xF12F}, // checkbox-blank-circle
    {u"circle.lefthalf.filled", 0xF50E}, // theme-light-dark
    {u"clock", 0xF150}, // clock
    {u"clock.arrow.circlepath", 0xF2DA}, // history
    {u"command", 0xF633}, // apple-keyboard-command
    {u"cpu", 0xF61A}, // chip
    {u"dial.medium", 0xF29A}, // gauge
    {u"doc.on.doc", 0xF18F}, // content-copy
    {u"doc.text", 0xF219}, // file-document
    {u"doc.text.magnifyingglass", 0xF21E}, // file-find
    {u"dock.rectangle", 0xF5AF}, // window-maximize
    {u"escape", 0xF30D}, // keyboard-backspace
    {u"exclamationmark.shield.fill", 0xF483}, // security
    {u"exclamationmark.triangle", 0xF02A}, // alert-outline
    {u"exclamationmark.triangle.fill", 0xF026}, // alert
    {u"folder", 0xF256}, // folder-outline
    {u"gauge.with.dots.needle.50percent", 0xF29A}, // gauge
    {u"gauge.with.dots.needle.67percent", 0xF4C5}, // speedometer
    {u"gearshape", 0xF493}, // settings
    {u"globe", 0xF1E7}, // earth
    {u"hand.raised", 0xF64A}, // human-greeting
    {u"hand.tap", 0xF2C7}, // hand-pointing-right
    {u"hand.tap.fill", 0xF2C7}, // hand-pointing-right
    {u"hand.wave.fill", 0xF64C}, // human-handsup
    {u"hare.fill", 0xF46E}, // run
    {u"hourglass", 0xF51F}, // timer-sand
    {u"info.circle", 0xF2FD}, // information-outline
    {u"info.circle.fill", 0xF2FC}, // information
    {u"internaldrive", 0xF2CA}, // harddisk
    {u"keyboard", 0xF30C}, // keyboard
    {u"keyboard.badge.ellipsis", 0xF313}, // keyboard-variant
    {u"lock.fill", 0xF33E}, // lock
    {u"lock.shield", 0xF499}, // shield-outline
    {u"lock.shield.fill", 0xF498}, // shield
    {u"macwindow", 0xF614}, // application
    {u"magnifyingglass", 0xF349}, // magnify
    {u"memorychip", 0xF35B}, // memory
    {u"mic", 0xF36E}, // microphone-outline
    {u"mic.fill", 0xF36C}, // microphone
    {u"mic.slash", 0xF36D}, // microphone-off
    {u"moon", 0xF594}, // weather-night
    {u"number", 0xF423}, // pound
    {u"pause.circle", 0xF3E6}, // pause-circle-outline
    {u"pause.fill", 0xF3E4}, // pause
    {u"pencil", 0xF3EB}, // pencil
    {u"pencil.line", 0xF64F}, // lead-pencil
    {u"person.2.slash", 0xF012}, // account-off
    {u"person.2.wave.2", 0xF00E}, // account-multiple
    {u"play.fill", 0xF40A}, // play
    {u"plus", 0xF415}, // plus
    {u"plus.app", 0xF416}, // plus-box
    {u"power", 0xF425}, // power
    {u"quote.opening", 0xF27E}, // format-quote
    {u"rectangle.inset.bottomleft.filled", 0xF0C8}, // border-bottom
    {u"scissors", 0xF190}, // content-cut
    {u"slider.horizontal.3", 0xF62E}, // tune
    {u"sparkles", 0xF068}, // auto-fix
    {u"speaker.wave.2", 0xF57E}, // volume-high
    {u"square.and.arrow.down", 0xF1DA}, // download
    {u"square.and.arrow.down.on.square", 0xF193}, // content-save
    {u"square.and.arrow.up", 0xF207}, // export
    {u"stop.circle", 0xF667}, // stop-circle-outline
    {u"stop.fill", 0xF4DB}, // stop
    {u"sun.max", 0xF599}, // weather-sunny
    {u"text.append", 0xF412}, // playlist-plus
    {u"text.bubble", 0xF36A}, // message-text-outline
    {u"text.cursor", 0xF5E7}, // cursor-text
    {u"text.insert", 0xF285}, // format-textdirection-l-to-r
    {u"text.quote", 0xF27E}, // format-quote
    {u"text.word.spacing", 0xF284}, // format-text
    {u"textformat", 0xF284}, // format-text
    {u"timer", 0xF51B}, // timer
    {u"tortoise.fill", 0xF583}, // walk
    {u"trash", 0xF1C0}, // delete
    {u"tray", 0xF2FB}, // inbox
    {u"wand.and.stars", 0xF068}, // auto-fix
    {u"waveform", 0xF430}, // pulse
    {u"waveform.and.magnifyingglass", 0xF21E}, // file-find
    {u"waveform.and.mic", 0xF370}, // microphone-variant
    {u"waveform.badge.exclamationmark", 0xF36D}, // microphone-off
    {u"waveform.badge.mic", 0xF370}, // microphone-variant
    {u"waveform.path", 0xF430}, // pulse
    {u"waveform.path.ecg", 0xF5F6}, // heart-pulse
    {u"wifi.slash", 0xF5AA}, // wifi-off
    {u"wrench.and.screwdriver", 0xF5B7}, // wrench
    {u"xmark", 0xF156}, // close
    {u"xmark.circle.fill", 0xF159}, // close-circle
};

constexpr char32_t unknownSymbol = 0xF625; // help-circle-outline

const Entry *find(const QString &name)
{
    const std::u16string_view key(reinterpret_cast<const char16_t *>(name.utf16()), std::size_t(name.size()));
    const auto *it = std::lower_bound(std::begin(table), std::end(table), key,
                                      [](const Entry &entry, std::u16string_view k) { return entry.name < k; });
    return it != std::end(table) && it->name == key ? it : nullptr;
}

QString fromCodePoint(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

QString Symbols::glyph(const QString &name)
{
    if (name.isEmpty())
        return {};
    if (const Entry *entry = find(name))
        return fromCodePoint(entry->codePoint);
    Log::ui().notice([&]() -> QString { return u"No icon for symbol \""_s + name + u'"'; });
    return fromCodePoint(unknownSymbol);
}

bool Symbols::contains(const QString &name)
{
    return find(name) != nullptr;
}

bool Symbols::pointsAlongLine(const QString &name)
{
    static const QStringList directions{u"left"_s, u"right"_s, u"backward"_s, u"forward"_s};
    const QStringList parts = name.split(u'.');
    return std::any_of(parts.begin(), parts.end(), [](const QString &part) { return directions.contains(part); });
}

QStringList Symbols::names()
{
    QStringList out;
    for (const Entry &entry : table)
        out.append(QString::fromUtf16(entry.name.data(), qsizetype(entry.name.size())));
    return out;
}

QString Symbols::fontFamily()
{
    return QStringLiteral("Material Design Icons");
}
