// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ShadowBlur.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ShadowBlur {
namespace {

// One pass of a running-sum box blur of radius `r` along rows (or, with the
// strides swapped, along columns). Edges read as transparent.
void boxPass(const std::vector<float> &in, std::vector<float> &out, int lines, int length, int lineStride,
             int step, int r)
{
    // The divisor stays 2r + 1 even where the window hangs over an edge, so the missing pixels
    // count as zero and the shape fades out there.
    const float scale = 1.0f / float(2 * r + 1);
    for (int line = 0; line < lines; ++line) {
        const int base = line * lineStride;
        float sum = 0;
        // Fills the window for the first pixel: itself and up to r pixels after it.
        for (int i = 0; i <= r && i < length; ++i)
            sum += in[std::size_t(base + i * step)];
        for (int i = 0; i < length; ++i) {
            out[std::size_t(base + i * step)] = sum * scale;
            // Slides the window one pixel on. `in` and `out` must be different buffers, because
            // in[i - r] is still needed after out[i - r] has been written.
            if (i + r + 1 < length)
                sum += in[std::size_t(base + (i + r + 1) * step)];
            if (i - r >= 0)
                sum -= in[std::size_t(base + (i - r) * step)];
        }
    }
}

} // namespace

std::array<int, 3> boxSizes(qreal sigma)
{
    // Three boxes: widths wl and wl + 2 chosen so their variances add up to sigma².
    constexpr int n = 3;
    // The width three equal boxes would need; it is seldom a whole odd number. For sigma 2 it is
    // √17 ≈ 4.12, which gives wl = 3 and wu = 5; mIdeal is then 1.5, m rounds to 2 and the sizes
    // are 3, 3, 5.
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int wl = int(std::floor(ideal));
    // An odd box has a middle pixel, so the blur does not shift the image and (size - 1) / 2 is an
    // exact radius.
    if (wl % 2 == 0)
        --wl;
    const int wu = wl + 2;
    const double mIdeal = (12 * sigma * sigma - n * wl * wl - 4 * n * wl - 3 * n) / (-4 * wl - 4);
    const int m = int(std::round(mIdeal));
    std::array<int, 3> sizes{};
    for (int i = 0; i < n; ++i)
        sizes[std::size_t(i)] = i < m ? wl : wu;
    return sizes;
}

QImage blurredAlpha(const QImage &image, qreal sigma)
{
    QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    if (sigma < 0.5 || alpha.isNull())
        return alpha;
    const int w = alpha.width(), h = alpha.height();
    std::vector<float> a(std::size_t(w) * std::size_t(h)), b(a.size());
    for (int y = 0; y < h; ++y) {
        // Goes row by row through the scan line, since QImage may pad its rows while `a` is packed
        // without gaps.
        const uchar *line = alpha.constScanLine(y);
        for (int x = 0; x < w; ++x)
            a[std::size_t(y * w + x)] = line[x];
    }
    // Each round goes from `a` to `b` and back, so the result is in `a` after the last one. Floats
    // keep the fractions that bytes would lose between passes.
    for (int size : boxSizes(sigma)) {
        const int r = (size - 1) / 2;
        boxPass(a, b, h, w, w, 1, r); // rows
        boxPass(b, a, w, h, 1, w, r); // columns
    }
    for (int y = 0; y < h; ++y) {
        uchar *line = alpha.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = uchar(std::lround(std::clamp(a[std::size_t(y * w + x)], 0.0f, 255.0f)));
    }
    return alpha;
}

} // namespace ShadowBlur
