#pragma once

#include <functional>

namespace kestrand::app {

// Turns SIGTERM and SIGINT into a call of `onQuit` on the event loop (once), so a session
// logout or Ctrl-C quits like the tray's "exit": geometry saved, lock released.
// Returns false when the handlers could not be installed.
bool watchQuitSignals(std::function<void()> onQuit);

}  // namespace kestrand::app
