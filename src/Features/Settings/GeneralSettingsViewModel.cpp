// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/GeneralSettingsViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/UpdateServiceProtocol.h"
#include "Core/Lifecycle/Relaunch.h"
#include "Core/Settings/AppLanguage.h"
#include "Core/Support/Rebind.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QString systemLanguage = u"system"_s;

QString appearanceTitle(AppearancePreference option)
{
    switch (option) {
    case AppearancePreference::system:
        //: Appearance card that follows the desktop's light or dark setting; named Auto, not System.
        return GeneralSettingsViewModel::tr("Auto");
    case AppearancePreference::light:
        //: Appearance card: always light.
        return GeneralSettingsViewModel::tr("Light");
    case AppearancePreference::dark:
        //: Appearance card: always dark.
        return GeneralSettingsViewModel::tr("Dark");
    }
    return {};
}

QString appearanceDescription(AppearancePreference option)
{
    switch (option) {
    case AppearancePreference::system:
        //: Description of the Auto appearance card.
        return GeneralSettingsViewModel::tr("Match your desktop.");
    case AppearancePreference::light:
        //: Description of the Light appearance card.
        return GeneralSettingsViewModel::tr("Bright and crisp.");
    case AppearancePreference::dark:
        //: Description of the Dark appearance card.
        return GeneralSettingsViewModel::tr("Easy on the eyes.");
    }
    return {};
}

QString appearanceSymbol(AppearancePreference option)
{
    switch (option) {
    case AppearancePreference::system:
        return u"circle.lefthalf.filled"_s;
    case AppearancePreference::light:
        return u"sun.max"_s;
    case AppearancePreference::dark:
        return u"moon"_s;
    }
    return {};
}

template<typename Enum>
QStringList displayNames()
{
    QStringList names;
    for (const Enum value : allCases<Enum>())
        names.append(displayName(value));
    return names;
}

template<typename Enum>
int indexOf(Enum value)
{
    const auto cases = allCases<Enum>();
    return int(std::find(cases.begin(), cases.end(), value) - cases.begin());
}

template<typename Enum>
std::optional<Enum> caseAt(int index)
{
    const auto cases = allCases<Enum>();
    if (index < 0 || index >= int(cases.size()))
        return std::nullopt;
    return cases[size_t(index)];
}

} // namespace

GeneralSettingsViewModel::GeneralSettingsViewModel(QObject *parent)
    : GeneralSettingsViewModel([] { return Relaunch::relaunch(); }, parent)
{
}

GeneralSettingsViewModel::GeneralSettingsViewModel(Relauncher relauncher, QObject *parent)
    : QObject(parent)
    , m_relauncher(std::move(relauncher))
{
}

void GeneralSettingsViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void GeneralSettingsViewModel::setSettings(SettingsStore *settings)
{
    const bool rebound = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        for (auto signal : {&SettingsStore::appearanceChanged, &SettingsStore::appThemeChanged,
                            &SettingsStore::uiLanguageChanged, &SettingsStore::hudPositionChanged,
                            &SettingsStore::defaultInsertModeChanged})
            connect(s, signal, this, &GeneralSettingsViewModel::changed);
    });
    if (!rebound)
        return;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

QVariantList GeneralSettingsViewModel::appearanceOptions() const
{
    QVariantList options;
    for (const AppearancePreference option : allCases<AppearancePreference>()) {
        const QString title = appearanceTitle(option);
        options.append(QVariantMap{
            {u"value"_s, rawValue(option)},
            {u"title"_s, title},
            {u"description"_s, appearanceDescription(option)},
            {u"symbol"_s, appearanceSymbol(option)},
            //: Accessible name of an appearance card; %1 is the card's title.
            {u"accessibleName"_s, tr("%1 appearance").arg(title)},
            {u"selected"_s, m_settings && m_settings->appearance() == option},
        });
    }
    return options;
}

QVariantList GeneralSettingsViewModel::themeOptions() const
{
    QVariantList options;
    for (const AppTheme theme : allCases<AppTheme>()) {
        options.append(QVariantMap{
            {u"value"_s, rawValue(theme)},
            {u"name"_s, displayName(theme)},
            //: Accessible name of an accent theme swatch; %1 is the theme's name.
            {u"accessibleName"_s, tr("%1 theme").arg(displayName(theme))},
            {u"selected"_s, m_settings && m_settings->appTheme() == theme},
        });
    }
    return options;
}

QStringList GeneralSettingsViewModel::languageNames() const
{
    //: Interface-language picker: follow the desktop's language.
    QStringList names{tr("Match your desktop")};
    for (const AppLanguage::Entry &language : AppLanguage::supported())
        names.append(language.endonym);
    return names;
}

