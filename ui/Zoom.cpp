#include "Zoom.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace Zoom {

double Asked(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QLatin1String(Option));
    if (at < 0 || at + 1 >= arguments.size()) {
        return 0;
    }
    bool number = false;
    const double size = arguments[at + 1].toDouble(&number);
    return number && std::find(std::begin(Sizes), std::end(Sizes), size) != std::end(Sizes) ? size
                                                                                            : 0;
}

QStringList Without(QStringList arguments) {
    const qsizetype at = arguments.indexOf(QLatin1String(Option));
    if (at >= 0) {
        arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    }
    return arguments;
}

void Apply(double size) {
    if (size > 0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(size));
    }
}

} // namespace Zoom
