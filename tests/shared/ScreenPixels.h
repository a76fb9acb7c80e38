#pragma once

#include "Screen.h"

#include <cstdint>
#include <vector>

// What a screen shows on all its device pixels, as Compose gives them (0xFFRRGGBB), row by row.
inline std::vector<std::uint32_t> ScreenPixels(const Screen& screen) {
    std::vector<std::uint32_t> pixels(std::size_t(screen.DeviceWidth()) * screen.DeviceHeight());
    screen.Compose({0, 0, screen.DeviceWidth(), screen.DeviceHeight()}, pixels.data(),
                   std::size_t(screen.DeviceWidth()));
    return pixels;
}
