// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/FileManagerRevealer.h"

#include "Core/Logging/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>

using namespace Qt::StringLiterals;

// Asks the file manager over D-Bus to show a file, and opens the containing folder by URL when
// that fails. reveal() does not wait for the answer: the fallback runs at once without a session
// bus, or later from the event loop when the reply is an error. An empty opener is replaced here,
// so reveal() can call it untested.
FileManagerRevealer::FileManagerRevealer(UrlOpener opener)
    : m_opener(opener ? std::move(opener) : UrlOpener([](const QUrl &url) { return QDesktopServices::openUrl(url); }))
{
}

void FileManagerRevealer::reveal(const QString &path)
{
    const QFileInfo info(path);
    const QUrl item = QUrl::fromLocalFile(info.absoluteFilePath());
    const QUrl folder = QUrl::fromLocalFile(info.absolutePath());
    // The reply handler captures this copy rather than the object, which may be gone when the
    // answer arrives.
    UrlOpener opener = m_opener;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        opener(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(objectPath),
                                                       QLatin1String(service), u"ShowItems"_s);
    call << QStringList{item.toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, opener, folder] {
        // The watcher has no parent, so its handler must free it, on success too.
        watcher->deleteLater();
        if (!watcher->isError())
            return;
        Log::ui().info(u"No file manager took the reveal request ("_s + watcher->error().message()
                       + u"); opening the folder instead"_s);
        opener(folder);
    });
}
