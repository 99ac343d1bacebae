// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/WindowKeyRecorder.h"

#include "Platform/X11/X11KeyTable.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Records shortcuts from the application's own key events. While switched on, an event filter on
// the whole application translates each key event sent to a window into the stored numbering,
// hands it to the deliver callback and stops it there. The modifier set is kept between events,
// since a modifier change must report the set as it stands afterwards.
quint64 storedModifiers(Qt::KeyboardModifiers modifiers)
{
    quint64 flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= KeyCombo::shift;
    if (modifiers & Qt::ControlModifier)
        flags |= KeyCombo::control;
    if (modifiers & Qt::AltModifier)
        flags |= KeyCombo::option;
    if (modifiers & Qt::MetaModifier)
        flags |= KeyCombo::command;
    return flags;
}

} // namespace

WindowKeyRecorder::WindowKeyRecorder(Deliver deliver, QObject *parent)
    : QObject(parent)
    , m_deliver(std::move(deliver))
{
}

WindowKeyRecorder::~WindowKeyRecorder()
{
    // Takes the filter off the application if recording is still on.
    setOn(false);
}

bool WindowKeyRecorder::setOn(bool on)
{
    if (on == m_on)
        return true;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    m_on = on;
    // Each recording starts with no modifiers held, so none is carried over from the one before.
    m_modifiers = 0;
    if (on)
        app->installEventFilter(this);
    else
        app->removeEventFilter(this);
    return true;
}

bool WindowKeyRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_on || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    // Each key event reaches the filter once per object it is sent to: the
    // window's copy is the one taken, the others are swallowed with it.
    auto *key = static_cast<QKeyEvent *>(event);
    const bool down = event->type() == QEvent::KeyPress;
    const std::optional<quint16> code = X11KeyTable::keyCodeForKeysym(key->nativeVirtualKey());
    // A key without a stored code is still kept from the window, but the callback hears nothing of
    // it.
    if (!code)
        return true;
    HotkeyBackendEvent recorded;
    recorded.keyCode = *code;
    recorded.isRepeat = key->isAutoRepeat();
    if (X11KeyTable::isFlagsKey(*code)) {
        // Pressing Control and then Shift reports first the Control bit, then both; releasing
        // Control leaves Shift alone.
        const quint64 flag = X11KeyTable::modifierFlagForKeyCode(*code);
        if (down)
            m_modifiers |= flag;
        else
            m_modifiers &= ~flag;
        recorded.type = HotkeyBackendEvent::Type::flagsChanged;
        recorded.isPress = down;
        recorded.modifiers = m_modifiers;
    } else {
        // An ordinary key takes the set from Qt, which also corrects the tracked one if a modifier
        // event was missed.
        m_modifiers = storedModifiers(key->modifiers());
        recorded.type = down ? HotkeyBackendEvent::Type::keyDown : HotkeyBackendEvent::Type::keyUp;
        recorded.modifiers = m_modifiers;
    }
    m_deliver(recorded);
    return true;
}
