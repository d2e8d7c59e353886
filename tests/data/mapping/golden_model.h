#pragma once

// The trading model as canonical JSON for golden files: every field under its own name,
// decimals as their canonical text, enumerations by value name, absent optionals as null.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"
#include "domain/models/instrument.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"

namespace kestrand::test {

using GoldenJson = nlohmann::ordered_json;

inline GoldenJson goldenJson(const Decimal& value) {
    return value.toString();
}

inline GoldenJson goldenJson(const std::optional<Decimal>& value) {
    return value ? goldenJson(*value) : GoldenJson(nullptr);
}

// One function per model type. Each takes its record apart with a structured binding, so
// a field added to the model stops the build here until it is written out as well.

inline GoldenJson goldenJson(const Position& p) {
    const auto& [symbol, side, size, avgPrice, markPrice, notional, leverage, unrealisedPnl,
                 positionIdx] = p;
    return {
        {"symbol", symbol},
        {"side", nameOf(side)},
        {"size", goldenJson(size)},
        {"avgPrice", goldenJson(avgPrice)},
        {"markPrice", goldenJson(markPrice)},
        {"notional", goldenJson(notional)},
        {"leverage", goldenJson(leverage)},
        {"unrealisedPnl", goldenJson(unrealisedPnl)},
        {"positionIdx", positionIdx},
    };
}

inline GoldenJson goldenJson(const OpenOrder& o) {
    const auto& [orderId, symbol, side, qty, filled, price, reduceOnly, type, positionIdx,
                 triggerPrice] = o;
    return {
        {"orderId", orderId},
        {"symbol", symbol},
        {"side", side},
        {"qty", goldenJson(qty)},
        {"filled", goldenJson(filled)},
        {"price", goldenJson(price)},
        {"reduceOnly", reduceOnly},
        {"type", nameOf(type)},
        {"positionIdx", positionIdx},
        {"triggerPrice", goldenJson(triggerPrice)},
    };
}

inline GoldenJson goldenJson(const Instrument& i) {
    const auto& [symbol, qtyStep, minOrderQty, tickSize] = i;
    return {
        {"symbol", symbol},
        {"qtyStep", goldenJson(qtyStep)},
        {"minOrderQty", goldenJson(minOrderQty)},
        {"tickSize", goldenJson(tickSize)},
    };
}

template <typename T>
GoldenJson goldenJson(const std::vector<T>& records) {
    GoldenJson out = GoldenJson::array();
    for (const T& r : records) {
        out.push_back(goldenJson(r));
    }
    return out;
}

// What differs, one line per JSON pointer ("/positions/2/side: expected "short", got
// "long""); empty when both are equal, member order included.
inline std::string goldenDiff(const GoldenJson& expected, const GoldenJson& actual) {
    std::string out;
    std::map<std::string, std::size_t> appended;  // per array: index of the next extra element
    for (const GoldenJson& op : GoldenJson::diff(expected, actual)) {
        std::string path = op.at("path").get<std::string>();
        const std::string kind = op.at("op").get<std::string>();
        // Extra array elements come as appends ("/positions/-"): name their index instead.
        if (kind == "add" && path.size() >= 2 && path.ends_with("/-")) {
            const std::string array = path.substr(0, path.size() - 2);
            auto [at, fresh] = appended.try_emplace(array, 0);
            if (fresh) {
                at->second = expected.at(GoldenJson::json_pointer(array)).size();
            }
            path = array + "/" + std::to_string(at->second++);
        }
        out += "  " + (path.empty() ? std::string("/") : path) + ": ";
        if (kind == "replace") {
            out += "expected " + expected.at(GoldenJson::json_pointer(path)).dump() + ", got " +
                   op.at("value").dump();
        } else if (kind == "remove") {
            out +=
                "expected " + expected.at(GoldenJson::json_pointer(path)).dump() + ", got nothing";
        } else {
            out += "not expected, got " + op.at("value").dump();
        }
        out += "\n";
    }
    if (out.empty() && expected.dump() != actual.dump()) {
        out = "  the same members in another order\n";
    }
    return out;
}

}  // namespace kestrand::test
