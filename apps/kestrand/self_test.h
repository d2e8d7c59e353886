#pragma once

#include <iosfwd>

namespace kestrand::app {

// Compiles every QML file of the interface, then builds the root over made-up state and
// renders one frame of each screen offscreen. 0 when all of it worked; 1 with every QML
// error and warning on `err`.
int runSelfTest(std::ostream& out, std::ostream& err);

}  // namespace kestrand::app