int GeneralSettingsViewModel::languageIndex() const
{
    if (!m_settings)
        return 0;
    const auto &languages = AppLanguage::supported();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (languages.at(i).code == m_settings->uiLanguage())
            return int(i) + 1;
    }
    return 0;
}

void GeneralSettingsViewModel::chooseLanguage(int index)
{
    const auto &languages = AppLanguage::supported();
    if (!m_settings || index < 0 || index > languages.size())
        return;
    const QString code = index == 0 ? systemLanguage : languages.at(index - 1).code;
    if (code == m_settings->uiLanguage())
        return;
    m_settings->setUiLanguage(code);
    setRelaunch(true, {});
}

void GeneralSettingsViewModel::relaunchNow()
{
    if (m_relauncher())
        setRelaunch(false, {});
    else
        setRelaunch(false, tr("Quenvo couldn't relaunch. Quit and open it again to finish changing the language."));
}

void GeneralSettingsViewModel::relaunchLater()
{
    setRelaunch(false, {});
}

void GeneralSettingsViewModel::setRelaunch(bool promptVisible, const QString &error)
{
    if (m_relaunchPromptVisible == promptVisible && m_relaunchError == error)
        return;
    m_relaunchPromptVisible = promptVisible;
    m_relaunchError = error;
    Q_EMIT relaunchChanged();
}

QStringList GeneralSettingsViewModel::hudPositionNames() const
{
    return displayNames<HUDPosition>();
}

int GeneralSettingsViewModel::hudPositionIndex() const
{
    return m_settings ? indexOf(m_settings->hudPosition()) : 0;
}

void GeneralSettingsViewModel::setHudPositionIndex(int index)
{
    if (const auto position = caseAt<HUDPosition>(index); position && m_settings)
        m_settings->setHudPosition(*position);
}

QStringList GeneralSettingsViewModel::insertModeNames() const
{
    return displayNames<InsertMode>();
}

int GeneralSettingsViewModel::insertModeIndex() const
{
    return m_settings ? indexOf(m_settings->defaultInsertMode()) : 0;
}

void GeneralSettingsViewModel::setInsertModeIndex(int index)
{
    if (const auto mode = caseAt<InsertMode>(index); mode && m_settings)
        m_settings->setDefaultInsertMode(*mode);
}

UpdateServiceProtocol *GeneralSettingsViewModel::updates() const
{
    return m_coordinator && m_coordinator->env() ? m_coordinator->env()->updates.get() : nullptr;
}

bool GeneralSettingsViewModel::automaticUpdates() const
{
    const UpdateServiceProtocol *service = updates();
    return service && service->automaticUpdatesEnabled();
}

void GeneralSettingsViewModel::setAutomaticUpdates(bool enabled)
{
    UpdateServiceProtocol *service = updates();
    if (!service || service->automaticUpdatesEnabled() == enabled)
        return;
    service->setAutomaticUpdatesEnabled(enabled);
    Q_EMIT changed();
}

bool GeneralSettingsViewModel::automaticUpdatesAvailable() const
{
    const UpdateServiceProtocol *service = updates();
    return service && service->hasReleaseFeed();
}

QString GeneralSettingsViewModel::automaticUpdatesHelp() const
{
    if (!automaticUpdatesAvailable())
        //: Help of the "Automatic updates" row in a build configured without a release feed.
        return tr("This build of Quenvo doesn't check for updates: it has no release feed.");
    //: Help of the "Automatic updates" row: what the switch does. Quenvo never installs updates itself.
    return tr("Check for a new version once a day and tell you when one is out. Quenvo never installs anything "
              "itself.");
}

QString GeneralSettingsViewModel::updateVersionHelp() const
{
    const UpdateServiceProtocol *service = updates();
    //: Help of the "Check for updates" row; %1 is the version, such as "1.0.1 (15)".
    return tr("You're on version %1.").arg(service ? service->currentVersionDisplay() : u"?"_s);
}

void GeneralSettingsViewModel::selectAppearance(const QString &value)
{
    if (const auto option = fromRaw<AppearancePreference>(value); option && m_settings)
        m_settings->setAppearance(*option);
}

void GeneralSettingsViewModel::selectTheme(const QString &value)
{
    if (const auto theme = fromRaw<AppTheme>(value); theme && m_settings)
        m_settings->setAppTheme(*theme);
}

void GeneralSettingsViewModel::checkForUpdates()
{
    if (UpdateServiceProtocol *service = updates())
        service->checkForUpdates();
}
