#pragma once

#include "VectorPicture.h"

#include <QString>
#include <QStringList>

class QIODevice;

// The shapes as a one-page PDF of the picture's size (457 x 286 points, a point a pixel), in
// vectors, with the title and the curves as its subject. False where writing fails.
bool WritePdf(const std::vector<VectorShape>& shapes, const QString& title,
              const QStringList& curves, QIODevice* device);
