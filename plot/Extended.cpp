#include "Extended.h"

#include "FloatFault.h"

#include <cmath>
#include <cstring>

using Kind = FloatFault::Kind;

long double ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, sizeof significand);
    std::memcpy(bytes + sizeof significand, &signExponent, sizeof signExponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

long double TwoThirds() {
    static const long double value = ExtendedFromBits(0x3FFE, 0xAAAAAAAAAAAAAAABull);
    return value;
}

// Ln and Exp use the x87 instructions themselves (FYL2X, F2XM1, FSCALE), in the same sequence
// as the classic run time, so that results agree with it to the last bit. glibc's logl/expl
// are more accurate but differ in the last place, which moves a pixel in about one curve
// point in a million (where a row lies within a few units of a half-integer).

long double Ln(long double x) {
    if (std::isnan(x) || x < 0.0L) {
        throw FloatFault(Kind::InvalidOperation);
    }
    if (x == 0.0L) {
        throw FloatFault(Kind::DivisionByZero);
    }
#if defined(__x86_64__) || defined(__i386__)
    long double ln2;
    asm("fldln2" : "=t"(ln2));
    long double result;
    // FYL2X: st(1) * log2(st(0)), popping both inputs and pushing the result.
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(ln2) : "st(1)");
    return result;
#else
    return std::log(x);
#endif
}

long double Exp(long double x) {
    if (!std::isfinite(x)) {
        // The split into whole and fraction computes inf - inf.
        throw FloatFault(Kind::InvalidOperation);
    }
#if defined(__x86_64__) || defined(__i386__)
    long double log2e;
    asm("fldl2e" : "=t"(log2e));
    const long double power = x * log2e; // exponent of two
    long double whole;
    asm("frndint" : "=t"(whole) : "0"(power)); // round to nearest: fraction in [-1/2, 1/2]
    const long double fraction = power - whole;
    long double mantissa;
    asm("f2xm1" : "=t"(mantissa) : "0"(fraction)); // 2^fraction - 1
    mantissa += 1.0L;
    long double result;
    asm("fscale" : "=t"(result) : "0"(mantissa), "u"(whole));
#else
    const long double result = std::exp(x);
#endif
    if (std::isinf(result)) {
        throw FloatFault(Kind::Overflow);
    }
    return result;
}

long double Power(long double base, long double exponent) {
    if (base == 0.0L) {
        return 0.0L;
    }
    return Exp(Multiply(exponent, Ln(base)));
}

std::int32_t Round(long double x) {
    // nearbyint follows the rounding mode, which is round to nearest, ties to even.
    const long double whole = std::nearbyint(x);
    if (!(whole >= -2147483648.0L && whole <= 2147483647.0L)) { // also false for NaN
        throw FloatFault(Kind::InvalidOperation);
    }
    return static_cast<std::int32_t>(whole);
}

long double Multiply(long double a, long double b) {
    if ((std::isinf(a) && b == 0.0L) || (a == 0.0L && std::isinf(b)) || std::isnan(a) ||
        std::isnan(b)) {
        throw FloatFault(Kind::InvalidOperation);
    }
    const long double product = a * b;
    if (std::isinf(product) && std::isfinite(a) && std::isfinite(b)) {
        throw FloatFault(Kind::Overflow);
    }
    return product;
}

long double Divide(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b) || (a == 0.0L && b == 0.0L) ||
        (std::isinf(a) && std::isinf(b))) {
        throw FloatFault(Kind::InvalidOperation);
    }
    if (b == 0.0L) {
        throw FloatFault(Kind::DivisionByZero);
    }
    const long double quotient = a / b;
    if (std::isinf(quotient) && std::isfinite(a)) {
        throw FloatFault(Kind::Overflow);
    }
    return quotient;
}
