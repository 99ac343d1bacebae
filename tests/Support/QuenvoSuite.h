// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Support/AtSpiDriver.h"
#include "Support/QuenvoProcess.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

class SettingsStore;

/// One Quenvo shared by every test of an end-to-end test file: started once
/// with the test's fresh home as a user past onboarding (cue sounds off, as
/// they would play into the virtual microphone), reached over AT-SPI.
///
///     static inline QuenvoSuite suite;
///     static void SetUpTestSuite() { suite.start(); }
///     static void TearDownTestSuite() { suite.stop(); }
///     void SetUp() override { QUENVO_SUITE_REQUIRE(suite); }
class QuenvoSuite
{
public:
    /// True inside the headless desktop (scripts/desktop-session.sh).
    static bool onDesktop();

    /// Writes the settings (`prepare` may change them before the start) and
    /// starts Quenvo; does nothing outside the desktop.
    void start(const std::function<void(SettingsStore &)> &prepare = {}, const QProcessEnvironment &extra = {});
    void stop();

    /// Null when Quenvo did not start.
    AtSpiDriver *app() const { return m_app.get(); }
    QuenvoProcess *process() const { return m_quenvo.get(); }
    /// Quenvo's XDG_RUNTIME_DIR, where a later launch finds the running one.
    QString runtimeDir() const { return m_runtime ? m_runtime->path() : QString(); }
    /// The accessible tree and the log, for a failed assertion's message.
    std::string diagnosis() const;

private:
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QuenvoProcess> m_quenvo;
    std::unique_ptr<AtSpiDriver> m_app;
};

/// Skips outside the desktop and fails when the suite's Quenvo did not start.
#define QUENVO_SUITE_REQUIRE(suite)                                                                                   \
    do {                                                                                                               \
        if (!QuenvoSuite::onDesktop())                                                                                 \
            GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";                                 \
        ASSERT_NE((suite).app(), nullptr) << "Quenvo did not start\n" << (suite).diagnosis();                          \
    } while (false)
