// The drawing kept at a display's resolution: a new ratio paints it again exactly as painting
// at that ratio from the start does, and the record keeps only what is still visible.
#include "DevicePicture.h"
#include "Entry.h"
#include "PlotArea.h"
#include "Trace.h"

#include <gtest/gtest.h>

namespace {

constexpr int Top = Geometry::PlotTop - 1;
constexpr int Height = Geometry::PlotBottom - Top;

// "Parabola", then a curve for each entry, as the window does them.
void Draw(Canvas& canvas, std::initializer_list<EntryTexts> curves) {
    PaintPlotArea(canvas);
    for (const EntryTexts& texts : curves) {
        PlotState state;
        ASSERT_FALSE(ReadEntries(texts, state).has_value());
        Trace(state, canvas);
    }
}

bool SamePixels(const PixelCanvas& a, const PixelCanvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

TEST(DevicePicture, ANewRatioPaintsTheDrawingAgainAsPaintingThereWould) {
    const auto curves = {EntryTexts{"2", "-2", "-2", "25"}, EntryTexts{"-2", "-0.781", "4", "25"}};
    for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        DevicePicture direct(Geometry::ClientWidth, Height, 0, Top);
        direct.Fill(clBlack);
        direct.SetRatio(ratio);
        Draw(direct, curves);
        DevicePicture later(Geometry::ClientWidth, Height, 0, Top);
        later.Fill(clBlack);
        later.SetRatio(1.75);
        Draw(later, {EntryTexts{"1", "3.5", "-4", "10"}}); // painted over by the next
        Draw(later, curves);
        later.SetRatio(ratio);
        EXPECT_TRUE(SamePixels(direct.Device(), later.Device())) << ratio;
    }
}

TEST(DevicePicture, TheRecordKeepsOnlyWhatIsStillVisible) {
    DevicePicture picture(Geometry::ClientWidth, Height, 0, Top);
    Draw(picture, {{"2", "-2", "-2", "25"}});
    const std::size_t once = picture.RecordedCalls();
    for (int i = 0; i < 50; ++i) {
        Draw(picture, {{"2", "-2", "-2", "25"}}); // "Vymaž", then "Kresli"
    }
    EXPECT_LE(picture.RecordedCalls(), once + 4);
    // Two curves on one plot area are both kept.
    Draw(picture, {{"2", "-2", "-2", "25"}, {"-2", "-0.781", "4", "25"}});
    EXPECT_GT(picture.RecordedCalls(), once + 100);
    // A rectangle that leaves part of the drawing visible forgets nothing.
    const std::size_t before = picture.RecordedCalls();
    picture.Rectangle(0, 100, 200, 300);
    EXPECT_EQ(picture.RecordedCalls(), before + 1);
    // A fill forgets everything.
    picture.Fill(clWhite);
    EXPECT_LE(picture.RecordedCalls(), 4u);
}

} // namespace
