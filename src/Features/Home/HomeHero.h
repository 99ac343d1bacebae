// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/Main/CoordinatorBoundModel.h"
#include <QString>
#include <QStringList>
#include <QtQmlIntegration>


/// The hero card at the top of the home page: whether a dictation is
/// listening, the primary shortcut as key caps with its activation phrase,
/// the record button's texts and action, and the model capability. Every
/// status other than listening (processing, paused, an error…) shows the
/// ready form, unless a lasting problem keeps dictation from working: then
/// the card says so, and what to do, until it is fixed. Reads the
/// coordinator and its settings each time, copies nothing.
class HomeHero : public CoordinatorBoundModel
{
    Q_OBJECT
    QML_ELEMENT
    /// A dictation is listening.
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
    /// What keeps dictation from working, with its remedy; empty when
    /// nothing does (or while listening).
    Q_PROPERTY(QString problem READ problem NOTIFY listeningChanged)
    /// "Listening", "Not ready" or "Ready" (shown in upper case).
    Q_PROPERTY(QString statusWord READ statusWord NOTIFY listeningChanged)
    /// "Listening…", "Something needs fixing" or "Ready when you are".
    Q_PROPERTY(QString headline READ headline NOTIFY listeningChanged)
    /// "Stop" or "Start Dictation".
    Q_PROPERTY(QString recordTitle READ recordTitle NOTIFY listeningChanged)
    /// The record button's symbol: "stop.fill" or "mic.fill".
    Q_PROPERTY(QString recordSymbol READ recordSymbol NOTIFY listeningChanged)
    /// What a screen reader says for the record button.
    Q_PROPERTY(QString recordAccessibleName READ recordAccessibleName NOTIFY listeningChanged)
    /// The key caps of the primary preset's combination.
    Q_PROPERTY(QStringList shortcutCaps READ shortcutCaps NOTIFY shortcutChanged)
    /// "Shortcut Alt+Space": the caps as a screen reader says them.
    Q_PROPERTY(QString shortcutAccessibleName READ shortcutAccessibleName NOTIFY shortcutChanged)
    /// "and hold to talk" or "to start and stop", after the caps.
    Q_PROPERTY(QString activationPhrase READ activationPhrase NOTIFY shortcutChanged)
    /// The first capability: "English" or "Multilingual".
    Q_PROPERTY(QString modelCapability READ modelCapability NOTIFY modelCapabilityChanged)

public:
    using CoordinatorBoundModel::CoordinatorBoundModel;

    bool listening() const;
    QString problem() const;
    QString statusWord() const;
    QString headline() const;
    QString recordTitle() const;
    QString recordSymbol() const;
    QString recordAccessibleName() const;
    QStringList shortcutCaps() const;
    QString shortcutAccessibleName() const;
    QString activationPhrase() const;
    QString modelCapability() const;

    /// The record button: stops a listening dictation, else starts one with
    /// the global settings, deciding from the status when the task runs. The
    /// coordinator refuses a start where one makes no sense.
    Q_INVOKABLE void toggleRecording();

Q_SIGNALS:
    /// Listening started or ended, or the lasting problem changed.
    void listeningChanged();
    void shortcutChanged();
    void modelCapabilityChanged();

protected:
    void follow(AppCoordinator *coordinator) override;

private:
    void refreshState();

    bool m_listening = false;
    QString m_problem;
};
