/*
 * Tests an order's side against "buy", lengths first, so that std::equal cannot read past the end
 * of the literal.
 */
#include "domain/models/open_order.h"

#include <algorithm>
#include <cctype>

namespace kestrand {

bool OpenOrder::isBuy() const {
    static constexpr std::string_view kBuy = "buy";
    return side.size() == kBuy.size() &&
           std::equal(side.begin(), side.end(), kBuy.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace kestrand
