/*
 * Carries text between UTF-8 and the wide-character calls of Windows, so that arguments, console
 * output and file names do not pass through the ANSI code page. A file is written under a ".part"
 * name and then moved over its target. C library failures are worded by strerror and those of
 * Windows by LastError.
 */
#include "SystemText.h"

#include <windows.h> // first: the other Windows headers build on it

#include <cerrno>
#include <cstring>
#include <io.h>
#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* text) {
    // A length of -1 makes the count include the terminator: "ab" gives 3, and the string is made
    // 2 long. A failed conversion gives 0 and so an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) {
        WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    }
    return result;
}

std::wstring Wide(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring result(size > 0 ? size - 1 : 0, L'\0');
    if (size > 1) {
        MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, result.data(), size);
    }
    return result;
}

// The system's words for the last error of a Windows function, as UTF-8.
std::string LastError() {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result = text != nullptr ? Utf8(text) : "error";
    LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) {
        result.pop_back();
    }
    return result;
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Falls back to the narrow arguments as they came.
    if (wide == nullptr) {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(Utf8(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

void WriteText(std::FILE* stream, std::string_view text) {
    // Text still buffered must go out first, because the console is written to directly below,
    // past the C library.
    std::fflush(stream);
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode fails for anything but a console, which makes it the test. Empty text also
    // leaves here, as the conversion below rejects a length of 0.
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode) || text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stream); // a pipe or a file: UTF-8 bytes
        std::fflush(stream);
        return;
    }
    // A string_view need not end in a zero, so the length is passed and, unlike in Wide, no
    // terminator is counted.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    // A console shows newlines as they are; the C library's text mode made them CR LF.
    std::wstring lines;
    for (wchar_t c : wide) {
        if (c == L'\n') {
            lines += L'\r';
        }
        lines += c;
    }
    DWORD written = 0;
    WriteConsoleW(handle, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
}

std::string WriteFileWhole(const std::string& path, std::string_view bytes) {
    const std::wstring part = Wide(path + ".part");
    std::FILE* file = _wfopen(part.c_str(), L"wb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    int error = WriteAndClose(file, bytes);
    if (error != 0) {
        _wremove(part.c_str());
        return std::strerror(error);
    }
    if (!MoveFileExW(part.c_str(), Wide(path).c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // Fetched before the removal, which could replace the last error.
        const std::string reason = LastError();
        _wremove(part.c_str());
        return reason;
    }
    return "";
}
