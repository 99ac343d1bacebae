// SPDX-License-Identifier: GPL-3.0-or-later
// Revealing a model folder goes to the file manager over the real session bus;
// without a file manager the containing folder is opened instead.
#include "Platform/Xdg/FileManagerRevealer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

/// Stands in for the desktop's file manager on the session bus.
class FileManagerStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public Q_SLOTS:
    // Called over D-Bus: the slot's name and its two parameters, a string list and a string, form
    // the method that callers must match.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        // Adds one entry per call, so shown.value(0) holds all the URIs of the first call.
        shown.append(uris);
        startupIds.append(startupId);
    }

public:
    QList<QStringList> shown;
    QStringList startupIds;
};

namespace {

template<typename Done>
bool waitUntil(Done done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(FileManagerRevealerTest, ShowItemsReachesTheFileManagerWithTheFolderUri)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "needs the headless desktop's session bus";
    FileManagerStandIn fileManager;
    // The object is registered before the service name, so whoever finds the name on the bus also
    // finds the object behind it.
    ASSERT_TRUE(bus.registerObject(QLatin1String(FileManagerRevealer::objectPath), &fileManager,
                                   QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(QLatin1String(FileManagerRevealer::service)));

    QList<QUrl> opened;
    // Records the URL in place of opening it, which lets the test tell the fallback from the D-Bus
    // route.
    FileManagerRevealer revealer([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    // The spaces, quotes and $(…) in this path must come through as part of one URI.
    revealer.reveal(u"/tmp/models/it's a \"model\" $(touch x)"_s);
    EXPECT_TRUE(waitUntil([&] { return !fileManager.shown.isEmpty(); }));
    EXPECT_EQ(fileManager.shown.value(0),
              QStringList{QUrl::fromLocalFile(u"/tmp/models/it's a \"model\" $(touch x)"_s).toString()});
    EXPECT_TRUE(opened.isEmpty());

    // The name has to be given up here, because the test without a file manager asserts that
    // nobody owns it.
    bus.unregisterService(QLatin1String(FileManagerRevealer::service));
    bus.unregisterObject(QLatin1String(FileManagerRevealer::objectPath));
}

TEST(FileManagerRevealerTest, WithoutAFileManagerTheContainingFolderIsOpened)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    ASSERT_FALSE(bus.interface()->isServiceRegistered(QLatin1String(FileManagerRevealer::service)).value());
    QList<QUrl> opened;
    FileManagerRevealer revealer([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    revealer.reveal(u"/tmp/models/nemotron-streaming"_s);
    EXPECT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    // Comparing the whole list also checks that the folder was opened just once by then.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(u"/tmp/models"_s)});
}

#include "FileManagerRevealerTest.moc"
