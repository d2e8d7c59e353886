/*
 * Implements exact decimal arithmetic on GMP integers. A value is an unscaled integer divided by a
 * power of ten, and results built with a scale go through the private constructor, whose
 * normalise() gives equal numbers identical fields; operator== and toString depend on that form.
 * Sums and mixed-scale comparisons first align both operands, while division, floor and ceil work
 * on an integer fraction from quotientParts. Text enters through parse(), which bounds the
 * exponent before a power of ten is computed from it.
 */
#include "domain/decimal/decimal.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <ostream>
#include <system_error>
#include <vector>

namespace kestrand {
namespace {

// Small powers are cached: nearly every sum and comparison rescales by a few places.
mpz_class pow10(unsigned long n) {
    static constexpr unsigned long kCached = 64;
    // Built once, on the first call, and C++ makes that initialisation thread-safe. It holds 10^0
    // to 10^63; larger powers are computed anew on each call.
    static const std::vector<mpz_class> table = [] {
        std::vector<mpz_class> t(kCached);
        for (unsigned long i = 0; i < kCached; ++i) {
            mpz_ui_pow_ui(t[i].get_mpz_t(), 10, i);
        }
        return t;
    }();
    if (n < kCached) {
        return table[n];
    }
    mpz_class big;
    mpz_ui_pow_ui(big.get_mpz_t(), 10, n);
    return big;
}

// `shift` must not be negative, as the cast to unsigned would turn it into a huge power. align()
// ensures this by subtracting from the larger scale: 1.5 and 1.25 become 150 and 125 at scale 2.
mpz_class rescaled(const mpz_class& v, int shift) {
    if (shift == 0) {
        return v;
    }
    return v * pow10(static_cast<unsigned long>(shift));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Both operands brought to the larger scale.
struct Aligned {
    mpz_class a;
    mpz_class b;
    int scale;
};

Aligned align(const Decimal& x, const Decimal& y) {
    const int s = std::max(x.scale(), y.scale());
    mpz_class a = rescaled(x.unscaled(), s - x.scale());
    mpz_class b = rescaled(y.unscaled(), s - y.scale());
    return {std::move(a), std::move(b), s};
}

// a / b as the integer fraction num / den with den > 0.
void quotientParts(const Decimal& a, const Decimal& b, mpz_class& num, mpz_class& den) {
    if (b.isZero()) {
        throw std::domain_error("Decimal: division by zero");
    }
    // Multiplying crosswise by the other operand's power of ten removes both scales: 1.5 / 0.25
    // becomes 1500 / 250.
    num = a.unscaled() * pow10(static_cast<unsigned long>(b.scale()));
    den = b.unscaled() * pow10(static_cast<unsigned long>(a.scale()));
    // The sign moves to the numerator because operator/ later compares the reduced denominator
    // with 1, which a negative one would never equal.
    if (sgn(den) < 0) {
        num = -num;
        den = -den;
    }
}

}  // namespace

Decimal::Decimal(mpz_class unscaled, int scale) : _unscaled(std::move(unscaled)), _scale(scale) {
    normalise();
}

void Decimal::normalise() {
    // A negative scale comes from text such as "1e3", which arrives as 1 at scale -3 and leaves as
    // 1000 at scale 0.
    if (_scale < 0) {
        _unscaled *= pow10(static_cast<unsigned long>(-_scale));
        _scale = 0;
    }
    if (sgn(_unscaled) == 0) {
        _scale = 0;
        return;
    }
    // Strip trailing zeros of the fraction.
    while (_scale > 0 && mpz_divisible_ui_p(_unscaled.get_mpz_t(), 10) != 0) {
        mpz_divexact_ui(_unscaled.get_mpz_t(), _unscaled.get_mpz_t(), 10);
        --_scale;
    }
}

Decimal Decimal::fromUnscaled(const mpz_class& unscaled, int scale) {
    return Decimal(unscaled, scale);
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    const size_t intStart = i;
    while (i < n && isDigit(text[i])) {
        ++i;
    }
    digits.append(text.substr(intStart, i - intStart));
    int fractionDigits = 0;
    if (i < n && text[i] == '.') {
        ++i;
        const size_t fracStart = i;
        while (i < n && isDigit(text[i])) {
            ++i;
        }
        fractionDigits = static_cast<int>(i - fracStart);
        digits.append(text.substr(fracStart, i - fracStart));
    }
    // Either side of the point may be empty, so "5." and ".5" are accepted, but "." or a lone sign
    // is not.
    if (digits.empty()) {
        return std::nullopt;
    }
    long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        const size_t expStart = i;
        while (i < n && isDigit(text[i])) {
            // Once past the limit the value stops growing while the remaining digits are still
            // consumed, so a long exponent cannot overflow. It reaches 40969 at most and is then
            // refused.
            if (exponent <= kMaxExponent) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (i == expStart || exponent > kMaxExponent) {
            return std::nullopt;
        }
        if (expNegative) {
            exponent = -exponent;
        }
    }
    if (i != n) {
        return std::nullopt;
    }
    // Leading zeros would only cost time in mpz parsing; keep one digit at least.
    const size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        return Decimal();
    }
    digits.erase(0, firstNonZero);
    // "1.50e2" has digits 150, two fraction digits and exponent 2, so scale 0 and value 150.
    // "1.50" has scale 2, which the constructor reduces to 15 at scale 1.
    const long scale = static_cast<long>(fractionDigits) - exponent;
    if (scale > kMaxExponent * 4L || -scale > kMaxExponent * 4L) {
        return std::nullopt;
    }
    mpz_class unscaled(digits, 10);
    if (negative) {
        unscaled = -unscaled;
    }
    return Decimal(std::move(unscaled), static_cast<int>(scale));
}

Decimal Decimal::fromString(std::string_view text) {
    auto d = parse(text);
    if (!d) {
        throw std::invalid_argument("not a decimal number: " + std::string(text));
    }
    return *d;
}

std::string Decimal::toString() const {
    if (_scale == 0) {
        return _unscaled.get_str();
    }
    std::string digits = abs()._unscaled.get_str();
    const auto s = static_cast<size_t>(_scale);
    if (digits.size() <= s) {
        // For -0.001 the digits are "1" and the scale is 3: three zeros give "0001", and the point
        // goes in before the last three digits.
        digits.insert(0, s - digits.size() + 1, '0');
    }
    digits.insert(digits.size() - s, 1, '.');
    return isNegative() ? "-" + digits : digits;
}

std::string Decimal::toFixed(int places) const {
    places = std::max(places, 0);
    // The rounded value is normalised and may have fewer places than asked: 1.999 at two places is
    // 2 with scale 0, so two zeros are appended to give "200" and then "2.00".
    const Decimal r = round(places);
    std::string digits = r.abs()._unscaled.get_str();
    // Pad the fraction up to the wanted number of places.
    digits.append(static_cast<size_t>(places - r._scale), '0');
    const auto s = static_cast<size_t>(places);
    if (s > 0) {
        if (digits.size() <= s) {
            digits.insert(0, s - digits.size() + 1, '0');
        }
        digits.insert(digits.size() - s, 1, '.');
    }
    return r.isNegative() ? "-" + digits : digits;
}

double Decimal::toDouble() const {
    // The canonical text, read with correct rounding and without the C locale (a locale
    // with a decimal comma would cut "1500.5" to 1500). Beyond the range of double the
    // result is infinity or zero, never an exception.
    const std::string text = toString();
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
        std::errc::result_out_of_range) {
        // from_chars leaves `value` unchanged on a range error and doesn't tell overflow from
        // underflow, so the size of the number decides.
        value = abs() > Decimal(1) ? std::numeric_limits<double>::infinity() : 0.0;
        return isNegative() ? -value : value;
    }
    return value;
}

