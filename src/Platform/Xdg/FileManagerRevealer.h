// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Lifecycle/FileRevealer.h"

#include <QString>
#include <QUrl>

#include <functional>

/// Reveals a file through the desktop's file manager: the freedesktop
/// `org.freedesktop.FileManager1.ShowItems` call on the session bus, which
/// opens the containing folder with the item selected. When no file manager
/// answers it, the containing folder is opened through QDesktopServices.
/// No shell and no command line are involved. Main thread.
class FileManagerRevealer final : public FileRevealer
{
public:
    /// Opens a URL; QDesktopServices::openUrl by default.
    using UrlOpener = std::function<bool(const QUrl &)>;

    explicit FileManagerRevealer(UrlOpener opener = {});

    void reveal(const QString &path) override;

    static constexpr auto service = "org.freedesktop.FileManager1";
    static constexpr auto objectPath = "/org/freedesktop/FileManager1";

private:
    UrlOpener m_opener;
};
