// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// One application with a window on the desktop, as a picker offers it.
struct RunningApp {
    /// Its identifier (AppIdentity::identifier()); never empty.
    QString bundleID;
    /// The desktop entry's name, else the identifier.
    QString name;
    /// Its icon file from the desktop entry and icon theme; empty when none.
    QString iconPath;

    bool operator==(const RunningApp &) const = default;
};

/// The applications the user can see running: those with a window that a
/// taskbar shows, each once, sorted by name.
class RunningApplications
{
public:
    virtual ~RunningApplications() = default;

    /// A snapshot, taken now.
    virtual QList<RunningApp> list() = 0;

    /// The picker's order over raw entries in desktop order: drops entries
    /// without an identifier, names nameless ones by their identifier, keeps
    /// the first of each identifier, then sorts by name (case-insensitive, in
    /// the user's locale; equal names keep their order).
    static QList<RunningApp> tidy(const QList<RunningApp> &apps);
};
