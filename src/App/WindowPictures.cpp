// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/WindowPictures.h"

#include "Core/Logging/Log.h"
#include "DesignSystem/Theme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Colours cross-fade when the appearance changes: draw once they settled.
constexpr int settleMs = 600;

// A part of a file name: letters, digits and dashes only, so that no caller
// and no window title can name a file outside the folder.
QString fileNamePart(const QString &text, const QString &fallback)
{
    QString part = text.toLower();
    // Lowercasing must come first, since the pattern keeps only a-z and 0-9. A run of other
    // characters becomes one dash: "My Page (2)" gives "my-page-2-".
    part.replace(QRegularExpression(u"[^a-z0-9]+"_s), u"-"_s);
    return part.isEmpty() ? fallback : part;
}

} // namespace

std::unique_ptr<WindowPictures> WindowPictures::offer()
{
    const QString folder = qEnvironmentVariable("QUENVO_WINDOW_PICTURES");
    if (folder.isEmpty() || !QDir(folder).exists())
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<WindowPictures> pictures(new WindowPictures(QDir(folder)));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object goes on the bus before the name, so a caller that sees the name already finds the
    // object. Only Q_SCRIPTABLE slots are exported, which here means save().
    if (!bus.registerObject(QString::fromLatin1(objectPath), pictures.get(), QDBusConnection::ExportScriptableSlots)
        || !bus.registerService(QString::fromLatin1(busName))) {
        Log::app().error(u"Window pictures: the session bus refused the service"_s);
        return nullptr;
    }
    Log::app().notice(u"Window pictures offered on the session bus, saved in "_s + folder);
    return pictures;
}

WindowPictures::WindowPictures(const QDir &folder)
    : m_folder(folder)
{
}

QStringList WindowPictures::save(const QString &name)
{
    Theme *theme = Theme::instance();
    const AppearancePreference before = theme->appearance();
    theme->setAppearance(AppearancePreference::light);
    // Tells QtDBus to ignore this slot's return value; the second timer sends the real answer.
    setDelayedReply(true);
    QTimer::singleShot(settleMs, this, [this, name, theme] {
        m_files = draw(name, false);
        theme->setAppearance(AppearancePreference::dark);
    });
    // Both timers start now, so they fire at 600 ms and 1200 ms, which leaves the dark colours 600
    // ms to settle. The reply and the connection are taken here because message() and connection()
    // are valid only while the D-Bus call is being handled.
    QTimer::singleShot(2 * settleMs, this, [this, name, theme, before, reply = message().createReply(),
                                            bus = connection()]() mutable {
        m_files += draw(name, true);
        theme->setAppearance(before);
        bus.send(reply << m_files);
    });
    return {};
}

QStringList WindowPictures::draw(const QString &name, bool dark)
{
    QStringList files;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || !quick->isVisible())
            continue;
        // For example, the name "settings" and the title "Main Window" give
        // "settings-main-window-light.png" in the light pass.
        const QString file = m_folder.filePath(u"%1-%2-%3.png"_s.arg(fileNamePart(name, u"picture"_s), fileNamePart(quick->title(), u"window"_s),
                                                                      dark ? u"dark"_s : u"light"_s));
        if (!quick->grabWindow().save(file))
            Log::app().error(u"Window pictures: could not write "_s + file);
        files << file;
    }
    return files;
}
