/*
 * Draws lines and a rectangle on small canvases and reads the pixels back, then checks
 * NearestStep, the rounding of a line's shorter axis, by itself. The drawing tests rely on a new
 * canvas being white, so that whatever differs from white was painted.
 */
#include "PixelCanvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

namespace {

using Points = std::set<std::pair<int, int>>;

// The mask drops the top byte and compares colour alone. White strokes would go unseen, so the pen
// must have another colour.
Points Painted(const PixelCanvas& canvas) {
    Points points;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if ((canvas.Pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                points.insert({x, y});
            }
        }
    }
    return points;
}

// In the last case x is y / 4 rounded with halves up: 0.25 gives 0, 0.5 and 0.75 give 1, and the
// end point (1, 4) stays white.
TEST(PixelCanvas, LinesLeaveTheirEndPointUnpainted) {
    const struct {
        int x0, y0, x1, y1;
        Points painted;
    } cases[] = {
        {2, 2, 2, 2, {}},
        {1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
        {3, 5, 3, 2, {{3, 5}, {3, 4}, {3, 3}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {0, 0, 1, 4, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    };
    for (const auto& c : cases) {
        PixelCanvas canvas(8, 8);
        canvas.SetPenColor({0, 255, 0});
        canvas.MoveTo(c.x0, c.y0);
        canvas.LineTo(c.x1, c.y1);
        EXPECT_EQ(Painted(canvas), c.painted)
            << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

TEST(PixelCanvas, FarAwayLinesAreClippedQuickly) {
    // A line across four thousand million columns paints just its part within the image.
    PixelCanvas canvas(8, 8);
    canvas.MoveTo(-2000000000, 3);
    canvas.LineTo(2000000000, 3);
    Points row;
    for (int x = 0; x < 8; ++x) {
        row.insert({x, 3});
    }
    EXPECT_EQ(Painted(canvas), row);
    // The canvas still holds row 3 from the first line; (5, 5) lies off that row, so only the
    // diagonal can have painted it.
    canvas.MoveTo(INT32_MIN, INT32_MIN);
    canvas.LineTo(INT32_MAX, INT32_MAX); // passes through the image diagonally
    EXPECT_TRUE(Painted(canvas).count({5, 5}));
}

TEST(PixelCanvas, RectangleOutlineIsCentredOnTheEdge) {
    PixelCanvas canvas(12, 12);
    canvas.SetBrushColor({0, 0, 0});
    canvas.SetPenColor({255, 0, 0});
    canvas.SetPenWidth(3);
    // The right and bottom bounds are exclusive. A pen of 3 reaches one pixel to either side of
    // the edge: 2 becomes 1..3 and 9 becomes 8..10, which leaves 4..7 to the brush and a white
    // border around.
    canvas.Rectangle(2, 2, 10, 10); // edge pixels 2..9
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inOutline = x >= 1 && x <= 10 && y >= 1 && y <= 10;
            const bool inside = x >= 4 && x <= 7 && y >= 4 && y <= 7;
            const std::uint32_t expected = inside ? 0x000000 : inOutline ? 0xFF0000 : 0xFFFFFF;
            EXPECT_EQ(canvas.Pixel(x, y) & 0xFFFFFF, expected) << x << "," << y;
        }
    }
}

} // namespace

namespace {

// The rounding of the shorter axis, against exact 128-bit arithmetic where the compiler has it.
TEST(PixelCanvas, NearestStepRoundsHalvesUpAtAnyLength) {
    // The result is i * delta / steps, with halves going towards plus infinity: -0.5 gives 0 and
    // -1.5 gives -1. With 4294967294 * 4294967295, about 1.8e19, the plain product no longer fits
    // a signed 64-bit integer.
    const struct {
        std::int64_t i, delta, steps, expected;
    } cases[] = {
        {0, 5, 10, 0},
        {1, 5, 10, 1},
        {1, -5, 10, 0},
        {3, -5, 10, -1},
        {1, 1, 2, 1},
        {1, -1, 2, 0},
        {7, 3, 7, 3},
        {0, -4294967295, 4294967295, 0},
        {4294967294, 4294967295, 4294967295, 4294967294},
        {4294967294, -4294967295, 4294967295, -4294967294},
        {2147483648, 1, 4294967295, 1},
        {2147483647, 1, 4294967295, 0},
        {3000000000, -2000000001, 4294967295, -1396983863},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestStep(c.i, c.delta, c.steps), c.expected)
            << c.i << " " << c.delta << " " << c.steps;
    }
#ifdef __SIZEOF_INT128__
    // A fixed seed repeats the same cases in each run; the unsigned arithmetic of the generator
    // wraps by definition.
    std::uint64_t state = 2026;
    const auto next = [&] { return state = state * 6364136223846793005u + 1442695040888963407u; };
    for (int n = 0; n < 100000; ++n) {
        const std::int64_t steps = 1 + static_cast<std::int64_t>(next() >> 31); // up to 2^33
        const std::int64_t i = static_cast<std::int64_t>(next() % steps);
        const std::int64_t delta = static_cast<std::int64_t>(next() % (2 * steps + 1)) - steps;
        const __int128 twice = 2 * static_cast<__int128>(i) * delta + steps;
        __int128 q = twice / (2 * steps);
        // Division truncates towards zero, so a negative remainder needs one less to get the
        // floor: for 4, -5, 10 it is -30 / 20, which truncates to -1 and becomes -2.
        q -= twice % (2 * steps) < 0 ? 1 : 0;
        ASSERT_EQ(NearestStep(i, delta, steps), static_cast<std::int64_t>(q))
            << i << " " << delta << " " << steps;
    }
#endif
}

} // namespace
