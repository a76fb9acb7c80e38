// The plot painted at a display's resolution: the same drawing, crisp, with lines as wide
// along their whole length, at the usual display scales.
#include "ScaledCanvas.h"
#include "Entry.h"
#include "PixelCanvas.h"
#include "PlotArea.h"
#include "Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int PictureTop = Geometry::PlotTop - 1; // the frame's first row
constexpr int PictureHeight = Geometry::PlotBottom - PictureTop;
constexpr std::uint32_t Black = PixelCanvas::Value(clBlack);
constexpr std::uint32_t Yellow = PixelCanvas::Value(clYellow);
constexpr std::uint32_t Lime = PixelCanvas::Value(clLime);

// The plot area, and the curve for `entries` if any, painted both ways: the surface in
// pixels and the picture of the plot area in device pixels.
struct Painted {
    PixelCanvas surface{Geometry::ClientWidth, Geometry::PlotBottom};
    PixelCanvas device;
    double ratio;

    Painted(double ratio, const EntryTexts* entries)
        : device(static_cast<int>(std::lround(Geometry::ClientWidth * ratio)),
                 static_cast<int>(std::lround(PictureHeight * ratio))),
          ratio(ratio) {
        ScaledCanvas scaled(device, ratio, 0, PictureTop);
        for (Canvas* canvas : {static_cast<Canvas*>(&surface), static_cast<Canvas*>(&scaled)}) {
            PaintPlotArea(*canvas);
            if (entries != nullptr) {
                PlotState state;
                EXPECT_FALSE(ReadEntries(*entries, state).has_value());
                Trace(state, *canvas);
            }
        }
    }
    std::uint32_t Pixel(int x, int y) const { return surface.Pixel(x, y + PictureTop); }
};

const EntryTexts Initial{"2", "-2", "-2", "25"};
const EntryTexts Others[] = {Initial,
                             {"-2", "-0.781", "4", "25"},
                             {"1", "3.5", "-4", "10"},
                             {"-1", "0.5", "2", "40"},
                             {"3", "-4", "-3", "15"}};
const double Ratios[] = {1.25, 1.5, 1.75, 2, 3};

TEST(ScaledCanvas, AtRatioOneTheDeviceGetsExactlyThePixels) {
    for (const EntryTexts& entries : Others) {
        const Painted painted(1, &entries);
        for (int y = 0; y < PictureHeight; ++y) {
            for (int x = 0; x < Geometry::ClientWidth; ++x) {
                ASSERT_EQ(painted.device.Pixel(x, y), painted.Pixel(x, y))
                    << entries.b << " at " << x << "," << y;
            }
        }
    }
}

// The colours along a device row (or column) as runs: "W3 K339 Y2" is three white device
// pixels, then 339 black, then two yellow (L lime, ? any other colour).
std::string Runs(const PixelCanvas& device, int at, bool row) {
    const int length = row ? device.Width() : device.Height();
    std::string runs;
    char last = 0;
    int count = 0;
    for (int i = 0; i <= length; ++i) {
        char colour = 0;
        if (i < length) {
            const std::uint32_t pixel = row ? device.Pixel(i, at) : device.Pixel(at, i);
            colour = pixel == PixelCanvas::Value(clWhite) ? 'W'
                     : pixel == Black                     ? 'K'
                     : pixel == Yellow                    ? 'Y'
                     : pixel == Lime                      ? 'L'
                                                          : '?';
        }
        if (colour != last && count > 0) {
            runs += (runs.empty() ? "" : " ") + std::string(1, last) + std::to_string(count);
            count = 0;
        }
        last = colour;
        ++count;
    }
    return runs;
}

