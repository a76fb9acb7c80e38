#pragma once

#include "Screen.h"

#include <string>

// What the page's module keeps beside its document: the screen the page shows, and the texts
// it hands the page as JSON.

// The plot area on the page's canvas, at the display's resolution.
Screen& PageScreen();

// A text as a JSON string.
std::string JsonString(const std::string& text);
