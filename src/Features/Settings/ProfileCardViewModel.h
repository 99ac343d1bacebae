// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"
#include "Core/Models/AppProfile.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/// One card of the Per-App Profiles page: the texts, picker positions and
/// switches of the profile with this id, and its edits. Every edit reads the
/// stored list, changes this profile only (found by id, wherever it now
/// stands) and assigns the whole list back, so typing in the name field and
/// edits of other cards never disturb each other. A card whose profile is
/// gone shows its last values and writes nothing.
///
/// All properties notify through `changed`, emitted when the profile, the
/// global primary model or the icon differ from what was shown. Main thread only.
class ProfileCardViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile list creates one card per profile.")

    Q_PROPERTY(QString profileId READ profileId CONSTANT)
    /// The editable application label; may be empty.
    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    /// The identifier, or "Unknown bundle ID" when it is empty.
    Q_PROPERTY(QString bundleIDText READ bundleIDText NOTIFY changed)
    /// The application's icon file; empty for the placeholder.
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY changed)
    Q_PROPERTY(QString removeAccessibleName READ removeAccessibleName NOTIFY changed)
    /// The override chips; empty when the profile inherits everything.
    Q_PROPERTY(QStringList chips READ chips NOTIFY changed)
    Q_PROPERTY(QString overridesAccessibleLabel READ overridesAccessibleLabel NOTIFY changed)
    Q_PROPERTY(QStringList modelChoices READ modelChoices CONSTANT)
    Q_PROPERTY(int modelIndex READ modelIndex NOTIFY changed)
    /// Whether the Language row shows (the effective model is multilingual).
    Q_PROPERTY(bool languageVisible READ languageVisible NOTIFY changed)
    Q_PROPERTY(QStringList languageChoices READ languageChoices CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(QStringList insertModeChoices READ insertModeChoices CONSTANT)
    Q_PROPERTY(int insertModeIndex READ insertModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList polishChoices READ polishChoices CONSTANT)
    Q_PROPERTY(int polishIndex READ polishIndex NOTIFY changed)
    /// Custom formatting is on (the profile stores its own four switches).
    Q_PROPERTY(bool customFormatting READ customFormatting NOTIFY changed)
    Q_PROPERTY(QString formattingSummary READ formattingSummary NOTIFY changed)
    Q_PROPERTY(QString customFormattingAccessibleName READ customFormattingAccessibleName NOTIFY changed)
    /// Titles of the four formatting switches.
    Q_PROPERTY(QStringList formattingTitles READ formattingTitles CONSTANT)
    /// The four switches (bools, in title order).
    Q_PROPERTY(QVariantList formattingValues READ formattingValues NOTIFY changed)

public:
    /// Finds an application's icon file by its identifier (empty: none).
    using IconLookup = std::function<QUrl(const QString &bundleID)>;

    ProfileCardViewModel(SettingsStore *settings, QUuid id, IconLookup icons, QObject *parent = nullptr);

    QUuid id() const { return m_id; }
    QString profileId() const { return m_id.toString(QUuid::WithoutBraces); }
    QString appName() const { return m_profile.appName; }
    QString bundleIDText() const;
    QUrl iconSource() const { return m_icon; }
    QString removeAccessibleName() const;
    QStringList chips() const;
    QString overridesAccessibleLabel() const;
    static QStringList modelChoices();
    int modelIndex() const;
    bool languageVisible() const;
    static QStringList languageChoices();
    int languageIndex() const;
    static QStringList insertModeChoices();
    int insertModeIndex() const;
    static QStringList polishChoices();
    int polishIndex() const;
    bool customFormatting() const { return m_profile.formatting.has_value(); }
    QString formattingSummary() const;
    QString customFormattingAccessibleName() const;
    static QStringList formattingTitles();
    QVariantList formattingValues() const;

    /// Stores the name as typed (neither trimmed nor checked).
    Q_INVOKABLE void setAppName(const QString &name);
    Q_INVOKABLE void chooseModel(int index);
    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void chooseInsertMode(int index);
    Q_INVOKABLE void choosePolish(int index);
    Q_INVOKABLE void setCustomFormatting(bool on);
    /// Sets switch `field` (0 to 3, in title order).
    Q_INVOKABLE void setFormattingValue(int field, bool on);

    /// Removes this profile from the stored list, at once.
    Q_INVOKABLE void remove();
    /// Removes every profile with `id`, keeping the others in order; the
    /// list is written back even when none matched.
    static void removeProfile(SettingsStore &settings, const QUuid &id);

    /// Re-reads the profile, the primary model and the icon; notifies when
    /// anything shown differs.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    void edit(const std::function<void(AppProfile &)> &change);

    QPointer<SettingsStore> m_settings;
    const QUuid m_id;
    const IconLookup m_icons;
    AppProfile m_profile;
    bool m_multilingualPrimary = false;
    QUrl m_icon;
};
