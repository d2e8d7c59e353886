/*
 * Compares dotted version numbers and decides which update prompt, if any, the user gets.
 * AppUpdateInfo::fromJson checks the source's answer, UpdateStatus compares it with the running
 * version through compareVersions, and updatePromptFor reduces the two results to one prompt.
 * Nothing here keeps state between calls.
 */
#include "app_state/update_info.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <QStringList>

namespace kestrand {
namespace {

// Takes a copy because it cuts the text down: "1.2.0-rc.1+5" becomes "1.2.0-rc.1", then "1.2.0",
// then {1, 2, 0}. Empty text still splits into one empty piece and gives {0}.
std::vector<qlonglong> parts(QString version) {
    const qsizetype plus = version.indexOf(u'+');
    if (plus >= 0) {
        version.truncate(plus);
    }
    const qsizetype dash = version.indexOf(u'-');
    if (dash >= 0) {
        version.truncate(dash);
    }
    std::vector<qlonglong> result;
    for (const QString& piece : version.split(u'.')) {
        bool ok = false;
        // A number too large for 64 bits also fails to convert and counts as 0.
        const qlonglong value = piece.trimmed().toLongLong(&ok);
        result.push_back(ok ? value : 0);
    }
    return result;
}

// The string at `key`: none when absent or null; throws for any other type.
std::optional<QString> stringAt(const nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        throw std::invalid_argument(std::string("\"") + key + "\" is not a string");
    }
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace

int compareVersions(const QString& a, const QString& b) {
    const std::vector<qlonglong> pa = parts(a);
    const std::vector<qlonglong> pb = parts(b);
    const size_t n = std::max(pa.size(), pb.size());
    for (size_t i = 0; i < n; ++i) {
        // Parts compare as numbers, so 1.10 is above 1.9 (10 against 9). For 1.4 against 1.4.1 the
        // third pair is 0 against 1, which gives -1.
        const qlonglong x = i < pa.size() ? pa[i] : 0;
        const qlonglong y = i < pb.size() ? pb[i] : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

std::optional<AppUpdateInfo> AppUpdateInfo::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("update information is not a JSON object");
    }
    // Every key is checked before deciding, so a wrongly typed optional key is an error too.
    const std::optional<QString> latest = stringAt(json, "latestVersion");
    const std::optional<QString> url = stringAt(json, "downloadUrl");
    const std::optional<QString> minimum = stringAt(json, "minSupportedVersion");
    const std::optional<QString> notes = stringAt(json, "notes");
    if (!latest || latest->isEmpty() || !url || url->isEmpty()) {
        return std::nullopt;
    }
    // A missing minimum becomes empty text, which isUnsupported reads as no minimum.
    return AppUpdateInfo{*latest, *url, minimum.value_or(QString()), notes.value_or(QString())};
}

UpdatePrompt updatePromptFor(const UpdateStatus& status) {
    // Tested first because a version below the minimum is normally outdated too and would
    // otherwise get the milder prompt.
    if (status.versionUnsupported()) {
        return UpdatePrompt::unsupported;
    }
    return status.updateAvailable() ? UpdatePrompt::available : UpdatePrompt::none;
}

}  // namespace kestrand
