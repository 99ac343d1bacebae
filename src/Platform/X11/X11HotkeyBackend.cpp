// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/X11/X11HotkeyBackend.h"

#include "Platform/X11/X11ErrorTrap.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <future>
#include <poll.h>
#include <unistd.h>

// Turns global key presses into HotkeyBackendEvents and lets the handler's answer decide whether a
// key caught by a grab is swallowed or replayed to the focused window. install opens the
// connection and starts one thread, which sleeps in poll on the X socket and a wake-up pipe;
// setGrabs, setCaptureAll and uninstall queue closures for it and wait. Grabbed keys arrive as
// core events in handleCoreKey, while capture prefers the raw events of handleRawKey; m_capturing
// and m_xiOpcode pick between them. The handler runs on the event thread, and a grabbed key keeps
// the keyboard frozen until it answers.
X11HotkeyBackend::X11HotkeyBackend(QString displayName)
    : m_displayName(std::move(displayName))
{
}

X11HotkeyBackend::~X11HotkeyBackend()
{
    uninstall();
}

bool X11HotkeyBackend::install(EventHandler handler, QString *error)
{
    // A second install succeeds but ignores the new handler; uninstall has to come first.
    if (m_installed)
        return true;
    const QByteArray name = m_displayName.toLocal8Bit();
    m_display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
    m_lackedDisplay = !m_display;
    if (!m_display) {
        if (error)
            *error = QStringLiteral("Can't open the X display");
        return false;
    }
    X11ErrorTrap::registerDisplay(m_display);
    Bool supported = False;
    // A held key then sends press, press, release, with no release before each repeat, so
    // handleCoreKey can tell a repeat from a new press.
    XkbSetDetectableAutoRepeat(m_display, True, &supported);
    int event = 0;
    int errorBase = 0;
    // An opcode of -1 matches no event and makes capture fall back on core key events.
    if (XQueryExtension(m_display, "XInputExtension", &m_xiOpcode, &event, &errorBase)) {
        int major = 2;
        int minor = 2;
        if (XIQueryVersion(m_display, &major, &minor) != Success)
            m_xiOpcode = -1;
    } else {
        m_xiOpcode = -1;
    }
    readModifierMasks();
    // Non-blocking at both ends: the thread reads until the pipe is empty, and a wake-up cannot
    // stall on a full one.
    if (pipe2(m_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        X11ErrorTrap::unregisterDisplay(m_display);
        XCloseDisplay(m_display);
        m_display = nullptr;
        if (error)
            *error = QStringLiteral("Can't create the event thread's wake-up pipe");
        return false;
    }
    // Set before the thread starts, because runThread uses it at once. From here until the join in
    // uninstall the connection is the thread's alone.
    m_handler = std::move(handler);
    m_quit = false;
    m_installed = true;
    m_thread = std::thread([this] { runThread(); });
    return true;
}

// Must be called from outside the event thread, which it joins. The thread gives up its grabs
// while it still runs; the display and the pipe are closed after the join, when nothing polls
// them.
void X11HotkeyBackend::uninstall()
{
    if (!m_installed)
        return;
    runOnThread([this] {
        endCapture();
        ungrabAll();
        XSync(m_display, False);
    });
    // Set before the wake-up, so that the woken thread finds it.
    m_quit = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    m_installed = false;
    X11ErrorTrap::unregisterDisplay(m_display);
    XCloseDisplay(m_display);
    m_display = nullptr;
    ::close(m_wakePipe[0]);
    ::close(m_wakePipe[1]);
    m_wakePipe[0] = m_wakePipe[1] = -1;
    m_downKeycodes.clear();
    m_handler = nullptr;
}

bool X11HotkeyBackend::isInstalled() const
{
    return m_installed;
}

QList<KeyCombo> X11HotkeyBackend::setGrabs(const QList<KeyCombo> &combos)
{
    // With no event thread nothing can be grabbed, so the whole list comes back as failed.
    if (!m_installed)
        return combos;
    QList<KeyCombo> failed;
    runOnThread([&] { failed = applyGrabs(combos); });
    return failed;
}

bool X11HotkeyBackend::setCaptureAll(bool on)
{
    if (!m_installed)
        return false;
    bool ok = true;
    runOnThread([&] {
        if (on)
            ok = beginCapture();
        else
            endCapture();
    });
    return ok;
}

// Runs the command directly when already on the event thread, as in a call from the handler, where
// waiting for the queue would deadlock. Elsewhere it returns after the command has run, which is
// why closures may capture locals by reference.
void X11HotkeyBackend::runOnThread(const std::function<void()> &command)
{
    if (std::this_thread::get_id() == m_threadId) {
        command();
        return;
    }
    std::promise<void> done;
    {
        std::lock_guard lock(m_commandMutex);
        m_commands.push_back([&] {
            command();
            done.set_value();
        });
    }
    wake();
    done.get_future().wait();
}

void X11HotkeyBackend::runPendingCommands()
{
    for (;;) {
        std::function<void()> command;
        {
            std::lock_guard lock(m_commandMutex);
            if (m_commands.empty())
                return;
            command = std::move(m_commands.front());
            m_commands.pop_front();
        }
        // Runs without the lock, so other threads can queue more meanwhile; the loop picks those
        // up in order of arrival.
        command();
    }
}

void X11HotkeyBackend::wake()
{
    const char byte = 1;
    // A write that fails on a full pipe loses nothing, since the bytes already there wake the
    // thread.
    [[maybe_unused]] auto written = ::write(m_wakePipe[1], &byte, 1);
}

void X11HotkeyBackend::runThread()
{
    m_threadId = std::this_thread::get_id();
    pollfd fds[2] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
    while (!m_quit) {
        // Commands come before events: their round trips can pull events into Xlib's own queue,
        // where poll on the socket would not see them.
        runPendingCommands();
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
            handleEvent(event);
        }
        // Buffered requests must not wait through the sleep.
        XFlush(m_display);
        if (m_quit)
            break;
        // No timeout: an idle thread sleeps. No wake-up is lost, because the
        // pipe is drained before the commands queued with it are run.
        if (::poll(fds, 2, -1) > 0 && (fds[1].revents & POLLIN)) {
            char buffer[64];
            while (::read(m_wakePipe[0], buffer, sizeof buffer) > 0) {
            }
        }
    }
    // Releases callers whose command was queued while the thread was stopping; they would
    // otherwise wait forever.
    runPendingCommands();
    m_threadId = std::thread::id();
}

