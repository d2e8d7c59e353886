/*
 * Turns decimal values into the text used in explanations, by appending to a string the caller
 * owns. Money and quantities each have a fast path, taken when asSmall yields an integer with a
 * scale, and a fallback that goes through the decimal's own text. Rounding comes before grouping
 * or trimming, since those two steps only edit characters. The string-returning functions wrap the
 * appending ones, so both forms give identical text.
 */
#include "domain/engine/engine_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "domain/engine/small_decimal.h"

namespace kestrand {

namespace {

// Decimals used for a quantity when the contract's step is unknown.
constexpr int kUnknownStepPlaces = 8;

void appendGrouped(std::string& out, std::string_view text) {
    // The sign must come off before digits are counted: left in, "-123" would get a space right
    // after the minus.
    if (!text.empty() && text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view digits = text.substr(0, point);
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counting from the right places the separators: for "1234567" a space goes in before '2'
        // (6 left) and before '5' (3 left).
        const size_t remaining = digits.size() - i;  // this digit included
        if (i > 0 && remaining % 3 == 0) {
            out.push_back(' ');
        }
        out.push_back(digits[i]);
    }
    if (point != std::string_view::npos) {
        out.append(text.substr(point));
    }
}

// The result is a view into `text` or a literal, so the caller must keep the source characters
// alive while using it.
std::string_view trimmed(std::string_view text) {
    // Without a point the trailing zeros are significant: "100" must not become "1".
    if (text.find('.') == std::string_view::npos) {
        return text;
    }
    while (!text.empty() && text.back() == '0') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.back() == '.') {
        text.remove_suffix(1);
    }
    return text.empty() ? std::string_view("0") : text;
}

using MoneyBuffer = std::array<char, 64>;

// Whole cents written from the end of `buf` as "1 234.56 $"; returns where the text starts.
// 64-bit division is far cheaper than 128-bit, hence the template.
template <typename Unsigned>
size_t writeMoney(Unsigned cents, MoneyBuffer& buf) {
    // The largest 128-bit amount takes 54 characters here: 37 integer digits, 12 spaces and 5 for
    // the point, cents and suffix. That leaves room in the 64 for the caller's minus.
    size_t pos = buf.size();
    buf[--pos] = '$';
    buf[--pos] = ' ';
    for (int i = 0; i < 2; ++i) {
        buf[--pos] = static_cast<char>('0' + static_cast<int>(cents % 10));
        cents /= 10;
    }
    buf[--pos] = '.';
    int digits = 0;
    // The body runs at least once, so amounts under one unit still get their leading zero: 5 cents
    // gives "0.05 $".
    do {
        if (digits > 0 && digits % 3 == 0) {
            buf[--pos] = ' ';
        }
        buf[--pos] = static_cast<char>('0' + static_cast<int>(cents % 10));
        cents /= 10;
        ++digits;
    } while (cents != 0);
    return pos;
}

}  // namespace

namespace detail {

std::string grouped(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 3 + 1);
    appendGrouped(out, text);
    return out;
}

std::string trimZeros(std::string_view text) {
    return std::string(trimmed(text));
}

void appendMoney(std::string& out, const Decimal& value) {
    const auto small = asSmall(value);
    if (!small) {
        appendGrouped(out, value.toFixed(2));
        out += " $";
        return;
    }
    // The rounded value decides the sign, so one that rounds to zero carries no minus.
    const Int128 cents = small->scale >= 2 ? roundTo(small->unscaled, small->scale, 2)
                                           : small->unscaled * pow10(2 - small->scale);
    const bool negative = cents < 0;
    const auto magnitude = static_cast<UInt128>(negative ? -cents : cents);
    MoneyBuffer buf;
    size_t pos = magnitude <= std::numeric_limits<uint64_t>::max()
                     ? writeMoney(static_cast<uint64_t>(magnitude), buf)
                     : writeMoney(magnitude, buf);
    if (negative) {
        buf[--pos] = '-';
    }
    out.append(buf.data() + pos, buf.size() - pos);
}

void appendQty(std::string& out, const Decimal& quantity, const Decimal& step) {
    const int places = step.isPositive() ? step.scale() : kUnknownStepPlaces;
    if (const auto small = asSmall(quantity)) {
        // Taking the smaller scale means digits are only ever dropped, never padded. For 0.0105
        // with step 0.001, 105 at scale 4 is rounded to 11 at scale 3, giving "0.011".
        const int scale = std::min(small->scale, places);
        FixedBuffer buf;
        out += trimmed(writeFixed(roundTo(small->unscaled, small->scale, scale), scale, buf));
        return;
    }
    const Decimal shown = quantity.scale() > places ? quantity.round(places) : quantity;
    out += trimmed(shown.toString());
}

}  // namespace detail

std::string formatMoney(const Decimal& value) {
    std::string out;
    detail::appendMoney(out, value);
    return out;
}

std::string formatQty(const Decimal& quantity, const Decimal& step) {
    std::string out;
    detail::appendQty(out, quantity, step);
    return out;
}

std::string formatQtyWithAsset(const Decimal& quantity, std::string_view symbol,
                               const Decimal& step) {
    std::string out = formatQty(quantity, step);
    out += ' ';
    out += baseAsset(symbol);
    return out;
}

std::string baseAsset(std::string_view symbol) {
    // With no dash, find returns npos and substr keeps the whole symbol.
    std::string part(symbol.substr(0, symbol.find('-')));
    // ASCII only: the C library's toupper follows the process locale.
    for (char& c : part) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    // Longer quotes first, so "BTCUSDT" loses "USDT" rather than being taken for "...USD".
    static constexpr std::array<std::string_view, 6> kQuotes{"USDT", "USDC", "USD",
                                                             "EUR",  "BTC",  "ETH"};
    const std::string_view view(part);
    for (const std::string_view quote : kQuotes) {
        // The strict size test keeps a bare "BTC" intact, and returning on the first match strips
        // one quote at most: "ETHBTC" gives "ETH".
        if (quote.size() < view.size() && view.ends_with(quote)) {
            return std::string(view.substr(0, view.size() - quote.size()));
        }
    }
    return part;
}

}  // namespace kestrand
