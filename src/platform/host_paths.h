#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include <QCoroTask>
#include <QString>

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
    return QStringLiteral("Kestrand");
}

// Where the program keeps its files.
class HostPaths {
public:
    // The per-user application-support directory (Qt's AppDataLocation; on Linux
    // $XDG_DATA_HOME/<organisation>/<application>). The first successful call creates
    // it with its parents and caches it for the process. Throws HostPathsError.
    static QCoro::Task<QString> appSupportDirectory();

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
