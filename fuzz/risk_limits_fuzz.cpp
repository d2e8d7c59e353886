// RiskLimits::fromJson on any JSON text (the limits record kept in the settings file).
//
// Promises checked: fromJson never throws; it rejects only a value that is not an object
// or a present "enabled" that is neither null nor boolean; each ceiling is absent for
// absent, null, non-text non-number or unparsable values and otherwise the decimal of
// the text (a JSON number through its shortest text); "entryPolicy" names are exact;
// toJson writes exactly the five keys in order and reads back to the same limits.

#include <array>
#include <charconv>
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

// The ceiling the record names, worked out without the code under test.
std::optional<Decimal> expectedCeiling(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    switch (it->type()) {
        case Json::value_t::string:
            return Decimal::parse(it->get_ref<const std::string&>());
        case Json::value_t::number_integer:
            return Decimal(it->get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return Decimal(it->get<std::uint64_t>());
        case Json::value_t::number_float: {
            const double d = it->get<double>();
            std::array<char, 64> buf{};
            const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), d);  // shortest round trip
            return Decimal::parse(std::string_view(buf.data(), static_cast<size_t>(res.ptr - buf.data())));
        }
        default:
            return std::nullopt;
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

    FUZZ_CHECK(limits->maxPositionValue == expectedCeiling(json, "maxPositionValue"),
               "maxPositionValue read wrongly from " + shown);
    FUZZ_CHECK(limits->maxEntryValue == expectedCeiling(json, "maxEntryValue"), "maxEntryValue read wrongly from " + shown);
    const auto enabled = json.find("enabled");
    const bool expectEnabled = enabled == json.end() || enabled->is_null() || enabled->get<bool>();
    FUZZ_CHECK(limits->enabled == expectEnabled, "enabled read wrongly from " + shown);
    const auto policy = json.find("entryPolicy");
    const bool cancel = policy != json.end() && policy->is_string() && policy->get_ref<const std::string&>() == "cancel";
    FUZZ_CHECK(limits->entryPolicy == (cancel ? EntryViolationPolicy::cancel : EntryViolationPolicy::shrink),
               "entryPolicy read wrongly from " + shown);
    FUZZ_CHECK(limits->basis == kestrand::LimitBasis::notional, "basis is not notional");
    FUZZ_CHECK(limits->isConfigured() ==
                   (limits->enabled && ((limits->maxPositionValue && limits->maxPositionValue->isPositive()) ||
                                        (limits->maxEntryValue && limits->maxEntryValue->isPositive()))),
               "isConfigured disagrees with the ceilings for " + shown);

    const Json written = limits->toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
    }
    FUZZ_CHECK((keys == std::vector<std::string>{"maxPositionValue", "maxEntryValue", "basis", "enabled", "entryPolicy"}),
               "toJson keys differ: " + written.dump());
    FUZZ_CHECK(written["basis"] == "notional", "toJson basis is not notional");
    std::string text;
    try {
        text = written.dump();
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("toJson is not serialisable: ") + e.what());
    }
    const std::optional<RiskLimits> reread = RiskLimits::fromJson(Json::parse(text));
    FUZZ_CHECK(reread && *reread == *limits, "toJson does not read back to the same limits: " + text);
    return 0;
}
