// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end tests' handle on the application: what the application's
// sanitizer printed must fail the test that ran it, even after its checks passed.
#include "Support/QuenvoProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A stand-in application that prints `line`, then lives on or ends by itself.
QString program(const QTemporaryDir &dir, const QByteArray &line, bool livesOn)
{
    const QString path = dir.filePath(QStringLiteral("app-%1").arg(qHash(line)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\necho '" + line + "'\n" + (livesOn ? "exec sleep 30\n" : "exit 1\n"));
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

TEST(QuenvoProcessTest, ASanitizerReportFailsTheTestWhetherTheApplicationLivedOnOrEnded)
{
    QTemporaryDir dir;
    const struct {
        QByteArray line;
        bool livesOn;
    } reports[] = {
        {"==7==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020", true},
        {"src/Core/X.cpp:12:3: runtime error: signed integer overflow", false},
        {"==7==ERROR: LeakSanitizer: detected memory leaks", true},
    };
    for (const auto &report : reports) {
        QuenvoProcess quenvo;
        ASSERT_TRUE(quenvo.start(dir.path(), {}, program(dir, report.line, report.livesOn)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return quenvo.log().contains(report.line) || !quenvo.isRunning(); }, 5000));
        EXPECT_NONFATAL_FAILURE(quenvo.stop(), "sanitizer report");
        quenvo.stop(); // reported once: a second report would fail this test
    }

    QuenvoProcess clean;
    ASSERT_TRUE(clean.start(dir.path(), {}, program(dir, "Model ready: english", true)));
    ASSERT_TRUE(clean.waitForLog("Model ready", 5000));
    clean.stop(); // no failure
}
