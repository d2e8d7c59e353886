#pragma once

#include "command.h"

namespace kestrand::cli {

// "kestrand-cli check": connects to one Bybit account read-only and shows what Kestrand
// would do with the given limits, without sending any order.
const Command& checkCommand();

}  // namespace kestrand::cli
