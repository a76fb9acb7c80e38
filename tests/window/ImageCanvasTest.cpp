#include "ImageCanvas.h"

#include <gtest/gtest.h>

namespace {

// The image shows the painter's own pixels, and says which part changed.
TEST(ImageCanvas, TheImageShowsThePaintedPixels) {
    ImageCanvas canvas(QSize(10, 6));
    canvas.TakeDirty();
    canvas.SetPenColor(clLime);
    canvas.MoveTo(2, 3);
    canvas.LineTo(7, 3);
    EXPECT_EQ(canvas.image().pixel(2, 3), 0xFF00FF00u);
    EXPECT_EQ(canvas.image().pixel(7, 3), 0xFFFFFFFFu); // the end point stays unpainted
    EXPECT_EQ(canvas.TakeDirty(), QRect(2, 3, 5, 1));
    EXPECT_EQ(canvas.TakeDirty(), QRect());
    canvas.Fill(Qt::black);
    EXPECT_EQ(canvas.image().pixel(9, 5), 0xFF000000u);
    EXPECT_EQ(canvas.TakeDirty(), QRect(0, 0, 10, 6));
}

} // namespace
