#pragma once

#include <cstdint>

// A sine in whole numbers, the same on every processor: sin(2 pi phase / 2^32) in units of
// 1/65536, from a least-squares polynomial on the quarter wave (error under 1.2/10000).
constexpr std::int32_t Sine(std::uint32_t phase) {
    const std::uint32_t quadrant = phase >> 30;
    std::int64_t x = (phase >> 14) & 0xFFFF; // within the quarter, in units of 1/65536
    if (quadrant & 1) {
        x = 65536 - x; // the falling half mirrors the rising one
    }
    // sin(pi/2 x) ~ x (a - x^2 (b - c x^2)), a, b and c in units of 1/65536
    constexpr std::int64_t a = 102914, b = 42081, c = 4704;
    const std::int64_t x2 = (x * x) >> 16;
    const std::int64_t value = (x * (a - ((x2 * (b - ((x2 * c) >> 16))) >> 16))) >> 16;
    return static_cast<std::int32_t>(quadrant & 2 ? -value : value);
}

// The phase of a quarter turn.
constexpr std::uint32_t QuarterTurn = 1u << 30;
