#pragma once

#include "command.h"

namespace kestrand::cli {

// "kestrand-cli guard": Kestrand's account runtime, headless, enforcing the given ceilings on
// one Bybit account (or several, one --account each) until SIGINT or SIGTERM.
const Command& guardCommand();

}  // namespace kestrand::cli
