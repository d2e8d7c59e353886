// RiskLimits::fromJson on any JSON text (the limits record kept in the settings file).
//
// Promises checked: fromJson never throws; it rejects only a value that is not an object
// or a present "enabled" that is neither null nor boolean; each ceiling is absent for
// absent, null, non-text non-number or unparsable values and otherwise the decimal of
// the text (a JSON number through its shortest text); "entryPolicy" names are exact;
// toJson writes exactly the five keys in order and reads back to the same limits.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/models/limits.h"
#include "support/fuzz_check.h"

namespace {

using Json = nlohmann::ordered_json;
using kestrand::Decimal;
using kestrand::EntryViolationPolicy;
using kestrand::RiskLimits;
using kestrand::fuzz::printable;

// Whether `ceiling` is what the record names for `key`, worked out without the code under
// test. A JSON number that is not an integer must come back as a decimal of at most 17
// significant digits that reads back as the same double (its shortest text, "0.1" for 0.1).
bool expectedCeiling(const Json& object, const char* key, const std::optional<Decimal>& ceiling) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return !ceiling;
    }
    switch (it->type()) {
        case Json::value_t::string:
            return ceiling == Decimal::parse(it->get_ref<const std::string&>());
        case Json::value_t::number_integer:
            return ceiling == Decimal(it->get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return ceiling == Decimal(it->get<std::uint64_t>());
        case Json::value_t::number_float: {
            const double d = it->get<double>();
            if (!std::isfinite(d)) {
                return !ceiling;
            }
            if (!ceiling) {
                return false;
            }
            std::string digits = ceiling->abs().unscaled().get_str();
            while (!digits.empty() && digits.back() == '0')
                digits.pop_back();
            return ceiling->toDouble() == d && digits.size() <= 17;
        }
        default:
            return !ceiling;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Json json = Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    std::optional<RiskLimits> limits;
    try {
        limits = RiskLimits::fromJson(json);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("fromJson threw: ") + e.what());
    }
    const std::string shown = printable(json.dump(-1, ' ', false, Json::error_handler_t::replace));

    bool mustReject = !json.is_object();
    if (json.is_object()) {
        const auto enabled = json.find("enabled");
        mustReject = enabled != json.end() && !enabled->is_null() && !enabled->is_boolean();
    }
    FUZZ_CHECK(limits.has_value() == !mustReject, "wrong acceptance of " + shown);
    if (!limits) {
        return 0;
    }

    FUZZ_CHECK(expectedCeiling(json, "maxPositionValue", limits->maxPositionValue),
               "maxPositionValue read wrongly from " + shown);
    FUZZ_CHECK(expectedCeiling(json, "maxEntryValue", limits->maxEntryValue),
               "maxEntryValue read wrongly from " + shown);
    const auto enabled = json.find("enabled");
    const bool expectEnabled = enabled == json.end() || enabled->is_null() || enabled->get<bool>();
    FUZZ_CHECK(limits->enabled == expectEnabled, "enabled read wrongly from " + shown);
    const auto policy = json.find("entryPolicy");
    const bool cancel = policy != json.end() && policy->is_string() &&
                        policy->get_ref<const std::string&>() == "cancel";
    FUZZ_CHECK(limits->entryPolicy ==
                   (cancel ? EntryViolationPolicy::cancel : EntryViolationPolicy::shrink),
               "entryPolicy read wrongly from " + shown);
    FUZZ_CHECK(limits->basis == kestrand::LimitBasis::notional, "basis is not notional");
    FUZZ_CHECK(limits->isConfigured() ==
                   (limits->enabled &&
                    ((limits->maxPositionValue && limits->maxPositionValue->isPositive()) ||
                     (limits->maxEntryValue && limits->maxEntryValue->isPositive()))),
               "isConfigured disagrees with the ceilings for " + shown);

    const Json written = limits->toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
    }
    FUZZ_CHECK((keys == std::vector<std::string>{"maxPositionValue", "maxEntryValue", "basis",
                                                 "enabled", "entryPolicy"}),
               "toJson keys differ: " + written.dump());
    FUZZ_CHECK(written["basis"] == "notional", "toJson basis is not notional");
    std::string text;
    try {
        text = written.dump();
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("toJson is not serialisable: ") + e.what());
    }
    const std::optional<RiskLimits> reread = RiskLimits::fromJson(Json::parse(text));
    FUZZ_CHECK(reread && *reread == *limits,
               "toJson does not read back to the same limits: " + text);
    return 0;
}
