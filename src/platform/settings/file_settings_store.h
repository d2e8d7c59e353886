#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include "domain/ports/settings_store.h"
#include "platform/settings/ordered_string_map.h"
#include "platform/support/serial_queue.h"

namespace kestrand {

// settings.json in the application-support directory: a flat JSON object of strings,
// indented by two spaces, in the order of the in-memory map. Every change rewrites the
// whole file atomically (settings.json.tmp, flushed, renamed over), one write at a time
// and in the order of the changes. A damaged file is moved aside to a file of its own,
// settings.json.corrupt-<UTC time> (with "-2", "-3"... should that name be taken), and the
// store starts empty; failures never reach callers, only the developer log.
class FileSettingsStore final : public SettingsStore {
public:
    // Opens settings.json in HostPaths::appSupportDirectory(). Fails only when that
    // directory cannot be resolved.
    static QCoro::Task<std::unique_ptr<FileSettingsStore>> open();
    // Opens `fileName` inside `directory` (tests, tools).
    static QCoro::Task<std::unique_ptr<FileSettingsStore>> openIn(
        QString directory, QString fileName = QStringLiteral("settings.json"));

    std::optional<QString> getString(const QString& key) const override;
    QCoro::Task<void> setString(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // Replaces the in-memory map with the file's content.
    QCoro::Task<void> reload();

    const QString& file() const { return _file; }
    // The stem of the quarantined copies' names.
    QString corruptFile() const { return _file + QStringLiteral(".corrupt"); }
    // Where the last reload moved a damaged file, if it did.
    const std::optional<QString>& quarantinedTo() const { return _quarantinedTo; }
    const OrderedStringMap& values() const { return _values; }

    // Awaited inside each write's turn, just before the file is written; lets tests make
    // writes take time so that several overlap.
    using WriteGate = std::function<QCoro::Task<void>()>;
    void setWriteGate(WriteGate gate) { _gate = std::move(gate); }

    explicit FileSettingsStore(QString file);

private:
    QCoro::Task<void> _flush();
    void _writeSnapshot(const OrderedStringMap& snapshot);
    void _quarantine();

    QString _file;
    OrderedStringMap _values;
    SerialQueue _writes;
    WriteGate _gate;
    std::optional<QString> _quarantinedTo;
};

// The text of settings.json for a map: a JSON object of strings, two-space indentation.
QByteArray encodeSettingsFile(const OrderedStringMap& values);

}  // namespace kestrand
