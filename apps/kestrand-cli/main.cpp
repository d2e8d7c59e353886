// kestrand-cli: Kestrand's engine and tools from the command line.
//
// Each subcommand lives in its own file and registers one entry in kCommands.

#include <algorithm>
#include <array>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "accounts_command.h"
#include "check_command.h"
#include "command.h"
#include "evaluate_command.h"
#include "guard_command.h"
#include "support/dev_log.h"

namespace {

using kestrand::cli::Command;

// The order here is the order of the usage text. The size must equal the number of entries: a
// larger one would fill up with null pointers, which printUsage and findCommand dereference.
const std::array<const Command*, 4> kCommands{
    &kestrand::cli::evaluateCommand(),
    &kestrand::cli::checkCommand(),
    &kestrand::cli::guardCommand(),
    &kestrand::cli::accountsCommand(),
};

bool isHelp(std::string_view arg) {
    return arg == "-h" || arg == "--help" || arg == "help";
}

// The caller picks the stream: standard output when help was asked for, standard error when the
// command is missing.
void printUsage(std::ostream& os) {
    os << "Usage: kestrand-cli COMMAND [ARGUMENTS]\n"
          "\n"
          "Kestrand guards a trader's own position-size ceilings on Bybit. This tool runs\n"
          "parts of it from the command line.\n"
          "\n"
          "Commands:\n";
    for (const Command* c : kCommands) {
        std::string synopsis(c->synopsis);
        // Pads to 18 columns but keeps at least two spaces: "guard [OPTIONS]" has 15 characters
        // and gets three, while a synopsis of 20 grows to 22.
        synopsis.resize(std::max<size_t>(synopsis.size() + 2, 18), ' ');
        os << "  " << synopsis << c->summary << "\n";
    }
    os << "\n"
          "Options:\n"
          "  -h, --help        show this help; \"kestrand-cli COMMAND --help\" shows a\n"
          "                    command's own help\n"
          "  --version         print the version\n";
}

// Names must match exactly, and null means that there is no such command.
const Command* findCommand(std::string_view name) {
    for (const Command* c : kCommands) {
        if (c->name == name) {
            return c;
        }
    }
    return nullptr;
}

int dispatch(const std::vector<std::string>& args) {
    if (args.empty()) {
        printUsage(std::cerr);
        return kestrand::cli::kExitUsage;
    }
    if (args[0] == "--version") {
        std::cout << "kestrand-cli " << KESTRAND_VERSION << "\n";
        return kestrand::cli::kExitOk;
    }
    if (isHelp(args[0])) {
        // "help guard" prints that command's help. An unknown name falls through to the general
        // usage and still counts as success.
        if (args.size() > 1) {
            if (const Command* c = findCommand(args[1])) {
                std::cout << c->help;
                return kestrand::cli::kExitOk;
            }
        }
        printUsage(std::cout);
        return kestrand::cli::kExitOk;
    }
    const Command* command = findCommand(args[0]);
    if (command == nullptr) {
        std::cerr << "kestrand-cli: unknown command \"" << args[0]
                  << "\" (see kestrand-cli --help)\n";
        return kestrand::cli::kExitUsage;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help is recognised only as the sole argument; "guard --demo --help" goes to the command's
    // own parser. A bare "help" is passed on as well, since it could be a file name.
    if (rest.size() == 1 && (rest[0] == "-h" || rest[0] == "--help")) {
        std::cout << command->help;
        return kestrand::cli::kExitOk;
    }
    return command->run(rest, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the first output on the standard streams.
    std::ios::sync_with_stdio(false);
    // Diagnostics of every layer go through this one rate-limited printer (Qt's console output).
    kestrand::DevLogPrinter devLogPrinter;
    // Declared after the printer it refers to, so it is destroyed first.
    kestrand::ScopedDevLogPrinter devLogRoute(devLogPrinter);
    try {
        return dispatch(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "kestrand-cli: internal error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "kestrand-cli: internal error\n";
    }
    // Reached only after an exception, so an internal error gives the failure status.
    return kestrand::cli::kExitFailure;
}
