#pragma once

#include "Screen.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the page's module keeps beside its document: the screen the page shows, and the texts
// it hands the page as JSON.

// The plot area on the page's canvas, at the display's resolution.
Screen& PageScreen();

// 0xFFRRGGBB pixels as the bytes R, G, B, A that the page's image data takes, `count` of them
// from `pixels` to `bytes`, which may be the same memory.
void ToRgbaBytes(const std::uint32_t* pixels, std::size_t count, std::uint8_t* bytes);

// A text as a JSON string, and a list of texts as a JSON array.
std::string JsonString(const std::string& text);
std::string JsonStrings(const std::vector<std::string>& texts);
