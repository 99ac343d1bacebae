// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Desktop/HotkeyBackend.h"

#include <QObject>

/// While a shortcut is recorded on a desktop that holds the shortcuts itself
/// (compositor bindings, the global-shortcuts portal), Quenvo's own window
/// has the focus: its key events are the recorded ones. Taken (and kept from
/// the window) while on.
class WindowKeyRecorder final : public QObject
{
    Q_OBJECT
public:
    using Deliver = std::function<void(const HotkeyBackendEvent &)>;

    explicit WindowKeyRecorder(Deliver deliver, QObject *parent = nullptr);
    ~WindowKeyRecorder() override;

    /// Starts or stops taking the window's keys; false without an application.
    bool setOn(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Deliver m_deliver;
    bool m_on = false;
    quint64 m_modifiers = 0;
};
