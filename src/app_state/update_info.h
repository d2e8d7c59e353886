#pragma once

#include <optional>

#include <QString>
#include <nlohmann/json.hpp>

namespace kestrand {

// -1, 0 or 1 as version `a` is below, equal to or above `b`. Only the numeric parts count:
// everything from the first "+" and then from the first "-" is dropped, the rest split at
// "."; a part that is not an integer counts as 0 and missing parts as 0. So 1.4 equals
// 1.4.0, 2.0.0-beta equals 2.0.0 and 1.x equals 1.0.
int compareVersions(const QString& a, const QString& b);

// What the update source says about the newest version.
struct AppUpdateInfo {
    QString latestVersion;
    QString downloadUrl;
    QString minSupportedVersion;  // empty: no minimum
    QString notes;

    // None when "latestVersion" or "downloadUrl" is absent, null or empty. Throws
    // std::invalid_argument when the value is not an object or a known key holds something
    // other than a string (or null).
    static std::optional<AppUpdateInfo> fromJson(const nlohmann::ordered_json& json);

    bool isOutdated(const QString& current) const {
        return compareVersions(current, latestVersion) < 0;
    }
    bool isUnsupported(const QString& current) const {
        return !minSupportedVersion.isEmpty() && compareVersions(current, minSupportedVersion) < 0;
    }

    friend bool operator==(const AppUpdateInfo&, const AppUpdateInfo&) = default;
};

enum class UpdatePrompt { none, available, unsupported };

// What the interface knows about updates: the newest version, if any is known, and the
// running version, if the platform knows it.
struct UpdateStatus {
    std::optional<AppUpdateInfo> update;
    std::optional<QString> currentVersion;

    bool updateAvailable() const {
        return update && currentVersion && update->isOutdated(*currentVersion);
    }
    bool versionUnsupported() const {
        return update && currentVersion && update->isUnsupported(*currentVersion);
    }

    friend bool operator==(const UpdateStatus&, const UpdateStatus&) = default;
};

UpdatePrompt updatePromptFor(const UpdateStatus& status);

}  // namespace kestrand
