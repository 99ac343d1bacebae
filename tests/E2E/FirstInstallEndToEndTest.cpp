// SPDX-License-Identifier: GPL-3.0-or-later
// A first install as a new user makes it: the dependency setup while another
// package manager is at work, the menu entry started by the desktop's
// launcher from a session whose PATH lacks the install prefix, and the
// Debian package's promise of the plugins the window needs.
#include "Support/DiesWithTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString build = QStringLiteral(QUENVO_BUILD_DIR);

void writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The running processes whose program is `program`.
QList<qint64> processesOf(const QString &program)
{
    QList<qint64> pids;
    for (const QString &entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (number && QFileInfo(u"/proc/%1/exe"_s.arg(entry)).symLinkTarget() == program)
            pids.append(pid);
    }
    return pids;
}

} // namespace

TEST(FirstInstallTest, SetupWaitsForAnotherPackageManagerAndSaysSo)
{
    // The package database's lock, taken as apt and dpkg take it (an fcntl
    // lock: they do not see flock(1)'s kind).
    const int lock = ::open("/var/lib/dpkg/lock-frontend", O_RDWR | O_CLOEXEC);
    if (lock < 0)
        GTEST_SKIP() << "the package database's lock can only be taken as root";
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(lock, F_SETLK, &whole) != 0) {
        ::close(lock);
        GTEST_SKIP() << "a package manager is at work on this machine";
    }

    // The setup script beside a list naming one missing package, and an
    // apt-get that only says how and when it was called.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(u"scripts"_s);
    QDir(dir.path()).mkpath(u"bin"_s);
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("QUENVO_SOURCE_DIR") + u"/scripts/setup-deps.sh"_s, dir.filePath(u"scripts/setup-deps.sh"_s)));
    writeFile(dir.filePath(u"scripts/packages.txt"_s), "quenvo-test-package-never-installed\n");
    const QString calls = dir.filePath(u"apt-calls"_s);
    writeFile(dir.filePath(u"bin/apt-get"_s),
              "#!/bin/sh\nheld=$(lslocks --noheadings --raw --output PATH | grep -c /var/lib/dpkg/lock-frontend)\n"
              "echo \"$* held=$held\" >> '" + calls.toUtf8() + "'\n",
              true);
    writeFile(dir.filePath(u"bin/npm"_s), "#!/bin/sh\n", true);

    QProcess setup;
    dieWithTest(setup);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"PATH"_s, dir.filePath(u"bin"_s) + u":/usr/sbin:/usr/bin:/sbin:/bin"_s);
    setup.setProcessEnvironment(env);
    setup.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    setup.start(u"bash"_s, {dir.filePath(u"scripts/setup-deps.sh"_s)});
    ASSERT_TRUE(setup.waitForStarted());
    QByteArray said;
    while (clock.elapsed() < 3000 && setup.state() == QProcess::Running) {
        setup.waitForReadyRead(100);
        said += setup.readAll();
    }
    EXPECT_EQ(setup.state(), QProcess::Running) << "it failed at once: " << said.toStdString();
    EXPECT_TRUE(said.contains("waiting")) << said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(calls)) << "apt-get ran while the lock was held";

    ::close(lock); // the other package manager is done
    ASSERT_TRUE(setup.waitForFinished(15000));
    said += setup.readAll();
    EXPECT_EQ(setup.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("all dependencies present")) << said.toStdString();
    const QList<QByteArray> aptCalls = readFile(calls).trimmed().split('\n');
    ASSERT_EQ(aptCalls.size(), 2) << readFile(calls).toStdString();
    EXPECT_TRUE(aptCalls[0].contains("update") && aptCalls[0].contains("held=0")) << aptCalls[0].toStdString();
    EXPECT_TRUE(aptCalls[1].contains("install") && aptCalls[1].contains("quenvo-test-package-never-installed")
                && aptCalls[1].contains("DPkg::Lock::Timeout=") && aptCalls[1].contains("held=0"))
        << aptCalls[1].toStdString();
}

TEST(FirstInstallTest, TheMenuEntryStartsQuenvoFromASessionWithoutThePrefixOnItsPath)
{
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
        GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
    QTemporaryDir dir;
    const QString prefix = dir.filePath(u"my prefix"_s); // a space, as a home folder may have
    ASSERT_EQ(QProcess::execute(u"cmake"_s, {u"--install"_s, build, u"--prefix"_s, prefix}), 0);
    const QString entry = prefix + u"/share/applications/com.dovrel.quenvo.desktop"_s;
    EXPECT_EQ(QProcess::execute(u"desktop-file-validate"_s, {entry}), 0);

    // Started as a desktop's launcher starts it, from a session whose PATH
    // knows only the system's folders.
    QTemporaryDir runtime;
    QProcess launcher;
    dieWithTest(launcher);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"PATH"_s, u"/usr/bin:/bin"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    launcher.setProcessEnvironment(env);
    launcher.setProcessChannelMode(QProcess::MergedChannels);
    // Quenvo inherits the launcher's output: a file, as a session's log is
    // (a pipe closed with the launcher would end it at its first log line).
    const QString output = dir.filePath(u"session.log"_s);
    launcher.setStandardOutputFile(output);
    launcher.start(u"gio"_s, {u"launch"_s, entry});
    ASSERT_TRUE(launcher.waitForFinished(20000));
    const QByteArray said = readFile(output);
    EXPECT_EQ(launcher.exitCode(), 0) << said.toStdString();

    const QString program = prefix + u"/bin/quenvo"_s;
    QList<qint64> started;
    QElapsedTimer clock;
    clock.start();
    while ((started = processesOf(program)).isEmpty() && clock.elapsed() < 10000)
        QTest::qWait(100);
    ASSERT_EQ(started.size(), 1) << "the menu entry started no Quenvo: " << said.toStdString();
    // It keeps running: the program was found and starts.
    QTest::qWait(2000);
    EXPECT_EQ(processesOf(program), started);
    ::kill(pid_t(started.first()), SIGTERM);
    clock.restart();
    while (!processesOf(program).isEmpty() && clock.elapsed() < 5000)
        QTest::qWait(100);
    if (!processesOf(program).isEmpty())
        ::kill(pid_t(started.first()), SIGKILL);
}

TEST(FirstInstallTest, TheDebianPackageDependsOnThePluginThatDrawsTheWindowIcon)
{
    // The package that ships Qt's SVG image plugin on this system.
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/imageformats/libqsvg.so"_s;
    QProcess owner;
    owner.start(u"dpkg-query"_s, {u"--search"_s, plugin});
    ASSERT_TRUE(owner.waitForFinished(20000));
    const QString package = QString::fromUtf8(owner.readAllStandardOutput()).section(u':', 0, 0).trimmed();
    ASSERT_FALSE(package.isEmpty()) << plugin.toStdString();

    const QString config = QString::fromUtf8(readFile(build + u"/CPackConfig.cmake"_s));
    const QRegularExpressionMatch depends =
        QRegularExpression(uR"re(set\(CPACK_DEBIAN_PACKAGE_DEPENDS "([^"]*)"\))re"_s).match(config);
    ASSERT_TRUE(depends.hasMatch());
    const QStringList names = depends.captured(1).split(QRegularExpression(u"\\s*,\\s*"_s));
    EXPECT_TRUE(names.contains(package)) << package.toStdString() << " missing from " << depends.captured(1).toStdString();
}
