// Decimal::parse on any text, and the exact arithmetic on whatever it accepts.
//
// Promises checked: parse accepts exactly the decimal grammar (sign, digits, point,
// exponent; no blanks) up to the documented exponent guard; the value it reads is the
// one the text names (compared through an independent string-level canonical form);
// parse(canonical(d)) == d; toDouble never throws and rounds like strtod; and the
// arithmetic identities the engine relies on hold exactly. The input may hold several
// numbers separated by '|'; consecutive pairs go through the arithmetic checks.

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/decimal/decimal.h"
#include "support/fuzz_check.h"

namespace {

using kestrand::Decimal;
using kestrand::fuzz::printable;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Grammar {
    bool matches = false;
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    long exponent = 0;            // clamped once it is clearly out of range
    bool exponentInRange = true;  // |exponent| <= kMaxExponent
};

// The accepted grammar, read independently of the parser under test.
Grammar readGrammar(std::string_view t) {
    Grammar g;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        g.negative = t[i] == '-';
        ++i;
    }
    while (i < t.size() && isDigit(t[i])) {
        g.intDigits += t[i++];
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            g.fracDigits += t[i++];
        }
    }
    if (g.intDigits.empty() && g.fracDigits.empty()) {
        return g;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negExp = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            negExp = t[i] == '-';
            ++i;
        }
        const size_t start = i;
        long e = 0;
        while (i < t.size() && isDigit(t[i])) {
            e = std::min(e * 10 + (t[i] - '0'), 1000000L);
            ++i;
        }
        if (i == start) {
            return g;
        }
        g.exponent = negExp ? -e : e;
        g.exponentInRange = e <= Decimal::kMaxExponent;
    }
    g.matches = i == t.size();
    return g;
}

