#pragma once

#include <string_view>

// The kinds of file the plot area's picture is saved as.
enum class PictureFormat { Png, Svg, Pdf };

struct PictureFileType {
    PictureFormat format;
    const char* suffix; // without its dot, lower case
    const char* filter; // the Czech name of the type in a save dialog, with its pattern
};

// Every type, the default (PNG) first.
inline constexpr PictureFileType PictureFileTypes[] = {
    {PictureFormat::Png, "png", "Obrázek PNG (*.png)"},
    {PictureFormat::Svg, "svg", "Obrázek SVG, vektorový (*.svg)"},
    {PictureFormat::Pdf, "pdf", "Dokument PDF, vektorový (*.pdf)"},
};

// The type a file's name asks for by its suffix, in any case; PNG for any other name.
const PictureFileType& PictureFileTypeOf(std::string_view name);
