/*
 * Sends requests to the exchange over HTTP and turns the answers into JSON envelopes or
 * BybitException failures. A call goes from get() or post() into withRetry(), which runs send()
 * once per attempt; send() makes sure the clock is measured when signing, waits in admit(), signs,
 * awaits the reply and sorts the outcome. syncTime() goes through send() too, but unsigned, so a
 * measurement does not wait for itself. The coroutines share the clock offset, the running replies
 * and the account limits. After an await they test their own copy of _alive before touching
 * members, because the client may be gone by then.
 */
#include "data/bybit/bybit_rest_client.h"

#include <limits>
#include <memory>

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include "data/bybit/mapping/bybit_json.h"
#include "support/detached.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

// The injected timer of one request: when it runs out first, the request is abandoned.
QCoro::Task<void> expireAfter(SleepFunction timer, std::chrono::milliseconds timeout,
                              QPointer<QNetworkReply> reply, std::shared_ptr<bool> expired) {
    co_await timer(timeout);
    // The weak pointer turns null if the reply was deleted while the timer ran. The flag is set
    // before abort(), since abort() emits finished and may resume send(), which reads the flag to
    // tell a time-out from other cancellations.
    if (reply && !reply->isFinished()) {
        *expired = true;
        reply->abort();
    }
}

using Json = nlohmann::ordered_json;

const QString kClosedText = QStringLiteral("транспорт закрыт");

// Owns a reply for the length of one request; survives the reply's deletion by its manager.
struct ReplyHolder {
    QPointer<QNetworkReply> reply;
    ~ReplyHolder() {
        // deleteLater() rather than delete: the holder may go out of scope while the reply is
        // still emitting the signal that resumed the coroutine.
        if (reply) {
            reply->deleteLater();
        }
    }
};

QString redactWith(QString text, const std::optional<ExchangeCredentials>& credentials) {
    return credentials ? redactCredentials(std::move(text), *credentials) : text;
}

// An HTTP answer arrived (as opposed to a failure below HTTP): Qt reports non-2xx statuses
// with content, protocol and server error codes, all at 200 and above.
bool isHttpAnswer(QNetworkReply::NetworkError error, int status) {
    // A missing status attribute reads as 0. A 404 has an error code above 200 and counts as an
    // answer; a reply aborted after its 200 header arrived has OperationCanceledError, which is
    // below 200, and does not.
    return status > 0 &&
           (error == QNetworkReply::NoError || error >= QNetworkReply::ContentAccessDenied);
}

}  // namespace

