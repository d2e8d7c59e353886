// "kestrand-cli evaluate FILE" on any file: the command's own function, in-process, on a
// real file in a scratch directory.
//
// Promises checked: the command returns only 0 (done) or 2 (unusable input) and never
// throws; 2 exactly when the file is not a JSON object; on 0 every output line is one
// compact JSON object naming a reduce, amend or cancel with the members of its kind, a
// positive quantity (a new quantity not below zero for an amend) and a message, for an
// order or a position that the snapshot holds.

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>

#include <nlohmann/json.hpp>

#include "../apps/kestrand-cli/evaluate_command.h"
#include "data/bybit/mapping/bybit_json.h"
#include "domain/decimal/decimal.h"
#include "support/fuzz_qt.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace kestrand;
using fuzz::printable;

std::set<std::string> membersOf(const Json& root, const char* list, const char* member) {
    std::set<std::string> out;
    if (const auto it = root.find(list); it != root.end() && it->is_array()) {
        for (const Json& item : *it) {
            if (item.is_object())
                out.insert(BybitJson::str(item, member));
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();  // only for the scratch directory
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path =
        (fuzz::scratchDirectory() + QStringLiteral("/snapshot.json")).toStdString();
    {
        QFile file(QString::fromStdString(path));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                           static_cast<qint64>(size),
                   "cannot write the snapshot file");
    }
    std::ostringstream out;
    std::ostringstream err;
    int code = -1;
    try {
        code = cli::evaluateCommand().run({path}, out, err);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("evaluate threw (the program would exit 1): ") + e.what());
    } catch (...) {
        FUZZ_CHECK(false, "evaluate threw something that is no exception");
    }
    FUZZ_CHECK(code == 0 || code == 2, "evaluate exited with " + std::to_string(code) +
                                           "; stderr: " + printable(err.str()));

    const Json root = Json::parse(data, data + size, nullptr, false);
    const bool usable = !root.is_discarded() && root.is_object();
    FUZZ_CHECK((code == 0) == usable, "exit " + std::to_string(code) + " for " +
                                          (usable ? "an object" : "unusable input"));
    if (code != 0) {
        FUZZ_CHECK(out.str().empty(), "a refused file still printed actions");
        return 0;
    }

    const std::set<std::string> orderIds = membersOf(root, "orders", "orderId");
    const std::set<std::string> symbols = membersOf(root, "positions", "symbol");
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
        const Json action = Json::parse(line, nullptr, false);
        FUZZ_CHECK(action.is_object() && action.dump() == line,
                   "an output line is not compact JSON: " + printable(line));
        const std::string kind = BybitJson::str(action, "action");
        FUZZ_CHECK(action.contains("message") && action["message"].is_string() &&
                       !action["message"].get<std::string>().empty(),
                   "an action without its message: " + printable(line));
        if (kind == "reduce") {
            const auto qty = Decimal::parse(BybitJson::str(action, "qty"));
            FUZZ_CHECK(qty && qty->isPositive(),
                       "a reduce without a positive quantity: " + printable(line));
            const std::string side = BybitJson::str(action, "side");
            FUZZ_CHECK(side == "Buy" || side == "Sell", "a reduce with side " + printable(side));
            FUZZ_CHECK(symbols.contains(BybitJson::str(action, "symbol")),
                       "a reduce of a position not in the file: " + printable(line));
        } else if (kind == "amend" || kind == "cancel") {
            FUZZ_CHECK(orderIds.contains(BybitJson::str(action, "orderId")),
                       "an action on an order not in the file: " + printable(line));
            if (kind == "amend") {
                const auto qty = Decimal::parse(BybitJson::str(action, "newQty"));
                FUZZ_CHECK(qty && !qty->isNegative(),
                           "an amend to a negative quantity: " + printable(line));
            }
        } else {
            FUZZ_CHECK(false, "an unknown action: " + printable(line));
        }
    }
    return 0;
}
