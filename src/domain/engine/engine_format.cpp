#include "domain/engine/engine_format.h"

#include <array>

namespace kestrand {

namespace {

// Decimals used for a quantity when the contract's step is unknown.
constexpr int kUnknownStepPlaces = 8;

}  // namespace

namespace detail {

std::string grouped(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 3 + 1);
    if (!text.empty() && text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view digits = text.substr(0, point);
    const std::string_view rest =
        point == std::string_view::npos ? std::string_view{} : text.substr(point);
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t remaining = digits.size() - i;  // this digit included
        if (i > 0 && remaining % 3 == 0) {
            out.push_back(' ');
        }
        out.push_back(digits[i]);
    }
    out.append(rest);
    return out;
}

std::string trimZeros(std::string_view text) {
    if (text.find('.') == std::string_view::npos) {
        return std::string(text);
    }
    while (!text.empty() && text.back() == '0') {
        text.remove_suffix(1);
    }
    if (!text.empty() && text.back() == '.') {
        text.remove_suffix(1);
    }
    return text.empty() ? std::string("0") : std::string(text);
}

}  // namespace detail

std::string formatMoney(const Decimal& value) {
    // toFixed rounds first, so a value that rounds to zero carries no minus sign.
    std::string out = detail::grouped(value.toFixed(2));
    out += " $";
    return out;
}

std::string formatQty(const Decimal& quantity, const Decimal& step) {
    const int places = step.isPositive() ? step.scale() : kUnknownStepPlaces;
    const Decimal shown = quantity.scale() > places ? quantity.round(places) : quantity;
    return detail::trimZeros(shown.toString());
}

std::string formatQtyWithAsset(const Decimal& quantity, std::string_view symbol,
                               const Decimal& step) {
    std::string out = formatQty(quantity, step);
    out += ' ';
    out += baseAsset(symbol);
    return out;
}

std::string baseAsset(std::string_view symbol) {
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
        if (quote.size() < view.size() && view.ends_with(quote)) {
            return std::string(view.substr(0, view.size() - quote.size()));
        }
    }
    return part;
}

}  // namespace kestrand
