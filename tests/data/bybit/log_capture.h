#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kestrand::test {

// Collects every line written through Qt's message handler while alive (the developer log
// included), and still prints them.
class LogCapture {
public:
    LogCapture() {
        lines_().clear();
        previous_() = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous_()); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const { return lines_(); }
    QString joined() const { return lines_().join(QLatin1Char('\n')); }
    int count(const QString& needle) const {
        int n = 0;
        for (const QString& line : lines_()) {
            n += line.contains(needle) ? 1 : 0;
        }
        return n;
    }

private:
    static QStringList& lines_() {
        static QStringList lines;
        return lines;
    }
    static QtMessageHandler& previous_() {
        static QtMessageHandler previous = nullptr;
        return previous;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        lines_().append(message);
        if (previous_() != nullptr) {
            previous_()(type, context, message);
        }
    }
};

}  // namespace kestrand::test
