#pragma once

#include "VectorPicture.h"

#include <string>
#include <vector>

class QIODevice;

// The shapes as a one-page PDF of the picture's size (457 x 286 points, a point a pixel), in
// vectors, with the title and the curves (UTF-8, as SvgOf takes them) as its subject. False
// where writing fails.
bool WritePdf(const std::vector<VectorShape>& shapes, const std::string& title,
              const std::vector<std::string>& curves, QIODevice* device);