void X11HotkeyBackend::handleEvent(XEvent &event)
{
    if (event.type == KeyPress || event.type == KeyRelease) {
        handleCoreKey(event);
    } else if (event.type == GenericEvent && event.xcookie.extension == m_xiOpcode
               && XGetEventData(m_display, &event.xcookie)) {
        handleRawKey(event);
        XFreeEventData(m_display, &event.xcookie);
    }
}

// A synchronous grab freezes the keyboard at the press, so both ways out of this method call
// XAllowEvents. AsyncKeyboard keeps the key from the application, ReplayKeyboard hands it to the
// focused window.
void X11HotkeyBackend::handleCoreKey(XEvent &event)
{
    const XKeyEvent &key = event.xkey;
    const bool press = event.type == KeyPress;
    const auto code = storedKeyCode(key.keycode);
    // While the keyboard is taken, the raw events report the keys (the core
    // ones only on a server without XInput2).
    if (!code || (m_capturing && m_xiOpcode >= 0)) {
        XAllowEvents(m_display, m_capturing ? AsyncKeyboard : ReplayKeyboard, key.time);
        return;
    }
    const bool repeat = press && m_downKeycodes.contains(key.keycode);
    if (press)
        m_downKeycodes.insert(key.keycode);
    else
        m_downKeycodes.remove(key.keycode);

    HotkeyBackendEvent out;
    out.keyCode = *code;
    out.isRepeat = repeat;
    // The state in an X key event is the one before the event, so a modifier's own change is
    // worked in below.
    out.modifiers = X11KeyTable::flagsForX11State(key.state, m_masks);
    if (X11KeyTable::isFlagsKey(*code)) {
        out.type = HotkeyBackendEvent::Type::flagsChanged;
        out.isPress = press;
        out.modifiers = modifiersAfterChange(*code, press, out.modifiers);
    } else {
        out.type = press ? HotkeyBackendEvent::Type::keyDown : HotkeyBackendEvent::Type::keyUp;
    }
    // A repeated modifier is no change at all.
    const bool swallow = (repeat && out.type == HotkeyBackendEvent::Type::flagsChanged)
        || deliver(out) == HotkeyDisposition::swallow;
    // The replayed press ends the grab, so no release would clear the entry, and the next press
    // would pass for a repeat.
    if (!swallow && press)
        m_downKeycodes.remove(key.keycode); // its release goes to the application
    XAllowEvents(m_display, swallow ? AsyncKeyboard : ReplayKeyboard, key.time);
}

