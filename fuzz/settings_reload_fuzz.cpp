// FileSettingsStore::reload on any settings.json content, then a write-back.
//
// Promises checked: reload never throws; a file that is empty or blank gives an empty
// store and stays where it is; a file that is not a JSON object gives an empty store
// and is moved, byte for byte, to settings.json.corrupt; a JSON object gives its string,
// number and boolean members in file order (numbers and booleans as their JSON text);
// the file the store writes back is indented by two spaces and reloads as the same map,
// in the same order; no temporary file stays behind.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include "platform/settings/file_settings_store.h"
#include "support/dev_log.h"
#include "support/fuzz_qt.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace kestrand;
using fuzz::printable;

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

using Entries = std::vector<std::pair<QString, QString>>;

std::string describe(const Entries& entries) {
    std::string out = std::to_string(entries.size()) + " entries";
    for (size_t i = 0; i < entries.size() && i < 4; ++i) {
        out += " " + printable(entries[i].first, 40) + "=" + printable(entries[i].second, 40);
    }
    return out;
}

std::unique_ptr<FileSettingsStore> openStore() {
    std::string failure;
    try {
        return fuzz::runSync(FileSettingsStore::openIn(fuzz::scratchDirectory()));
    } catch (const std::exception& e) {
        failure = e.what();
    }
    fuzz::fail(__FILE__, __LINE__, "opening the store threw", failure);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    // Every diagnostic reaches the checks: no rate limit.
    static DevLogPrinter printer(&consoleDevLogSink, {},
                                 DevLogLimits{1 << 30, std::chrono::milliseconds(1)});
    static ScopedDevLogPrinter route(printer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::clearScratchDirectory();
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = fuzz::scratchDirectory() + QStringLiteral("/settings.json");
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
                   "cannot write the file");
    }

    auto store = openStore();
    const Entries loaded = store->values().entries();
    const bool blank = QString::fromUtf8(content).trimmed().isEmpty();
    const Json parsed =
        Json::parse(content.constData(), content.constData() + content.size(), nullptr, false);
    const bool isObject = !parsed.is_discarded() && parsed.is_object();

    if (blank) {
        FUZZ_CHECK(loaded.empty(), "a blank file gave values");
        FUZZ_CHECK(readBytes(path) == content && !store->quarantinedTo().has_value(),
                   "a blank file was moved");
    } else if (!isObject) {
        FUZZ_CHECK(loaded.empty(), "a damaged file gave values");
        FUZZ_CHECK(!QFileInfo::exists(path), "a damaged file stayed in place");
        const std::optional<QString>& quarantined = store->quarantinedTo();
        FUZZ_CHECK(quarantined.has_value() && readBytes(quarantined.value()) == content,
                   "the quarantined file is not the damaged one byte for byte");
    } else {
        FUZZ_CHECK(QFileInfo::exists(path) && !store->quarantinedTo().has_value(),
                   "a good file was moved");
        Entries expected;
        for (const auto& [key, value] : parsed.items()) {
            QString text;
            if (value.is_string()) {
                text = QString::fromStdString(value.get<std::string>());
            } else if (value.is_number() || value.is_boolean()) {
                text = QString::fromStdString(value.dump());
            } else {
                continue;
            }
            const QString name = QString::fromStdString(key);
            bool replaced = false;
            for (auto& entry : expected) {
                if (entry.first == name) {
                    entry.second = text;
                    replaced = true;
                }
            }
            if (!replaced) {
                expected.emplace_back(name, text);
            }
        }
        FUZZ_CHECK(loaded == expected,
                   "reload gave " + describe(loaded) + ", expected " + describe(expected));
    }

    // Write the map back through the store: a change and its undoing leave exactly the map.
    QString probe = QStringLiteral("fuzz.probe");
    while (store->getString(probe)) {
        probe += u'_';
    }
    fuzz::runSync(store->setString(probe, QStringLiteral("x")));
    fuzz::runSync(store->remove(probe));
    FUZZ_CHECK(store->values().entries() == loaded, "a change and its undoing changed the map");
    const QByteArray written = readBytes(path);
    FUZZ_CHECK(written == encodeSettingsFile(store->values()),
               "the written file is not the map's encoding");
    const Json writtenJson =
        Json::parse(written.constData(), written.constData() + written.size(), nullptr, false);
    FUZZ_CHECK(!writtenJson.is_discarded() && writtenJson.is_object() &&
                   writtenJson.dump(2) == written.toStdString(),
               "the written file is not a JSON object indented by two spaces: " +
                   printable(written.toStdString()));
    FUZZ_CHECK(!QFileInfo::exists(path + QStringLiteral(".tmp")), "a temporary file stayed behind");

    store.reset();
    auto again = openStore();
    FUZZ_CHECK(again->values().entries() == loaded, "the written file reloads as " +
                                                        describe(again->values().entries()) +
                                                        ", not " + describe(loaded));
    again.reset();
    fuzz::drainEvents();
    return 0;
}
