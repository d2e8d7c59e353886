#include "platform/host_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace kestrand {
namespace {

std::optional<QString>& cachedDirectory() {
    static std::optional<QString> directory;
    return directory;
}

std::optional<QString> processEnvironment(const char* name) {
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(name);
}

}  // namespace

QCoro::Task<QString> HostPaths::appSupportDirectory() {
    if (cachedDirectory()) {
        co_return *cachedDirectory();
    }
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (directory.isEmpty()) {
        throw HostPathsError(QStringLiteral("система не назвала каталог данных приложения"));
    }
    if (!QFileInfo(directory).isDir() && !QDir().mkpath(directory)) {
        throw HostPathsError(QStringLiteral("не удалось создать каталог ") + directory);
    }
    cachedDirectory() = directory;
    co_return directory;
}

QString HostPaths::realHomeDirectory() { return realHomeDirectory(&processEnvironment); }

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

void HostPaths::clearCache() { cachedDirectory().reset(); }

}  // namespace kestrand
