#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

#include <nlohmann/json.hpp>

#include "data/bybit/bybit_async.h"
#include "data/bybit/bybit_endpoints.h"
#include "data/bybit/bybit_error.h"
#include "data/bybit/bybit_signature.h"
#include "data/bybit/request_budget_rules.h"
#include "data/bybit/rest_budget.h"
#include "domain/ports/exchange_credentials.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace kestrand {

// What the transport depends on besides the network; tests replace the clock, the sleeps
// between attempts and the request time-out. The defaults are the production values.
struct BybitRestOptions {
    BybitEndpoints endpoints = BybitEndpoints::configured();
    // Local wall clock, milliseconds since the Unix epoch. Empty: the system clock.
    std::function<std::int64_t()> wallClockMs;
    // Waits between attempts (200 ms, then 800 ms). Empty: a real timer.
    SleepFunction sleep;
    // Longest wait for one complete response.
    std::chrono::milliseconds requestTimeout{10000};
    // Runs out after `requestTimeout` for one request. Empty: a real timer.
    SleepFunction requestTimer;
    // The process's budget for its IP, shared by every account. None: requests are not
    // counted (single-account tools and tests that do not look at it).
    std::shared_ptr<RestBudget> budget;
};

// The account's HTTP transport to the Bybit v5 REST API: signing, clock offset against the
// exchange, up to 3 attempts for transient failures, and one failure type.
//
// Every failure of get/post is a BybitException (failures that are not the transport's
// pass through untouched). Texts taken from exchange answers never contain the account's
// secret, and its API key only as maskApiKey gives it. Single event-loop thread; several
// requests may be in flight at once and share one clock measurement. One
// QNetworkAccessManager per client. dispose() (or destruction) aborts requests in flight:
// they fail with "транспорт закрыт".
class BybitRestClient : public QObject {
    Q_OBJECT
public:
    static constexpr int maxAttempts = 3;

    explicit BybitRestClient(BybitRestOptions options = {}, QObject* parent = nullptr);
    ~BybitRestClient() override;

    // Switching between the live and the demo environment (no credentials counts as its
    // own environment) forgets the measured clock offset.
    void setCredentials(std::optional<ExchangeCredentials> credentials);
    const std::optional<ExchangeCredentials>& credentials() const { return _credentials; }

    // The demo endpoint without credentials or for a demo account, else the live one.
    QString baseUrl() const;

    // Yields the whole decoded envelope (retCode, retMsg, result, ...) of a retCode-0 answer.
    // `priority`: the request's place in the budget's queue (when there is a budget). During
    // an IP ban it fails at once with the ban's notice (not sent, kind business).
    QCoro::Task<nlohmann::ordered_json> get(QString path, QueryParams params = {}, bool sign = true,
                                            RequestPriority priority = RequestPriority::routine);
    // Always signed; `body` (a JSON object) is sent compact, keys in insertion order.
    QCoro::Task<nlohmann::ordered_json> post(QString path, nlohmann::ordered_json body,
                                             RequestPriority priority = RequestPriority::routine);

    // Measures the clock offset once against /v5/market/time. A failure of the exchange or
    // the network is only logged ("time sync failed: ...").
    QCoro::Task<void> syncTime(RequestPriority priority = RequestPriority::routine);
    // Completes at once when synced; otherwise joins the measurement in progress or starts one.
    QCoro::Task<void> ensureTimeSynced(RequestPriority priority = RequestPriority::routine);

    // Exchange time: the local wall clock plus the measured offset, in milliseconds.
    std::int64_t nowMs() const;
    std::int64_t timeOffsetMs() const { return _timeOffsetMs; }
    bool timeSynced() const { return _timeSynced; }

    void dispose();
    bool isDisposed() const { return _disposed; }

    // The shared budget, if any.
    const std::shared_ptr<RestBudget>& budget() const { return _options.budget; }
    // How long the account's own (per-UID) limit still holds requests to `path` back.
    std::int64_t uidWaitMs(const QString& path) const;

    // `text` with the secret and the API key of the current credentials replaced ("****"
    // and maskApiKey). Applied to every text taken from an exchange answer.
    QString redact(QString text) const;

private:
    QCoro::Task<nlohmann::ordered_json> withRetry(QByteArray method, QString path,
                                                  QueryParams params, bool sign,
                                                  std::optional<nlohmann::ordered_json> body,
                                                  RequestPriority priority);
    QCoro::Task<nlohmann::ordered_json> send(QByteArray method, QString path, QueryParams params,
                                             bool sign, std::optional<nlohmann::ordered_json> body,
                                             RequestPriority priority);
    // Waits for the account's own limit on `path` and for the shared budget's slot; fails
    // when the IP is banned or the transport closed meanwhile.
    QCoro::Task<void> admit(QString path, RequestPriority priority);
    void noteLimitHeaders(const QString& path, QNetworkReply* reply);
    std::int64_t wallClock() const;
    void abortInFlight();

    BybitRestOptions _options;
    QNetworkAccessManager* _http;  // child of this
    std::optional<ExchangeCredentials> _credentials;
    std::int64_t _timeOffsetMs = 0;
    bool _timeSynced = false;
    bool _syncPending = false;
    std::unique_ptr<AsyncEvent> _syncDone;
    QSet<QNetworkReply*> _inFlight;
    UidRateLimits _uidLimits;
    bool _disposed = false;
    // Cleared first thing in the destructor; coroutines resumed after that see it and
    // leave without touching the object.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrand
