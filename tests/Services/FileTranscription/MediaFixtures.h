// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Media files made at test time with sox, ffmpeg and flite.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace MediaFixtures {

/// Runs `program` with `arguments`; true when it exits with 0 within 60 s.
inline bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, arguments);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/// Runs ffmpeg quietly, overwriting its output.
inline bool ffmpeg(const QStringList &arguments)
{
    return run(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                                                     QStringLiteral("error"), QStringLiteral("-y")}
                                             + arguments);
}

/// Writes `text` to `path`.
inline void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
}

/// Files in the temporary folder that the converter may have left behind.
inline QStringList converterLeftovers()
{
    return QDir::temp().entryList({QStringLiteral("quenvo-*.wav")}, QDir::Files);
}

} // namespace MediaFixtures