Decimal Decimal::abs() const {
    return Decimal(::abs(_unscaled), _scale);
}

Decimal Decimal::operator-() const {
    return Decimal(-_unscaled, _scale);
}

Decimal Decimal::round(int places) const {
    places = std::max(places, 0);
    if (_scale <= places) {
        return *this;
    }
    const mpz_class divisor = pow10(static_cast<unsigned long>(_scale - places));
    mpz_class q;
    mpz_class r;
    mpz_tdiv_qr(q.get_mpz_t(), r.get_mpz_t(), _unscaled.get_mpz_t(), divisor.get_mpz_t());
    const mpz_class twice = ::abs(r) * 2;
    // 2.5 at 0 places: divisor 10, q 2, remainder 5, doubled 10, so q becomes 3. The step takes
    // its sign from the original number because q may be 0, as with -0.5, which becomes -1.
    if (twice >= divisor) {
        q += sgn(_unscaled) < 0 ? -1 : 1;
    }
    return Decimal(std::move(q), places);
}

Decimal Decimal::truncate(int places) const {
    places = std::max(places, 0);
    if (_scale <= places) {
        return *this;
    }
    const mpz_class divisor = pow10(static_cast<unsigned long>(_scale - places));
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), _unscaled.get_mpz_t(), divisor.get_mpz_t());
    return Decimal(std::move(q), places);
}

