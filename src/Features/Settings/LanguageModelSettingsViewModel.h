// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Main/CoordinatorCommands.h"
#include "Features/Settings/SpeechModelFacts.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration>

/// The Language & Model page: the choice of the dictation model, the
/// recognition language with what really recognises it, the latency
/// preset, the microphone (following devices as they come and go), the
/// idle-unload stepper, and the refreshes when the page shows. The model
/// cards and rows are ModelManagerRowModels; the plain switches bind
/// straight to the settings store. Main thread only.
class LanguageModelSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY inputsChanged REQUIRED)
    Q_PROPERTY(CoordinatorCommands *commands READ commands WRITE setCommands NOTIFY inputsChanged REQUIRED)

    /// The recognition languages by name, "Auto-detect" first.
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    /// Only the multilingual model takes a language.
    Q_PROPERTY(bool languageEnabled READ languageEnabled NOTIFY changed)
    Q_PROPERTY(QString languageHelp READ languageHelp NOTIFY changed)
    /// The picker's accessibility hint.
    Q_PROPERTY(QString languageHint READ languageHint NOTIFY changed)
    /// What recognises the chosen language (multilingual model only).
    Q_PROPERTY(QString languageNote READ languageNote NOTIFY changed)

    /// The slider position of the latency preset: 0, 1 or 2.
    Q_PROPERTY(int latencyIndex READ latencyIndex NOTIFY changed)
    Q_PROPERTY(QString latencyName READ latencyName NOTIFY changed)
    /// "1120 ms chunk".
    Q_PROPERTY(QString latencyChip READ latencyChip NOTIFY changed)
    Q_PROPERTY(QString latencyDetail READ latencyDetail NOTIFY changed)
    /// The three presets' names in slider order.
    Q_PROPERTY(QStringList latencyNames READ latencyNames CONSTANT)

    /// "30 min".
    Q_PROPERTY(QString idleMinutesText READ idleMinutesText NOTIFY changed)

    /// The microphone picker.
    Q_PROPERTY(QStringList micNames READ micNames NOTIFY changed)
    Q_PROPERTY(int micIndex READ micIndex NOTIFY changed)

public:
    static constexpr int minIdleMinutes = 1;
    static constexpr int maxIdleMinutes = 120;

    explicit LanguageModelSettingsViewModel(QObject *parent = nullptr);
    /// For tests: the facts of a made-up computer.
    explicit LanguageModelSettingsViewModel(SpeechModelFacts facts, QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    CoordinatorCommands *commands() const { return m_commands; }
    void setCommands(CoordinatorCommands *commands);

    QStringList languageNames() const;
    int languageIndex() const;
    bool languageEnabled() const;
    QString languageHelp() const;
    QString languageHint() const;
    QString languageNote() const;
    int latencyIndex() const;
    QString latencyName() const;
    QString latencyChip() const;
    QString latencyDetail() const;
    QStringList latencyNames() const;
    QString idleMinutesText() const;
    QStringList micNames() const;
    int micIndex() const;

    /// The page came on screen: re-reads the models' states.
    Q_INVOKABLE void appear();
    /// A model card was clicked: the chosen kind becomes the dictation model
    /// and the coordinator switches to it (refused while dictating). The
    /// kind already chosen does nothing.
    Q_INVOKABLE void selectModel(const QString &kind);
    /// The language picker's choice; only stores it.
    Q_INVOKABLE void chooseLanguage(int index);
    /// The latency slider moved to `position`: a new preset is stored and,
    /// unless a dictation runs, the model is prepared again with it.
    Q_INVOKABLE void moveLatency(double position);
    /// The idle-timeout stepper, kept within 1…120 minutes.
    Q_INVOKABLE void setIdleMinutes(int minutes);
    /// The microphone picker's choice: stored, and capture moves to it.
    Q_INVOKABLE void chooseMic(int index);

Q_SIGNALS:
    void inputsChanged();
    void changed();

private:
    bool englishSelected() const;

    SpeechModelFacts m_facts;
    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    QPointer<CoordinatorCommands> m_commands;
};
