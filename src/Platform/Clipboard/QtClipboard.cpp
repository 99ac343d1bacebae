// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtClipboard.h"

#include "Core/Logging/Log.h"

#include <QClipboard>
#include <QCoroSignal>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// Formats Qt makes up from others when asked; reading them converts (an
// image decodes) and restoring them adds nothing.
bool isSynthesised(const QString &format)
{
    return format == "application/x-qt-image"_L1;
}

// Only on the X11 connection does the text land where other applications
// read it: Qt's Wayland clipboard reports a write as done (and owned) while
// they still see the old contents, and the offscreen one stays in-process.
bool reachesOtherApplications()
{
    return QGuiApplication::platformName() == "xcb"_L1;
}

// Waits for the X server's reply. The 0 lets the server create the atom if it does not exist yet.
// The reply is allocated with malloc, hence free(); a failure gives XCB_ATOM_NONE, which the
// constructor tests for.
xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                                    &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

QtClipboard::QtClipboard(QClipboard::Mode mode, Bridge bridge, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
{
    // Counts changes of this object's own mode only; a change of the other selection leaves the
    // number alone.
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode changed) {
        if (changed == m_mode)
            ++m_changes;
    });
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Returning here leaves the event filter out, as it is needed only to see when the compositor
    // takes the X11 clipboard over.
    if (bridge != Bridge::compositor || !x11 || !reachesOtherApplications())
        return;
    // PRIMARY has a fixed atom in the X11 protocol, whereas CLIPBOARD has to be looked up by name.
    m_selectionAtom = mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY)
                                                    : internAtom(x11->connection(), "CLIPBOARD");
    m_targetsAtom = internAtom(x11->connection(), "TARGETS");
    m_bridged = m_selectionAtom != XCB_ATOM_NONE && m_targetsAtom != XCB_ATOM_NONE;
    if (m_bridged)
        qGuiApp->installNativeEventFilter(this);
}

QtClipboard::~QtClipboard()
{
    // The application object may already be gone when this one is destroyed.
    if (m_bridged && qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool QtClipboard::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client: 0x9e and 0x1e are both a selection
    // request.
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
        return false;
    const auto *request = static_cast<const xcb_selection_request_event_t *>(message);
    // A request for TARGETS asks which formats are on offer; requests for the data itself are not
    // counted.
    if (request->selection != m_selectionAtom || request->target != m_targetsAtom)
        return false;
    // Qt answers once this returns: count the request as served after that.
    QMetaObject::invokeMethod(this, [this] {
        // Raised before the signal, so that a waiter resumed by it already sees the new number.
        ++m_formatRequests;
        Q_EMIT formatsAsked();
    }, Qt::QueuedConnection);
    // The event is only watched; returning true would keep it from Qt and leave the request
    // unanswered.
    return false;
}

quint64 QtClipboard::changeCount() const
{
    return m_changes;
}

QString QtClipboard::transientHintFormat()
{
    // Clipboard managers that know this format, with the value "secret", leave the contents out of
    // their history.
    return u"x-kde-passwordManagerHint"_s;
}

ClipboardSnapshot QtClipboard::snapshot(const ClipboardSnapshotLimits &limits)
{
    ClipboardSnapshot snapshot;
    if (!reachesOtherApplications())
        return snapshot;
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(m_mode);
    if (!data)
        return snapshot;
    QElapsedTimer clock;
    clock.start();
    qint64 bytes = 0;
    for (const QString &format : data->formats()) {
        if (isSynthesised(format))
            continue;
        // Checked between formats, so a single slow read can still run past the time limit.
        if (snapshot.payloads.size() >= limits.maxFormats || clock.elapsed() > limits.maxMilliseconds) {
            snapshot.truncated = true;
            break;
        }
        const QByteArray payload = data->data(format);
        // The size is known only after reading. A format that does not fit is left out, but later
        // ones may still fit: with a limit of 100 bytes, payloads of 60, 50 and 30 keep the first
        // and the last, 90 in all, and the snapshot is marked truncated.
        if (bytes + payload.size() > limits.maxBytes) {
            snapshot.truncated = true;
            continue;
        }
        bytes += payload.size();
        snapshot.payloads.append({format, payload});
    }
    return snapshot;
}

bool QtClipboard::writeText(const QString &text, bool transient)
{
    if (!reachesOtherApplications())
        return false;
    auto *data = new QMimeData;
    data->setText(text);
    if (transient)
        data->setData(transientHintFormat(), QByteArrayLiteral("secret"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the data, so it is not deleted here.
    clipboard->setMimeData(data, m_mode);
    // The starting point for waitUntilOffered(): only requests counted after this write will
    // satisfy it.
    m_formatRequestsAtWrite = m_formatRequests;
    m_sinceWrite.start();
    // Reading back tells whether we really own the selection now.
    const QMimeData *now = clipboard->mimeData(m_mode);
    return now && now->hasText() && now->text() == text;
}

void QtClipboard::restore(const ClipboardSnapshot &snapshot)
{
    if (!reachesOtherApplications())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    // An empty snapshot is restored as an empty clipboard, so the text written in between does not
    // stay behind.
    if (snapshot.payloads.isEmpty()) {
        clipboard->clear(m_mode);
        return;
    }
    // All formats go into one object, since each setMimeData() replaces the whole contents.
    auto *data = new QMimeData;
    for (const auto &payload : snapshot.payloads)
        data->setData(payload.format, payload.data);
    clipboard->setMimeData(data, m_mode);
}

// The patience runs from the write, not from this call: with 500 ms allowed and 300 ms gone since
// the write, at most about 200 ms are left to wait.
QCoro::Task<bool> QtClipboard::waitUntilOffered(std::chrono::milliseconds patience)
{
    // Without the bridge there are no requests to watch, and without a write nothing to wait for,
    // so the caller may go on at once.
    if (!m_bridged || !m_sinceWrite.isValid())
        co_return true;
    // This object can be destroyed while the coroutine is suspended, so the pointer is tested
    // after each wait, before any member is touched.
    QPointer self(this);
    // If the request came before this call, the numbers already differ and no wait takes place.
    while (m_formatRequests == m_formatRequestsAtWrite) {
        const std::chrono::milliseconds left = patience - std::chrono::milliseconds(m_sinceWrite.elapsed());
        if (left.count() <= 0) {
            Log::insertion().error(u"The desktop did not take the clipboard within %1 ms"_s.arg(patience.count()));
            co_return false;
        }
        // Ends with the signal or when the time is up. Which one it was need not be known, as the
        // loop tests the count and the time left again.
        co_await qCoro(this, &QtClipboard::formatsAsked, left);
        if (!self)
            co_return false;
    }
    Log::insertion().notice(u"The desktop took the clipboard %1 ms after the write"_s.arg(m_sinceWrite.elapsed()));
    co_return true;
}
