// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/LanguageOption.h"
#include "Features/Onboarding/OnboardingStepModel.h"
#include "Features/Settings/SpeechModelFacts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

class SettingsStore;

/// The language step: what the user will speak, turned into the two
/// recognition settings. English ("en-US") selects the English model; any
/// other language selects the multilingual model and becomes its language.
/// Every change of the selection after the page appeared is written at
/// once; leaving the page writes nothing more. The step starts no download
/// and no warm-up. While no multilingual model can be had, "Another
/// language" stays on the page, marked, and can't be chosen: the download
/// step would only fail.
class LanguageStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The selected language code; "en-US" until the page appears.
    Q_PROPERTY(QString selection READ selection NOTIFY changed)
    /// English is selected ("en-US", or "en-GB" read from the settings).
    Q_PROPERTY(bool englishSelected READ englishSelected NOTIFY changed)
    /// The picker's languages (every option but auto-detect and English), by name.
    Q_PROPERTY(QStringList choiceNames READ choiceNames CONSTANT)
    /// The picker's row of the selection; -1 when the selection is not offered.
    Q_PROPERTY(int pickerIndex READ pickerIndex NOTIFY changed)
    /// The summary of the stored primary model: chip text, chip symbol and blurb.
    Q_PROPERTY(QString summaryTitle READ summaryTitle NOTIFY changed)
    Q_PROPERTY(QString summarySymbol READ summarySymbol NOTIFY changed)
    Q_PROPERTY(QString summaryBlurb READ summaryBlurb NOTIFY changed)
    /// The multilingual model can be had: "Another language" can be chosen.
    Q_PROPERTY(bool anotherLanguageAvailable READ anotherLanguageAvailable NOTIFY changed)
    /// The "Another language" card's description: the number of languages
    /// offered, or why the card can't be chosen.
    Q_PROPERTY(QString anotherLanguageDescription READ anotherLanguageDescription NOTIFY changed)

public:
    using OnboardingStepModel::OnboardingStepModel;

    /// The languages the picker offers: LanguageOption::all() in order,
    /// without "auto", "en-US" and "en-GB".
    static QList<LanguageOption> multilingualChoices();
    /// The code the page shows for the stored settings: "en-US" for the
    /// English model; for the multilingual model its language, or the first
    /// choice when that is "auto".
    static QString currentSelection(const SettingsStore &settings);

    QString selection() const { return m_selection; }
    bool englishSelected() const;
    QStringList choiceNames() const;
    int pickerIndex() const;
    QString summaryTitle() const;
    QString summarySymbol() const;
    QString summaryBlurb() const;
    bool anotherLanguageAvailable() const;
    QString anotherLanguageDescription() const;
    /// For tests: the facts of a made-up computer in place of this one's.
    void setFacts(SpeechModelFacts facts);

    /// The page came into view: selects what the settings say (English
    /// when they name a model that can't be had), writing them when that
    /// differs from the starting "en-US".
    Q_INVOKABLE void appear();
    /// The English card.
    Q_INVOKABLE void chooseEnglish();
    /// The "Another language" card: the first choice, unless another
    /// language is selected already; nothing while it can't be had.
    Q_INVOKABLE void chooseAnother();
    /// The picker's row `index`.
    Q_INVOKABLE void pick(int index);

protected:
    void watch(AppCoordinator &coordinator) override;

private:
    void select(const QString &code);
    SettingsStore *settings() const;

    SpeechModelFacts m_facts = SpeechModelFacts::probe();
    QString m_selection = QStringLiteral("en-US");
    bool m_appeared = false;
};