// The frame and the axes in exact device pixels, worked out by hand. Pixel c covers device
// pixels [c * r, (c + 1) * r); a pen w pixels wide is round(w * r) device pixels wide, centred
// on the pixel's scaled centre and starting at the device pixel nearest that run's start. So
// at 150 % the axis at column 228 (centre 342.75, 2 wide) covers device columns 342 and 343,
// and the frame's right edge at column 456 (centre 684.75, 5 wide) covers 682 to 686, of
// which the picture's 686 columns show 682 to 685.
TEST(ScaledCanvas, TheFrameAndTheAxesLieOnTheDevicePixelsTheScaleGives) {
    const struct {
        double ratio;
        int row, column;    // a device row and column that cross the frame and one axis only
        const char* across; // along the row: the frame's sides and the y axis
        const char* down;   // along the column: the frame's top and bottom and the x axis
    } cases[] = {
        {1.5, 100, 100, "W3 K339 Y2 K338 W4", "W5 K214 Y2 K205 W3"},
        {2, 100, 100, "W4 K452 Y2 K452 W4", "W6 K286 Y2 K274 W4"},
    };
    for (const auto& c : cases) {
        const Painted painted(c.ratio, nullptr);
        EXPECT_EQ(Runs(painted.device, c.row, true), c.across) << c.ratio;
        EXPECT_EQ(Runs(painted.device, c.column, false), c.down) << c.ratio;
    }
}

TEST(ScaledCanvas, EveryPixelKeepsItsColourNearItsScaledPlaceAndNoColourIsNew) {
    for (double ratio : Ratios) {
        for (const EntryTexts& entries : Others) {
            const Painted painted(ratio, &entries);
            std::set<std::uint32_t> own;
            for (int y = 0; y < PictureHeight; ++y) {
                for (int x = 0; x < Geometry::ClientWidth; ++x) {
                    own.insert(painted.Pixel(x, y));
                }
            }
            const PixelCanvas& device = painted.device;
            for (int y = 0; y < device.Height(); ++y) {
                for (int x = 0; x < device.Width(); ++x) {
                    ASSERT_TRUE(own.count(device.Pixel(x, y))) << ratio << " at " << x << "," << y;
                }
            }
            // The pixel's place in device pixels, one device pixel wider on every side.
            for (int y = 0; y < PictureHeight; ++y) {
                for (int x = 0; x < Geometry::ClientWidth; ++x) {
                    const int left = std::max(0, int(std::floor(x * ratio)) - 1);
                    const int top = std::max(0, int(std::floor(y * ratio)) - 1);
                    const int right = std::min(device.Width(), int(std::ceil((x + 1) * ratio)) + 1);
                    const int bottom =
                        std::min(device.Height(), int(std::ceil((y + 1) * ratio)) + 1);
                    bool found = false;
                    for (int v = top; v < bottom && !found; ++v) {
                        for (int u = left; u < right && !found; ++u) {
                            found = device.Pixel(u, v) == painted.Pixel(x, y);
                        }
                    }
                    ASSERT_TRUE(found) << "ratio " << ratio << ", b " << entries.b << ": pixel "
                                       << x << "," << y + PictureTop << " lost its colour";
                }
            }
        }
    }
}

// The length of the run of pixels from (x, y) in the direction (dx, dy) for which `in` holds.
template <typename In>
int RunLength(const PixelCanvas& canvas, int x, int y, int dx, int dy, In in) {
    int length = 0;
    for (; x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height() && in(canvas.Pixel(x, y));
         x += dx, y += dy) {
        ++length;
    }
    return length;
}

