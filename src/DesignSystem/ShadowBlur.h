// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <array>

/// A Gaussian blur of an image's alpha channel, approximated by three box
/// blurs: the shadows of cards and buttons are blurred shapes, and Qt Quick
/// offers no blur effect that also draws in the software renderer.
namespace ShadowBlur {

/// Blurs the alpha of `image` (converted to Alpha8) with standard deviation
/// `sigma` pixels; returns it unchanged for a sigma below 0.5.
QImage blurredAlpha(const QImage &image, qreal sigma);

/// The widths of three box blurs whose sequence approximates a Gaussian of `sigma`.
std::array<int, 3> boxSizes(qreal sigma);

} // namespace ShadowBlur
