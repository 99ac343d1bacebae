// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Features/Onboarding/OnboardingStepModel.h"

#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

/// The try-it step: which shortcut to hold, and the coordinator's session
/// state while the user makes a first dictation into the page's practice
/// field. The step never starts or stops a dictation itself. While it is
/// shown, a dictation started with Quenvo's window in front lands in the
/// practice field, even when another application was active before.
class TryItStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The primary shortcut's key caps and its string ("Alt+Space").
    Q_PROPERTY(QStringList caps READ caps NOTIFY changed)
    /// The instruction row for a screen reader: "Hold Alt+Space and speak into the box below".
    Q_PROPERTY(QString instructionAccessibleName READ instructionAccessibleName NOTIFY changed)
    /// "Warming up the model…", "Transcribing…", "Listening… …" or "Ready when you are.".
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    /// A dictation is listening.
    Q_PROPERTY(bool listening READ listening NOTIFY changed)
    /// The status dot's colour role: "signal", "danger" or "inkTertiary".
    Q_PROPERTY(QString dotTint READ dotTint NOTIFY changed)
    /// The page is on screen: set by the page while it is shown.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)

public:
    using OnboardingStepModel::OnboardingStepModel;
    ~TryItStepModel() override;

    QStringList caps() const;
    QString instructionAccessibleName() const;
    QString statusText() const;
    bool listening() const;
    QString dotTint() const;
    bool shown() const { return m_shown; }
    void setShown(bool shown);

    /// The practice field's border colour role: "signal" while listening,
    /// else "accent" while focused, else "hairline".
    Q_INVOKABLE QString fieldBorder(bool focused) const;
    /// The border's width: 1.5 while listening or focused, else 1.
    Q_INVOKABLE double fieldBorderWidth(bool focused) const;
    /// Whether "It works!" and "Clear" show for the field's `text`: any
    /// character counts, spaces too.
    Q_INVOKABLE bool worked(const QString &text) const { return !text.isEmpty(); }

protected:
    void watch(AppCoordinator &coordinator) override;

private:
    bool m_shown = false;
};
