/*
 * Decides through files in one directory whether this process may run, and passes small requests
 * to the process that already does. acquire() takes the lock or is refused it, records who holds
 * it and clears old requests; release() stops the timers and gives the lock back. On Linux the
 * flock on an open descriptor is the authority and the JSON text only describes the holder;
 * elsewhere the text itself is checked against the process list. A request is a file whose mere
 * existence is the signal: one process creates it, and a timer in the watching process finds and
 * deletes it.
 */
#include "platform/single_instance/single_instance_guard.h"

#include <exception>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <nlohmann/json.hpp>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

#include "platform/fs/atomic_file.h"
#include "platform/host_paths.h"
#include "platform/process_runner.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

// isAlive() picks its command and its name matching by this string; a system that is neither
// Windows nor macOS counts as linux.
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
    // Both separators are accepted on every platform, so "C:\Apps\x.exe" gives "x.exe"; a name
    // without a separator comes back whole.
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

#if defined(Q_OS_LINUX)
QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Whether `fd` is still the file at `path` (a holder that let go may have deleted it).
bool sameFile(int fd, const QByteArray& path) {
    struct stat opened {};
    struct stat named {};
    // Device and inode together identify a file whatever its name. When the path is gone, stat
    // fails and the answer is false, which sends takeKernelLock() round again to create a new
    // file.
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens `path` and takes the kernel's exclusive lock on it without waiting. The open file
// when taken; -1 when another open file holds it. Throws FileError when it cannot tell.
int takeKernelLock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        // A flock belongs to the open file, not to the process, so a child that inherited the
        // descriptor would keep the lock alive after this process ended; O_CLOEXEC prevents that
        // for programs started from here.
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            throw FileError(path + QStringLiteral(": ") + systemError(errno));
        }
        int result = 0;
        do {
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            // Saved before close(), which may overwrite errno.
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                return -1;
            }
            throw FileError(path + QStringLiteral(": ") + systemError(error));
        }
        if (sameFile(fd, name)) {
            return fd;
        }
        // Locked a file its holder deleted on the way out: lock the one there now.
        ::close(fd);
    }
}

void replaceContent(int fd, const QString& path, const QByteArray& content) {
    // Readers take no lock, so between the truncation and the write they can see an empty file;
    // readLock() treats that as no holder. A short write counts as a failure too.
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, content.constData(), static_cast<size_t>(content.size()), 0) !=
            static_cast<ssize_t>(content.size()) ||
        ::fsync(fd) != 0) {
        throw FileError(path + QStringLiteral(": ") + systemError(errno));
    }
}
#endif

}  // namespace

// Defined here so that the header needs no QTimer. Destroying a watch destroys its timer, which
// ends the polling.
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

SingleInstanceGuard::~SingleInstanceGuard() {
    // Only the descriptor is closed; the file stays on disk unless release() deleted it. A
    // leftover file does no harm on Linux, since the next process can lock it.
    _closeKernelLock();
}

void SingleInstanceGuard::_closeKernelLock() {
#if defined(Q_OS_LINUX)
    if (_lockFd >= 0) {
        ::close(_lockFd);
        // release() and the destructor both come through here. Without the reset the second call
        // would close a descriptor number that may by then belong to another file.
        _lockFd = -1;
    }
#endif
}

QString SingleInstanceGuard::lockFile() const {
    return HostPaths::join(_directory, QStringLiteral("instance.lock"));
}

QString SingleInstanceGuard::focusRequestFile() const {
    return HostPaths::join(_directory, QStringLiteral("focus.request"));
}

QString SingleInstanceGuard::handoverRequestFile() const {
    return HostPaths::join(_directory, QStringLiteral("handover.request"));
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
        // With exceptions off, malformed text yields a discarded value instead of a throw. The pid
        // is required and must be an integer, while exe is optional: {"pid":42} gives holder 42
        // without a name, but {"pid":"42"} gives none.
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
        // tasklist prints a message even when no process matches the filter, so output alone
        // proves nothing and the pid has to appear in it.
        if (!out || !out->contains(pid)) {
            co_return false;
        }
        // The name guards against a pid that the system has since given to another program. Case
        // is ignored, and a lock without a name is judged by its pid alone.
        co_return !holder.exe || out->toLower().contains(holder.exe->toLower());
    }
    const QStringList arguments{QStringLiteral("-p"), pid, QStringLiteral("-o"),
                                QStringLiteral("comm=")};
    const std::optional<QString> out = co_await runCommand(QStringLiteral("/bin/ps"), arguments);
    const QString name = out ? out->trimmed() : QString();
    if (name.isEmpty()) {
        co_return false;
    }
    // A substring test, because ps may print a whole path where the lock stores only the file
    // name. It fails for a name cut on Linux: abcdefghijklmnopqr (18 characters) is shown as
    // abcdefghijklmno (15), which the prefix test below accepts. Requiring exactly 15 there keeps
    // a shorter, unrelated prefix from matching.
    if (!holder.exe || name.contains(*holder.exe)) {
        co_return true;
    }
    // A long executable name shows up cut to its first 15 bytes on Linux.
    co_return _os == QLatin1String("linux") &&
        name.size() == kLinuxCommLength&& holder.exe->startsWith(name);
}

QCoro::Task<std::optional<LockHolder>> SingleInstanceGuard::liveHolder() {
#if defined(Q_OS_LINUX)
    // The kernel knows: the lock is held exactly while its holder's process lives.
    if (_lockFd >= 0 || !QFileInfo::exists(lockFile())) {
        co_return std::nullopt;
    }
    const int probe = takeKernelLock(lockFile());
    if (probe >= 0) {
        ::close(probe);
        co_return std::nullopt;
    }
    // The refused probe already proves that someone holds the lock. If the text cannot be read at
    // this moment, the caller still gets a holder, with pid 0 and no name.
    co_return readLock().value_or(LockHolder{});
#else
    std::optional<LockHolder> holder = readLock();
    // A lock with our own pid is ours or was left by an ended process whose number we were given;
    // neither is another holder.
    if (!holder || holder->pid == _pid) {
        co_return std::nullopt;
    }
    const bool alive = co_await isAlive(*holder);
    co_return alive ? holder : std::nullopt;
#endif
}

