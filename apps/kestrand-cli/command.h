#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kestrand::cli {

// Exit statuses shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;     // the work could not be completed (e.g. output lost)
inline constexpr int kExitUsage = 2;       // bad arguments or unusable input
inline constexpr int kExitHandedOver = 3;  // a guard gave its profile to the desktop program

// One subcommand of kestrand-cli. `run` gets the arguments after the command's name and
// writes its results to `out` and every diagnostic to `err`.
struct Command {
    std::string_view name;
    std::string_view synopsis;  // "evaluate FILE"
    std::string_view summary;   // one line for the overview
    std::string_view help;      // the full text for "kestrand-cli COMMAND --help"
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace kestrand::cli
