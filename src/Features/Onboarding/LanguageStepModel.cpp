// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Onboarding/LanguageStepModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>

namespace {

// The code that stands for the English model as a selection; chooseEnglish() and
// currentSelection() both use it.
const QString english = QStringLiteral("en-US");

// An exact match on two codes, not a test of the "en" prefix: any other code counts as a choice
// for the multilingual model.
bool isEnglish(const QString &code)
{
    return code == english || code == QLatin1String("en-GB");
}

} // namespace

// Keeps the order of LanguageOption::all(), which pickerIndex() and pick() rely on to mean the
// same entry by an index. Callers take constFirst(), so at least one entry must remain after the
// filter.
QList<LanguageOption> LanguageStepModel::multilingualChoices()
{
    QList<LanguageOption> choices;
    for (const LanguageOption &option : LanguageOption::all()) {
        if (option.code != LanguageOption::autoDetect().code && !isEnglish(option.code))
            choices.append(option);
    }
    return choices;
}

// The model decides first: with the English one the result is "en-US", whatever multilingual
// language is stored. Automatic detection is not offered on this page, so it maps to the first
// choice.
QString LanguageStepModel::currentSelection(const SettingsStore &settings)
{
    if (settings.primaryModel() == ModelKind::english)
        return english;
    if (settings.multilingualLanguage() == LanguageOption::autoDetect().code)
        return multilingualChoices().constFirst().code;
    return settings.multilingualLanguage();
}

SettingsStore *LanguageStepModel::settings() const
{
    return m_coordinator ? m_coordinator->env()->settings.get() : nullptr;
}

bool LanguageStepModel::englishSelected() const
{
    return isEnglish(m_selection);
}

QStringList LanguageStepModel::choiceNames() const
{
    QStringList names;
    for (const LanguageOption &option : multilingualChoices())
        names.append(option.displayName);
    return names;
}

// Gives -1 when the selection is not in the list, as with "en-US", so the picker shows no entry.
int LanguageStepModel::pickerIndex() const
{
    const QList<LanguageOption> choices = multilingualChoices();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices[i].code == m_selection)
            return int(i);
    }
    return -1;
}

// The summary reads the stored model, not m_selection, so it also follows a model changed outside
// this page.
QString LanguageStepModel::summaryTitle() const
{
    const SettingsStore *store = settings();
    return displayName(store ? store->primaryModel() : ModelKind::english);
}

QString LanguageStepModel::summarySymbol() const
{
    const SettingsStore *store = settings();
    return store && store->primaryModel() == ModelKind::multilingual ? QStringLiteral("globe")
                                                                     : QStringLiteral("bolt.fill");
}

QString LanguageStepModel::summaryBlurb() const
{
    const SettingsStore *store = settings();
    return blurb(store ? store->primaryModel() : ModelKind::english);
}

bool LanguageStepModel::anotherLanguageAvailable() const
{
    return m_facts.isAvailable(ModelKind::multilingual);
}

void LanguageStepModel::setFacts(SpeechModelFacts facts)
{
    m_facts = std::move(facts);
    Q_EMIT changed();
}

// When the multilingual model can't be had, the facts' own line replaces the description.
// Otherwise the count fills %Ln and also picks the plural form.
QString LanguageStepModel::anotherLanguageDescription() const
{
    if (!anotherLanguageAvailable())
        return m_facts.sourceLine(ModelKind::multilingual);
    const int languages = LanguageOption::languageCount();
    return QCoreApplication::translate("Quenvo", "Multilingual model, %Ln languages.",
                                       "Onboarding card for any language but English", languages);
}

void LanguageStepModel::appear()
{
    // Set before select() runs below, because select() writes to the settings only once this is
    // true.
    m_appeared = true;
    SettingsStore *store = settings();
    if (!store)
        return;
    // The download step would fetch a model that can't be had, and fail.
    if (!anotherLanguageAvailable() && store->primaryModel() == ModelKind::multilingual)
        store->setPrimaryModel(ModelKind::english);
    // Runs after the fallback above, so a switch to English is already reflected in the selection.
    // If the selection differs from the one held, it is stored too, which turns automatic
    // detection into a concrete language.
    select(currentSelection(*store));
}

void LanguageStepModel::chooseEnglish()
{
    select(english);
}

void LanguageStepModel::chooseAnother()
{
    // Acts only when coming from English, so pressing the card again keeps a language already
    // picked instead of resetting it to the first.
    if (englishSelected() && anotherLanguageAvailable())
        select(multilingualChoices().constFirst().code);
}

void LanguageStepModel::pick(int index)
{
    const QList<LanguageOption> choices = multilingualChoices();
    // An index of -1, a picker without a current entry, is ignored like one past the end.
    if (index >= 0 && index < choices.size() && anotherLanguageAvailable())
        select(choices[index].code);
}

void LanguageStepModel::select(const QString &code)
{
    // Choosing the current code again writes nothing and signals nothing.
    if (code == m_selection)
        return;
    // Updated before the settings are written: setPrimaryModel() can raise changed through
    // watch(), and whoever reads the properties then must find the new selection.
    m_selection = code;
    SettingsStore *store = settings();
    if (m_appeared && store) {
        // English changes only the model; the stored multilingual language stays as it was.
        if (isEnglish(code)) {
            store->setPrimaryModel(ModelKind::english);
        } else {
            store->setPrimaryModel(ModelKind::multilingual);
            store->setMultilingualLanguage(code);
        }
    }
    // Needed besides the relay in watch(): going from one multilingual language to another leaves
    // the model unchanged, yet the picker's index moves.
    Q_EMIT changed();
}

// Refreshes the summary when the model changes. The selection itself is not re-read here; appear()
// does that.
void LanguageStepModel::watch(AppCoordinator &coordinator)
{
    connect(coordinator.env()->settings.get(), &SettingsStore::primaryModelChanged, this,
            &LanguageStepModel::changed);
}