Decimal Decimal::floor() const {
    return floorQuotient(*this, Decimal(1));
}

Decimal Decimal::ceil() const {
    return ceilQuotient(*this, Decimal(1));
}

Decimal Decimal::floorQuotient(const Decimal& a, const Decimal& b) {
    mpz_class num;
    mpz_class den;
    quotientParts(a, b, num, den);
    mpz_class q;
    // fdiv rounds toward minus infinity: -7 / 2 gives -4, where cdiv in ceilQuotient gives -3.
    mpz_fdiv_q(q.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    return Decimal(std::move(q), 0);
}

Decimal Decimal::ceilQuotient(const Decimal& a, const Decimal& b) {
    mpz_class num;
    mpz_class den;
    quotientParts(a, b, num, den);
    mpz_class q;
    mpz_cdiv_q(q.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    return Decimal(std::move(q), 0);
}

Decimal operator+(const Decimal& x, const Decimal& y) {
    Aligned al = align(x, y);
    return Decimal(mpz_class(al.a + al.b), al.scale);
}

Decimal operator-(const Decimal& x, const Decimal& y) {
    Aligned al = align(x, y);
    return Decimal(mpz_class(al.a - al.b), al.scale);
}

Decimal operator*(const Decimal& x, const Decimal& y) {
    // Scales add, with no alignment needed: 0.5 * 0.2 is 5 * 2 = 10 at scale 2, normalised to 0.1.
    return Decimal(mpz_class(x._unscaled * y._unscaled), x._scale + y._scale);
}

Decimal operator/(const Decimal& x, const Decimal& y) {
    mpz_class num;
    mpz_class den;
    quotientParts(x, y, num, den);
    mpz_class g;
    mpz_gcd(g.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    if (sgn(g) == 0) {
        return Decimal();
    }
    // Without the reduction 3 / 6 would seem to have no finite expansion because of the 3 in its
    // denominator, though it is 0.5.
    mpz_class reduced = den / g;
    // A finite expansion exists exactly when the reduced denominator is 2^i * 5^j.
    const auto twos = static_cast<long>(
        mpz_remove(reduced.get_mpz_t(), reduced.get_mpz_t(), mpz_class(2).get_mpz_t()));
    const auto fives = static_cast<long>(
        mpz_remove(reduced.get_mpz_t(), reduced.get_mpz_t(), mpz_class(5).get_mpz_t()));
    if (reduced == 1) {
        // 1 / 8 leaves three twos and no fives, so three places: 1000 / 8 = 125, or 0.125. The
        // division is exact because 10^places contains all the factors of the reduced denominator.
        const long places = std::max(twos, fives);
        mpz_class scaled = num * pow10(static_cast<unsigned long>(places));
        mpz_divexact(scaled.get_mpz_t(), scaled.get_mpz_t(), den.get_mpz_t());
        return Decimal(std::move(scaled), static_cast<int>(places));
    }
    // 1 / 3 ends up here and gives eighteen 3s after the point. The rest is cut off, so
    // multiplying back may not restore the dividend.
    mpz_class scaled = num * pow10(Decimal::kDivisionPlaces);
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), scaled.get_mpz_t(), den.get_mpz_t());
    return Decimal(std::move(q), Decimal::kDivisionPlaces);
}

std::strong_ordering operator<=>(const Decimal& x, const Decimal& y) {
    // Equal scales compare directly, which saves align() its copies of both integers.
    if (x._scale == y._scale) {
        const int c = cmp(x._unscaled, y._unscaled);
        return c < 0   ? std::strong_ordering::less
               : c > 0 ? std::strong_ordering::greater
                       : std::strong_ordering::equal;
    }
    Aligned al = align(x, y);
    const int c = cmp(al.a, al.b);
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) {
    return os << d.toString();
}

}  // namespace kestrand
