// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Logging/Log.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks how Log filters by level, reads the level from a setting and labels its entries. For each
// test a Qt message handler stores a line of category, level name and text in captured, and the
// tests compare those lines. The list is global because Qt takes a plain function as handler,
// which cannot carry a pointer to the fixture.
QStringList captured;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Indexed with the message type, so the order must follow the values of QtMsgType, where info
    // comes after fatal.
    static const char *const names[] = {"debug", "warning", "critical", "fatal", "info"};
    captured.append(QString::fromUtf8(context.category) + u' ' + QLatin1String(names[type]) + u' ' + message);
}

// Captures what the log writes while it lives, and restores the level.
class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        captured.clear();
        previous = qInstallMessageHandler(capture);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        // The level is shared by the whole process. Without this reset, a level set in one test
        // would filter the messages of the next.
        Log::setMinLevel(Log::Level::info);
    }

    // Logs one message through each operation of the hotkey category.
    static QStringList logAll()
    {
        // Each call returns only its own lines, not those of the previous setting.
        captured.clear();
        Log::hotkey().debug([] { return u"d"_s; });
        Log::hotkey().info([] { return u"i"_s; });
        Log::hotkey().notice([] { return u"n"_s; });
        Log::hotkey().error([] { return u"e"_s; });
        return captured;
    }

    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(LogTest, SettingFiltersTheOperations)
{
    // There is no operation at warning level: notice is written at info but dropped at warning, so
    // warning and error let the same message through.
    const struct { const char16_t *setting; QStringList written; } cases[] = {
        {u"debug", {u"d"_s, u"i"_s, u"n"_s, u"e"_s}},
        {u"info", {u"i"_s, u"n"_s, u"e"_s}},
        {u"warning", {u"e"_s}},
        {u"error", {u"e"_s}},
    };
    for (const auto &c : cases) {
        Log::setMinLevel(Log::levelFromSetting(c.setting));
        QStringList messages;
        // Drops the first two fields, category and level name, and keeps the text.
        for (const QString &line : logAll())
            messages.append(line.section(u' ', 2));
        EXPECT_EQ(messages, c.written) << QString::fromUtf16(c.setting).toStdString();
    }
}

TEST_F(LogTest, UnknownSettingsMeanInfo)
{
    // Names must match exactly, including case: "Debug" does not switch debugging on. "notice" is
    // an operation, not a setting.
    for (const char16_t *setting : {u"Debug", u"ERROR", u"notice", u"verbose", u""})
        EXPECT_EQ(Log::levelFromSetting(setting), Log::Level::info);
    EXPECT_EQ(Log::minLevel(), Log::Level::info); // the level before any setting is applied
}

TEST_F(LogTest, FilteredMessagesAreNeverBuilt)
{
    int built = 0;
    // The message is passed as a function, so its cost arises only when the level lets it through;
    // the counter shows whether it was called.
    const auto costly = [&] {
        ++built;
        return u"expensive"_s;
    };
    Log::engine().debug(costly);
    EXPECT_EQ(built, 0);
    Log::setMinLevel(Log::Level::error);
    Log::engine().notice(costly);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(captured.isEmpty());
    Log::setMinLevel(Log::Level::debug);
    Log::engine().debug(costly);
    EXPECT_EQ(built, 1);
}

TEST_F(LogTest, EntriesCarryCategoryLevelAndTheMessageUnchanged)
{
    Log::coordinator().error(u"Capture failed: \"device busy\""_s);
    Log::ui().info([] { return u"50% done"_s; });
    // An error goes out as Qt's critical type. The percent sign arrives as written, so the text is
    // not taken as a format string.
    EXPECT_EQ(captured, (QStringList{u"com.dovrel.quenvo.coordinator critical Capture failed: \"device busy\""_s,
                                     u"com.dovrel.quenvo.ui info 50% done"_s}));
    const Log::Category *const all[] = {&Log::app(), &Log::audio(), &Log::engine(), &Log::insertion(),
                                        &Log::hotkey(), &Log::history(), &Log::permissions(),
                                        &Log::enhancer(), &Log::coordinator(), &Log::ui()};
    QStringList names;
    for (const Log::Category *category : all)
        names.append(QString::fromUtf8(category->logger().categoryName()).section(u'.', 3));
    EXPECT_EQ(names.join(u' '), u"app audio engine insertion hotkey history permissions enhancer coordinator ui"_s);
}
