// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/KeyCombo.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AppCoordinator;

/// One shortcut editor of the Hotkeys page: the key caps of the current
/// combination, the recorder button and the reset button. It keeps no
/// recording state of its own: it records exactly while the coordinator's
/// recording target is its own target, so at most one editor records at a
/// time. A recorded or reset combination goes to `write`, which stores it
/// and reconfigures the live shortcuts.
///
/// Every property notifies through `changed`. Main thread only.
class ShortcutEditorViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Hotkeys page creates one per shortcut.")

    /// The texts of the key caps ("Alt", "Space").
    Q_PROPERTY(QStringList caps READ caps NOTIFY changed)
    /// The combination as read out ("Alt+Space").
    Q_PROPERTY(QString comboText READ comboText NOTIFY changed)
    /// The coordinator records for this editor.
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY changed)
    /// The recorder's label: "Click to record shortcut", or "Press keys…" while recording.
    Q_PROPERTY(QString recorderText READ recorderText NOTIFY changed)
    /// The spoken name of the shortcut (the recorder's accessible name).
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// What a screen reader reads as the recorder's value.
    Q_PROPERTY(QString recorderValue READ recorderValue NOTIFY changed)
    /// The recorder's accessible description: the value, then how to use it.
    /// A button has no value of its own on the accessibility bus, so both
    /// are read out after the name.
    Q_PROPERTY(QString recorderDescription READ recorderDescription NOTIFY changed)
    /// The combination differs from the default.
    Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY changed)
    /// "Reset <title> to default".
    Q_PROPERTY(QString resetAccessibleName READ resetAccessibleName NOTIFY changed)

public:
    using Read = std::function<KeyCombo()>;
    using Write = std::function<void(const KeyCombo &)>;

    ShortcutEditorViewModel(AppCoordinator *coordinator, QString target, KeyCombo defaultCombo, Read read,
                            Write write, QObject *parent = nullptr);
    /// Ends a recording that is still running for this editor: its page is gone.
    ~ShortcutEditorViewModel() override;

    QString target() const { return m_target; }
    QStringList caps() const { return m_combo.keyCaps(); }
    QString comboText() const { return m_combo.displayString(); }
    bool isRecording() const;
    QString recorderText() const;
    QString title() const { return m_title; }
    QString recorderValue() const;
    QString recorderDescription() const;
    bool resetEnabled() const { return m_combo != m_default; }
    QString resetAccessibleName() const;

    /// Sets the spoken name.
    void setTitle(const QString &title);
    /// Re-reads the combination; notifies when it changed.
    void refresh();

    /// The recorder button: stops this editor's recording, or starts one
    /// (ending any other editor's) whose combination is written on commit.
    Q_INVOKABLE void toggleRecording();
    /// Starts recording unless this editor already records.
    Q_INVOKABLE void startRecording();
    /// Writes the default combination.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();

private:
    QPointer<AppCoordinator> m_coordinator;
    const QString m_target;
    const KeyCombo m_default;
    const Read m_read;
    const Write m_write;
    KeyCombo m_combo;
    QString m_title;
};
