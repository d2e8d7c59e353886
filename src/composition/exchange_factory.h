#pragma once

#include <memory>

#include <QString>

#include "domain/ports/exchange_client.h"

namespace kestrand {

// The exchange client factory the accounts store is handed: "Bybit" (exactly) gives a new
// BybitExchangeClient with the production settings; any other name throws
// std::invalid_argument with the message "Биржа не поддерживается: " + the name.
std::unique_ptr<ExchangeClient> createExchange(const QString& exchange);

}  // namespace kestrand
