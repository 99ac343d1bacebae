// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/PermissionKind.h"
#include "Core/Models/PermissionStatus.h"
#include "Features/Onboarding/OnboardingStepModel.h"

#include <QString>
#include <QtQmlIntegration>

/// The microphone and the Accessibility steps: why Quenvo needs the
/// permission, its live state, a request and, where a desktop setting fixes
/// it, the button that opens that setting. On Linux the states mean what
/// really blocks dictation: for the microphone no sound server (denied) or
/// no microphone on it (restricted), for Accessibility the accessibility bus
/// being off. The status is read from the coordinator on every change, never
/// stored here; a missing entry shows as not determined and counts as not
/// granted.
class PermissionStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    /// "microphone" or "accessibility": the permission of the step.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed REQUIRED)
    /// The page's symbol, title and subtitle.
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    /// The card's heading and its symbol ("Microphone access", "mic").
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    Q_PROPERTY(QString cardSymbol READ cardSymbol NOTIFY changed)
    /// The displayed status's raw value.
    Q_PROPERTY(QString status READ statusName NOTIFY changed)
    /// The permission is granted: the confirmation row replaces the buttons.
    Q_PROPERTY(bool granted READ granted NOTIFY changed)
    /// The status capsule: text, symbol, colour role ("success", "danger",
    /// "inkSecondary"), whether it is filled, and its screen-reader label.
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed)
    Q_PROPERTY(QString pillSymbol READ pillSymbol NOTIFY changed)
    Q_PROPERTY(QString pillTint READ pillTint NOTIFY changed)
    Q_PROPERTY(bool pillFilled READ pillFilled NOTIFY changed)
    Q_PROPERTY(QString pillAccessibleName READ pillAccessibleName NOTIFY changed)
    /// The confirmation row's message.
    Q_PROPERTY(QString grantedMessage READ grantedMessage NOTIFY changed)
    /// The request button: its text ("Requesting…" while a request runs) and symbol.
    Q_PROPERTY(QString requestTitle READ requestTitle NOTIFY changed)
    Q_PROPERTY(QString requestSymbol READ requestSymbol NOTIFY changed)
    /// A request runs: the request button is disabled.
    Q_PROPERTY(bool isRequesting READ isRequesting NOTIFY changed)
    /// The button that opens the desktop's settings page of the permission;
    /// empty title: not offered in this state.
    Q_PROPERTY(QString settingsTitle READ settingsTitle NOTIFY changed)
    /// What is missing and what fixes it; empty when there is nothing to say.
    Q_PROPERTY(QString note READ note NOTIFY changed)
    /// The Accessibility step only: the global shortcuts cannot work in this
    /// session (no X server takes Quenvo's key grabs); empty otherwise.
    Q_PROPERTY(QString shortcutsNote READ shortcutsNote NOTIFY changed)
    /// The Accessibility step where pasting needs the desktop's
    /// remote-desktop consent (GNOME): why, and how the answer stands; empty
    /// elsewhere.
    Q_PROPERTY(QString pasteNote READ pasteNote NOTIFY pasteChanged)
    /// The desktop can be asked now (not asked yet, or declined).
    Q_PROPERTY(bool canAskToPaste READ canAskToPaste NOTIFY pasteChanged)

public:
    using OnboardingStepModel::OnboardingStepModel;

    QString kind() const { return rawValue(m_kind); }
    /// Takes "microphone" or "accessibility"; anything else is ignored.
    void setKind(const QString &raw);

    QString symbol() const;
    QString title() const;
    QString subtitle() const;
    QString cardTitle() const;
    QString cardSymbol() const;
    /// The recorded status, or notDetermined when none is recorded.
    PermissionStatus status() const;
    QString statusName() const { return rawValue(status()); }
    bool granted() const { return status() == PermissionStatus::granted; }
    QString pillText() const;
    QString pillSymbol() const;
    QString pillTint() const;
    bool pillFilled() const { return granted(); }
    QString pillAccessibleName() const;
    QString grantedMessage() const;
    QString requestTitle() const;
    QString requestSymbol() const { return symbol(); }
    bool isRequesting() const { return m_requesting; }
    QString settingsTitle() const;
    QString note() const;
    QString shortcutsNote() const;
    QString pasteNote() const;
    bool canAskToPaste() const;

    /// Asks for the permission through the coordinator, which stores the
    /// answer; ignored while a request runs. Leaving the page does not
    /// cancel it.
    Q_INVOKABLE void request();
    /// Opens the desktop's settings page of the permission.
    Q_INVOKABLE void openSettings();
    /// Asks the desktop for the remote-desktop consent now, ahead of the
    /// first paste.
    Q_INVOKABLE void askToPaste();

Q_SIGNALS:
    void pasteChanged();

protected:
    void watch(AppCoordinator &coordinator) override;

private:
    bool isMicrophone() const { return m_kind == PermissionKind::microphone; }
    PermissionStatus recorded(PermissionKind kind) const;

    PermissionKind m_kind = PermissionKind::microphone;
    bool m_requesting = false;
};
