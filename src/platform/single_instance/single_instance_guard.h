#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QCoroTask>
#include <QString>

namespace kestrand {

enum class SingleInstanceResult {
    acquired,        // this process may run: it holds the lock, or runs without one
    alreadyRunning,  // another live process holds the lock
};

// The process named in instance.lock.
struct LockHolder {
    qint64 pid = 0;
    std::optional<QString> exe;
};

// One running copy per profile: the lock file instance.lock in the application-support
// directory names its owner's process id and executable. On Linux the owner also holds the
// kernel's exclusive lock (flock) on that file for as long as it runs, and only that lock
// decides: two copies started at the same instant never both hold it, and it goes with its
// process however that ends. Elsewhere the named process is compared with the running
// processes (via /bin/ps, tasklist on Windows), so a lock left by a crashed copy is taken
// over. A later copy drops focus.request, which the owner polls once a second.
// Every failure is a diagnostic; only a live holder stops this process.
class SingleInstanceGuard {
public:
    // The lock of the application-support directory.
    static QCoro::Task<std::unique_ptr<SingleInstanceGuard>> open();
    // The lock of `directory` (tests, tools). Empty `executable`/`pid`: this process's own.
    explicit SingleInstanceGuard(QString directory, QString executable = QString(), qint64 pid = 0);
    ~SingleInstanceGuard();

    // Takes the lock unless a live process holds it. With `requestFocus` a copy that finds
    // the lock held asks the holder to show its window (the desktop program); a headless
    // process that only needs to know passes false.
    QCoro::Task<SingleInstanceResult> acquire(bool requestFocus = true);
    // The live holder of the lock other than this process, if any (checked at the call).
    QCoro::Task<std::optional<LockHolder>> liveHolder();
    // Polls focus.request every poll interval; `onFocus` is called once per request.
    void watchFocusRequests(std::function<void()> onFocus);
    // Asks the holder to show its window (what acquire does with `requestFocus`).
    QCoro::Task<void> requestFocus() { return _requestFocus(); }
    // The desktop program's request that a headless holder hand the profile over: drops
    // handover.request. The holder polls it every poll interval and calls `onHandover`
    // once per request.
    void requestHandover();
    void watchHandoverRequests(std::function<void()> onHandover);
    // Stops the watch and deletes the lock when it is still this process's.
    QCoro::Task<void> release();

    bool isHeld() const { return _held; }
    QString lockFile() const;
    QString focusRequestFile() const;
    QString handoverRequestFile() const;
    void setPollInterval(std::chrono::milliseconds interval) { _pollInterval = interval; }

    // The lock's holder, or none for a missing, empty or unreadable lock.
    std::optional<LockHolder> readLock() const;
    // Whether the holder's process runs the holder's executable.
    QCoro::Task<bool> isAlive(LockHolder holder) const;

private:
    struct FocusWatch;
    void _writeLock();
    void _closeKernelLock();
    QCoro::Task<void> _requestFocus();
    std::unique_ptr<FocusWatch> _watch(const QString& file, std::function<void()> onRequest);
    static void _deleteQuietly(const QString& file);

    QString _directory;
    std::chrono::milliseconds _pollInterval{1000};
    QString _os;
    qint64 _pid = 0;
    QString _executable;
    std::unique_ptr<FocusWatch> _focusTimer;
    std::unique_ptr<FocusWatch> _handoverTimer;
    bool _held = false;
    int _lockFd = -1;  // the open lock file whose kernel lock this process holds (Linux)
};

}  // namespace kestrand
