// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ProfileCardViewModel.h"

#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/ProfileOverrides.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Keeps a snapshot of one stored profile, answers the getters from it and sends edits to the
// settings store. The override getters pass the snapshot to ProfileOverrides, and the setters hand
// a small change function to edit(), which applies it to a fresh copy of the stored list. An edit
// never touches the snapshot itself. Only refresh() does, at construction and whenever the store
// signals a change of profiles or primary model, so a new value shows once the store has announced
// it.
ProfileCardViewModel::ProfileCardViewModel(SettingsStore *settings, QUuid id, IconLookup icons, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_id(id)
    , m_icons(std::move(icons))
{
    // Set before the first refresh(), which falls back to m_profile when the store has no profile
    // with this id or there is no store.
    m_profile.id = id;
    refresh();
    if (settings) {
        connect(settings, &SettingsStore::profilesChanged, this, &ProfileCardViewModel::refresh);
        connect(settings, &SettingsStore::primaryModelChanged, this, &ProfileCardViewModel::refresh);
    }
}

QString ProfileCardViewModel::bundleIDText() const
{
    return m_profile.bundleID.isEmpty() ? QCoreApplication::translate("Quenvo", "Unknown app ID") : m_profile.bundleID;
}

QString ProfileCardViewModel::removeAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Remove profile for %1", "The value is the profile's app name")
        .arg(m_profile.appName);
}

QStringList ProfileCardViewModel::chips() const
{
    return ProfileOverrides::overrideChips(m_profile);
}

QString ProfileCardViewModel::overridesAccessibleLabel() const
{
    return ProfileOverrides::overridesAccessibleLabel(m_profile);
}

QStringList ProfileCardViewModel::modelChoices()
{
    return ProfileOverrides::modelChoices();
}

int ProfileCardViewModel::modelIndex() const
{
    return ProfileOverrides::modelIndex(m_profile);
}

bool ProfileCardViewModel::languageVisible() const
{
    // The primary model is kept as a bool, so any kind other than multilingual is passed on as
    // english. That is enough here, because showsLanguageRow() only compares with multilingual.
    return ProfileOverrides::showsLanguageRow(m_profile,
                                              m_multilingualPrimary ? ModelKind::multilingual : ModelKind::english);
}

QStringList ProfileCardViewModel::languageChoices()
{
    return ProfileOverrides::languageChoices();
}

int ProfileCardViewModel::languageIndex() const
{
    return ProfileOverrides::languageIndex(m_profile);
}

QStringList ProfileCardViewModel::insertModeChoices()
{
    return ProfileOverrides::insertModeChoices();
}

int ProfileCardViewModel::insertModeIndex() const
{
    return ProfileOverrides::insertModeIndex(m_profile);
}

QStringList ProfileCardViewModel::polishChoices()
{
    return ProfileOverrides::polishChoices();
}

int ProfileCardViewModel::polishIndex() const
{
    return ProfileOverrides::polishIndex(m_profile);
}

QString ProfileCardViewModel::formattingSummary() const
{
    return ProfileOverrides::formattingSummary(m_profile.formatting);
}

QString ProfileCardViewModel::customFormattingAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Use custom formatting for %1", "The value is the profile's app name")
        .arg(m_profile.appName);
}

QStringList ProfileCardViewModel::formattingTitles()
{
    return ProfileOverrides::formattingFieldTitles();
}

QVariantList ProfileCardViewModel::formattingValues() const
{
    using Field = ProfileOverrides::FormattingField;
    QVariantList values;
    // The order must match formattingTitles() and the enumeration, because a position in this list
    // is also the number that setFormattingValue() turns back into a field. Without custom
    // formatting the result is true, true, false, false, from the defaults.
    for (const Field field : {Field::smartCapitalization, Field::punctuationCleanup, Field::numberFormatting,
                              Field::fillerWordRemoval})
        values << ProfileOverrides::formattingField(m_profile, field);
    return values;
}

void ProfileCardViewModel::setAppName(const QString &name)
{
    edit([&](AppProfile &profile) { profile.appName = name; });
}

void ProfileCardViewModel::chooseModel(int index)
{
    edit([&](AppProfile &profile) { ProfileOverrides::setModelIndex(profile, index); });
}

void ProfileCardViewModel::chooseLanguage(int index)
{
    edit([&](AppProfile &profile) { ProfileOverrides::setLanguageIndex(profile, index); });
}

void ProfileCardViewModel::chooseInsertMode(int index)
{
    edit([&](AppProfile &profile) { ProfileOverrides::setInsertModeIndex(profile, index); });
}

void ProfileCardViewModel::choosePolish(int index)
{
    edit([&](AppProfile &profile) { ProfileOverrides::setPolishIndex(profile, index); });
}

void ProfileCardViewModel::setCustomFormatting(bool on)
{
    edit([&](AppProfile &profile) { ProfileOverrides::setCustomFormatting(profile, on); });
}

void ProfileCardViewModel::setFormattingValue(int field, bool on)
{
    // fillerWordRemoval is the last enumerator, so 0 to 3 pass, while -1 and 4 are dropped before
    // anything is written. Without the check, 4 would end up changing the filler-word switch,
    // where fieldOf() sends unmatched values.
    if (field < 0 || field > int(ProfileOverrides::FormattingField::fillerWordRemoval))
        return;
    edit([&](AppProfile &profile) {
        ProfileOverrides::setFormattingField(profile, ProfileOverrides::FormattingField(field), on);
    });
}

void ProfileCardViewModel::remove()
{
    if (m_settings)
        removeProfile(*m_settings, m_id);
}

void ProfileCardViewModel::removeProfile(SettingsStore &settings, const QUuid &id)
{
    QList<AppProfile> profiles = settings.profiles();
    profiles.removeIf([&](const AppProfile &profile) { return profile.id == id; });
    settings.setProfiles(profiles);
}

void ProfileCardViewModel::refresh()
{
    if (!m_settings)
        return;
    const QList<AppProfile> profiles = m_settings->profiles();
    const auto it = std::find_if(profiles.cbegin(), profiles.cend(), [&](const AppProfile &p) { return p.id == m_id; });
    // When the profile is gone the last values stand in for it, so from then on only a new primary
    // model or icon can cause a notification.
    const AppProfile profile = it == profiles.cend() ? m_profile : *it;
    const bool multilingual = m_settings->primaryModel() == ModelKind::multilingual;
    // Calling an empty std::function throws, so a card built without a lookup gets an empty URL
    // instead.
    const QUrl icon = m_icons ? m_icons(profile.bundleID) : QUrl();
    // The store signals for the whole list, so an edit of another card also gets here; comparing
    // first keeps this card silent then.
    if (profile == m_profile && multilingual == m_multilingualPrimary && icon == m_icon)
        return;
    // All three values are in place before changed() goes out, so a handler that reads several
    // properties sees one consistent state.
    m_profile = profile;
    m_multilingualPrimary = multilingual;
    m_icon = icon;
    Q_EMIT changed();
}

void ProfileCardViewModel::edit(const std::function<void(AppProfile &)> &change)
{
    if (!m_settings)
        return;
    QList<AppProfile> profiles = m_settings->profiles();
    // The loop variable is a reference into the local list, so the change lands in the list that
    // is then stored. The search stops at the first match, and without a match setProfiles() is
    // not called at all.
    for (AppProfile &profile : profiles) {
        if (profile.id == m_id) {
            change(profile);
            m_settings->setProfiles(profiles);
            return;
        }
    }
}