// Raw events carry no modifier state, so it is kept in m_captureModifiers, which beginCapture
// fills with the keys already held.
void X11HotkeyBackend::handleRawKey(XEvent &event)
{
    const int type = event.xcookie.evtype;
    if (!m_capturing || (type != XI_RawKeyPress && type != XI_RawKeyRelease))
        return;
    const auto *raw = static_cast<const XIRawEvent *>(event.xcookie.data);
    // Each key comes from its physical (slave) device; a copy from the master would repeat it.
    if (raw->deviceid != raw->sourceid)
        return;
    const auto code = storedKeyCode(static_cast<unsigned int>(raw->detail));
    if (!code)
        return;
    const bool press = type == XI_RawKeyPress;
    HotkeyBackendEvent out;
    out.keyCode = *code;
    out.isRepeat = press && (raw->flags & XIKeyRepeat);
    if (X11KeyTable::isFlagsKey(*code)) {
        if (out.isRepeat)
            return;
        if (press)
            m_captureModifiers.insert(*code);
        else
            m_captureModifiers.remove(*code);
        out.type = HotkeyBackendEvent::Type::flagsChanged;
        out.isPress = press;
    } else {
        out.type = press ? HotkeyBackendEvent::Type::keyDown : HotkeyBackendEvent::Type::keyUp;
    }
    out.modifiers = heldModifierFlags();
    // The answer is unused: a raw event is a mere report that can be neither swallowed nor
    // replayed.
    deliver(out);
}

// Works out the flags after a modifier event from those before it. With both keys of a pair down,
// releasing one keeps the flag; releasing the second clears it. A key without a flag changes
// nothing.
quint64 X11HotkeyBackend::modifiersAfterChange(quint16 code, bool press, quint64 before)
{
    const quint64 flag = X11KeyTable::modifierFlagForKeyCode(code);
    if (press || flag == 0)
        return before | flag;
    // The modifier stays while its other key is still down.
    const auto partnerSym = X11KeyTable::keysymForKeyCode(*X11KeyTable::partnerModifierKeyCode(code));
    const bool partnerDown = isKeycodeDown(XKeysymToKeycode(m_display, *partnerSym));
    return partnerDown ? before : before & ~flag;
}

HotkeyDisposition X11HotkeyBackend::deliver(const HotkeyBackendEvent &event)
{
    return m_handler ? m_handler(event) : HotkeyDisposition::pass;
}

// Replaces the whole set of grabs and returns the combinations that could not be had; the others
// stay in force.
QList<KeyCombo> X11HotkeyBackend::applyGrabs(const QList<KeyCombo> &combos)
{
    ungrabAll();
    QList<KeyCombo> failed;
    for (const KeyCombo &combo : combos)
        if (!grabCombo(combo))
            failed.append(combo);
    // Each combination's grab already waited for the server's answer; only
    // the ungrabs alone still need it. Every round trip wakes this thread.
    if (combos.isEmpty())
        XSync(m_display, False);
    return failed;
}

// Grabs a combination under all its lock states or not at all, so m_grabs holds complete sets. A
// key missing from the keyboard map has key code 0 and fails without a request.
bool X11HotkeyBackend::grabCombo(const KeyCombo &combo)
{
    const auto keysym = X11KeyTable::keysymForKeyCode(combo.keyCode);
    const unsigned int keycode = keysym ? XKeysymToKeycode(m_display, *keysym) : 0;
    if (keycode == 0)
        return false;
    // A modifier key's own modifier is not yet in the state of its press.
    const quint64 own = X11KeyTable::modifierFlagForKeyCode(combo.keyCode);
    const unsigned int modifiers = X11KeyTable::x11ModifiersForFlags(combo.modifiers & ~own, m_masks);
    const Window root = DefaultRootWindow(m_display);
    QList<Grab> added;
    X11ErrorTrap trap(m_display);
    // A grab matches the modifier state exactly, so each lock state needs its own. With Lock as 2
    // and Num Lock as 16, Control (4) needs 4, 6, 20 and 22.
    for (unsigned int locks : X11KeyTable::lockMaskCombinations(m_masks)) {
        const Grab grab{keycode, modifiers | locks};
        XGrabKey(m_display, static_cast<int>(keycode), grab.modifiers, root, False, GrabModeAsync, GrabModeSync);
        added.append(grab);
    }
    if (trap.sync() == Success) {
        m_grabs.append(added);
        return true;
    }
    // Undoes the part that was granted; the trap waits for it as it ends.
    for (const Grab &grab : added)
        XUngrabKey(m_display, static_cast<int>(grab.keycode), grab.modifiers, root);
    return false;
}

// Merely buffers the requests; callers see to the round trip.
void X11HotkeyBackend::ungrabAll()
{
    const Window root = DefaultRootWindow(m_display);
    for (const Grab &grab : std::as_const(m_grabs))
        XUngrabKey(m_display, static_cast<int>(grab.keycode), grab.modifiers, root);
    m_grabs.clear();
}

