// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/NamedEnum.h"

/// The sections of the main window, in sidebar order.
/// Name-valued: see NamedEnum.h for rawValue(), fromRaw<AppSection>() and allCases<AppSection>().
enum class AppSection { dictate, history, transcribeFile, general, hotkeys, languageModel, textFormatting, vocabulary, profiles, historyPrivacy, advanced, about };

template<>
struct EnumNames<AppSection>
{
    static constexpr std::array<std::string_view, 12> names{"dictate", "history", "transcribeFile", "general", "hotkeys", "languageModel", "textFormatting", "vocabulary", "profiles", "historyPrivacy", "advanced", "about"};
    static constexpr bool coded = false;
};

/// The section's title, localised.
QString title(AppSection value);
