/*
 * Compares what follows the last dot of a file name with the suffixes in the table, whose first
 * entry serves when none matches.
 */
#include "PictureFiles.h"

#include <algorithm>
#include <cctype>

const PictureFileType& PictureFileTypeOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "a.svg/picture" has no suffix.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
        const std::string_view suffix = name.substr(dot + 1);
        for (const PictureFileType& type : PictureFileTypes) {
            const std::string_view own = type.suffix;
            if (own.size() == suffix.size() &&
                std::equal(own.begin(), own.end(), suffix.begin(), [](char a, char b) {
                    return a == std::tolower(static_cast<unsigned char>(b));
                })) {
                return type;
            }
        }
    }
    return PictureFileTypes[0];
}
