/*
 * Reads fields leniently from JSON in which a value may come as a string, a number or a boolean.
 * The keyed readers start at member, which treats a missing key, a null and a map that is no
 * object alike, and then convert the value directly or through textOf. What cannot be converted to
 * a number gives the caller's fallback or an empty optional instead of an exception.
 */
#include "data/bybit/mapping/bybit_json.h"

#include <cmath>
#include <limits>

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    // Text made of blanks alone becomes empty, which the number readers treat as no value.
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Optional sign and decimal digits only; nullopt on anything else or on overflow.
std::optional<std::int64_t> parseInteger(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text or a lone sign holds no digits and is no number.
    if (i == text.size()) {
        return std::nullopt;
    }
    // Accumulate as a negative number so that the most negative value fits.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Tests before multiplying, since signed overflow is undefined. With value
        // -922337203685477580, digit 8 still passes and gives the minimum, while digit 9 is
        // rejected.
        if (value < (kMin + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    // The minimum has no positive counterpart, so 9223372036854775808 without a minus sign is
    // rejected here.
    if (value == kMin) {
        return std::nullopt;
    }
    return -value;
}

std::optional<std::int64_t> truncatedDouble(double d) {
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    // Drops the fraction toward zero: 1.9 gives 1 and -1.9 gives -1. The lower bound itself is
    // allowed, because -2^63 fits.
    const double t = std::trunc(d);
    if (t >= kLimit || t < -kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(t);
}

}  // namespace

// The returned pointer refers into the map, so it is valid just as long as the map lives
// unchanged.
const Json* BybitJson::member(const Json& map, std::string_view key) {
    if (!map.is_object()) {
        return nullptr;
    }
    const auto it = map.find(key);
    if (it == map.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

std::string BybitJson::textOf(const Json& value) {
    switch (value.type()) {
        // Strings are returned bare; dump would add quotes and escapes.
        case Json::value_t::string:
            return value.get_ref<const std::string&>();
        case Json::value_t::null:
            return {};
        case Json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        default:
            // Numbers print their shortest round-trip text; containers print compactly.
            // Invalid UTF-8 inside is replaced rather than thrown on.
            return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

std::string BybitJson::str(const Json& map, std::string_view key, std::string_view fallback) {
    const Json* v = member(map, key);
    if (v == nullptr) {
        return std::string(fallback);
    }
    std::string text = textOf(*v);
    // An empty string counts as absent, so the fallback also replaces "".
    if (text.empty()) {
        return std::string(fallback);
    }
    return text;
}

std::int64_t BybitJson::integer(const Json& map, std::string_view key, std::int64_t fallback) {
    const Json* v = member(map, key);
    if (v == nullptr) {
        return fallback;
    }
    switch (v->type()) {
        case Json::value_t::number_integer:
            return v->get<std::int64_t>();
        case Json::value_t::number_unsigned: {
            const auto u = v->get<std::uint64_t>();
            // Larger unsigned values would turn negative in the cast.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return fallback;
            }
            return static_cast<std::int64_t>(u);
        }
        case Json::value_t::number_float:
            return truncatedDouble(v->get<double>()).value_or(fallback);
        default:
            break;
    }
    // Text must be a whole integer: " 42 " gives 42, but "12.5" gives the fallback, although the
    // JSON number 12.5 above is cut to 12.
    const std::string text = textOf(*v);
    const std::string_view t = trimmed(text);
    if (t.empty()) {
        return fallback;
    }
    return parseInteger(t).value_or(fallback);
}

std::optional<Decimal> BybitJson::decOrNull(const Json& map, std::string_view key) {
    const Json* v = member(map, key);
    if (v == nullptr) {
        return std::nullopt;
    }
    // A number's shortest text is exact for integers and round-trips for doubles; NaN
    // and infinities print as "null", which does not parse.
    const std::string text = textOf(*v);
    const std::string_view t = trimmed(text);
    if (t.empty()) {
        return std::nullopt;
    }
    return Decimal::parse(t);
}

Decimal BybitJson::dec(const Json& map, std::string_view key, const Decimal& fallback) {
    auto value = decOrNull(map, key);
    return value ? std::move(*value) : fallback;
}

Decimal BybitJson::decAny(const Json& map, std::initializer_list<std::string_view> keys,
                          const Decimal& fallback) {
    // The first key whose value parses wins; a key that is present but empty or unreadable is
    // passed over for the next.
    for (const std::string_view key : keys) {
        if (auto value = decOrNull(map, key)) {
            return std::move(*value);
        }
    }
    return fallback;
}

bool BybitJson::boolean(const Json& map, std::string_view key, bool fallback) {
    const Json* v = member(map, key);
    if (v == nullptr) {
        return fallback;
    }
    if (v->is_boolean()) {
        return v->get<bool>();
    }
    // Other types are judged by their text, ignoring ASCII case: "TRUE" and the number 1 are true.
    // Any other non-empty text is false, not the fallback.
    std::string text = textOf(*v);
    if (text.empty()) {
        return fallback;
    }
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text == "true" || text == "1";
}

// Elements that are not objects are skipped, so the result can be shorter than the array. The
// items are copies and do not depend on the source's lifetime.
std::vector<Json> BybitJson::asList(const Json& value) {
    std::vector<Json> list;
    if (!value.is_array()) {
        return list;
    }
    list.reserve(value.size());
    for (const Json& element : value) {
        if (element.is_object()) {
            list.push_back(element);
        }
    }
    return list;
}

}  // namespace kestrand
