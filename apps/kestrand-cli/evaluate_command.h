#pragma once

#include "command.h"

namespace kestrand::cli {

// "kestrand-cli evaluate FILE": the real limit engine on one account snapshot file.
const Command& evaluateCommand();

}  // namespace kestrand::cli
