#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Text between the trace tool and its system, in UTF-8 on every system. Each system has its
// own file: SystemTextPosix.cpp, SystemTextWindows.cpp.

// The program's arguments, argv[0] first, as UTF-8 (on Windows from the wide command line, so
// that no character outside the ANSI code page is lost).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Writes UTF-8 text to standard output or error: bytes as they are to a pipe or a file, and to
// a Windows console as the characters themselves, whatever its code page (852 in a Czech one).
void WriteText(std::FILE* stream, std::string_view text);

// Writes `bytes` to the file named `path` (UTF-8) whole or not at all: into a file beside it,
// renamed over it once complete. Returns the system's reason where it fails, else "".
std::string WriteFileWhole(const std::string& path, std::string_view bytes);

// The step both systems share (SystemText.cpp): writes `bytes` to `file` and closes it; the
// errno of the first failure, or 0.
int WriteAndClose(std::FILE* file, std::string_view bytes);