TEST(ScaledCanvas, TheFrameAndTheAxesAreAsWideAlongTheirWholeLength) {
    const auto notBlack = [](std::uint32_t p) { return p != Black; };
    const auto yellow = [](std::uint32_t p) { return p == Yellow; };
    for (double ratio : Ratios) {
        const Painted painted(ratio, nullptr);
        const PixelCanvas& device = painted.device;
        const int axis = static_cast<int>(std::lround(ratio));
        std::set<int> top, bottom, left, right, vertical, horizontal;
        // The frame's edges, everywhere but near the corners; the axes between the frame and
        // the other axis.
        const int margin = static_cast<int>(std::ceil(4 * ratio));
        const int originX = static_cast<int>(Geometry::OriginColumn * ratio);
        const int originY = static_cast<int>((Geometry::OriginRow - PictureTop) * ratio);
        for (int x = margin; x < device.Width() - margin; ++x) {
            if (std::abs(x - originX) <= 2 * axis) {
                continue; // where the vertical axis meets the frame
            }
            top.insert(RunLength(device, x, 0, 0, 1, notBlack));
            bottom.insert(RunLength(device, x, device.Height() - 1, 0, -1, notBlack));
        }
        for (int y = margin; y < device.Height() - margin; ++y) {
            if (std::abs(y - originY) <= 2 * axis) {
                continue;
            }
            left.insert(RunLength(device, 0, y, 1, 0, notBlack));
            right.insert(RunLength(device, device.Width() - 1, y, -1, 0, notBlack));
        }
        for (int y = margin; y < device.Height() - margin; ++y) {
            if (std::abs(y - originY) > 2 * axis) {
                int x = originX - 2 * axis;
                x += RunLength(device, x, y, 1, 0, [](std::uint32_t p) { return p == Black; });
                vertical.insert(RunLength(device, x, y, 1, 0, yellow));
            }
        }
        for (int x = margin; x < device.Width() - margin; ++x) {
            if (std::abs(x - originX) > 2 * axis) {
                int y = originY - 2 * axis;
                y += RunLength(device, x, y, 0, 1, [](std::uint32_t p) { return p == Black; });
                horizontal.insert(RunLength(device, x, y, 0, 1, yellow));
            }
        }
        for (const auto& [name, widths] :
             {std::pair{"top", top}, {"bottom", bottom}, {"left", left}, {"right", right}}) {
            EXPECT_EQ(widths.size(), 1u) << "ratio " << ratio << ": the frame's " << name;
        }
        EXPECT_EQ(vertical, std::set<int>{axis}) << "ratio " << ratio;
        EXPECT_EQ(horizontal, std::set<int>{axis}) << "ratio " << ratio;
    }
}

// Whether the pixels of one colour form a single piece, touching at edges or corners.
bool Connected(const PixelCanvas& canvas, std::uint32_t colour) {
    std::vector<char> seen(std::size_t(canvas.Width()) * canvas.Height());
    std::vector<std::pair<int, int>> stack;
    int pieces = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != colour || seen[std::size_t(y) * canvas.Width() + x]) {
                continue;
            }
            ++pieces;
            stack.push_back({x, y});
            seen[std::size_t(y) * canvas.Width() + x] = 1;
            while (!stack.empty()) {
                const auto [u, v] = stack.back();
                stack.pop_back();
                for (int dv = -1; dv <= 1; ++dv) {
                    for (int du = -1; du <= 1; ++du) {
                        const int a = u + du, b = v + dv;
                        if (a >= 0 && b >= 0 && a < canvas.Width() && b < canvas.Height() &&
                            canvas.Pixel(a, b) == colour &&
                            !seen[std::size_t(b) * canvas.Width() + a]) {
                            seen[std::size_t(b) * canvas.Width() + a] = 1;
                            stack.push_back({a, b});
                        }
                    }
                }
            }
        }
    }
    return pieces == 1;
}

TEST(ScaledCanvas, TheCurveIsContinuous) {
    for (double ratio : Ratios) {
        for (const EntryTexts& entries : Others) {
            EXPECT_TRUE(Connected(Painted(ratio, &entries).device, Lime))
                << "ratio " << ratio << ", b " << entries.b;
        }
    }
}

TEST(ScaledCanvas, PensAreTheRatioRoundedAndAtLeastOnePixel) {
    PixelCanvas device(4, 4);
    const struct {
        double ratio;
        int width, expected;
    } cases[] = {{1, 1, 1},    {1, 3, 3}, {1.25, 1, 1}, {1.5, 1, 2}, {1.5, 3, 5},
                 {1.75, 1, 2}, {3, 3, 9}, {0.5, 1, 1},  {0, 1, 1},   {-2, 3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScaledCanvas(device, c.ratio).DeviceWidth(c.width), c.expected)
            << c.ratio << " " << c.width;
    }
}

} // namespace
