#pragma once

#include <optional>

#include <QCoroTask>
#include <QString>

namespace kestrand {

// A flat, persistent string-to-string store for the program's small state (accounts,
// preferences, streaks, window geometry). Structured values are stored as JSON texts.
//
// getString never touches the disk. setString and remove complete when the change has
// been persisted (or the attempt to persist it has finished, successfully or not); they
// never throw. Single-threaded: use from the event loop only.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<QString> getString(const QString& key) const = 0;
    virtual QCoro::Task<void> setString(QString key, QString value) = 0;
    virtual QCoro::Task<void> remove(QString key) = 0;
};

}  // namespace kestrand
