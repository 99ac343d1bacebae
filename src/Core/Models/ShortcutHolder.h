// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/KeyCombo.h"

#include <QString>

/// Who probably holds a combination that the shortcut service could not
/// take. The X server tells only that another client grabbed it, not which
/// one; the combinations desktops keep for themselves (Alt+Space for the
/// window menu, Alt+Tab…) are named with what they usually do, so the user
/// knows where to look. Shared by every page that shows a taken shortcut.
namespace ShortcutHolder {

/// The sentence that says `combo` is taken: "Another application already uses
/// Alt+Space, so it can't start dictation.", followed for a combination
/// desktops keep by "On many desktops Alt+Space opens the window menu.".
QString takenMessage(const KeyCombo &combo);

/// Only the sentence on what desktops usually do with `combo` ("On many
/// desktops Alt+Space opens the window menu."); empty for a combination no
/// common desktop keeps. Only the Shift, Control, Option and Command bits count.
QString usualUseSentence(const KeyCombo &combo);

} // namespace ShortcutHolder
