// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <memory>

class QQmlEngine;
class QQuickView;

/// The frameless panel that opens from the tray icon: a window of its own,
/// placed beside the icon (or the pointer), that closes when it loses the
/// focus. A click on the icon while the panel is open closes it.
class TrayPanel : public QObject
{
    Q_OBJECT
public:
    /// Builds the panel's window over `engine`, which must outlive it.
    explicit TrayPanel(QQmlEngine &engine, QObject *parent = nullptr);
    ~TrayPanel() override;

    /// Opens the panel beside `icon` (empty: beside `pointer`), or closes it
    /// when it is open.
    void toggle(const QRect &icon, const QPoint &pointer);
    /// Whether the panel is on screen.
    bool isVisible() const;

private:
    void open(const QRect &icon, const QPoint &pointer);
    void close();

    std::unique_ptr<QQuickView> m_view;
    /// Since the panel last closed by losing the focus: the click on the icon
    /// that took the focus away must not open it again at once.
    QElapsedTimer m_sinceFocusLoss;
};
