// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QQmlApplicationEngine;
class QQuickWindow;

/// Loads the application's top-level QML into an engine.
namespace ApplicationWindowLoader {

/// Loads the main window, shown or (`visible` false) kept back; returns it,
/// or nullptr when the QML failed to load.
QQuickWindow *loadMainWindow(QQmlApplicationEngine &engine, bool visible = true);

} // namespace ApplicationWindowLoader
