#include "platform/process_runner.h"

#include <memory>

#include <QCoroProcess>
#include <QProcess>

namespace kestrand {

QCoro::Task<std::optional<QString>> runCommand(QString executable, QStringList arguments,
                                               std::chrono::milliseconds timeout) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(executable);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Starting is a fork and exec: waiting for it blocks only briefly, and unlike the
    // awaitable form it also ends when the program cannot be started at all.
    process->start();
    if (!process->waitForStarted(static_cast<int>(timeout.count()))) {
        co_return std::nullopt;
    }
    const bool finished = co_await qCoro(*process).waitForFinished(timeout);
    if (!finished) {
        // A child past its time limit is stopped rather than left behind.
        process->kill();
        process->waitForFinished(1000);
        co_return std::nullopt;
    }
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
        co_return std::nullopt;
    }
    co_return QString::fromLocal8Bit(process->readAllStandardOutput());
}

QCoro::Task<bool> runCommandOk(QString executable, QStringList arguments) {
    const std::optional<QString> output =
        co_await runCommand(std::move(executable), std::move(arguments), std::chrono::seconds(5));
    co_return output.has_value();
}

}  // namespace kestrand
