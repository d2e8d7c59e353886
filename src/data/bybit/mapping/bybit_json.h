#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/decimal/decimal.h"

namespace kestrand {

// Tolerant readers for the exchange's loosely typed JSON.
//
// Each reader takes a JSON object and a member name. A member that is missing or JSON
// null is "absent". Numbers may arrive as JSON numbers or as text; a member of another
// kind is read through its text form. No reader ever throws: whatever cannot be read
// becomes the reader's fallback. A value that is not an object has no members, so every
// member of it is absent.
//
// JSON numbers become exact decimals from their shortest text form (0.1 stays 0.1);
// binary floating point never reaches a price or a quantity.
class BybitJson {
public:
    BybitJson() = delete;

    // Absent: fallback. Text: itself, or fallback when empty. Anything else: its text
    // form (a number as its shortest decimal text, a boolean as "true"/"false").
    static std::string str(const nlohmann::ordered_json& map, std::string_view key,
                           std::string_view fallback = {});

    // Absent: fallback. JSON integer: itself. Other JSON number: truncated toward zero.
    // Anything else: its trimmed text parsed as a signed integer ("+7", "-2"). Empty or
    // unparsable text, NaN, and values outside the 64-bit range give the fallback.
    static std::int64_t integer(const nlohmann::ordered_json& map, std::string_view key,
                                std::int64_t fallback = 0);

    // Absent: none. JSON number: the exact decimal of its shortest text. Anything else:
    // its trimmed text parsed as a decimal; empty or unparsable text gives none.
    static std::optional<Decimal> decOrNull(const nlohmann::ordered_json& map,
                                            std::string_view key);

    // decOrNull, or the fallback when none.
    static Decimal dec(const nlohmann::ordered_json& map, std::string_view key,
                       const Decimal& fallback = Decimal());

    // decOrNull of each key in order; the first value found wins, else the fallback.
    static Decimal decAny(const nlohmann::ordered_json& map,
                          std::initializer_list<std::string_view> keys,
                          const Decimal& fallback = Decimal());

    // Absent: fallback. JSON boolean: itself. Anything else: its text form in lower case;
    // empty gives the fallback, "true" and "1" give true, any other text false.
    static bool boolean(const nlohmann::ordered_json& map, std::string_view key,
                        bool fallback = false);

    // The object elements of a JSON array, in order; any other value gives an empty list.
    static std::vector<nlohmann::ordered_json> asList(const nlohmann::ordered_json& value);

    // The member itself, or nullptr when it is absent (or `map` is not an object).
    static const nlohmann::ordered_json* member(const nlohmann::ordered_json& map,
                                                std::string_view key);

    // The text form used by the readers above: text as is, numbers as their shortest
    // decimal text, booleans as "true"/"false", null as "", containers as compact JSON.
    static std::string textOf(const nlohmann::ordered_json& value);
};

}  // namespace kestrand
