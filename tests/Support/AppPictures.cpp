// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppPictures.h"

#include "AtSpiDriver.h"

#include <QDBusMessage>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AppPictures {

// Lets a test get pictures from a running Quenvo. Start the app with the variable from
// environment(), which is the only one in the returned set, then call save() to have it draw its
// windows over D-Bus, with scroll() in between for long pages.
QProcessEnvironment environment(const QString &session)
{
    const QString folder = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR", QDir::tempPath()) + u"/"_s + session;
    QDir().mkpath(folder);
    QProcessEnvironment env;
    env.insert(u"QUENVO_WINDOW_PICTURES"_s, folder);
    return env;
}

QStringList save(const QDBusConnection &bus, const QString &name, int timeoutMs)
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"com.dovrel.quenvo.WindowPictures"_s,
                                                       u"/com/dovrel/quenvo/WindowPictures"_s,
                                                       u"com.dovrel.quenvo.WindowPictures"_s, u"save"_s);
    call << name;
    // Blocks until the reply arrives or the time is up; both a timeout and an error reply fail the
    // type check below.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    // A reply without arguments yields an empty list here, which counts as a failure too.
    const QStringList files = reply.arguments().value(0).toStringList();
    if (reply.type() != QDBusMessage::ReplyMessage || files.isEmpty()) {
        ADD_FAILURE() << "no window pictures: " << reply.errorMessage().toStdString();
        return {};
    }
    return files;
}

// Twelve steps of a tenth go past the full length, so the end is reached from any position. A step
// that fails is reported and the rest are still tried.
void scroll(AtSpiDriver &app, bool toEnd)
{
    // Each step moves a tenth of the way.
    for (int step = 0; step < 12; ++step)
        if (!app.invoke(u"scroll bar"_s, QString(), toEnd ? u"Increase"_s : u"Decrease"_s, 1000))
            ADD_FAILURE() << "no scroll bar to move";
    QTest::qWait(300); // the page settles
}

} // namespace AppPictures
