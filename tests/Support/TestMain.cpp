// SPDX-License-Identifier: GPL-3.0-or-later
// Runs GoogleTest inside a QApplication, so tests can use timers, the event
// loop, the clipboard and Qt Quick. Each executable gets a private, empty
// XDG tree so no test reads or writes the user's files.
#include "Core/Settings/AppLanguage.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool listingOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

// A coroutine waiting on a service's stream is woken from the event loop
// when the service ends the stream in its destructor. Letting it finish after
// each test frees what it holds (the stream, its frame) instead of leaving it
// parked for the rest of the run, where the leak checker would report it.
// Sanitizer builds only: other builds keep each test's event timing as is.
class FinishWokenCoroutines : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

} // namespace

#ifdef QUENVO_LSAN_SUPPRESSIONS
// Test discovery runs the executable at build time, without the test
// environment: the suppressions must come with the executable.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" QUENVO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
#endif

int main(int argc, char **argv)
{
    // Test discovery runs at build time, outside any desktop session.
    if (listingOnly(argc, argv) || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("QuenvoTests"));
    QApplication::setApplicationName(QStringLiteral("QuenvoTests"));
    // The interface texts as the application shows them: English, with its
    // plural forms.
    AppLanguage::apply(QStringLiteral("system"));
#ifdef QUENVO_LSAN_SUPPRESSIONS
    ::testing::UnitTest::GetInstance()->listeners().Append(new FinishWokenCoroutines);
#endif
    return RUN_ALL_TESTS();
}
