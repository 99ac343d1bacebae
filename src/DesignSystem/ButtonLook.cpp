// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ButtonLook.h"

namespace {

// Maps a button's kind, size and state to the numbers it is drawn with. Each factory starts from
// the struct's defaults and sets only what differs, so a field left alone means no rim, no shadow
// or full scale.
constexpr qreal pressedScale = 0.98;

} // namespace

ButtonLook ButtonLook::primary(bool large, bool pressed, bool enabled)
{
    ButtonLook look;
    look.horizontalPadding = large ? 20 : 16;
    look.verticalPadding = large ? 12 : 9;
    look.radius = large ? 11 : 8;
    look.shadowBlur = large ? 12 : 8;
    look.shadowOffsetY = large ? 4 : 3;
    // Decided before `pressed` is looked at: rim and shadow stay at 0 and the scale at 1, even
    // while the button is held.
    if (!enabled) {
        look.fillOpacity = 0.4;
        return look;
    }
    look.rimOpacity = 0.2;
    if (pressed) {
        look.fillOpacity = 0.86;
        look.scale = pressedScale;
    } else {
        look.shadowOpacity = large ? 0.4 : 0.28;
    }
    return look;
}

ButtonLook ButtonLook::secondary(bool pressed)
{
    ButtonLook look;
    look.horizontalPadding = 16;
    look.verticalPadding = 9;
    look.radius = 8;
    look.fillOpacity = pressed ? 0.6 : 1.0;
    look.rimOpacity = 1;
    look.shadowOpacity = pressed ? 0 : 0.07 * 0.7;
    look.shadowBlur = 5;
    look.shadowOffsetY = 1;
    look.scale = pressed ? pressedScale : 1;
    return look;
}

ButtonLook ButtonLook::ghost(bool pressed)
{
    ButtonLook look;
    look.horizontalPadding = 8;
    look.verticalPadding = 4;
    look.radius = 5;
    // At rest the background is invisible; the default of 1 would fill it.
    look.fillOpacity = pressed ? 0.7 : 0;
    return look;
}