QCoro::Task<SingleInstanceResult> SingleInstanceGuard::acquire(bool requestFocus) {
    try {
        if (!QDir().mkpath(_directory)) {
            throw FileError(QStringLiteral("не удалось создать каталог ") + _directory);
        }
#if defined(Q_OS_LINUX)
        // A repeated acquire() keeps the descriptor it has. Opening the file again would collide
        // with our own lock and answer alreadyRunning.
        if (_lockFd < 0) {
            _lockFd = takeKernelLock(lockFile());
        }
        if (_lockFd < 0) {
            if (requestFocus) {
                co_await _requestFocus();
            }
            co_return SingleInstanceResult::alreadyRunning;
        }
        _writeLock();
        _held = true;
        // Requests found now were meant for an earlier holder, and the first poll would act on
        // them. They may be deleted only once the lock is ours, since before that a live holder
        // may still have to read them.
        _deleteQuietly(focusRequestFile());
        _deleteQuietly(handoverRequestFile());
        co_return SingleInstanceResult::acquired;
#else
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
        _deleteQuietly(handoverRequestFile());
        co_return SingleInstanceResult::acquired;
#endif
    } catch (const std::exception& e) {
        devLog(QStringLiteral("SingleInstance: замок недоступен (") + QString::fromUtf8(e.what()) +
               QStringLiteral("), запускаемся как есть"));
        // Set although the lock may not have been taken, so isHeld() then means that this process
        // was allowed to run. release() still does its cleanup in that case.
        _held = true;
        co_return SingleInstanceResult::acquired;
    }
}

// Only the file name of the executable is stored, as isAlive() compares it with process names. On
// Linux a rename over the path would leave our lock on the old inode while newcomers locked the
// new one, hence the write through _lockFd.
void SingleInstanceGuard::_writeLock() {
    Json json = Json::object();
    json["pid"] = _pid;
    json["exe"] = executableName(_executable).toStdString();
    json["startedAt"] = localStamp().toStdString();
#if defined(Q_OS_LINUX)
    // In place: the kernel's lock belongs to this very file.
    replaceContent(_lockFd, lockFile(), QByteArray::fromStdString(json.dump()));
#else
    writeFileAtomically(lockFile(), QByteArray::fromStdString(json.dump()));
#endif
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
    // On macOS the bundle is the part before the marker: "/Applications/X.app/Contents/MacOS/X"
    // gives "/Applications/X.app", which "open -a" brings to the front. Elsewhere the marker is
    // normally absent and the file is the whole request.
    const qsizetype bundle = _executable.indexOf(QStringLiteral("/Contents/MacOS/"));
    if (bundle > 0) {
        const QStringList arguments{QStringLiteral("-a"), _executable.left(bundle)};
        co_await runCommandOk(QStringLiteral("/usr/bin/open"), arguments);
    }
}

void SingleInstanceGuard::watchFocusRequests(std::function<void()> onFocus) {
    _focusTimer = _watch(focusRequestFile(), std::move(onFocus));
}

void SingleInstanceGuard::requestHandover() {
    QFile file(handoverRequestFile());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(localStamp().toUtf8()) >= 0 && file.flush()) {
        file.close();
    } else {
        devLog(QStringLiteral("SingleInstance: не смог попросить передать профиль: ") +
               file.errorString());
    }
}

void SingleInstanceGuard::watchHandoverRequests(std::function<void()> onHandover) {
    _handoverTimer = _watch(handoverRequestFile(), std::move(onHandover));
}

std::unique_ptr<SingleInstanceGuard::FocusWatch> SingleInstanceGuard::_watch(
    const QString& file, std::function<void()> onRequest) {
    auto watch = std::make_unique<FocusWatch>();
    QObject::connect(&watch->timer, &QTimer::timeout, [file, onRequest = std::move(onRequest)] {
        try {
            if (!QFileInfo::exists(file)) {
                return;
            }
            // Deleted before the callback runs, so a request made during the callback creates a
            // new file and is seen at the next poll. Several requests between two polls merge into
            // one call.
            _deleteQuietly(file);
            if (onRequest) {
                onRequest();
            }
        } catch (const std::exception& e) {
            devLog(QStringLiteral("SingleInstance: не смог обработать ") +
                   QFileInfo(file).fileName() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    });
    // The interval is read once, here; setPollInterval() affects only watches started after it.
    watch->timer.start(_pollInterval);
    return watch;
}

QCoro::Task<void> SingleInstanceGuard::release() {
    // The watches stop even when the lock is not held, so this comes before the early return.
    _focusTimer.reset();
    _handoverTimer.reset();
    if (!_held) {
        co_return;
    }
    _held = false;
    const std::optional<LockHolder> holder = readLock();
    // A lock naming another pid is left in place, while one that is missing or unreadable counts
    // as ours to remove.
    if (!holder || holder->pid == _pid) {
        // Deleted while still locked: a copy that opened it meanwhile sees it is gone.
        QFile file(lockFile());
        if (file.exists() && !file.remove()) {
            devLog(QStringLiteral("SingleInstance: не смог снять замок: ") + file.errorString());
        }
    }
    _closeKernelLock();
}

void SingleInstanceGuard::_deleteQuietly(const QString& file) {
    QFile::remove(file);
}

}  // namespace kestrand
