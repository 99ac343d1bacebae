// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusContext>
#include <QDir>
#include <QObject>
#include <QStringList>

#include <memory>

/// Pictures of the application's own windows, drawn by the application
/// itself, on request over the session bus: the way to see its pages inside
/// a desktop session that lets no screenshot tool read the screen (a
/// Wayland compositor without a screenshot grant). Offered only when
/// QUENVO_WINDOW_PICTURES names a folder; an ordinary run offers nothing.
class WindowPictures : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.dovrel.quenvo.WindowPictures")
public:
    static constexpr const char *busName = "com.dovrel.quenvo.WindowPictures";
    static constexpr const char *objectPath = "/com/dovrel/quenvo/WindowPictures";

    /// The service when the variable asks for it and the bus takes it; null otherwise.
    static std::unique_ptr<WindowPictures> offer();

public Q_SLOTS:
    /// Draws every visible window in the light and then the dark appearance
    /// as `<folder>/<name>-<window title>-light.png` and `…-dark.png`, and
    /// puts the appearance back. Answers with the files once they are
    /// written (after a second or so: colours cross-fade between appearances).
    Q_SCRIPTABLE QStringList save(const QString &name);

private:
    explicit WindowPictures(const QDir &folder);
    QStringList draw(const QString &name, bool dark);

    QDir m_folder;
    QStringList m_files;
};