// The canonical text of the value the grammar names, by moving the point in the digits.
std::string canonicalOf(const Grammar& g) {
    std::string digits = g.intDigits + g.fracDigits;
    long point = static_cast<long>(g.intDigits.size()) + g.exponent;  // digits before the point
    if (point < 0) {
        digits.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    if (point > static_cast<long>(digits.size())) {
        digits.append(static_cast<size_t>(point - static_cast<long>(digits.size())), '0');
    }
    std::string whole = digits.substr(0, static_cast<size_t>(point));
    std::string fraction = digits.substr(static_cast<size_t>(point));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (whole.empty() && fraction.empty()) {
        return "0";
    }
    std::string out = g.negative ? "-" : "";
    out += whole.empty() ? "0" : whole;
    if (!fraction.empty()) {
        out += "." + fraction;
    }
    return out;
}

Decimal pow10(int n) {
    // 10^n for n >= 0, 10^-n as 0.00..1 otherwise.
    return n >= 0 ? Decimal::fromString("1e" + std::to_string(n))
                  : Decimal::fromString("1e-" + std::to_string(-n));
}

void checkOne(std::string_view text, std::vector<Decimal>& parsed) {
    const std::optional<Decimal> d = Decimal::parse(text);
    const Grammar g = readGrammar(text);
    if (d) {
        FUZZ_CHECK(g.matches, "parse accepted text outside the grammar: " + printable(text));
        FUZZ_CHECK(g.exponentInRange,
                   "parse accepted an exponent beyond the guard: " + printable(text));
    } else if (g.matches && g.exponentInRange) {
        // The one other documented refusal: a non-zero value whose scale the exponent
        // guard does not allow (more than 4 * kMaxExponent places either way).
        const std::string digits = g.intDigits + g.fracDigits;
        const bool zero = digits.find_first_not_of('0') == std::string::npos;
        const long scale = static_cast<long>(g.fracDigits.size()) - g.exponent;
        FUZZ_CHECK(!zero && std::labs(scale) > 4L * Decimal::kMaxExponent,
                   "parse refused a valid decimal text: " + printable(text));
    }
    if (!d) {
        return;
    }
    const std::string canonical = d->toString();
    FUZZ_CHECK(canonical == canonicalOf(g), "parse read another value: " + printable(text) +
                                                " gave " + printable(canonical) + ", expected " +
                                                printable(canonicalOf(g)));
    const std::optional<Decimal> again = Decimal::parse(canonical);
    FUZZ_CHECK(again && *again == *d, "parse(canonical(d)) != d for " + printable(canonical));
    FUZZ_CHECK(again->toString() == canonical,
               "canonical text is not stable: " + printable(canonical));
    FUZZ_CHECK(d->scale() >= 0, "negative scale for " + printable(text));

    double value = 0;
    try {
        value = d->toDouble();
    } catch (const std::exception& e) {
        FUZZ_CHECK(false,
                   std::string("toDouble threw ") + e.what() + " for " + printable(canonical));
    }
    const std::string owned(text);
    const double expected = std::strtod(owned.c_str(), nullptr);
    FUZZ_CHECK(value == expected || (std::isnan(value) && std::isnan(expected)),
               "toDouble differs from strtod for " + printable(text));
    parsed.push_back(*d);
}

void checkPair(const Decimal& a, const Decimal& b, int places) {
    const std::string what =
        " for a=" + printable(a.toString(), 80) + " b=" + printable(b.toString(), 80);
    FUZZ_CHECK((a + b) - b == a, "(a+b)-b != a" + what);
    FUZZ_CHECK(a + b == b + a, "a+b != b+a" + what);
    FUZZ_CHECK(a - b == -(b - a), "a-b != -(b-a)" + what);
    FUZZ_CHECK(a * b == b * a, "a*b != b*a" + what);
    FUZZ_CHECK(((a < b) == (a - b).isNegative()) && ((a == b) == (a - b).isZero()),
               "comparison disagrees with the difference" + what);

    if (!b.isZero()) {
        FUZZ_CHECK((a * b) / b == a, "(a*b)/b != a" + what);
        const Decimal q = a / b;
        const Decimal product = q * b;
        if (product != a) {
            // Not a finite expansion: truncated toward zero to 18 places.
            FUZZ_CHECK(q.scale() <= Decimal::kDivisionPlaces,
                       "inexact quotient with more than 18 places" + what);
            FUZZ_CHECK(product.abs() < a.abs(),
                       "inexact quotient not truncated toward zero" + what);
            FUZZ_CHECK(a.abs() - product.abs() < b.abs() * pow10(-Decimal::kDivisionPlaces),
                       "inexact quotient off by a unit in the 18th place or more" + what);
        }
        const Decimal f = Decimal::floorQuotient(a, b);
        const Decimal c = Decimal::ceilQuotient(a, b);
        FUZZ_CHECK(f.scale() == 0 && c.scale() == 0, "floor/ceil quotient not whole" + what);
        const Decimal rest = a - f * b;  // has the sign of b, smaller than |b|, or zero
        FUZZ_CHECK(rest.isZero() || (rest.signum() == b.signum() && rest.abs() < b.abs()),
                   "floorQuotient is not the floor" + what);
        FUZZ_CHECK(c - f == (rest.isZero() ? Decimal(0) : Decimal(1)),
                   "ceilQuotient is not floor or floor+1" + what);
    }

    const Decimal r = a.round(places);
    FUZZ_CHECK(r.scale() <= places, "round kept too many places" + what);
    const Decimal half = pow10(-places) * Decimal::fromString("0.5");
    const Decimal err = (a - r).abs();
    FUZZ_CHECK(err <= half, "round moved by more than half a unit" + what);
    if (err == half && !err.isZero()) {
        FUZZ_CHECK(r.abs() > a.abs(), "a half was not rounded away from zero" + what);
    }
    const std::optional<Decimal> fixed = Decimal::parse(a.toFixed(places));
    FUZZ_CHECK(fixed && *fixed == r, "toFixed does not spell round" + what);
    const std::string fixedText = a.toFixed(places);
    const size_t point = fixedText.find('.');
    FUZZ_CHECK(places == 0 ? point == std::string::npos
                           : fixedText.size() - point - 1 == static_cast<size_t>(places),
               "toFixed has the wrong number of decimals: " + printable(fixedText, 80));

    const Decimal t = a.truncate(places);
    FUZZ_CHECK(t.abs() <= a.abs() && (a - t).abs() < pow10(-places),
               "truncate is not toward zero" + what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = kestrand::fuzz::asText(data, size);
    std::vector<Decimal> parsed;
    size_t start = 0;
    while (start <= input.size()) {
        const size_t bar = input.find('|', start);
        const size_t end = bar == std::string_view::npos ? input.size() : bar;
        checkOne(input.substr(start, end - start), parsed);
        start = end + 1;
    }
    for (size_t i = 0; i + 1 < parsed.size(); ++i) {
        checkPair(parsed[i], parsed[i + 1], static_cast<int>(i % 20));
    }
    return 0;
}
