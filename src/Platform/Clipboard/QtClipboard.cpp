// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtClipboard.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>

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

} // namespace

QtClipboard::QtClipboard(QClipboard::Mode mode, QObject *parent)
    : QObject(parent)
    , m_mode(mode)
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode changed) {
        if (changed == m_mode)
            ++m_changes;
    });
}

quint64 QtClipboard::changeCount() const
{
    return m_changes;
}

QString QtClipboard::transientHintFormat()
{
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
        if (snapshot.payloads.size() >= limits.maxFormats || clock.elapsed() > limits.maxMilliseconds) {
            snapshot.truncated = true;
            break;
        }
        const QByteArray payload = data->data(format);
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
    clipboard->setMimeData(data, m_mode);
    // Reading back tells whether we really own the selection now.
    const QMimeData *now = clipboard->mimeData(m_mode);
    return now && now->hasText() && now->text() == text;
}

void QtClipboard::restore(const ClipboardSnapshot &snapshot)
{
    if (!reachesOtherApplications())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (snapshot.payloads.isEmpty()) {
        clipboard->clear(m_mode);
        return;
    }
    auto *data = new QMimeData;
    for (const auto &payload : snapshot.payloads)
        data->setData(payload.format, payload.data);
    clipboard->setMimeData(data, m_mode);
}
