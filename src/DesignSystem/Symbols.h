// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

/// The icons of the interface: each symbol name the views use ("mic.fill",
/// "checkmark.circle.fill"…) maps to one glyph of the Material Design Icons
/// font. Views draw the glyph as text in `fontFamily()`.
class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    using QObject::QObject;

    /// The glyph of symbol `name`; nothing for an empty name, a question-mark glyph for a name the table lacks.
    Q_INVOKABLE static QString glyph(const QString &name);
    /// Whether the table has `name`.
    Q_INVOKABLE static bool contains(const QString &name);
    /// Whether symbol `name` points along the line of text (an arrow to the
    /// right, a step backward…), so a right-to-left layout mirrors it.
    Q_INVOKABLE static bool pointsAlongLine(const QString &name);
    /// Every symbol name in the table, sorted.
    static QStringList names();
    /// The icon font's family name.
    static QString fontFamily();
};
