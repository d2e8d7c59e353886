#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include <QCoroTask>
#include <QString>

#include "platform/app_profile.h"

namespace kestrand {

// The platform could not name or create the application-support directory.
class HostPathsError : public std::runtime_error {
public:
    explicit HostPathsError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The application name every Kestrand program sets (QCoreApplication::setApplicationName,
// no organisation name), so that the desktop program and kestrand-cli share one profile:
// one application-support directory, one settings file, one journal and one lock.
inline QString profileApplicationName() {
    return AppProfile::current().applicationName();
}

// Where the program keeps its files.
class HostPaths {
public:
    // The per-user application-support directory (Qt's AppDataLocation; on Linux
    // $XDG_DATA_HOME/<organisation>/<application>). The first successful call creates
    // it with its parents and caches it for the process. Throws HostPathsError.
    // A directory left under the name earlier versions used moves over first (below).
    static QCoro::Task<QString> appSupportDirectory();

    // The directory earlier versions used for `directory`: on Linux, "kestrand" was
    // "Kestrand" in the same parent. None where the name never changed.
    static std::optional<QString> legacyDirectory(const QString& directory);

    // Moves `legacy` to `directory` when only the legacy one exists, and returns the
    // directory to use: `directory`, or `legacy` when the move failed and the data is
    // still there (never an empty new directory beside the user's real data).
    // `rename` is the file system's (tests make it fail).
    using Rename = std::function<bool(const QString& from, const QString& to)>;
    static QString adoptLegacyDirectory(const QString& directory, const QString& legacy,
                                        const Rename& rename = {});

    // The user's real home directory: HOME, else USERPROFILE, else HOMEDRIVE+HOMEPATH,
    // else ""; a sandbox container path (".../Library/Containers/...") is cut back to
    // the home that holds it.
    static QString realHomeDirectory();
    using EnvironmentLookup = std::function<std::optional<QString>(const char* name)>;
    static QString realHomeDirectory(const EnvironmentLookup& environment);

    // base + name, with exactly one "/" between them unless base already ends in one.
    static QString join(const QString& base, const QString& name);

    // Tests that relocate the directory: forget the cached value.
    static void clearCache();
};

}  // namespace kestrand
