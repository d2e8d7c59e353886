#pragma once

#include "command.h"

namespace kestrand::cli {

// "kestrand-cli accounts": list and change the accounts the desktop program keeps (its
// settings file and keychain) without a window and without connecting to the exchange.
const Command& accountsCommand();

}  // namespace kestrand::cli
