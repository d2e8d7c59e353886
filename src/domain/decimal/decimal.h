#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <gmpxx.h>

namespace kestrand {

// An exact decimal number: an arbitrary-size integer and a count of decimal places.
//
// Every price, quantity, value and limit in the program is a Decimal; binary floating
// point is only used for display ratios (toDouble). Values are immutable and always
// kept normalised (no trailing zeros in the fraction), so two equal numbers have the
// same representation: 1.0 == 1 and both print as "1".
//
// Failure: parse() returns nullopt for text outside the accepted grammar; fromString()
// throws std::invalid_argument instead. Division by zero throws std::domain_error.
class Decimal {
public:
    // The accepted exponent range when parsing. Larger exponents would let a short text
    // demand gigabytes of digits, so such text does not parse.
    static constexpr int kMaxExponent = 4096;
    // Places kept when a quotient has no finite decimal expansion.
    static constexpr int kDivisionPlaces = 18;

    Decimal() = default;
    template <std::integral T>
    Decimal(T value)  // NOLINT(google-explicit-constructor): integers are exact decimals
        : _unscaled(widen(value)) {}

    // Accepted text: optional sign, digits, optional point and digits, optional exponent
    // ("e"/"E", optional sign, digits). At least one mantissa digit; no blanks.
    static std::optional<Decimal> parse(std::string_view text);
    static Decimal fromString(std::string_view text);
    // The value with the given unscaled integer and number of decimal places.
    static Decimal fromUnscaled(const mpz_class& unscaled, int scale);

    // Canonical text: shortest exact form, no exponent, no trailing zeros, no point for
    // whole numbers ("25000", "1500.5", "-0.001").
    std::string toString() const;
    // Rounded to `places` (halves away from zero) and written with exactly that many decimals.
    std::string toFixed(int places) const;
    double toDouble() const;

    // Number of decimal places of the canonical form (0.010 has 2).
    int scale() const { return _scale; }
    const mpz_class& unscaled() const { return _unscaled; }

    int signum() const { return sgn(_unscaled); }
    bool isZero() const { return signum() == 0; }
    bool isNegative() const { return signum() < 0; }
    bool isPositive() const { return signum() > 0; }
    Decimal abs() const;

    // Rounded to `places` decimal places, halves away from zero. Fewer places are kept as is.
    Decimal round(int places) const;
    // Truncated toward zero to `places` decimal places.
    Decimal truncate(int places) const;
    // Whole-number floor and ceiling of this value.
    Decimal floor() const;
    Decimal ceil() const;

    // floor(a / b) and ceil(a / b) as whole numbers. b must not be zero.
    static Decimal floorQuotient(const Decimal& a, const Decimal& b);
    static Decimal ceilQuotient(const Decimal& a, const Decimal& b);

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    // Exact when the quotient has a finite decimal expansion, otherwise truncated toward
    // zero to kDivisionPlaces places.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal operator-() const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }

    friend bool operator==(const Decimal& a, const Decimal& b) {
        return a._scale == b._scale && a._unscaled == b._unscaled;
    }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    template <std::integral T>
    static mpz_class widen(T value) {
        static_assert(sizeof(T) <= sizeof(long), "integer too wide");
        if constexpr (std::is_signed_v<T>) {
            return mpz_class(static_cast<long>(value));
        } else {
            return mpz_class(static_cast<unsigned long>(value));
        }
    }
    Decimal(mpz_class unscaled, int scale);
    void normalise();

    mpz_class _unscaled{0L};
    int _scale = 0;
};

std::ostream& operator<<(std::ostream& os, const Decimal& d);

}  // namespace kestrand
