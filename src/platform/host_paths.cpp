/*
 * Works out where the program's files live and what the user's home directory is.
 * appSupportDirectory() takes Qt's path, lets adoptLegacyDirectory() move or keep an older
 * directory, creates the result if it is still absent and stores it in a process-wide cache, which
 * clearCache() empties. realHomeDirectory() does not touch that cache; it reads the environment
 * through a lookup function that callers can replace.
 */
#include "platform/host_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include "support/dev_log.h"

namespace kestrand {
namespace {

std::optional<QString>& cachedDirectory() {
    static std::optional<QString> directory;
    return directory;
}

std::optional<QString> processEnvironment(const char* name) {
    // Unset and empty differ: a variable set to an empty string is returned as a value, so an
    // empty HOME ends the search in realHomeDirectory() with "".
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(name);
}

}  // namespace

QCoro::Task<QString> HostPaths::appSupportDirectory() {
    if (const std::optional<QString>& known = cachedDirectory()) {
        // A copy: co_return of the cached lvalue would be moved out of the cache (QCoro's
        // return_value takes a forwarding reference), leaving "" for the next caller.
        QString cached = *known;
        co_return cached;
    }
    QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (directory.isEmpty()) {
        throw HostPathsError(QStringLiteral("система не назвала каталог данных приложения"));
    }
    // This has to come before the directory is created below: once the new path exists,
    // adoptLegacyDirectory() leaves the old data where it is.
    if (const auto legacy = legacyDirectory(directory)) {
        directory = adoptLegacyDirectory(directory, *legacy);
    }
    if (!QFileInfo(directory).isDir() && !QDir().mkpath(directory)) {
        throw HostPathsError(QStringLiteral("не удалось создать каталог ") + directory);
    }
    // Reached only on success, so a call that threw leaves the cache empty and the next call tries
    // again.
    cachedDirectory() = directory;
    co_return directory;
}

std::optional<QString> HostPaths::legacyDirectory(const QString& directory) {
#if defined(Q_OS_DARWIN) || defined(Q_OS_WIN)
    Q_UNUSED(directory);
    return std::nullopt;
#else
    const QFileInfo info(directory);
    // The comparison is case-sensitive and looks at the last component only:
    // /home/u/.local/share/kestrand gives /home/u/.local/share/Kestrand, while any other last name
    // has no legacy directory.
    if (info.fileName() != QStringLiteral("kestrand")) {
        return std::nullopt;
    }
    return join(info.path(), QStringLiteral("Kestrand"));
#endif
}

QString HostPaths::adoptLegacyDirectory(const QString& directory, const QString& legacy,
                                        const Rename& rename) {
    if (!QFileInfo(legacy).isDir()) {
        return directory;
    }
    if (QFileInfo::exists(directory)) {
        devLog(QStringLiteral("Platform: старый каталог ") + legacy +
               QStringLiteral(" оставлен как есть: ") + directory +
               QStringLiteral(" уже существует"));
        return directory;
    }
    // One rename in the same parent: the files move together or not at all.
    if (rename ? rename(legacy, directory) : QDir().rename(legacy, directory)) {
        devLog(QStringLiteral("Platform: данные перенесены из ") + legacy + QStringLiteral(" в ") +
               directory);
        return directory;
    }
    // Another Kestrand process may have moved it a moment ago.
    if (QFileInfo(directory).isDir()) {
        return directory;
    }
    if (QFileInfo(legacy).isDir()) {
        devLog(QStringLiteral("Platform: не смог перенести ") + legacy + QStringLiteral(" в ") +
               directory + QStringLiteral(", работаем в старом каталоге"));
        return legacy;
    }
    return directory;
}

QString HostPaths::realHomeDirectory() {
    return realHomeDirectory(&processEnvironment);
}

QString HostPaths::realHomeDirectory(const EnvironmentLookup& environment) {
    std::optional<QString> home = environment("HOME");
    if (!home) {
        home = environment("USERPROFILE");
    }
    if (!home) {
        const auto drive = environment("HOMEDRIVE");
        const auto path = environment("HOMEPATH");
        if (drive && path) {
            home = *drive + *path;
        }
    }
    QString result = home.value_or(QString());
    const qsizetype container = result.indexOf(QStringLiteral("/Library/Containers/"));
    // indexOf gives -1 when there is no container part. In "/Users/u/Library/Containers/x/Data"
    // the match is at 8, which leaves "/Users/u"; a match at 0 is not cut, as nothing would
    // remain.
    if (container > 0) {
        result.truncate(container);
    }
    return result;
}

QString HostPaths::join(const QString& base, const QString& name) {
    if (base.endsWith(u'/')) {
        return base + name;
    }
    return base + u'/' + name;
}

void HostPaths::clearCache() {
    cachedDirectory().reset();
}

}  // namespace kestrand
