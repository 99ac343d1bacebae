// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/ModelKind.h"

#include "Core/Models/LanguageOption.h"

#include <QCoreApplication>

// Display texts use one translation context, "Quenvo", like one string table:
// the English text is the key and the second argument the translator comment.

QString displayName(ModelKind value)
{
    switch (value) {
    case ModelKind::english:
        return QCoreApplication::translate("Quenvo", "English (fast)", "ASR model picker option — English-only model");
    case ModelKind::multilingual: {
        // Counted from the languages the picker offers, so the name promises no more than that.
        const int languages = LanguageOption::languageCount();
        return QCoreApplication::translate("Quenvo", "Multilingual (%Ln languages)",
                                           "ASR model picker option — multilingual model", languages);
    }
    }
    return {};
}

QString shortName(ModelKind value)
{
    switch (value) {
    case ModelKind::english:
        return QCoreApplication::translate("Quenvo", "EN", "2-letter badge for the English model");
    case ModelKind::multilingual:
        return QCoreApplication::translate("Quenvo", "ML", "2-letter badge for the Multilingual model");
    }
    return {};
}

QString blurb(ModelKind value)
{
    switch (value) {
    case ModelKind::english:
        return QCoreApplication::translate("Quenvo", "English only · lower latency · smaller download",
                                           "English model tradeoffs blurb");
    case ModelKind::multilingual:
        return QCoreApplication::translate("Quenvo", "Larger download · slightly higher latency",
                                           "Multilingual model tradeoffs blurb");
    }
    return {};
}
