// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Settings/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

/// A settings store over a private file; `reopen()` reads what was saved.
class SettingsFixture : public ::testing::Test
{
protected:
    SettingsFixture() { settings = open(); }

    /// A store over the same file; it reads what the fixture's store saved
    /// (which reaches the file's other readers through its writer).
    std::unique_ptr<SettingsStore> open() const
    {
        if (settings)
            settings->flush();
        return std::make_unique<SettingsStore>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat));
    }

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
};
