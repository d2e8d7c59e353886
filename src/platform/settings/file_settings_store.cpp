/*
 * Serves settings from an in-memory map and mirrors them to a JSON file. reload() fills the map
 * and moves a file it cannot use aside, leaving the store empty; setString() and remove() change
 * the map first and then write a snapshot of it through the _writes queue. A failed save is
 * logged, not thrown, so memory can be ahead of the file.
 */
#include "platform/settings/file_settings_store.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/fs/atomic_file.h"
#include "platform/host_paths.h"
#include "support/dev_log.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

QByteArray encodeSettingsFile(const OrderedStringMap& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values.entries()) {
        object[key.toStdString()] = value.toStdString();
    }
    // Two-space indentation, with non-ASCII text left readable. Invalid UTF-8 becomes U+FFFD
    // instead of making dump() throw.
    const std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace);
    return QByteArray::fromStdString(text);
}

FileSettingsStore::FileSettingsStore(QString file) : _file(std::move(file)) {}

QCoro::Task<std::unique_ptr<FileSettingsStore>> FileSettingsStore::open() {
    const QString directory = co_await HostPaths::appSupportDirectory();
    co_return co_await openIn(directory);
}

// The store is handed out only after reload(), so getString() can answer from memory at once.
QCoro::Task<std::unique_ptr<FileSettingsStore>> FileSettingsStore::openIn(QString directory,
                                                                          QString fileName) {
    auto store = std::make_unique<FileSettingsStore>(HostPaths::join(directory, fileName));
    co_await store->reload();
    co_return store;
}

std::optional<QString> FileSettingsStore::getString(const QString& key) const {
    return _values.get(key);
}

QCoro::Task<void> FileSettingsStore::reload() {
    _values.clear();
    _quarantinedTo.reset();
    QFile file(_file);
    if (!file.exists()) {
        co_return;
    }
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly)) {
        devLog(QStringLiteral("SettingsStore: не смог прочитать ") + _file + QStringLiteral(": ") +
               file.errorString());
        // Left in place, the next write would replace it and the settings would be
        // gone for good; moved aside, they can still be recovered by hand.
        _quarantine();
        co_return;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        devLog(QStringLiteral("SettingsStore: не смог прочитать ") + _file + QStringLiteral(": ") +
               file.errorString());
        // Closed before the rename, which goes through another QFile: Windows generally refuses to
        // rename a file that is still open.
        file.close();
        _quarantine();
        co_return;
    }
    file.close();

    // An empty or blank file means no settings and stays where it is, since it holds nothing to
    // recover.
    if (QString::fromUtf8(bytes).trimmed().isEmpty()) {
        co_return;
    }
    Json parsed;
    try {
        parsed = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const Json::exception& e) {  // parse_error, or out_of_range for a number like 1e400
        devLog(QStringLiteral("SettingsStore: битый JSON в ") + _file + QStringLiteral(": ") +
               errorText(e));
        _quarantine();
        co_return;
    }
    if (!parsed.is_object()) {
        devLog(QStringLiteral("SettingsStore: ожидался JSON-объект в ") + _file);
        _quarantine();
        co_return;
    }
    for (const auto& [key, value] : parsed.items()) {
        const QString name = QString::fromStdString(key);
        if (value.is_string()) {
            _values.set(name, QString::fromStdString(value.get<std::string>()));
        } else if (value.is_number() || value.is_boolean()) {
            // Numbers and booleans are kept as their JSON text: 5 becomes "5" and true becomes
            // "true". Null, arrays and objects are left out.
            _values.set(name, QString::fromStdString(value.dump()));
        }
    }
}

void FileSettingsStore::_quarantine() {
    if (!QFileInfo::exists(_file)) {
        return;
    }
    // Each damaged file keeps a name of its own: a later one must never replace the only
    // copy of an earlier one's accounts and limits.
    const QString stem =
        corruptFile() + u'-' +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'"));
    QString target = stem;
    // If the name is taken, the suffixes -2, -3 and so on are tried until one is free.
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = stem + u'-' + QString::number(n);
    }
    QFile file(_file);
    // QFile::rename does not overwrite an existing target, so an earlier copy survives even if the
    // name was taken after the check. _quarantinedTo is set only when the move succeeded.
    if (file.rename(target)) {
        _quarantinedTo = target;
    } else {
        devLog(QStringLiteral("SettingsStore: не смог отвести битый файл: ") + file.errorString());
    }
}

QCoro::Task<void> FileSettingsStore::setString(QString key, QString value) {
    const auto current = _values.get(key);
    if (current && *current == value) {
        co_return;
    }
    // The map changes before the first wait, so getString() returns the new value while the file
    // is still being written.
    _values.set(key, value);
    co_await _flush();
}

QCoro::Task<void> FileSettingsStore::remove(QString key) {
    if (!_values.remove(key)) {
        co_return;
    }
    co_await _flush();
}

QCoro::Task<void> FileSettingsStore::_flush() {
    // The snapshot is taken now, so this write carries exactly the state the change made.
    const OrderedStringMap snapshot = _values;
    // Writes go out in the order of the changes. If b is set while the write for a is waiting, the
    // first write carries a, the second a and b, and the file ends with the newest state.
    auto turn = co_await _writes.next();
    if (_gate) {
        co_await _gate();
    }
    _writeSnapshot(snapshot);
}

void FileSettingsStore::_writeSnapshot(const OrderedStringMap& snapshot) {
    try {
        const QByteArray content = encodeSettingsFile(snapshot);
        ensureParentDirectory(_file);
        writeFileAtomically(_file, content);
    } catch (const std::exception& e) {
        devLog(QStringLiteral("SettingsStore: не смог сохранить ") + _file + QStringLiteral(": ") +
               errorText(e));
        // A write that failed midway may leave its temporary file behind; it is removed here,
        // while the settings file itself is not touched.
        const QString tmp = temporaryPathFor(_file);
        if (QFileInfo::exists(tmp)) {
            QFile::remove(tmp);
        }
    }
}

}  // namespace kestrand
