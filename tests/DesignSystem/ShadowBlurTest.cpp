// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/ShadowBlur.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks a blur made of successive box filters: their widths must add up to the wanted Gaussian,
// and blurring must spread an alpha image evenly without changing its total weight. Summing the
// alpha of each pixel before and after gives that weight.
double alphaSum(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += image.constScanLine(y)[x];
    return sum;
}

} // namespace

TEST(ShadowBlurTest, BoxesAddUpToTheGaussian)
{
    for (double sigma : {1.0, 2.5, 5.0, 11.0, 21.0}) {
        double variance = 0;
        for (int w : ShadowBlur::boxSizes(sigma)) {
            EXPECT_EQ(w % 2, 1) << "box widths are odd, so the blur stays centred";
            // A box of odd width w has variance (w² − 1) / 12, so 3 gives 8 / 12, and variances of
            // successive blurs add up.
            variance += (double(w) * w - 1) / 12;
        }
        EXPECT_NEAR(std::sqrt(variance), sigma, 0.25 * sigma) << sigma;
    }
}

TEST(ShadowBlurTest, SpreadsASquareSymmetricallyKeepingItsWeight)
{
    QImage image(61, 61, QImage::Format_Alpha8);
    image.fill(0);
    // The square covers 25 to 35 and is centred on 30, so pixels 20 and 40 lie equally far outside
    // it.
    for (int y = 25; y < 36; ++y)
        for (int x = 25; x < 36; ++x)
            image.scanLine(y)[x] = 255;
    const QImage blurred = ShadowBlur::blurredAlpha(image, 4);
    EXPECT_NEAR(alphaSum(blurred), alphaSum(image), alphaSum(image) * 0.01);
    EXPECT_LT(blurred.constScanLine(30)[30], 255);
    EXPECT_GT(blurred.constScanLine(30)[20], 0); // spread beyond the square
    EXPECT_EQ(blurred.constScanLine(30)[20], blurred.constScanLine(30)[40]);
    EXPECT_EQ(blurred.constScanLine(20)[30], blurred.constScanLine(40)[30]);
    EXPECT_EQ(blurred.constScanLine(0)[0], 0);
}

TEST(ShadowBlurTest, TinySigmaLeavesTheImage)
{
    QImage image(5, 5, QImage::Format_Alpha8);
    image.fill(0);
    image.scanLine(2)[2] = 200;
    EXPECT_EQ(ShadowBlur::blurredAlpha(image, 0.2), image);
}
