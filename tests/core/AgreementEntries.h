#pragma once

#include "Entry.h"

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// The entries on which the two arithmetics are compared: mostly random ones, and a quarter
// with a near-tie: at one column x - b is about (q / 10)^3 for an odd q, so that the
// height a * scale * (q / 10)^2 + c * scale lies within a few units in the last place of a
// half-integer (b is a decimal, so not exactly what the text says), and the row it rounds
// to depends on the last bits of the logarithm and the exponential.
inline std::vector<EntryTexts> AgreementEntries(int count = 400) {
    // mt19937's numbers are the same in every C++ library, uniform_int_distribution's are not
    // (libc++, which WebAssembly builds use, maps them otherwise than libstdc++).
    std::mt19937 random(20261216);
    auto uniform = [&](int low, int high) {
        return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
    };
    auto decimal = [](int thousandths) {
        const int whole = std::abs(thousandths) / 1000, fraction = std::abs(thousandths) % 1000;
        std::string text = std::to_string(fraction);
        text = std::string(3 - text.size(), '0') + text;
        std::string sign = thousandths < 0 ? "-" : "";
        return sign + std::to_string(whole) + "." + text;
    };
    std::vector<EntryTexts> entries;
    for (int i = 0; i < count; ++i) {
        EntryTexts texts;
        if (i % 4 == 3) {
            // a = 2 mod 4, q odd and a scale of 25 or 125 make a * scale * q^2 / 100 a
            // half-integer; the column 228 + t has x - b = t / scale - b = q^3 / 1000.
            const int scale = uniform(0, 1) != 0 ? 25 : 125;
            const int q = 2 * uniform(0, 10) + 1;
            const int t = uniform(1, 228);
            texts.a = std::to_string(4 * uniform(-10, 10) + 2);
            texts.b = decimal(t * (1000 / scale) - q * q * q);
            texts.c = std::to_string(uniform(-5, 5));
            texts.scale = std::to_string(scale);
        } else {
            texts.a = std::to_string(uniform(-60, 60));
            texts.b = decimal(uniform(-12000, 12000));
            texts.c = std::to_string(uniform(-10, 10));
            texts.scale = std::to_string(uniform(1, 120));
        }
        entries.push_back(texts);
    }
    return entries;
}
