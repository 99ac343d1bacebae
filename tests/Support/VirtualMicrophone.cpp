// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualMicrophone.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>

// Blocks for up to ten seconds. A program that cannot be started, a timeout, a crash and a
// non-zero exit code all count as failure, and `output` is then left untouched.
bool VirtualMicrophone::pactl(const QStringList &args, QString *output)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), args);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return true;
}

namespace {

// On success pactl prints the new module's index, say "23", which is needed later to unload it.
// Failure and a reply that is not a number both become -1, the value isValid() checks for.
int loadModule(const QStringList &args)
{
    QString index;
    bool ok = false;
    if (!VirtualMicrophone::pactl(QStringList{QStringLiteral("load-module")} + args, &index))
        return -1;
    const int module = index.toInt(&ok);
    return ok ? module : -1;
}

} // namespace

VirtualMicrophone::VirtualMicrophone(const QString &tag)
    : m_sink(QStringLiteral("quenvo_%1_sink_%2").arg(tag).arg(QCoreApplication::applicationPid()))
    , m_source(QStringLiteral("quenvo_%1_mic_%2").arg(tag).arg(QCoreApplication::applicationPid()))
{
    // The sink has to exist first, since the source below names its monitor as master. The process
    // id in both names keeps test executables running at the same time apart.
    m_sinkModule = loadModule({QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + m_sink,
                               QStringLiteral("rate=48000")});
    m_sourceModule = loadModule({QStringLiteral("module-remap-source"),
                                 QStringLiteral("master=") + m_sink + QStringLiteral(".monitor"),
                                 QStringLiteral("source_name=") + m_source,
                                 QStringLiteral("source_properties=device.description=Test_Microphone_") + tag});
    // An idle null-sink monitor starts late; a silent stream keeps it running.
    QProcess::startDetached(QStringLiteral("pacat"),
                            {QStringLiteral("--playback"), QStringLiteral("--device=") + m_sink,
                             QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                             QStringLiteral("--channels=1"), QStringLiteral("/dev/zero")},
                            {}, &m_keepAwake);
}

VirtualMicrophone::~VirtualMicrophone()
{
    // The check matters: kill() with 0 or a negative pid would signal a whole group of processes
    // instead of one.
    if (m_keepAwake > 0)
        ::kill(static_cast<pid_t>(m_keepAwake), SIGTERM);
    // Modules go in reverse order of loading, because the source depends on the sink's monitor.
    // After an earlier unplug() this call does nothing.
    unplug();
    if (m_sinkModule >= 0)
        pactl({QStringLiteral("unload-module"), QString::number(m_sinkModule)});
}

bool VirtualMicrophone::play(const QString &file) const
{
    QProcess process;
    process.start(QStringLiteral("paplay"), {QStringLiteral("--device=") + m_sink, file});
    // paplay exits once the file has been played, so waiting for it is waiting for the sound, for
    // at most a minute.
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

bool VirtualMicrophone::unplug()
{
    if (m_sourceModule < 0)
        return false;
    const bool ok = pactl({QStringLiteral("unload-module"), QString::number(m_sourceModule)});
    // Forgotten even when unloading failed, so the destructor does not try again and isValid() is
    // false from here on.
    m_sourceModule = -1;
    return ok;
}
