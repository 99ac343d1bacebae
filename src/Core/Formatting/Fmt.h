// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

/// Number and duration texts for the interface, formatted by ICU for the
/// current default locale (QLocale(), read at every call, so a change of the
/// interface language applies to the next call). Stateless; meant for texts
/// refreshed at human rates, not bulk output.
namespace Fmt {

/// `n` in the locale's digits and minus sign, never grouped: 3600 → "3600".
QString plain(qint64 n);

/// `n` in the locale's digits with the locale's grouping: 12345 → "12,345"
/// in en-US, "12.345" in de-DE.
QString grouped(qint64 n);

/// `value` with exactly `fraction` digits after the locale's decimal separator
/// (ties round to the even digit) and the locale's grouping:
/// 1234.56 with 1 → "1,234.6" in en-US, "1.234,6" in de-DE. A negative
/// `fraction` counts as 0.
QString decimal(double value, int fraction);

/// `n` with at least two digits, negatives raised to 0, never grouped:
/// 7 → "07", -3 → "00", 123 → "123".
QString pad2(qint64 n);

/// A duration as "m:ss", or "h:mm:ss" from 3600 seconds on or when
/// `forceHours` is set; negatives count as 0, hours are neither wrapped nor
/// padded, the separator is always a colon: 65 → "1:05", 3600 → "1:00:00".
QString timecode(qint64 seconds, bool forceHours = false);

/// The whole percent of a progress `fraction`, cut toward zero: 0.426 → 42,
/// 0.999 → 99, 1 → 100. Fractions below 0 give 0 and above 1 give 100; a
/// fraction that is not a number or is infinite gives 0, so a broken report
/// never shows as a finished one.
int wholePercent(double fraction);

} // namespace Fmt
