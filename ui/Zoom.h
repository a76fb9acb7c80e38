#pragma once

#include <string>

// The window shown larger, for the back of a class: as on a display scaled 1.5 or 2 times,
// sharp. Its geometry is fixed, so a larger window is the program started again at that scale,
// from the command line ("--zvetseni 2") or from "Kresli › Zvětšení okna".
namespace Zoom {

inline constexpr double Sizes[] = {1, 1.5, 2};

// The size that "--zvetseni N" asks for (Start::zoom, N as given): one of Sizes; 0 where none
// is asked for, or N is none of them.
double Asked(const std::string& size);

// Whether the whole window fits a screen's free area (`available`, as the desktop leaves it
// beside its panels) at `size`: its client area, `client` at `now`, scales with the size; its
// frame and title bar (`frame`, their width and height together) do not, as the desktop
// draws them.
struct Extent {
    int width = 0, height = 0;
};
bool Fits(Extent client, double now, Extent frame, double size, Extent available);

// The display scale of a program started with `size`: the system's scale, times `size`, as Qt
// takes it from QT_SCALE_FACTOR; to be set before the application is made.
void Apply(double size);

} // namespace Zoom
