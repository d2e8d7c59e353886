#pragma once

#include <chrono>
#include <optional>

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace kestrand {

// Runs `executable` directly (no shell) with `arguments` and waits for it to end, without
// blocking the event loop. Its standard output as text; none when it could not start,
// exited with a non-zero code, or did not end within `timeout` (it is then left running).
QCoro::Task<std::optional<QString>> runCommand(
    QString executable, QStringList arguments,
    std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Whether the command ended with exit code 0 within 5 seconds.
QCoro::Task<bool> runCommandOk(QString executable, QStringList arguments);

}  // namespace kestrand
