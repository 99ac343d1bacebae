// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQmlIntegration>

class WaveformModel;

Q_MOC_INCLUDE("Features/HUD/WaveformModel.h")

/// Draws a WaveformModel's bars as one picture: centred capsules with a
/// vertical gradient, loud bars glowing while listening. One paint per
/// animation tick, however many bars there are.
class WaveformBars : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The heights to draw (required).
    Q_PROPERTY(WaveformModel *meter READ meter WRITE setMeter NOTIFY meterChanged REQUIRED)
    /// The bars' colour while listening: full at the top, 0.7 at the bottom.
    Q_PROPERTY(QColor signalColor READ signalColor WRITE setSignalColor NOTIFY colorsChanged)
    /// The bars' colour otherwise, drawn at half opacity.
    Q_PROPERTY(QColor idleColor READ idleColor WRITE setIdleColor NOTIFY colorsChanged)

public:
    explicit WaveformBars(QQuickItem *parent = nullptr);

    WaveformModel *meter() const;
    void setMeter(WaveformModel *meter);
    QColor signalColor() const { return m_signal; }
    void setSignalColor(const QColor &color);
    QColor idleColor() const { return m_idle; }
    void setIdleColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void meterChanged();
    void colorsChanged();

private:
    QPointer<WaveformModel> m_meter;
    QMetaObject::Connection m_heights;
    QMetaObject::Connection m_listening;
    QColor m_signal;
    QColor m_idle;
};
