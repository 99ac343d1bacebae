// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is read at every start from a file anyone can edit and a
// crash can cut short: any bytes give a working store, and a file the store
// does not take as it is stays on disk, byte for byte, under another name.
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void check(bool holds)
{
    if (!holds)
        std::abort();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }();
    Q_UNUSED(quiet);
    // The store writes its file on a thread of its own, whose event loop
    // needs an application object, as in the app.
    static int argc = 1;
    static char name[] = "SettingsFileFuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    QDir folder(dir.path());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder.filePath(u"Quenvo.conf"_s);
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    SettingsStore store(std::make_unique<QSettings>(path, QSettings::NativeFormat));
    const QStringList aside = folder.entryList({u"Quenvo.conf.unreadable-*"_s}, QDir::Files);
    check(aside.size() == (store.damageNotice() ? 1 : 0));
    if (!aside.isEmpty())
        check(contentOf(folder.filePath(aside.first())) == bytes);
    // The store writes its defaults over what it could not read, never the reverse.
    store.setSoundsEnabled(!store.soundsEnabled());
    return 0;
}
