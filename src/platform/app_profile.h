#pragma once

#include <optional>

#include <QString>

namespace kestrand {

// Which stored profile a Kestrand process uses. Every program of the project (the desktop
// program, kestrand-cli) resolves it the same way, so they share one application-support
// directory, one lock and one set of keychain items.
//
// The try-it profile (KESTRAND_TRY_IT set to anything but "" or "0") is the one scripts/run
// sets up against the local exchange simulator: it has an application name, and so a
// directory, a lock and keychain items of its own, and the window says which profile it is.
// The user's real accounts are never read or written from it.
struct AppProfile {
    bool tryIt = false;

    // QCoreApplication's application name, which names the application-support directory:
    // lower case on Linux ("kestrand", "kestrand-try-it"), "Kestrand" elsewhere.
    QString applicationName() const;
    // The shared name of the profile's keychain items.
    QString keychainApplicationId() const;
    // The window's title: "Kestrand", with a marker in the try-it profile.
    QString windowTitle() const;

    // From an environment value of KESTRAND_TRY_IT (none: unset).
    static AppProfile fromTryItValue(const std::optional<QString>& value);
    // This process's profile, read from the environment once.
    static const AppProfile& current();
};

}  // namespace kestrand
