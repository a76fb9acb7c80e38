// Every text is either a well-formed real that converts to the nearest extended value (or
// overflows), or is rejected with a position within the text. Accepted texts agree with the
// C library's correctly rounded conversion wherever it reads the same text.
#include "FloatFault.h"
#include "Val.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RealSyntax syntax = ParseReal(text);
    if (!syntax.ok()) {
        if (syntax.position < 1 || syntax.position > size + 1) {
            std::abort();
        }
        return 0;
    }
    long double value = 0;
    bool overflow = false;
    try {
        value = ConvertReal(syntax);
    } catch (const FloatFault& fault) {
        if (fault.kind() != FloatFault::Kind::Overflow) {
            std::abort();
        }
        overflow = true;
    }
    if (!overflow && !std::isfinite(value)) {
        std::abort();
    }
    // strtold reads no NUL and needs a digit; texts it reads whole must give the same value.
    if (text.find('\0') == std::string::npos && size < 20000) {
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
        char* end = nullptr;
        const long double reference = strtold_l(text.c_str(), &end, cLocale);
        if (end == text.c_str() + size) {
            if (overflow ? !std::isinf(reference) : reference != value) {
                std::abort();
            }
        }
    }
    return 0;
}
