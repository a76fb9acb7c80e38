/*
 * Passes text through unchanged, taking the system's bytes as UTF-8, and replaces files by way of
 * a ".part" file in the same directory, which rename needs to swap it in atomically.
 */
#include "SystemText.h"

#include <cerrno>
#include <cstring>

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void WriteText(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

std::string WriteFileWhole(const std::string& path, std::string_view bytes) {
    const std::string part = path + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    int error = WriteAndClose(file, bytes);
    if (error == 0 && std::rename(part.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    // The error is already saved, as remove may change errno.
    if (error != 0) {
        std::remove(part.c_str());
        return std::strerror(error);
    }
    return "";
}