BybitRestClient::BybitRestClient(BybitRestOptions options, QObject* parent)
    : QObject(parent)
    , _options(std::move(options))
    , _http(new QNetworkAccessManager(this))
    , _syncDone(std::make_unique<AsyncEvent>()) {
    // Filled in once so that later waits can call it without a check. An empty requestTimer stays
    // empty, which send() takes as the sign to use its own time-out.
    if (!_options.sleep) {
        _options.sleep = defaultSleep();
    }
    // A signed request is never re-sent to wherever a redirect points.
    _http->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

BybitRestClient::~BybitRestClient() {
    *_alive = false;
    _disposed = true;
    // The budget is shared and can outlive this client, so the admissions queued under `this` are
    // cancelled here. Coroutines resumed by this or by the aborts below already find _alive false.
    if (_options.budget) {
        _options.budget->cancelAll(this);
    }
    abortInFlight();
    // Waiters of a shared clock measurement resume on its destruction and leave.
    _syncDone.reset();
}

void BybitRestClient::setCredentials(std::optional<ExchangeCredentials> credentials) {
    // Three states are compared: none, demo and live. Replacing one live key with another keeps
    // the offset, while going from no credentials to a demo account drops it, although both use
    // the demo endpoint.
    const std::optional<bool> oldDemo =
        _credentials ? std::optional<bool>(_credentials->isDemo) : std::nullopt;
    const std::optional<bool> newDemo =
        credentials ? std::optional<bool>(credentials->isDemo) : std::nullopt;
    _credentials = std::move(credentials);
    if (oldDemo != newDemo) {
        // Live and demo are separate servers with their own clocks.
        _timeSynced = false;
        _timeOffsetMs = 0;
    }
}

QString BybitRestClient::baseUrl() const {
    return _options.endpoints.rest(!_credentials || _credentials->isDemo);
}

std::int64_t BybitRestClient::wallClock() const {
    return _options.wallClockMs ? _options.wallClockMs() : QDateTime::currentMSecsSinceEpoch();
}

std::int64_t BybitRestClient::nowMs() const {
    return wallClock() + _timeOffsetMs;
}

QString BybitRestClient::redact(QString text) const {
    return redactWith(std::move(text), _credentials);
}

void BybitRestClient::abortInFlight() {
    // Works on a copy because abort() emits finished, which may resume send(), and send() removes
    // its reply from _inFlight. Looping over the member itself could change the set during
    // iteration.
    const QSet<QNetworkReply*> replies = _inFlight;
    _inFlight.clear();
    for (QNetworkReply* reply : replies) {
        reply->abort();
    }
}

void BybitRestClient::dispose() {
    if (_disposed) {
        return;
    }
    // Set before anything is cancelled, so that requests resumed by the calls below report a
    // closed transport and withRetry() does not start another attempt. _alive stays true here, as
    // the members remain usable until destruction.
    _disposed = true;
    if (_options.budget) {
        _options.budget->cancelAll(this);
    }
    abortInFlight();
    _http->clearConnectionCache();
}

QCoro::Task<Json> BybitRestClient::get(QString path, QueryParams params, bool sign,
                                       RequestPriority priority) {
    co_return co_await withRetry(QByteArrayLiteral("GET"), std::move(path), std::move(params), sign,
                                 std::nullopt, priority);
}

QCoro::Task<Json> BybitRestClient::post(QString path, Json body, RequestPriority priority) {
    // The body is fixed before the retry loop, so every attempt carries the same content,
    // including any client order id in it. With no query parameters, the body is what gets signed.
    co_return co_await withRetry(QByteArrayLiteral("POST"), std::move(path), QueryParams{}, true,
                                 std::move(body), priority);
}

std::int64_t BybitRestClient::uidWaitMs(const QString& path) const {
    return _uidLimits.waitMs(path.toStdString(), nowMs());
}

// The account's own limit is waited out first, so a request held back by it does not occupy a slot
// of the shared budget while it sleeps.
QCoro::Task<void> BybitRestClient::admit(QString path, RequestPriority priority) {
    const std::shared_ptr<bool> alive = _alive;
    const std::int64_t uidWait = uidWaitMs(path);
    if (uidWait > 0) {
        co_await _options.sleep(std::chrono::milliseconds(uidWait));
        // *alive must be tested first: _disposed is a member and may no longer exist when the
        // sleep ends.
        if (!*alive || _disposed) {
            throw BybitException::network(kClosedText, path);
        }
    }
    // The local copy keeps the budget alive across the wait even if the client, and with it
    // _options, is destroyed meanwhile.
    const std::shared_ptr<RestBudget> budget = _options.budget;
    if (!budget) {
        co_return;
    }
    const RestBudget::Admission admission = co_await budget->admit(priority, this);
    if (!*alive || _disposed || admission == RestBudget::Admission::cancelled) {
        throw BybitException::network(kClosedText, path);
    }
    if (admission == RestBudget::Admission::banned) {
        throw BybitException::notSent(budget->banNotice(), path);
    }
}

void BybitRestClient::noteLimitHeaders(const QString& path, QNetworkReply* reply) {
    // An answer without this header leaves the recorded limits unchanged.
    if (!reply->hasRawHeader("X-Bapi-Limit-Status")) {
        return;
    }
    _uidLimits.note(path.toStdString(), reply->rawHeader("X-Bapi-Limit").toStdString(),
                    reply->rawHeader("X-Bapi-Limit-Status").toStdString(),
                    reply->rawHeader("X-Bapi-Limit-Reset-Timestamp").toStdString(), nowMs());
}

QCoro::Task<Json> BybitRestClient::withRetry(QByteArray method, QString path, QueryParams params,
                                             bool sign, std::optional<Json> body,
                                             RequestPriority priority) {
    const std::shared_ptr<bool> alive = _alive;
    // Only the last failure is passed on; an earlier attempt that went unanswered may still
    // have been carried out, and the caller must know that.
    bool unansweredBefore = false;
    for (int attempt = 1;; ++attempt) {
        // The failure is carried out of the handler because co_await is not allowed inside a catch
        // block, and both the clock measurement and the pause below need it.
        std::optional<BybitException> failure;
        try {
            co_return co_await send(method, path, params, sign, body, priority);
        } catch (const BybitException& e) {
            failure = e;
        }
        // The flag is set from earlier attempts before this one is added. If attempt 1 goes
        // unanswered and attempt 2 is refused, the refusal thrown to the caller still says that an
        // earlier attempt may have taken effect.
        failure->setEarlierAttemptUnanswered(unansweredBefore);
        unansweredBefore = unansweredBefore || failure->isUnanswered();
        const BybitErrorKind kind = failure->kind();
        const bool retryable =
            kind == BybitErrorKind::transient || kind == BybitErrorKind::timestamp;
        if (!*alive || _disposed || !retryable || attempt >= maxAttempts) {
            throw *failure;
        }
        // A timestamp refusal means the offset is no longer good, so it is measured again before
        // the next attempt. If that measurement fails, _timeSynced stays false and the next signed
        // send() tries once more.
        if (kind == BybitErrorKind::timestamp) {
            _timeSynced = false;
            co_await syncTime(priority);
            if (!*alive || _disposed) {
                throw *failure;
            }
        }
        // The pause is 200 ms after attempt 1 and 800 ms after attempt 2; attempt 3 has thrown
        // before this point.
        co_await _options.sleep(std::chrono::milliseconds(200 * attempt * attempt));
        if (!*alive || _disposed) {
            throw *failure;
        }
    }
}

QCoro::Task<Json> BybitRestClient::send(QByteArray method, QString path, QueryParams params,
                                        bool sign, std::optional<Json> body,
                                        RequestPriority priority) {
    const std::shared_ptr<bool> alive = _alive;
    // Unsigned requests skip the clock. syncTime() relies on this: it calls send() with sign false
    // and so never comes back here to wait for its own result.
    if (sign) {
        co_await ensureTimeSynced(priority);
        if (!*alive) {
            throw BybitException::network(kClosedText, path);
        }
    }
    if (_disposed) {
        throw BybitException::network(kClosedText, path);
    }
    // Checked before admit() as well, so that a request without a key fails at once and takes no
    // slot of the budget.
    if (sign && (!_credentials || !_credentials->isFilled())) {
        throw BybitException(QStringLiteral("API-ключ не задан"), BybitErrorKind::auth, path);
    }
    co_await admit(path, priority);
    // Read after the wait for a slot: a disconnect meanwhile drops them.
    const std::optional<ExchangeCredentials> credentials = _credentials;
    if (sign && (!credentials || !credentials->isFilled())) {
        throw BybitException(QStringLiteral("API-ключ не задан"), BybitErrorKind::auth, path);
    }

    const QString query = BybitSignature::buildQuery(params);
    const QByteArray bodyText = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    // baseUrl() reads the current credentials. There is no await between the copy above and this
    // line, so the server chosen and the key used for signing belong to the same account.
    QString target = baseUrl() + path;
    if (!query.isEmpty()) {
        target += QLatin1Char('?') + query;
    }

    QNetworkRequest request{QUrl(target, QUrl::StrictMode)};
    request.setRawHeader("Content-Type", "application/json");
    if (sign) {
        // Taken after all waiting is done, because the exchange accepts a signed request only
        // within the receive window; time spent in the queue would otherwise use it up.
        const std::int64_t timestamp = nowMs();
        // The signature must cover exactly what is sent: the body text for a POST, the encoded
        // query for a GET. Both come from the same variables as the request itself.
        const QString payload = body ? QString::fromUtf8(bodyText) : query;
        request.setRawHeader("X-BAPI-API-KEY", credentials->apiKey.toUtf8());
        request.setRawHeader("X-BAPI-TIMESTAMP",
                             QByteArray::number(static_cast<qint64>(timestamp)));
        request.setRawHeader("X-BAPI-RECV-WINDOW", BybitSignature::recvWindow);
        request.setRawHeader("X-BAPI-SIGN",
                             BybitSignature::signRest(credentials->apiKey, credentials->apiSecret,
                                                      payload, timestamp)
                                 .toLatin1());
    }

    ReplyHolder holder;
    holder.reply = method == "POST" ? _http->post(request, bodyText) : _http->get(request);
    QNetworkReply* reply = holder.reply;
    _inFlight.insert(reply);
    const auto expired = std::make_shared<bool>(false);
    if (_options.requestTimer && !reply->isFinished()) {
        startDetached(expireAfter(_options.requestTimer, _options.requestTimeout, reply, expired),
                      "request time-out");
    }
    // Plain statements: g++ 12 mishandles co_await inside a conditional expression.
    WaitOutcome outcome = WaitOutcome::signalled;
    // A reply that has already finished will not signal again, so it is not waited for. With an
    // injected timer, expireAfter() ends the request and this wait gets -1 in place of a time-out.
    if (!reply->isFinished()) {
        const std::chrono::milliseconds timeout =
            _options.requestTimer ? std::chrono::milliseconds(-1) : _options.requestTimeout;
        outcome = co_await waitForSignal(reply, &QNetworkReply::finished, timeout);
    }
    // Must precede the removal from _inFlight, which is a member of a client that may be gone.
    if (!*alive) {
        throw BybitException::network(kClosedText, path);
    }
    _inFlight.remove(reply);
    if (outcome == WaitOutcome::timedOut || *expired) {
        reply->abort();
        throw BybitException(QStringLiteral("таймаут 10s"), BybitErrorKind::transient, path);
    }
    if (outcome == WaitOutcome::destroyed || !holder.reply) {
        throw BybitException::network(kClosedText, path);
    }
    // Only a reply that was cancelled counts as closed. One that had completed before dispose() is
    // still evaluated and returned.
    if (_disposed && reply->error() == QNetworkReply::OperationCanceledError) {
        throw BybitException::network(kClosedText, path);
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    if (!isHttpAnswer(error, status)) {
        QString text = reply->errorString();
        if (text.isEmpty()) {
            text = QStringLiteral("нет ответа");
        }
        // Redacted twice: with the credentials this request was sent with, then with the current
        // ones, since setCredentials() may have replaced them during the wait.
        throw BybitException::network(redact(redactWith(text, credentials)), path);
    }
    const QByteArray bytes = reply->readAll();
    // Recorded before the status and retCode checks, so refused requests update the limits too.
    noteLimitHeaders(path, reply);
    if (status == 403 && _options.budget) {
        // Bybit's answer to an IP over its limit: everything from this IP stops.
        _options.budget->noteIpBan();
    }
    if (status < 200 || status > 299) {
        const QString text = redact(redactWith(QString::fromUtf8(bytes), credentials));
        throw BybitException::http(status, text, path);
    }

    // With exceptions switched off, malformed or empty input gives a discarded value, which the
    // next check turns into a transient failure that withRetry() may repeat.
    Json envelope =
        Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (envelope.is_discarded() || !envelope.is_object()) {
        throw BybitException(QStringLiteral("битый ответ биржи"), BybitErrorKind::transient, path);
    }
    // The default of -1 makes an envelope without a retCode fail instead of passing for success.
    const std::int64_t retCode = BybitJson::integer(envelope, "retCode", -1);
    if (retCode == 10006) {
        // Too many visits for this account: its next request waits for the reset.
        _uidLimits.noteRefused(path.toStdString(), nowMs());
    }
    if (retCode != 0) {
        const QString retMsg = QString::fromStdString(BybitJson::str(envelope, "retMsg"));
        throw BybitException::api(path, retCode, redact(redactWith(retMsg, credentials)));
    }
    co_return envelope;
}

QCoro::Task<void> BybitRestClient::syncTime(RequestPriority priority) {
    const std::shared_ptr<bool> alive = _alive;
    const std::int64_t before = wallClock();
    Json envelope;
    std::optional<BybitException> failure;
    try {
        envelope = co_await send(QByteArrayLiteral("GET"), QStringLiteral("/v5/market/time"),
                                 QueryParams{}, false, std::nullopt, priority);
    } catch (const BybitException& e) {
        failure = e;
    }
    if (!*alive) {
        co_return;
    }
    if (failure) {
        devLog(QStringLiteral("time sync failed: ") + failure->displayMessage());
        co_return;
    }
    const std::int64_t after = wallClock();

    static const Json noMembers = Json::object();
    const Json* result = BybitJson::member(envelope, "result");
    const std::int64_t seconds = BybitJson::integer(result ? *result : noMembers, "timeSecond", 0);
    std::int64_t server = 0;
    // The bound keeps the multiplication by 1000 from overflowing. A missing, zero, negative or
    // too large timeSecond falls back to the envelope's own millisecond field.
    if (seconds > 0 && seconds <= std::numeric_limits<std::int64_t>::max() / 1000) {
        server = seconds * 1000;
    } else {
        server = BybitJson::integer(envelope, "time", 0);
    }
    // Without a usable server time the old offset stays and _timeSynced is not set.
    if (server <= 0) {
        co_return;
    }
    // The server's reading is matched to the midpoint of the exchange of messages. With before
    // 1000, after 1200 and server 5000 the offset is 5000 - 1100 = 3900.
    _timeOffsetMs = server - (before + after) / 2;
    _timeSynced = true;
}

QCoro::Task<void> BybitRestClient::ensureTimeSynced(RequestPriority priority) {
    if (_timeSynced) {
        co_return;
    }
    const std::shared_ptr<bool> alive = _alive;
    if (_syncPending) {
        // The wait also ends when the destructor drops _syncDone, so no member is touched after
        // it. Callers go on even if the measurement failed and sign with the offset at hand.
        co_await waitForSignal(_syncDone.get(), &AsyncEvent::fired);
        co_return;
    }
    // Set before the first await, so requests that arrive during the measurement join it instead
    // of starting their own.
    _syncPending = true;
    try {
        co_await syncTime(priority);
    } catch (...) {
        // Waiters are released on foreign exceptions too; otherwise _syncPending would stay set
        // and later signed requests would wait for an event nobody fires. It is cleared before
        // fire() because resumed waiters may run at once.
        if (*alive) {
            _syncPending = false;
            _syncDone->fire();
        }
        throw;
    }
    if (*alive) {
        _syncPending = false;
        _syncDone->fire();
    }
}

}  // namespace kestrand
