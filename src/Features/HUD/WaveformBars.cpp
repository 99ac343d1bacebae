// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/WaveformBars.h"

#include "Features/HUD/WaveformModel.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// How far a loud bar's glow reaches beyond it.
constexpr double glowReach = 2.5;

// Scales the alpha the colour already has instead of replacing it: 0.8 scaled by 0.5 gives 0.4.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}
} // namespace

WaveformBars::WaveformBars(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

WaveformModel *WaveformBars::meter() const { return m_meter; }

void WaveformBars::setMeter(WaveformModel *meter)
{
    if (m_meter == meter)
        return;
    // The old meter's connections go first, so that it can no longer trigger repaints here; on the
    // first call the handles are empty and disconnecting them does nothing.
    disconnect(m_heights);
    disconnect(m_listening);
    m_meter = meter;
    if (meter) {
        m_heights = connect(meter, &WaveformModel::amplitudesChanged, this, [this] { update(); });
        m_listening = connect(meter, &WaveformModel::listeningChanged, this, [this] { update(); });
    }
    Q_EMIT meterChanged();
    update();
}

void WaveformBars::setSignalColor(const QColor &color)
{
    if (m_signal == color)
        return;
    m_signal = color;
    Q_EMIT colorsChanged();
    update();
}

void WaveformBars::setIdleColor(const QColor &color)
{
    if (m_idle == color)
        return;
    m_idle = color;
    Q_EMIT colorsChanged();
    update();
}

void WaveformBars::paint(QPainter *painter)
{
    // The pointer is a QPointer, so this also covers a meter that was destroyed while still
    // assigned.
    if (!m_meter)
        return;
    const QList<qreal> heights = m_meter->amplitudes();
    const double w = width();
    const double h = height();
    const double barWidth = WaveformModel::barWidth(w);
    // There is one gap fewer than there are bars. At width 228, 42 bars of 2.5 and 41 gaps of 3
    // fill the row exactly.
    const double rowWidth = heights.size() * barWidth + (heights.size() - 1) * WaveformModel::barSpacing;
    const bool listening = m_meter->listening();
    const QColor top = listening ? m_signal : withAlpha(m_idle, 0.5);
    const QColor bottom = listening ? withAlpha(m_signal, 0.7) : withAlpha(m_idle, 0.5);
    painter->setPen(Qt::NoPen);
    // One gradient over the row's height serves every bar: a bar shows the
    // part of it that its own height covers.
    QLinearGradient fill(0, 0, 0, h);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    const QBrush barBrush(fill);
    // Below that width the bars keep their minimum size and the row overflows equally on both
    // sides: at width 200 it starts at -14.
    double x = (w - rowWidth) / 2;
    for (const qreal amplitude : heights) {
        const double barHeight = WaveformModel::barHeight(h, amplitude);
        const QRectF bar(x, (h - barHeight) / 2, barWidth, barHeight);
        // The halo is painted before its bar, so the bar covers the middle and just the rim shows.
        // Amplitude 0.8 while listening gives a glow of 0.4, painted at 0.24 of the signal
        // colour's alpha.
        if (const double glow = m_meter->glowOpacity(amplitude); glow > 0) {
            const QRectF halo = bar.adjusted(-glowReach, -glowReach, glowReach, glowReach);
            painter->setBrush(withAlpha(m_signal, glow * 0.6));
            painter->drawRoundedRect(halo, halo.width() / 2, halo.width() / 2);
        }
        // The brush is set again for each bar because a halo may have replaced it.
        painter->setBrush(barBrush);
        painter->drawRoundedRect(bar, barWidth / 2, barWidth / 2);
        x += barWidth + WaveformModel::barSpacing;
    }
}
