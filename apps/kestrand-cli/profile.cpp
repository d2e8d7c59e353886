/*
 * Gives a command-line command access to the stored profile. openProfile() takes the lock first,
 * then opens the settings file, then the keychain, and its null returns after locking let the lock
 * go again. The asynchronous calls run to completion through QCoro::waitFor, which spins a Qt
 * event loop, so makeApplication() has to come before them.
 */
#include "profile.h"

#include <exception>
#include <ostream>

#include <QCoroTask>

#include "platform/host_paths.h"
#include "platform/keychain/keychain.h"

namespace kestrand::cli {

std::unique_ptr<QCoreApplication> makeApplication() {
    // Static because QCoreApplication keeps a reference to argc and the argv pointer for its whole
    // life, which goes on after this function returns.
    static int argc = 1;
    static char name[] = "kestrand-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(profileApplicationName());
    return app;
}

std::unique_ptr<SingleInstanceGuard> lockProfile(std::ostream& err) {
    std::unique_ptr<SingleInstanceGuard> lock;
    try {
        lock = QCoro::waitFor(SingleInstanceGuard::open());
    } catch (const std::exception& e) {
        // Without a directory there is no profile to share either; run as the desktop would.
        err << "kestrand-cli: the profile lock is unavailable (" << e.what()
            << "), running without it\n";
        // Not null on purpose: openProfile() takes null to mean that another process holds the
        // profile and gives up.
        return std::make_unique<SingleInstanceGuard>(QString());
    }
    if (QCoro::waitFor(lock->acquire(/*requestFocus=*/false)) ==
        SingleInstanceResult::alreadyRunning) {
        const auto holder = lock->readLock();
        err << "kestrand-cli: another Kestrand process";
        // The holder may not be readable; the message then leaves out the program and pid.
        if (holder) {
            err << " (" << holder->exe.value_or(QStringLiteral("?")).toStdString() << ", pid "
                << holder->pid << ")";
        }
        err << " is using this profile (" << lock->lockFile().toStdString()
            << "); only one may enforce or change it at a time. Stop it first.\n";
        return nullptr;
    }
    return lock;
}

void releaseLock(SingleInstanceGuard* lock) {
    if (lock != nullptr) {
        QCoro::waitFor(lock->release());
    }
}

std::unique_ptr<Profile> openProfile(std::ostream& err) {
    auto profile = std::make_unique<Profile>();
    profile->lock = lockProfile(err);
    if (!profile->lock) {
        return nullptr;
    }
    try {
        profile->settings = QCoro::waitFor(FileSettingsStore::open());
    } catch (const std::exception& e) {
        err << "kestrand-cli: the settings file cannot be opened: " << e.what() << "\n";
        releaseLock(profile->lock.get());
        return nullptr;
    }
    std::unique_ptr<Keychain> keychain = createSystemKeychain(defaultApplicationId());
    if (!keychain) {
        err << "kestrand-cli: this build has no system keychain\n";
        releaseLock(profile->lock.get());
        return nullptr;
    }
    // Built on the settings object the profile owns. Profile declares settings before secure, so
    // secure is destroyed first.
    profile->secure = std::make_unique<SecureStoreImpl>(std::move(keychain), *profile->settings);
    return profile;
}

}  // namespace kestrand::cli
