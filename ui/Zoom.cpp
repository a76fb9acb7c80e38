/*
 * Checks a requested window scale against the offered sizes, tests whether the window would fit at
 * it, and hands it to Qt through the environment.
 */
#include "Zoom.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Zoom {

double Asked(const std::string& size) {
    bool number = false;
    const double asked = QString::fromStdString(size).toDouble(&number); // in the C locale
    // Exact comparison is enough, as 1, 1.5 and 2 have exact doubles: "1.50" matches too.
    return number && std::find(std::begin(Sizes), std::end(Sizes), asked) != std::end(Sizes) ? asked
                                                                                             : 0;
}

bool Fits(Extent client, double now, Extent frame, double size, Extent available) {
    const auto scaled = [&](int length) {
        // Rounded up, so a part of a pixel counts whole: 457 at 1 becomes 686 at 1.5.
        return static_cast<int>(std::ceil(length / now * size));
    };
    return scaled(client.width) + frame.width <= available.width &&
           scaled(client.height) + frame.height <= available.height;
}

void Apply(double size) {
    // With 0, a QT_SCALE_FACTOR already set stays in force; 1 replaces it.
    if (size > 0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(size));
    }
}

} // namespace Zoom
