#pragma once

#include <iosfwd>
#include <memory>

#include <QCoreApplication>

#include "platform/secure_store/secure_store_impl.h"
#include "platform/settings/file_settings_store.h"
#include "platform/single_instance/single_instance_guard.h"

namespace kestrand::cli {

// The Qt application object a command needs, named like the desktop program so both use
// the same application-support directory. Returns the one it made, or null when one exists.
std::unique_ptr<QCoreApplication> makeApplication();

// Takes the profile's single-instance lock for this process. Writes a clear message and
// returns null when another Kestrand process (the desktop program, a guard) holds it.
std::unique_ptr<SingleInstanceGuard> lockProfile(std::ostream& err);

// The desktop program's stored state: its settings file and its keychain.
struct Profile {
    std::unique_ptr<SingleInstanceGuard> lock;
    std::unique_ptr<FileSettingsStore> settings;
    std::unique_ptr<SecureStoreImpl> secure;
};

// Locks the profile, then opens its settings file and keychain. Null with a message on
// standard error when any of them is unavailable; the lock is released again then.
std::unique_ptr<Profile> openProfile(std::ostream& err);

// Releases the lock of a profile (or of a lone lock).
void releaseLock(SingleInstanceGuard* lock);

}  // namespace kestrand::cli
