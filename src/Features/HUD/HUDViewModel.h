// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/HUD/HUDState.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>

class AppCoordinator;
class SettingsStore;

Q_MOC_INCLUDE("Core/Coordinator/AppCoordinator.h")
Q_MOC_INCLUDE("Core/Settings/SettingsStore.h")

/// Everything the floating display shows, derived from the coordinator's
/// state and the settings (see HUDState for the rules and the colour roles):
/// the status word and its colour, the elapsed time, the language chip,
/// which slot shows the waveform or the processing band, the transcript
/// line, the buttons' tooltips and the accessible summary. It keeps no state
/// of its own; every property is read from the inputs when asked, and the
/// buttons start the coordinator's cancel and stop.
class HUDViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The session coordinator (required).
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY inputsChanged REQUIRED)
    /// The settings store (required).
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY inputsChanged REQUIRED)

    /// The status word, localised: "Polishing", "Warming up", "Listening"…
    Q_PROPERTY(QString statusWord READ statusWord NOTIFY stateChanged)
    /// Colour role of the status dot and word.
    Q_PROPERTY(QString statusTone READ statusTone NOTIFY stateChanged)
    /// The status dot pulses (listening or polishing).
    Q_PROPERTY(bool dotPulsing READ dotPulsing NOTIFY stateChanged)
    /// The session is listening: glass tint, signal border and glow, live waveform.
    Q_PROPERTY(bool listening READ listening NOTIFY stateChanged)
    /// Elapsed time as "m:ss.t".
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY elapsedChanged)
    /// The language chip's code: "EN", "AUTO", "PT"…
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY stateChanged)
    /// The language's name: "English", or the option's display name.
    Q_PROPERTY(QString languageDisplayName READ languageDisplayName NOTIFY stateChanged)
    /// The chip's accessible name, "Language …".
    Q_PROPERTY(QString languageAccessibleName READ languageAccessibleName NOTIFY stateChanged)
    /// Colour role of the language chip.
    Q_PROPERTY(QString languageTone READ languageTone NOTIFY stateChanged)
    /// The meter slot shows the waveform.
    Q_PROPERTY(bool showsWaveform READ showsWaveform NOTIFY stateChanged)
    /// The meter slot shows the processing band (in the status colour).
    Q_PROPERTY(bool showsProcessing READ showsProcessing NOTIFY stateChanged)
    /// The transcript row shows the warm-up indicator instead of text.
    Q_PROPERTY(bool showsWarmUp READ showsWarmUp NOTIFY stateChanged)
    /// The typing caret follows the transcript.
    Q_PROPERTY(bool showsCaret READ showsCaret NOTIFY stateChanged)
    /// The transcript line, shown as it is.
    Q_PROPERTY(QString transcriptText READ transcriptText NOTIFY stateChanged)
    /// Colour role of the transcript.
    Q_PROPERTY(QString transcriptTone READ transcriptTone NOTIFY stateChanged)
    /// The transcript reads right to left, whatever the interface's direction:
    /// it is right-aligned and the caret sits at its left, after its last word.
    Q_PROPERTY(bool transcriptRightToLeft READ transcriptRightToLeft NOTIFY stateChanged)
    /// What a screen reader reads for the transcript ("Empty" for no text).
    Q_PROPERTY(QString transcriptAccessibleValue READ transcriptAccessibleValue NOTIFY stateChanged)
    /// "Status, m:ss.t elapsed, Language", the card's accessible value.
    Q_PROPERTY(QString accessibilitySummary READ accessibilitySummary NOTIFY elapsedChanged)
    /// The latest microphone level, never NaN or infinite.
    Q_PROPERTY(double levelPeak READ levelPeak NOTIFY levelChanged)
    Q_PROPERTY(double levelRms READ levelRms NOTIFY levelChanged)
    /// The cancel button's tooltip and accessible name, with its key combination.
    Q_PROPERTY(QString cancelTooltip READ cancelTooltip NOTIFY combosChanged)
    Q_PROPERTY(QString cancelAccessibleName READ cancelAccessibleName NOTIFY combosChanged)
    /// The stop button's tooltip and accessible name, with its key combination.
    Q_PROPERTY(QString stopTooltip READ stopTooltip NOTIFY combosChanged)
    Q_PROPERTY(QString stopAccessibleName READ stopAccessibleName NOTIFY combosChanged)

public:
    explicit HUDViewModel(QObject *parent = nullptr);

    AppCoordinator *coordinator() const;
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const;
    void setSettings(SettingsStore *settings);

    /// The current reading of the inputs (defaults while one is missing).
    HUDState state() const;

    QString statusWord() const { return state().statusWord(); }
    QString statusTone() const { return state().statusTone(); }
    bool dotPulsing() const { return state().dotPulsing(); }
    bool listening() const { return state().listening(); }
    QString elapsedText() const { return state().elapsedText(); }
    QString languageCode() const { return state().languageCode(); }
    QString languageDisplayName() const { return state().languageDisplayName(); }
    QString languageAccessibleName() const;
    QString languageTone() const { return state().languageTone(); }
    bool showsWaveform() const { return state().showsWaveform(); }
    bool showsProcessing() const { return state().showsProcessing(); }
    bool showsWarmUp() const { return state().showsWarmUp(); }
    bool showsCaret() const { return state().showsCaret(); }
    QString transcriptText() const { return state().transcriptText(); }
    QString transcriptTone() const { return state().transcriptTone(); }
    bool transcriptRightToLeft() const { return state().transcriptRightToLeft(); }
    QString transcriptAccessibleValue() const { return state().transcriptAccessibleValue(); }
    QString accessibilitySummary() const { return state().accessibilitySummary(); }
    double levelPeak() const;
    double levelRms() const;
    QString cancelTooltip() const;
    QString cancelAccessibleName() const;
    QString stopTooltip() const;
    QString stopAccessibleName() const;

    /// Cancels the dictation (the coordinator decides whether it can).
    Q_INVOKABLE void cancel();
    /// Stops the dictation and inserts its text (the coordinator decides whether it can).
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();
    void elapsedChanged();
    void levelChanged();
    void combosChanged();

private:
    void connectInputs();
    bool ready() const;
    static QString tooltip(const QString &label, const QString &combo);
    static QString accessibleName(const QString &label, const QString &combo);

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    QList<QMetaObject::Connection> m_connections;
};
