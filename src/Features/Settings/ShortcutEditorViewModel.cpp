// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ShortcutEditorViewModel.h"

#include "Core/Coordinator/AppCoordinator.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Presents one shortcut from a cached combination and derives its recording state from the
// coordinator's current target. Recording and reset pass a combination to m_write and leave the
// cache alone; refresh() must run afterwards to show the result. Both m_read and m_write are
// called without a test, so they must hold functions, and m_read already runs during construction.
ShortcutEditorViewModel::ShortcutEditorViewModel(AppCoordinator *coordinator, QString target, KeyCombo defaultCombo,
                                                 Read read, Write write, QObject *parent)
    : QObject(parent)
    , m_coordinator(coordinator)
    , m_target(std::move(target))
    , m_default(defaultCombo)
    , m_read(std::move(read))
    , m_write(std::move(write))
    , m_combo(m_read())
{
    // Forwarded for every change of target, so an editor also updates when recording moves to
    // another one.
    if (coordinator)
        connect(coordinator, &AppCoordinator::hotkeyRecordingTargetChanged, this, &ShortcutEditorViewModel::changed);
}

ShortcutEditorViewModel::~ShortcutEditorViewModel()
{
    // False once the coordinator is destroyed or while another editor records, so the pointer is
    // valid here and a foreign recording goes on.
    if (isRecording())
        m_coordinator->endHotkeyRecording();
}

bool ShortcutEditorViewModel::isRecording() const
{
    return m_coordinator && m_coordinator->hotkeyRecordingTarget() == m_target;
}

QString ShortcutEditorViewModel::recorderText() const
{
    // "Press keys…" is shown as it stands in every language.
    return isRecording() ? u"Press keys…"_s : QCoreApplication::translate("Quenvo", "Click to record shortcut");
}

QString ShortcutEditorViewModel::recorderValue() const
{
    return isRecording() ? u"Recording, press a key combination"_s : comboText();
}

QString ShortcutEditorViewModel::recorderDescription() const
{
    return QCoreApplication::translate("Quenvo", "%1. Activate to record a new keyboard shortcut.",
                                       "%1 is the shortcut's combination, or that it is recording")
        .arg(recorderValue());
}

QString ShortcutEditorViewModel::resetAccessibleName() const
{
    return QCoreApplication::translate("Quenvo", "Reset %1 to default", "%1 is the spoken name of a shortcut")
        .arg(m_title);
}

void ShortcutEditorViewModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    // The reset button's accessible name contains the title, so the one signal updates both.
    m_title = title;
    Q_EMIT changed();
}

void ShortcutEditorViewModel::refresh()
{
    const KeyCombo combo = m_read();
    if (combo == m_combo)
        return;
    m_combo = combo;
    Q_EMIT changed();
}

void ShortcutEditorViewModel::toggleRecording()
{
    if (!m_coordinator)
        return;
    if (isRecording()) {
        m_coordinator->endHotkeyRecording();
        return;
    }
    startRecording();
}

void ShortcutEditorViewModel::startRecording()
{
    if (!m_coordinator || isRecording())
        return;
    // The coordinator holds this callback and may outlive the editor. The QPointer turns null when
    // the editor is destroyed, and the combination is then dropped instead of written through a
    // dangling pointer.
    m_coordinator->beginHotkeyRecording(m_target, [self = QPointer(this)](const KeyCombo &combo) {
        if (self)
            self->m_write(combo);
    });
}

void ShortcutEditorViewModel::reset()
{
    m_write(m_default);
}
