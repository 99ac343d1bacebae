// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Models/ModelDownloadState.h"
#include "Core/Models/ModelKind.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The AI Polish section of the Text & Formatting page: the switch, the
/// notes around it and the polish model card, all derived from the polish
/// switch, the dictation language, the coordinator's polish model state and
/// the availability probe.
///
/// The probe (`appear()`) belongs to the page and ends with it. The tasks the
/// buttons and the switch start hold only the coordinator and keep running
/// when the page goes. A change of `polishEnabled` to true (not the value
/// the page starts with) refreshes the model state and loads a ready model.
///
/// When loading the model has failed (the probe says no), the switch can
/// still be turned off and the card keeps Retry and Remove, so that a broken
/// model never locks the section. Main thread only.
class PolishSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY inputsChanged REQUIRED)

    /// The switch's value: `SettingsStore.polishEnabled`.
    Q_PROPERTY(bool polishEnabled READ polishEnabled NOTIFY changed)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY changed)
    /// The probe's answer: -1 not yet, 0 no, 1 yes.
    Q_PROPERTY(int availability READ availability NOTIFY changed)
    Q_PROPERTY(bool unsupportedNoteVisible READ unsupportedNoteVisible NOTIFY changed)
    Q_PROPERTY(bool englishOnlyNoteVisible READ englishOnlyNoteVisible NOTIFY changed)
    Q_PROPERTY(bool languageNoteVisible READ languageNoteVisible NOTIFY changed)
    Q_PROPERTY(bool cardVisible READ cardVisible NOTIFY changed)
    Q_PROPERTY(bool behaviorNoteVisible READ behaviorNoteVisible NOTIFY changed)
    Q_PROPERTY(bool privacyNoteVisible READ privacyNoteVisible NOTIFY changed)

    Q_PROPERTY(QString sizeText READ sizeText NOTIFY changed)
    Q_PROPERTY(QString sizeTooltip READ sizeTooltip NOTIFY changed)
    Q_PROPERTY(QString chipText READ chipText NOTIFY changed)
    Q_PROPERTY(QString chipSymbol READ chipSymbol NOTIFY changed)
    /// The chip's colour role: "accent", "success", "inkSecondary" or "danger".
    Q_PROPERTY(QString chipTint READ chipTint NOTIFY changed)
    Q_PROPERTY(bool progressVisible READ progressVisible NOTIFY changed)
    /// The download fraction clamped to 0…1.
    Q_PROPERTY(double progressValue READ progressValue NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(bool downloadHintVisible READ downloadHintVisible NOTIFY changed)
    /// The failure's message, verbatim; empty unless the state is failed.
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY changed)

    /// The card's main button: "download", "downloading", "remove", "retry"
    /// (download again) or "reload" (load the present model again).
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(QString actionText READ actionText NOTIFY changed)
    Q_PROPERTY(QString actionSymbol READ actionSymbol NOTIFY changed)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY changed)
    /// Drawn as the filled primary button (only "download").
    Q_PROPERTY(bool actionProminent READ actionProminent NOTIFY changed)
    /// A Remove button beside Retry, after a failed load.
    Q_PROPERTY(bool extraRemoveVisible READ extraRemoveVisible NOTIFY changed)

public:
    /// What the size label shows while the download's size is unknown.
    static const QString approximateSize;

    explicit PolishSettingsViewModel(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);

    bool polishEnabled() const;
    bool switchEnabled() const;
    int availability() const { return m_available ? int(*m_available) : -1; }
    bool unsupportedNoteVisible() const { return m_available == false; }
    bool englishOnlyNoteVisible() const { return m_available != false; }
    bool privacyNoteVisible() const { return m_available != false; }
    bool languageNoteVisible() const;
    bool cardVisible() const;
    bool behaviorNoteVisible() const;
    QString sizeText() const;
    QString sizeTooltip() const;
    QString chipText() const;
    QString chipSymbol() const;
    QString chipTint() const;
    bool progressVisible() const { return state().kind == ModelDownloadState::Kind::downloading; }
    double progressValue() const;
    QString progressText() const;
    bool downloadHintVisible() const { return state().kind == ModelDownloadState::Kind::notDownloaded; }
    QString failureMessage() const;
    QString action() const;
    QString actionText() const;
    QString actionSymbol() const;
    bool actionEnabled() const;
    bool actionProminent() const { return action() == u"download"; }
    bool extraRemoveVisible() const;

    /// Whether dictation in the settings' language can be polished.
    bool currentLanguageIsEnglish() const;
    /// The size on disk as the byte-count text of file sizes ("1.83 GB").
    static QString formatDiskSize(qint64 bytes);

    /// The page appeared: asks the enhancer whether polish can run, then
    /// re-reads the model state. Ends quietly when the page is gone.
    Q_INVOKABLE void appear();
    /// The switch was flipped by the user.
    Q_INVOKABLE void setPolishEnabled(bool on);
    /// Runs the card's main button.
    Q_INVOKABLE void triggerAction();
    /// Deletes the model (Remove, in either place).
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    ModelDownloadState state() const;
    void follow();
    void onPolishEnabledChanged();
    QCoro::Task<> probe();
    /// Reads the download's size from the model's listing, once, while
    /// polish is on and the model is not here.
    QCoro::Task<> readListedSize();
    /// "≈ 1.83 GB" from the listing, or the usual figure before it is known.
    QString downloadSizeText() const;
    QCoro::Task<> reload();

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    std::optional<bool> m_available;
    qint64 m_listedSize = 0;
    bool m_listingAsked = false;
    QList<QMetaObject::Connection> m_connections;
};
