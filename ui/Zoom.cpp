#include "Zoom.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace Zoom {

double Asked(const std::string& size) {
    bool number = false;
    const double asked = QString::fromStdString(size).toDouble(&number); // in the C locale
    return number && std::find(std::begin(Sizes), std::end(Sizes), asked) != std::end(Sizes) ? asked
                                                                                             : 0;
}

void Apply(double size) {
    if (size > 0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(size));
    }
}

} // namespace Zoom
