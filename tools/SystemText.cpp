/*
 * Writes and closes in one step, so that an error surfacing only when fclose flushes its buffer is
 * still reported.
 */
#include "SystemText.h"

#include <cerrno>

int WriteAndClose(std::FILE* file, std::string_view bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = written ? 0 : (errno != 0 ? errno : EIO);
    if (std::fclose(file) != 0 && error == 0) {
        error = errno;
    }
    return error;
}
