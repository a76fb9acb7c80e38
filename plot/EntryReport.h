#pragma once

#include "Entry.h"

#include <string>
#include <string_view>

// The Czech report of a malformed entry (UTF-8): which field (by its label), what it holds
// and what form it takes.
std::string EntryReport(const EntryRejection& rejection, std::string_view label,
                        std::string_view text);

// An entry text as reports show it: a text longer than 40 characters (counted in UTF-16
// units, as the window counts them) cut short after whole characters, with "…".
std::string ShownText(std::string_view text);
