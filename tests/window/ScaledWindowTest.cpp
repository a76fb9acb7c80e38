// The window on a scaled display (ctest runs these with QT_SCALE_FACTOR set): the plot area
// is shown at the display's resolution, crisp, while the picture that is copied and saved
// stays in pixels.
#include "FormulaLabel.h"
#include "WindowFixture.h"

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
