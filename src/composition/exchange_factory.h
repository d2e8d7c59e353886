#pragma once

#include <memory>

#include <QString>

#include "data/bybit/bybit_endpoints.h"
#include "data/bybit/rest_budget.h"
#include "domain/ports/exchange_client.h"

namespace kestrand {

// The endpoints this process may connect to: the environment's overrides as
// BybitEndpoints::fromEnvironment chooses them, pinned to a loopback simulator in the try-it
// profile. Decided once per process.
const EndpointsChoice& configuredEndpoints();

// The one REST budget of this process (KESTRAND_REST_BUDGET requests per 5 s, 300 by default),
// shared by every account's transport: everything leaves through the same IP.
const std::shared_ptr<RestBudget>& processRestBudget();
// The one gate for opening private streams in this process: 250 opens per 5 minutes, half of
// what the exchange allows an IP.
const std::shared_ptr<RestBudget>& processStreamGate();

// A factory over `choice`: "Bybit" (exactly) gives a new BybitExchangeClient on its
// endpoints; any other name throws std::invalid_argument with the message
// "Биржа не поддерживается: " + the name. Its clients share processRestBudget() and
// processStreamGate(), and spread their stream opens at random. When the choice refused the
// overrides every call throws std::runtime_error with the refusal, so an account shows why it does
// not connect.
ExchangeClientFactory exchangeFactoryFor(EndpointsChoice choice);

// The factory the accounts store is handed: exchangeFactoryFor(configuredEndpoints()).
std::unique_ptr<ExchangeClient> createExchange(const QString& exchange);

}  // namespace kestrand
