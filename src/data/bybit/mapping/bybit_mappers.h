#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "domain/decimal/decimal.h"
#include "domain/models/enums.h"
#include "domain/models/instrument.h"
#include "domain/models/open_order.h"
#include "domain/models/position.h"

namespace kestrand {

// Maps Bybit v5 records (position list, order list, instruments info, wallet balance)
// onto the trading model. Pure and stateless; nothing here throws on malformed data: a
// record without its identity (order id, symbol, positive position size) is left out,
// and every other member falls back as the BybitJson readers do.
class BybitMappers {
public:
    BybitMappers() = delete;

    // Quantity step used when the exchange names neither a step nor a minimum quantity.
    static const Decimal& fallbackQtyStep();

    // "New", "PartiallyFilled", "Untriggered" and "Triggered", compared exactly.
    static bool isActiveStatus(std::string_view status);

    // symbol + "#" + positionIdx: the same text as legKey.
    static std::string positionKey(std::string_view symbol, int positionIdx);

    // One position-list element; none for a flat slot (size <= 0) or an empty symbol.
    static std::optional<Position> position(const nlohmann::ordered_json& map);
    static std::vector<Position> positions(const std::vector<nlohmann::ordered_json>& list);

    // One order-list element, whatever its status; none without order id or symbol.
    static std::optional<OpenOrder> order(const nlohmann::ordered_json& map);
    // Only the elements whose orderStatus is active.
    static std::vector<OpenOrder> activeOrders(const std::vector<nlohmann::ordered_json>& list);

    // "limit"/"market" in any letter case; anything else is unknown.
    static OrderType orderType(std::string_view text);

    // "buy"/"sell" in any letter case; otherwise positionIdx 2 is short, any other long.
    static PositionSide side(std::string_view side, int positionIdx);

    // One instruments-info element; none without a symbol.
    static std::optional<Instrument> instrument(const nlohmann::ordered_json& map);

    // The USDT equity from the `list` of a wallet-balance result; 0 when none is found.
    static Decimal equityUsdt(const std::vector<nlohmann::ordered_json>& list);
};

}  // namespace kestrand