// Returns whether the keyboard was grabbed. On failure capture stays on, and a repeated call gives
// the same answer without another try, until endCapture resets it.
bool X11HotkeyBackend::beginCapture()
{
    if (m_capturing)
        return m_keyboardGrabbed;
    m_capturing = true;
    m_captureModifiers.clear();
    for (quint16 code : {54, 55, 56, 58, 59, 60, 61, 62}) {
        const unsigned int keycode = XKeysymToKeycode(m_display, *X11KeyTable::keysymForKeyCode(code));
        // A modifier held since before the capture sends no new press, so its state is asked for
        // here.
        if (isKeycodeDown(keycode))
            m_captureModifiers.insert(code);
    }
    if (m_xiOpcode >= 0) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XIEventMask mask{XIAllDevices, static_cast<int>(sizeof bits), bits};
        XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    }
    // Another client may hold the keyboard for a moment (a menu, the window
    // manager switching focus): try again for up to half a second.
    for (int attempt = 0; attempt < 25 && !m_keyboardGrabbed; ++attempt) {
        // The 25 attempts have 24 pauses of 20 ms between them, 480 ms in all, during which this
        // thread handles no events.
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_keyboardGrabbed = XGrabKeyboard(m_display, DefaultRootWindow(m_display), False, GrabModeAsync,
                                          GrabModeAsync, CurrentTime) == GrabSuccess;
    }
    XSync(m_display, False);
    return m_keyboardGrabbed;
}

void X11HotkeyBackend::endCapture()
{
    if (!m_capturing)
        return;
    m_capturing = false;
    if (m_xiOpcode >= 0) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XIEventMask mask{XIAllDevices, static_cast<int>(sizeof bits), bits};
        // An empty mask ends the selection of raw events.
        XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
    }
    if (m_keyboardGrabbed)
        XUngrabKeyboard(m_display, CurrentTime);
    m_keyboardGrabbed = false;
    // Releases seen as raw events never reached this set, and a stale entry would turn the next
    // press into a repeat.
    m_downKeycodes.clear();
    XSync(m_display, False);
}

bool X11HotkeyBackend::isKeycodeDown(unsigned int keycode)
{
    if (keycode == 0 || keycode > 255)
        return false;
    char keys[32];
    XQueryKeymap(m_display, keys);
    // One bit per key code: 37 is bit 5 of byte 4.
    return keys[keycode / 8] & (1 << (keycode % 8));
}

std::optional<quint16> X11HotkeyBackend::storedKeyCode(unsigned int keycode) const
{
    // The first layout that gives the key a known symbol: a Cyrillic or Greek
    // first layout still finds the Latin letters of the second.
    for (int group = 0; group < XkbNumKbdGroups; ++group) {
        const KeySym keysym = XkbKeycodeToKeysym(m_display, static_cast<KeyCode>(keycode), group, 0);
        if (keysym == NoSymbol)
            continue;
        if (const auto code = X11KeyTable::keyCodeForKeysym(keysym))
            return code;
    }
    return std::nullopt;
}

// Both keys of a pair add the same flag, so it stays until neither is held.
quint64 X11HotkeyBackend::heldModifierFlags() const
{
    quint64 flags = 0;
    for (quint16 code : m_captureModifiers)
        flags |= X11KeyTable::modifierFlagForKeyCode(code);
    return flags;
}

// Finds which of Mod1 to Mod5 hold Alt, Super and Num Lock, as that depends on the keyboard map. A
// modifier not found keeps its previous mask.
void X11HotkeyBackend::readModifierMasks()
{
    XModifierKeymap *map = XGetModifierMapping(m_display);
    if (!map)
        return;
    for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            // Each modifier has a row of max_keypermod slots, 0 meaning unused. With 4 slots, Mod4
            // (index 6) starts at slot 24 and has mask 64.
            const KeyCode keycode = map->modifiermap[modifier * map->max_keypermod + i];
            if (keycode == 0)
                continue;
            const KeySym keysym = XkbKeycodeToKeysym(m_display, keycode, 0, 0);
            const unsigned int mask = 1U << modifier;
            if (keysym == XK_Alt_L || keysym == XK_Meta_L)
                m_masks.alt = mask;
            else if (keysym == XK_Super_L || keysym == XK_Super_R)
                m_masks.super = mask;
            else if (keysym == XK_Num_Lock)
                m_masks.numLock = mask;
        }
    }
    XFreeModifiermap(map);
}
