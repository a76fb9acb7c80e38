/*
 * Repeats recorded drawing calls at a printer's resolution. The calls are recoloured first, then
 * replayed through a ScaledCanvas onto a fresh buffer, and the guides are composed last, on the
 * finished pixels.
 */
#include "PrintedPlot.h"

#include "ScaledCanvas.h"
#include "VectorPicture.h"

#include <algorithm>
#include <cmath>

namespace {

Color OnPaper(Color color) {
    if (color == clBlack) {
        return clWhite;
    }
    if (color == clWhite || color == clYellow) {
        return clBlack;
    }
    // Each colour is mapped once, so black turned white is not turned back.
    return color == clLime ? PaperCurveColor : color;
}

} // namespace

std::vector<CanvasCall> InSheetColors(std::vector<CanvasCall> calls, SheetColors colors) {
    if (colors == SheetColors::Screen) {
        return calls;
    }
    for (CanvasCall& call : calls) {
        // Only in these two calls does v hold red, green and blue to be mapped; the others pass
        // unchanged.
        if (call.op == CanvasCall::Op::PenColor || call.op == CanvasCall::Op::BrushColor) {
            const Color paper =
                OnPaper({static_cast<std::uint8_t>(call.v[0]), static_cast<std::uint8_t>(call.v[1]),
                         static_cast<std::uint8_t>(call.v[2])});
            call.v[0] = paper.red;
            call.v[1] = paper.green;
            call.v[2] = paper.blue;
        }
    }
    return calls;
}

PixelCanvas PrintedPlot(const std::vector<CanvasCall>& drawn, int width, double dpi,
                        SheetColors colors, const Guides& guides) {
    width = std::clamp(width, 1, 16 * PictureWidth);
    // Keeps the picture's proportions: 914 dots across give twice PictureHeight, and even a width
    // of 1 rounds to a height of 1.
    const int height = static_cast<int>(std::lround(double(width) * PictureHeight / PictureWidth));
    PixelCanvas device(width, height);
    const double ratio = double(width) / PictureWidth;
    ScaledCanvas scaled(device, ratio, 0, PictureTop, dpi / 96.0);
    Replay(InSheetColors(drawn, colors), scaled);
    const GuideColors paper{clWhite, PaperGridColor, clBlack};
    ComposeGuides(guides, device.Pixels(), width, height, std::size_t(width), ratio, 0, PictureTop,
                  colors == SheetColors::Paper ? paper : GuideColors{}, dpi / 96.0);
    return device;
}
