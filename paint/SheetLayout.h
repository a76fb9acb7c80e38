#pragma once

#include "VectorPicture.h"

// The printed sheet's layout, one for the window's printer and the page's: on an A4 page held
// portrait, from its top left corner, the heading "Parabola", the formula, the plot area 15 cm
// wide and beneath it the curves' lines, in CSS pixels (1/96 inch). Each place is a multiple of
// 8 px, a whole dot at 300 and 600 dpi as well, so that the plot's pixels meet the printer's
// (browsers put images on whole CSS pixels). A task's second sheet lies the same on its page.
namespace SheetLayout {

inline constexpr int PixelsPerInch = 96;
inline constexpr int Left = 112;            // 2.96 cm: the plot area in the page's middle
inline constexpr int Top = 96;              // 2.54 cm: the heading's top
inline constexpr int FormulaTop = Top + 40; // the formula's top
inline constexpr int PlotTop = Top + 96;    // the plot area's frame
inline constexpr int PlotWidth = 568;       // 15 cm
// The plot area's place: its rows in the picture's proportions (355 px), white beneath them
// down to the next multiple of 8 (360 px).
inline constexpr int PlotHeight =
    ((PlotWidth * PictureHeight + PictureWidth - 1) / PictureWidth + 7) / 8 * 8;
inline constexpr int LinesTop = PlotTop + PlotHeight + 16; // the curves' lines, one under another

// The texts' sizes, in points: the heading (bold), the formula and its exponent, the lines.
inline constexpr int TitlePoints = 20;
inline constexpr int FormulaPoints = 14;
inline constexpr int ExponentPoints = 9;
inline constexpr int LinePoints = 11;

// The resolution the page paints its sheet's plot area at, which cannot know the printer's.
inline constexpr int PageDpi = 300;

// `pixels` in dots at `dpi`, to the nearest.
constexpr int Dots(int pixels, int dpi) {
    return (pixels * dpi + PixelsPerInch / 2) / PixelsPerInch;
}

} // namespace SheetLayout
