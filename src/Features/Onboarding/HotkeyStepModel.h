// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HotkeyPreset.h"
#include "Features/Onboarding/OnboardingStepModel.h"

#include <QString>
#include <QStringList>
#include <QtQmlIntegration>

/// The shortcut step: the primary dictation shortcut, read-only: its name,
/// its combination large and as key caps, how it activates and how its text
/// is inserted, and a warning while another program holds the combination.
/// Follows the presets and the shortcut service while shown.
class HotkeyStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The preset's own name, as the user wrote it.
    Q_PROPERTY(QString presetName READ presetName NOTIFY changed)
    /// The combination as one string ("Alt+Space").
    Q_PROPERTY(QString comboText READ comboText NOTIFY changed)
    /// The combination's key caps ("Alt", "Space").
    Q_PROPERTY(QStringList caps READ caps NOTIFY changed)
    /// The large glyph for a screen reader: "Dictation shortcut: Alt+Space".
    Q_PROPERTY(QString glyphAccessibleName READ glyphAccessibleName NOTIFY changed)
    /// The key caps for a screen reader: "Shortcut Alt+Space".
    Q_PROPERTY(QString capsAccessibleName READ capsAccessibleName NOTIFY changed)
    /// "Hold to talk" or "Toggle".
    Q_PROPERTY(QString activationText READ activationText NOTIFY changed)
    /// The preset's own insert mode, "Insert at cursor" when it has none.
    Q_PROPERTY(QString insertModeText READ insertModeText NOTIFY changed)
    /// Another program holds the combination, so pressing it starts nothing:
    /// who probably does and where to choose another; empty while it works.
    Q_PROPERTY(QString takenWarning READ takenWarning NOTIFY changed)

public:
    using OnboardingStepModel::OnboardingStepModel;

    /// The first preset, or the built-in default when there is none.
    HotkeyPreset preset() const;
    QString presetName() const { return preset().name; }
    QString comboText() const { return preset().combo.displayString(); }
    QStringList caps() const { return preset().combo.keyCaps(); }
    QString glyphAccessibleName() const;
    QString capsAccessibleName() const;
    QString activationText() const;
    QString insertModeText() const;
    QString takenWarning() const;

protected:
    void watch(AppCoordinator &coordinator) override;
};
