/*
 * Carries a termination signal from the signal handler to the Qt event loop. The handler writes
 * one byte into a socket pair, and a QSocketNotifier at the other end reads it and calls onQuit,
 * where ordinary code may run. The application object must exist first, since it owns the
 * notifier.
 */
#include "quit_signals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace kestrand::app {
namespace {

// Global because a signal handler receives no context: end 0 is read, end 1 written.
int gPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    // Only async-signal-safe calls here; the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(gPipe[1], &byte, 1);
}

}  // namespace

bool watchQuitSignals(std::function<void()> onQuit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gPipe) != 0) {
        return false;
    }
    auto* notifier =
        new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, onQuit = std::move(onQuit)] {
                         char byte = 0;
                         [[maybe_unused]] const ssize_t got = ::read(gPipe[0], &byte, 1);
                         // A second signal while quitting is not a second quit.
                         notifier->setEnabled(false);
                         onQuit();
                     });
    // Installed last, so onSignal() does not meet the initial -1 descriptors.
    struct sigaction action {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 &&
           ::sigaction(SIGINT, &action, nullptr) == 0;
}

}  // namespace kestrand::app
