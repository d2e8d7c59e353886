#include "domain/engine/small_decimal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace kestrand::detail {

namespace {

// Both values rescaled to the larger scale. Below 2^63 and at most 18 places apart, a
// rescaled value stays below 2^123, so sums and differences cannot overflow.
struct Aligned {
    Int128 x;
    Int128 y;
    int scale;
};

Aligned align(const SmallDecimal& a, const SmallDecimal& b) {
    const int scale = std::max(a.scale, b.scale);
    return {a.unscaled * pow10(scale - a.scale), b.unscaled * pow10(scale - b.scale), scale};
}

Decimal fromInt128(Int128 unscaled, int scale) {
    if (unscaled >= std::numeric_limits<long>::min() &&
        unscaled <= std::numeric_limits<long>::max()) {
        return Decimal::fromUnscaled(mpz_class(static_cast<long>(unscaled)), scale);
    }
    const bool negative = unscaled < 0;
    const auto magnitude = static_cast<UInt128>(negative ? -unscaled : unscaled);
    mpz_class z(static_cast<unsigned long>(magnitude >> 64));
    z <<= 64;
    z += static_cast<unsigned long>(magnitude & ~static_cast<uint64_t>(0));
    if (negative) {
        z = -z;
    }
    return Decimal::fromUnscaled(z, scale);
}

}  // namespace

Decimal add(const Decimal& a, const Decimal& b) {
    const auto x = asSmall(a);
    const auto y = asSmall(b);
    if (!x || !y) {
        return a + b;
    }
    const Aligned al = align(*x, *y);
    return fromInt128(al.x + al.y, al.scale);
}

Decimal subtract(const Decimal& a, const Decimal& b) {
    const auto x = asSmall(a);
    const auto y = asSmall(b);
    if (!x || !y) {
        return a - b;
    }
    const Aligned al = align(*x, *y);
    return fromInt128(al.x - al.y, al.scale);
}

Decimal floorQuotient(const Decimal& a, const Decimal& b) {
    const auto x = asSmall(a);
    const auto y = asSmall(b);
    if (!x || !y || y->unscaled == 0) {
        return Decimal::floorQuotient(a, b);
    }
    Aligned al = align(*x, *y);
    if (al.y < 0) {
        al.x = -al.x;
        al.y = -al.y;
    }
    Int128 q = al.x / al.y;
    if (al.x % al.y != 0 && al.x < 0) {
        --q;  // division truncates toward zero; floor goes down
    }
    return fromInt128(q, 0);
}

Int128 roundTo(Int128 unscaled, int scale, int places) {
    if (scale <= places) {
        return unscaled;
    }
    const Int128 divisor = pow10(scale - places);
    Int128 q = unscaled / divisor;  // truncates toward zero
    const Int128 r = unscaled % divisor;
    if ((r < 0 ? -r : r) * 2 >= divisor) {
        q += unscaled < 0 ? -1 : 1;
    }
    return q;
}

namespace {

// Digits of `magnitude` from the last, with the point before the last `places` of them.
// 64-bit division is far cheaper than 128-bit, so the word-sized case has its own copy.
template <typename Unsigned>
size_t writeDigits(Unsigned magnitude, int places, FixedBuffer& buf) {
    size_t pos = buf.size();
    int written = 0;
    do {
        if (written == places && places > 0) {
            buf[--pos] = '.';
        }
        buf[--pos] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
        ++written;
    } while (magnitude != 0 || written <= places);
    return pos;
}

}  // namespace

std::string_view writeFixed(Int128 unscaled, int places, FixedBuffer& buf) {
    const bool negative = unscaled < 0;
    const auto magnitude = static_cast<UInt128>(negative ? -unscaled : unscaled);
    size_t pos = magnitude <= std::numeric_limits<uint64_t>::max()
                     ? writeDigits(static_cast<uint64_t>(magnitude), places, buf)
                     : writeDigits(magnitude, places, buf);
    if (negative) {
        buf[--pos] = '-';
    }
    return std::string_view(buf.data() + pos, buf.size() - pos);
}

}  // namespace kestrand::detail
