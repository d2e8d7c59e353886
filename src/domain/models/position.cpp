/*
 * Builds the text key of a leg: BTCUSDT with index 2 gives BTCUSDT#2.
 */
#include "domain/models/position.h"

namespace kestrand {

std::string legKey(std::string_view symbol, int positionIdx) {
    std::string key(symbol);
    key += '#';
    key += std::to_string(positionIdx);
    return key;
}

}  // namespace kestrand
