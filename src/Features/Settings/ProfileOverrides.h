// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppProfile.h"
#include "Core/Models/ModelKind.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The override part of a profile card as plain functions over one
/// AppProfile: the picker choices and what each choice reads from and writes
/// into the profile, the custom formatting switches, the chips and the
/// summaries. Every picker offers "Inherit" at index 0 (the field absent);
/// the other indices follow the enumeration's declaration order.
class ProfileOverrides
{
public:
    /// The four formatting switches, in the order of FormattingOptions.
    enum class FormattingField { smartCapitalization, punctuationCleanup, numberFormatting, fillerWordRemoval };

    /// What "Custom formatting" starts from when it is turned on: a fixed
    /// value (capitals and punctuation on), not a copy of the global switches.
    static FormattingOptions customFormattingDefaults();

    /// Labels of the Model picker: "Inherit", then each ModelKind.
    static QStringList modelChoices();
    static int modelIndex(const AppProfile &profile);
    static void setModelIndex(AppProfile &profile, int index);

    /// Labels of the Language picker: "Inherit", then every language but
    /// "Auto-detect", in LanguageOption::all() order.
    static QStringList languageChoices();
    /// 0 when absent or "auto"; -1 when the stored code is not offered.
    static int languageIndex(const AppProfile &profile);
    static void setLanguageIndex(AppProfile &profile, int index);

    /// Labels of the Insert mode picker: "Inherit", then each InsertMode.
    static QStringList insertModeChoices();
    static int insertModeIndex(const AppProfile &profile);
    static void setInsertModeIndex(AppProfile &profile, int index);

    /// Labels of the AI Polish picker: "Inherit", then each PolishTone.
    static QStringList polishChoices();
    static int polishIndex(const AppProfile &profile);
    static void setPolishIndex(AppProfile &profile, int index);

    /// Turning custom formatting on stores the defaults (whatever was stored
    /// before); off stores absent.
    static void setCustomFormatting(AppProfile &profile, bool on);
    /// A switch of the stored formatting, or of the defaults when absent.
    static bool formattingField(const AppProfile &profile, FormattingField field);
    /// Sets one switch, storing the defaults first when formatting was absent.
    static void setFormattingField(AppProfile &profile, FormattingField field, bool on);
    /// One switch of `options`.
    static bool fieldValue(const FormattingOptions &options, FormattingField field);
    /// `options` with one switch set.
    static FormattingOptions withField(FormattingOptions options, FormattingField field, bool on);
    /// The titles of the four switches, in field order.
    static QStringList formattingFieldTitles();

    /// Whether the Language row shows: the profile's model, or the global
    /// primary model when it inherits, is the multilingual one.
    static bool showsLanguageRow(const AppProfile &profile, ModelKind primaryModel);

    /// One text per present override, in the order model name, "Language",
    /// "Insert mode", "Polish", "Formatting" (a stored "auto" language counts).
    static QStringList overrideChips(const AppProfile &profile);
    /// What a screen reader says for the chips row.
    static QString overridesAccessibleLabel(const AppProfile &profile);
    /// The help text of the Custom formatting row.
    static QString formattingSummary(const std::optional<FormattingOptions> &formatting);
};
