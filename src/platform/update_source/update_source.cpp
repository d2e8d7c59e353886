/*
 * Chooses and checks the address of the update manifest, then keeps the last good answer read from
 * it. The free functions yield a usable URL or none, and with none UpdateSource does nothing. A
 * check runs as two coroutines: checkNow refuses overlap and applies the result, while _fetch
 * makes the request and turns a bad reply into an exception that checkNow passes to _fail as text.
 * The source may be destroyed while a check waits, so both hold a shared flag, lowered by the
 * destructor, and test it before touching members again.
 */
#include "platform/update_source/update_source.h"

#include <stdexcept>

#include <QCoroNetworkReply>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "support/detached.h"
#include "support/dev_log.h"

#ifndef KESTRAND_UPDATE_URL_DEFAULT
#define KESTRAND_UPDATE_URL_DEFAULT ""
#endif

namespace kestrand {
namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The coroutine can resume inside the reply's own finished signal, where deleting the reply
// directly would pull it from under its caller.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const {
        if (reply != nullptr) {
            reply->deleteLater();
        }
    }
};

}  // namespace

QString builtInUpdateUrl() {
    return QString::fromUtf8(KESTRAND_UPDATE_URL_DEFAULT);
}

UpdateUrlCheck checkUpdateUrl(const QString& value) {
    const QUrl url(value.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        return {std::nullopt, QStringLiteral("not an absolute URL with a host")};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != u"https" && !(scheme == u"http" && isLoopbackHost(url.host()))) {
        return {std::nullopt,
                QStringLiteral("only https, or http to a loopback address, is accepted")};
    }
    if (!url.userInfo().isEmpty()) {
        return {std::nullopt, QStringLiteral("user info in the URL is not accepted")};
    }
    QUrl clean = url;
    clean.setScheme(scheme);
    return {clean, QString()};
}

std::optional<QUrl> configuredUpdateUrl() {
    // A variable that is set but blank still counts as set: checks go off without a diagnostic and
    // the built-in address is not consulted.
    const bool fromEnvironment = qEnvironmentVariableIsSet("KESTRAND_UPDATE_URL");
    const QString value =
        fromEnvironment ? qEnvironmentVariable("KESTRAND_UPDATE_URL") : builtInUpdateUrl();
    if (value.trimmed().isEmpty()) {
        return std::nullopt;
    }
    const UpdateUrlCheck check = checkUpdateUrl(value);
    if (!check.url) {
        devLog(QStringLiteral(
                   "Update: адрес обновлений %1 отклонён (%2), проверка обновлений выключена")
                   .arg(fromEnvironment ? QStringLiteral("из KESTRAND_UPDATE_URL")
                                        : QStringLiteral("сборки"),
                        check.reason));
    }
    return check.url;
}

UpdateSource::UpdateSource(std::optional<QUrl> url, RuntimeScheduler& scheduler,
                           std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), _url(std::move(url)), _scheduler(scheduler), _interval(interval) {}

// The flag must drop before abort(), which can finish the reply and resume the waiting check
// within the call.
UpdateSource::~UpdateSource() {
    *_alive = false;
    _timer.reset();
    if (_reply) {
        _reply->abort();
    }
}

// The zero timer has this object as its context, so it never fires once the source is gone.
void UpdateSource::start() {
    if (!_url) {
        return;
    }
    // Not awaited: a check ends on its own and leaves its answer in the source.
    QTimer::singleShot(0, this, [this] { startDetached(checkNow(), "Update: проверка"); });
    _timer =
        _scheduler.periodic(_interval, [this] { startDetached(checkNow(), "Update: проверка"); });
}

QCoro::Task<void> UpdateSource::checkNow() {
    const std::optional<QUrl>& url = _url;
    if (!url || _checking) {
        co_return;
    }
    const QUrl address = *url;
    _checking = true;
    const std::shared_ptr<bool> alive = _alive;
    std::optional<AppUpdateInfo> next;
    std::optional<QString> failure;
    try {
        next = co_await _fetch(address);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // From here `this` may be dangling; only the local copy of the flag can tell.
    if (!*alive) {
        co_return;
    }
    _checking = false;
    const bool ok = !failure;
    if (failure) {
        _fail(*failure);
    }
    // A successful check that found no update also counts as an answer, so it replaces a held one.
    // `ok` keeps that apart from a failure, where `next` is empty too.
    if (ok && next != _update) {
        _update = std::move(next);
        Q_EMIT updateChanged(_update);
    }
}

QCoro::Task<std::optional<AppUpdateInfo>> UpdateSource::_fetch(QUrl url) {
    if (!_network) {
        _network.reset(new QNetworkAccessManager(),
                       [](QNetworkAccessManager* network) { network->deleteLater(); });
    }
    // The manager is the reply's parent, so it has to outlive the wait. Being declared before
    // `reply`, it is also released after it.
    const std::shared_ptr<QNetworkAccessManager> network = _network;
    QNetworkRequest request(url);
    // A redirect may not leave the address's own origin (nor turn https into http).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    // The 15 seconds (15000 ms) limit a stall with no bytes moving, not the whole transfer.
    request.setTransferTimeout(static_cast<int>(std::chrono::milliseconds(kTimeout).count()));
    request.setRawHeader("Accept", "application/json");
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(network->get(request));
    // Stop reading a manifest that grows past the limit instead of buffering it all.
    QNetworkReply* raw = reply.get();
    _reply = raw;
    const std::shared_ptr<bool> alive = _alive;
    bool tooLarge = false;
    connect(raw, &QNetworkReply::downloadProgress, raw, [raw, &tooLarge](qint64 received, qint64) {
        // The flag is set before abort() because the code after the wait may run as soon as the
        // reply finishes.
        if (received > kMaxManifestBytes && !tooLarge) {
            tooLarge = true;
            raw->abort();
        }
    });
    co_await qCoro(raw).waitForFinished();
    if (!*alive) {
        throw std::runtime_error("the update source went away");
    }
    // Tested ahead of error(): the abort leaves a cancellation error that would hide the real
    // reason.
    if (tooLarge) {
        throw std::runtime_error("the manifest is larger than 64 KiB");
    }
    if (raw->error() != QNetworkReply::NoError) {
        throw std::runtime_error(raw->errorString().toStdString());
    }
    // A reply without a status reads as 0 and is refused, as is any other code than 200, even 204.
    const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        throw std::runtime_error("HTTP status " + std::to_string(status));
    }
    const QByteArray body = raw->readAll();
    // Progress counts can differ from the bytes delivered, for example with compression, so the
    // body is measured as well: 65536 bytes pass, 65537 do not.
    if (body.size() > kMaxManifestBytes) {
        throw std::runtime_error("the manifest is larger than 64 KiB");
    }
    // The final `false` turns off parse exceptions; bad input comes back as a discarded value
    // instead.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(
        body.constData(), body.constData() + body.size(), nullptr, false);
    if (json.is_discarded()) {
        throw std::runtime_error("the manifest is not JSON");
    }
    std::optional<AppUpdateInfo> info = AppUpdateInfo::fromJson(json);
    // The download page is opened in the browser: only an https page is worth that.
    if (info && QUrl(info->downloadUrl, QUrl::StrictMode).scheme().toLower() != u"https") {
        throw std::runtime_error("the download page is not an https address");
    }
    co_return info;
}

void UpdateSource::_fail(const QString& why) {
    ++_failures;
    devLog(QStringLiteral("Update: проверка обновлений не удалась, остаётся прежний ответ: ") +
           why);
}

}  // namespace kestrand
