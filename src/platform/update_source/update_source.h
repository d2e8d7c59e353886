#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QCoroTask>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "app_state/update_info.h"
#include "runtime/runtime_scheduler.h"

class QNetworkAccessManager;

namespace kestrand {

// The manifest address baked in at build time (CMake cache variable KESTRAND_UPDATE_URL);
// empty when the build has none.
QString builtInUpdateUrl();

// Result of checking a manifest address: the URL to fetch, or none with the reason.
struct UpdateUrlCheck {
    std::optional<QUrl> url;
    QString reason;
};

// https, or http to a loopback address (127.0.0.0/8, ::1, localhost); no user info.
UpdateUrlCheck checkUpdateUrl(const QString& value);

// The address update checks use: KESTRAND_UPDATE_URL from the environment when set (an
// unacceptable value turns checks off with a diagnostic rather than falling back), else the
// built-in one. None: update checks are off.
std::optional<QUrl> configuredUpdateUrl();

// Reads the update manifest, a JSON object with "latestVersion", "downloadUrl",
// "minSupportedVersion" and "notes", from one address: once at start and then every
// `interval`. A failed check (network, status, size, JSON, types, a download page that is
// not https) changes nothing and writes one diagnostic; the last good answer stays. The
// program only ever reads this manifest: it never downloads or runs anything.
class UpdateSource : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::hours kDefaultInterval{6};
    static constexpr std::chrono::seconds kTimeout{15};
    static constexpr qint64 kMaxManifestBytes = 64 * 1024;

    // Without a URL the source never fetches and the update stays none.
    UpdateSource(std::optional<QUrl> url, RuntimeScheduler& scheduler,
                 std::chrono::milliseconds interval = kDefaultInterval, QObject* parent = nullptr);
    ~UpdateSource() override;

    // The first check now (from the event loop), then every interval.
    void start();
    // One check; completes when it has been applied or failed.
    QCoro::Task<void> checkNow();

    const std::optional<AppUpdateInfo>& update() const { return _update; }
    bool enabled() const { return _url.has_value(); }
    int failures() const { return _failures; }
    // A check is in flight; another one asked for meanwhile is skipped.
    bool checking() const { return _checking; }

Q_SIGNALS:
    // A check brought a different answer.
    void updateChanged(const std::optional<kestrand::AppUpdateInfo>& update);

private:
    QCoro::Task<std::optional<AppUpdateInfo>> _fetch(QUrl url);
    void _fail(const QString& why);

    std::optional<QUrl> _url;
    RuntimeScheduler& _scheduler;
    std::chrono::milliseconds _interval;
    // Shared with a check in flight, so that the aborted reply outlives the source until
    // the check has resumed and ended; deleted later, never inside the reply's signal.
    std::shared_ptr<QNetworkAccessManager> _network;
    // The request in flight, aborted when the source goes away so its check ends.
    QPointer<QNetworkReply> _reply;
    // False once destroyed: a check resumed by that abort must not touch the source.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::unique_ptr<RuntimeTimer> _timer;
    std::optional<AppUpdateInfo> _update;
    int _failures = 0;
    bool _checking = false;
};

}  // namespace kestrand
