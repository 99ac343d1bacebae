// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QtQmlIntegration>

/// Hands a setting's help text to its control as the accessible
/// description, so that a screen reader reads the help after the control's
/// name, as the page shows it beside the control.
class AccessibleHelp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Gives `help` as description to the first control at or under `item`
    /// (breadth first) that a screen reader sees: an item with an accessible
    /// role that is not ignored. A description of the control's own is kept;
    /// one given here before is replaced. Returns whether a control now
    /// carries `help` (false for an empty help).
    Q_INVOKABLE static bool describe(QQuickItem *item, const QString &help);
};
