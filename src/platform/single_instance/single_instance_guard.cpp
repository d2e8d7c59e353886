#include "platform/single_instance/single_instance_guard.h"

#include <exception>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "platform/fs/atomic_file.h"
#include "platform/host_paths.h"
#include "platform/process_runner.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

QString operatingSystem() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#else
    return QStringLiteral("linux");
#endif
}

// The executable's file name: the part after the last "/" (or "\").
QString executableName(const QString& path) {
    QString normalised = path;
    normalised.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype slash = normalised.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? normalised : normalised.mid(slash + 1);
}

// Local time, milliseconds, no zone.
QString localStamp() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Linux keeps only the first 15 bytes of a process's name for "comm".
constexpr qsizetype kLinuxCommLength = 15;

}  // namespace

struct SingleInstanceGuard::FocusWatch {
    QTimer timer;
};

QCoro::Task<std::unique_ptr<SingleInstanceGuard>> SingleInstanceGuard::open() {
    const QString directory = co_await HostPaths::appSupportDirectory();
    co_return std::make_unique<SingleInstanceGuard>(directory);
}

SingleInstanceGuard::SingleInstanceGuard(QString directory, QString executable, qint64 pid)
    : _directory(std::move(directory))
    , _os(operatingSystem())
    , _pid(pid != 0 ? pid : QCoreApplication::applicationPid())
    , _executable(!executable.isEmpty()
                      ? executable
                      : QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()) {}

SingleInstanceGuard::~SingleInstanceGuard() = default;

QString SingleInstanceGuard::lockFile() const {
    return HostPaths::join(_directory, QStringLiteral("instance.lock"));
}

QString SingleInstanceGuard::focusRequestFile() const {
    return HostPaths::join(_directory, QStringLiteral("focus.request"));
}

std::optional<LockHolder> SingleInstanceGuard::readLock() const {
    try {
        QFile file(lockFile());
        if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QByteArray text = file.readAll().trimmed();
        if (text.isEmpty()) {
            return std::nullopt;
        }
        const Json json = Json::parse(text.constData(), text.constData() + text.size(), nullptr,
                                      /*allow_exceptions=*/false);
        if (json.is_discarded() || !json.is_object()) {
            return std::nullopt;
        }
        const auto pid = json.find("pid");
        if (pid == json.end() || !pid->is_number_integer()) {
            return std::nullopt;
        }
        LockHolder holder;
        holder.pid = pid->get<qint64>();
        if (const auto exe = json.find("exe"); exe != json.end() && exe->is_string()) {
            holder.exe = QString::fromStdString(exe->get<std::string>());
        }
        return holder;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QCoro::Task<bool> SingleInstanceGuard::isAlive(LockHolder holder) const {
    const QString pid = QString::number(holder.pid);
    if (_os == QLatin1String("windows")) {
        // Built first: gcc 12 mishandles braced temporaries as coroutine arguments here.
        const QStringList arguments{QStringLiteral("/FI"), QStringLiteral("PID eq ") + pid,
                                    QStringLiteral("/NH")};
        const std::optional<QString> out =
            co_await runCommand(QStringLiteral("tasklist"), arguments);
        if (!out || !out->contains(pid)) {
            co_return false;
        }
        co_return !holder.exe || out->toLower().contains(holder.exe->toLower());
    }
    const QStringList arguments{QStringLiteral("-p"), pid, QStringLiteral("-o"),
                                QStringLiteral("comm=")};
    const std::optional<QString> out = co_await runCommand(QStringLiteral("/bin/ps"), arguments);
    const QString name = out ? out->trimmed() : QString();
    if (name.isEmpty()) {
        co_return false;
    }
    if (!holder.exe || name.contains(*holder.exe)) {
        co_return true;
    }
    // A long executable name shows up cut to its first 15 bytes on Linux.
    co_return _os == QLatin1String("linux") &&
        name.size() == kLinuxCommLength&& holder.exe->startsWith(name);
}

QCoro::Task<std::optional<LockHolder>> SingleInstanceGuard::liveHolder() {
    std::optional<LockHolder> holder = readLock();
    if (!holder || holder->pid == _pid) {
        co_return std::nullopt;
    }
    const bool alive = co_await isAlive(*holder);
    co_return alive ? holder : std::nullopt;
}

QCoro::Task<SingleInstanceResult> SingleInstanceGuard::acquire(bool requestFocus) {
    try {
        if (!QDir().mkpath(_directory)) {
            throw FileError(QStringLiteral("не удалось создать каталог ") + _directory);
        }
        if (co_await liveHolder()) {
            if (requestFocus) {
                co_await _requestFocus();
            }
            co_return SingleInstanceResult::alreadyRunning;
        }
        _writeLock();
        // Two copies that looked at the same moment: the later writer keeps the lock.
        if (const auto holder = readLock(); holder && holder->pid != _pid) {
            if (requestFocus) {
                co_await _requestFocus();
            }
            co_return SingleInstanceResult::alreadyRunning;
        }
        _held = true;
        _deleteQuietly(focusRequestFile());
        co_return SingleInstanceResult::acquired;
    } catch (const std::exception& e) {
        devLog(QStringLiteral("SingleInstance: замок недоступен (") + QString::fromUtf8(e.what()) +
               QStringLiteral("), запускаемся как есть"));
        _held = true;
        co_return SingleInstanceResult::acquired;
    }
}

void SingleInstanceGuard::_writeLock() {
    Json json = Json::object();
    json["pid"] = _pid;
    json["exe"] = executableName(_executable).toStdString();
    json["startedAt"] = localStamp().toStdString();
    writeFileAtomically(lockFile(), QByteArray::fromStdString(json.dump()));
}

QCoro::Task<void> SingleInstanceGuard::_requestFocus() {
    QFile file(focusRequestFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(localStamp().toUtf8()) >= 0 && file.flush()) {
        file.close();
    } else {
        devLog(QStringLiteral("SingleInstance: не смог попросить показать окно: ") +
               file.errorString());
    }
    const qsizetype bundle = _executable.indexOf(QStringLiteral("/Contents/MacOS/"));
    if (bundle > 0) {
        const QStringList arguments{QStringLiteral("-a"), _executable.left(bundle)};
        co_await runCommandOk(QStringLiteral("/usr/bin/open"), arguments);
    }
}

void SingleInstanceGuard::watchFocusRequests(std::function<void()> onFocus) {
    _focusTimer = std::make_unique<FocusWatch>();
    QObject::connect(&_focusTimer->timer, &QTimer::timeout, [this, onFocus = std::move(onFocus)] {
        try {
            if (!QFileInfo::exists(focusRequestFile())) {
                return;
            }
            _deleteQuietly(focusRequestFile());
            if (onFocus) {
                onFocus();
            }
        } catch (const std::exception& e) {
            devLog(QStringLiteral("SingleInstance: не смог обработать focus.request: ") +
                   QString::fromUtf8(e.what()));
        }
    });
    _focusTimer->timer.start(_pollInterval);
}

QCoro::Task<void> SingleInstanceGuard::release() {
    _focusTimer.reset();
    if (!_held) {
        co_return;
    }
    _held = false;
    const std::optional<LockHolder> holder = readLock();
    if (!holder || holder->pid == _pid) {
        QFile file(lockFile());
        if (file.exists() && !file.remove()) {
            devLog(QStringLiteral("SingleInstance: не смог снять замок: ") + file.errorString());
        }
    }
}

void SingleInstanceGuard::_deleteQuietly(const QString& file) {
    QFile::remove(file);
}

}  // namespace kestrand
