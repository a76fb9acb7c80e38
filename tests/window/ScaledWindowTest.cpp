// The window on a scaled display (ctest runs these with QT_SCALE_FACTOR set): the plot area
// is shown at the display's resolution, crisp, while the picture that is copied and saved
// stays in pixels.
#include "FormulaLabel.h"
#include "PlotPicture.h"
#include "WindowFixture.h"

#include <QClipboard>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// A window on a display scaled by QT_SCALE_FACTOR, in the start-up look or the plotting one.
template <typename Look> class Scaled : public Look {
  protected:
    void SetUp() override {
        Look::SetUp();
        ratio = this->form->ClientArea->devicePixelRatioF();
        const double asked =
            qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        if (asked == 1) {
            GTEST_SKIP() << "needs a scaled display: QT_SCALE_FACTOR";
        }
        ASSERT_DOUBLE_EQ(ratio, asked) << "the display was not scaled";
    }
    // What the surface shows, in device pixels.
    QImage Shown() const { return this->form->ClientArea->grab().toImage(); }
    qreal ratio = 1;
};
using ScaledWindow = Scaled<PlottingTest>;
using ScaledStartUp = Scaled<WindowTest>;

// The formula is the picture typeset for the display's scale, each of its pixels on one of
// the display's: not the 1x bitmap enlarged, and nothing blended.
TEST_F(ScaledStartUp, TheFormulaIsTypesetForTheDisplaysScale) {
    const QImage shown = Shown();
    const QImage picture = FormulaPicture(ratio);
    ASSERT_EQ(picture.size(), QSize(std::lround(331 * ratio), std::lround(104 * ratio)));
    const auto showsPictureAt = [&](int left, int top) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if ((shown.pixel(left + x, top + y) ^ picture.pixel(x, y)) & 0xFFFFFF) {
                    return false;
                }
            }
        }
        return true;
    };
    bool found = false;
    const int left = std::lround(70 * ratio), top = std::lround(128 * ratio);
    for (int dy = -1; dy <= 1 && !found; ++dy) {
        for (int dx = -1; dx <= 1 && !found; ++dx) {
            found = showsPictureAt(left + dx, top + dy);
        }
    }
    EXPECT_TRUE(found) << "the formula typeset for " << ratio << " near " << left << "," << top;
}

TEST_F(ScaledWindow, ThePlotIsSharpAtTheDisplaysResolution) {
    SetEntries("2", "-2", "-2", "25");
    ASSERT_FALSE(Draw().shown);
    const QImage shown = Shown();
    ASSERT_EQ(shown.width(), std::lround(457 * ratio));
    // Below the frame's top: only the picture's own colours, nothing blended.
    std::set<QRgb> colours;
    const int top = static_cast<int>(std::ceil(99 * ratio));
    for (int y = top; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            colours.insert(shown.pixel(x, y) & 0xFFFFFF);
        }
    }
    EXPECT_EQ(colours, (std::set<QRgb>{0x000000, 0xFFFFFF, 0xFFFF00, 0x00FF00}));
    // The vertical axis is the ratio rounded wide on every row away from the other axis and
    // the curve.
    const int axis = static_cast<int>(std::lround(ratio));
    std::set<int> widths;
    for (int y = top + 4 * axis; y < shown.height() - 4 * axis; ++y) {
        if (std::abs(y - 245 * ratio) <= 2 * axis) {
            continue;
        }
        int run = 0;
        bool curve = false;
        for (int x = static_cast<int>(220 * ratio); x < static_cast<int>(236 * ratio); ++x) {
            run += (shown.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
            curve = curve || (shown.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
        }
        if (!curve) {
            widths.insert(run);
        }
    }
    EXPECT_EQ(widths, std::set<int>{axis}) << "the vertical axis";
    widths.clear();
    for (int x = 4 * axis; x < shown.width() - 4 * axis; ++x) {
        if (std::abs(x - 228 * ratio) <= 2 * axis) {
            continue;
        }
        int run = 0;
        bool curve = false;
        for (int y = static_cast<int>(237 * ratio); y < static_cast<int>(253 * ratio); ++y) {
            run += (shown.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
            curve = curve || (shown.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
        }
        if (!curve) {
            widths.insert(run);
        }
    }
    EXPECT_EQ(widths, std::set<int>{axis}) << "the horizontal axis";
    // The picture that is copied and saved is the one in pixels.
    EXPECT_EQ(form->ClientArea->image().size(), QSize(457, 385));
    EXPECT_EQ(Pixel(180, 285), 0x00FF00u);
}

// The relative luminance of an sRGB colour, and the contrast of two, as WCAG measures them.
double Luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}
double Contrast(QRgb one, QRgb other) {
    const double a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// With the focus, the plot area shows a ring on its edge, at least 2 px wide at every scale,
// that stands out against the black area and the window: on screen only, never in the
// picture that is copied and saved. (At 100 % too: ctest runs this without a scale as well.)
TEST_F(PlottingTest, TheFocusRingIsSeenAndNeverCopied) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    const qreal ratio = form->ClientArea->devicePixelRatioF();
    form->Button1->setFocus();
    const QImage unfocused = form->ClientArea->grab().toImage();
    const QImage picture = form->ClientArea->image();
    form->ClientArea->setFocus();
    ASSERT_TRUE(form->ClientArea->hasFocus());
    const QImage focused = form->ClientArea->grab().toImage();
    ASSERT_EQ(focused.size(), unfocused.size());
    // The ring: the rows and columns on the picture's edge that changed, each side as wide.
    const int width = static_cast<int>(std::lround(2 * ratio));
    const int top = static_cast<int>(std::lround(99 * ratio));
    const int middleX = focused.width() / 2, middleY = static_cast<int>(std::lround(200 * ratio));
    const QRgb ring = focused.pixel(0, middleY) & 0xFFFFFF;
    const auto runOfRing = [&](int x, int y, int dx, int dy) {
        int run = 0;
        while ((focused.pixel(x + run * dx, y + run * dy) & 0xFFFFFF) == ring) {
            ++run;
        }
        return run;
    };
    EXPECT_EQ(runOfRing(0, middleY, 1, 0), width) << "left";
    EXPECT_EQ(runOfRing(focused.width() - 1, middleY, -1, 0), width) << "right";
    EXPECT_EQ(runOfRing(middleX + 7, top, 0, 1), width) << "top";
    EXPECT_EQ(runOfRing(middleX + 7, focused.height() - 1, 0, -1), width) << "bottom";
    EXPECT_GE(width, 2);
    EXPECT_GE(Contrast(ring, 0x000000), 3.0);
    EXPECT_GE(Contrast(ring, 0xFFFFFF), 3.0);
    EXPECT_GE(Contrast(ring, form->Color().rgb()), 3.0);
    // Nothing else changed, above the picture or inside the ring.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const bool onRing = y >= top && (x < width || x >= focused.width() - width ||
                                             y < top + width || y >= focused.height() - width);
            if (!onRing) {
                ASSERT_EQ(focused.pixel(x, y), unfocused.pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(form->ClientArea->image(), picture);
    form->CopyPicture->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image(), PlotPicture(picture));
    form->Button1->setFocus();
    EXPECT_EQ(form->ClientArea->grab().toImage(), unfocused);
}

TEST_F(ScaledWindow, ClearingShowsTheEmptyPlotAreaAgain) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    const QImage shown = Shown();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_NE(shown.pixel(x, y) & 0xFFFFFF, 0x00FF00u) << x << "," << y;
        }
    }
    EXPECT_TRUE(ShowsPlotArea());
}

} // namespace
