// Helpers shared by the two halves of BybitExchangeClient (snapshots and streams,
// enforcement orders). Internal to the connector.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include <QString>
#include <nlohmann/json.hpp>

#include "data/bybit/bybit_error.h"
#include "data/bybit/bybit_rest_client.h"
#include "data/bybit/mapping/bybit_json.h"
#include "domain/decimal/decimal.h"

namespace kestrand::bybit_detail {

using Json = nlohmann::ordered_json;

inline const QString kWalletPath = QStringLiteral("/v5/account/wallet-balance");
inline const QString kIdentityPath = QStringLiteral("/v5/user/query-api");
inline const QString kPositionsPath = QStringLiteral("/v5/position/list");
inline const QString kOrdersPath = QStringLiteral("/v5/order/realtime");
inline const QString kClosedPnlPath = QStringLiteral("/v5/position/closed-pnl");
inline const QString kOrderHistoryPath = QStringLiteral("/v5/order/history");
inline const QString kInstrumentsPath = QStringLiteral("/v5/market/instruments-info");
inline const QString kCancelPath = QStringLiteral("/v5/order/cancel");
inline const QString kAmendPath = QStringLiteral("/v5/order/amend");
inline const QString kCreatePath = QStringLiteral("/v5/order/create");

inline const QString kCategory = QStringLiteral("category");
inline const QString kLinear = QStringLiteral("linear");
inline const QString kSettleCoin = QStringLiteral("settleCoin");
inline const QString kUsdt = QStringLiteral("USDT");
inline const QString kSymbol = QStringLiteral("symbol");

// Parameters are built outside co_await expressions: gcc 12 cannot keep string-literal
// temporaries alive across a suspension.
inline QueryParams linearParams(const QString& symbol = {}) {
    if (symbol.isEmpty()) {
        return {{kCategory, kLinear}, {kSettleCoin, kUsdt}};
    }
    return {{kCategory, kLinear}, {kSymbol, symbol}};
}

inline QString q(const std::string& text) {
    return QString::fromStdString(text);
}

inline QString q(const Decimal& value) {
    return QString::fromStdString(value.toString());
}

inline std::string s(const QString& text) {
    return text.toStdString();
}

// Same reading as the mappers: an index that does not fit an int is garbage and reads as 0.
inline int positionIdxOf(const Json& map) {
    const std::int64_t idx = BybitJson::integer(map, "positionIdx");
    if (idx < std::numeric_limits<int>::min() || idx > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(idx);
}

// `result`.`list` of an envelope, as its object elements.
inline std::vector<Json> resultList(const Json& envelope) {
    const Json* result = BybitJson::member(envelope, "result");
    if (result == nullptr) {
        return {};
    }
    const Json* list = BybitJson::member(*result, "list");
    return list == nullptr ? std::vector<Json>{} : BybitJson::asList(*list);
}

// No answer of the exchange was read, or the server failed, on this or an earlier attempt:
// the request may have been carried out, so the state has to be confirmed before anything
// is reported.
inline bool isLostAnswer(const BybitException& e) {
    return e.isUnanswered() || e.earlierAttemptUnanswered();
}

}  // namespace kestrand::bybit_detail
