// Writes the window's drawing surface (grey where the window shows its own colour) as a scaled
// display shows it (457 x 385 pixels at RATIO
// device pixels each) after "Parabola" and "Kresli" with the four entries, as PNG, for the
// scaled real-window tests to compare screenshots with.
//   device_picture FILE RATIO A_TEXT B_TEXT C_TEXT SCALE_TEXT
#include "DevicePicture.h"
#include "Entry.h"
#include "FloatFault.h"
#include "ImageCanvas.h"
#include "PlotArea.h"
#include "Trace.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: device_picture FILE RATIO A_TEXT B_TEXT C_TEXT SCALE_TEXT\n");
        return 64;
    }
    DevicePicture picture(Geometry::ClientWidth, Geometry::PlotBottom);
    picture.Fill(Color{128, 128, 128}); // the window's colour, which comparisons leave out
    picture.SetRatio(std::atof(argv[2]));
    PaintPlotArea(picture);
    try {
        PlotState state;
        if (ReadEntries({argv[3], argv[4], argv[5], argv[6]}, state)) {
            return 2;
        }
        Trace(state, picture);
    } catch (const FloatFault&) {
        // what was drawn before the fault stands
    }
    const PixelCanvas& pixels = picture.Device();
    const QImage image = ImageOf(pixels);
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
