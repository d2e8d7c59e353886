#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "domain/decimal/decimal.h"

namespace kestrand::detail {

// Fast paths for the engine's hot loop. Nearly every price, quantity and value fits in a
// machine word with at most 18 places; for those, arithmetic and text need no big-number
// temporaries. Everything else takes Decimal's own exact path, with the same result.

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

inline constexpr int kMaxSmallScale = 18;

struct SmallDecimal {
    Int128 unscaled;  // |unscaled| < 2^63
    int scale;        // 0..18
};

inline std::optional<SmallDecimal> asSmall(const Decimal& d) {
    if (d.scale() > kMaxSmallScale) {
        return std::nullopt;
    }
    mpz_srcptr z = d.unscaled().get_mpz_t();
    const size_t limbs = mpz_size(z);
    if (limbs == 0) {
        return SmallDecimal{0, d.scale()};
    }
    const mp_limb_t limb = mpz_getlimbn(z, 0);
    if (limbs > 1 || limb > static_cast<mp_limb_t>(std::numeric_limits<long>::max())) {
        return std::nullopt;
    }
    const auto magnitude = static_cast<Int128>(limb);
    return SmallDecimal{mpz_sgn(z) < 0 ? -magnitude : magnitude, d.scale()};
}

inline constexpr std::array<Int128, 39> kPowersOf10 = [] {
    std::array<Int128, 39> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 10;
    }
    return p;
}();

// 10^n for 0 <= n <= 38.
inline Int128 pow10(int n) {
    return kPowersOf10[static_cast<size_t>(n)];
}

// Exact three-way comparison, the same as Decimal's.
inline std::strong_ordering compare(const Decimal& a, const Decimal& b) {
    const auto x = asSmall(a);
    const auto y = asSmall(b);
    if (!x || !y) {
        return a <=> b;
    }
    // Both below 2^63 and at most 18 places apart: the rescaled value stays below 2^123.
    const Int128 xs = x->scale < y->scale ? x->unscaled * pow10(y->scale - x->scale) : x->unscaled;
    const Int128 ys = y->scale < x->scale ? y->unscaled * pow10(x->scale - y->scale) : y->unscaled;
    return xs <=> ys;
}
// Exact sum and difference, the same as Decimal's.
Decimal add(const Decimal& a, const Decimal& b);
Decimal subtract(const Decimal& a, const Decimal& b);
// floor(a / b) as a whole number, the same as Decimal::floorQuotient. b must not be zero.
Decimal floorQuotient(const Decimal& a, const Decimal& b);

// `unscaled` x 10^-scale rounded to `places` (<= scale), halves away from zero, as an
// unscaled value with `places` decimals.
Int128 roundTo(Int128 unscaled, int scale, int places);

// `unscaled` x 10^-places written into `buf` with exactly `places` (0..18) decimals; zero
// has no sign. The text lives in `buf`.
using FixedBuffer = std::array<char, 48>;
std::string_view writeFixed(Int128 unscaled, int places, FixedBuffer& buf);

}  // namespace kestrand::detail
