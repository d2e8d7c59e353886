/*
 * Runs the limit engine on an account snapshot read from a file or standard input and prints one
 * JSON line per decision, without any network access. runEvaluate reads the whole input with
 * readAll, parses it, and lets readSnapshot turn the members into an EngineSnapshot through the
 * same kind of mappers that handle exchange records. Input that cannot be read or is not a JSON
 * object ends the run with the usage status, while flaws inside the object cost a warning or a
 * skipped record. Actions go to the output stream and everything else to the error stream, so the
 * output can be piped.
 */
#include "evaluate_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/bybit/mapping/bybit_json.h"
#include "data/bybit/mapping/bybit_mappers.h"
#include "domain/engine/limit_engine.h"
#include "domain/models/enforcement.h"
#include "domain/models/timestamp.h"

namespace kestrand::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kHelp =
    R"(Usage: kestrand-cli evaluate FILE

Runs Kestrand's limit engine (tolerance 0.005) on one account snapshot and prints
the actions it decides on, in the order they would be carried out. FILE "-" reads
standard input.

Input: one JSON object with the members
  "limits"       the account's limits: {"maxPositionValue", "maxEntryValue",
                 "enabled", "entryPolicy"} (ceilings as decimal text or numbers)
  "positions"    Bybit v5 position-list items (/v5/position/list)
  "orders"       Bybit v5 order items (/v5/order/realtime); only orders in an
                 active status (New, PartiallyFilled, Untriggered, Triggered) count
  "instruments"  Bybit v5 instruments-info items, keyed by their symbol
  "increases"    optional recent entries, keyed by leg:
                 [{"symbol", "positionIdx", "qty", "price"}]
A missing member counts as empty (without limits nothing is ever done). A member
of the wrong kind is ignored with a warning on standard error; records without
their identity are skipped.

Output: one compact JSON object per action, one per line:
  {"action":"reduce","symbol":S,"positionIdx":I,"side":"Buy"|"Sell","qty":Q,"message":M}
  {"action":"amend","symbol":S,"orderId":O,"newQty":Q,"message":M}
  {"action":"cancel","symbol":S,"orderId":O,"message":M}
Quantities are exact decimal texts. "side" is the side of the position being
reduced (the reducing order goes the other way); "newQty" is the order's new
total quantity, filled part included. Nothing is printed when nothing is to be done.

Exit status: 0 on success (also without actions); 2 when FILE cannot be read,
is not valid JSON or is not a JSON object; 1 when the output cannot be written.
)";

// An engaged text means success, even for an empty file; the error is meaningful when there is no
// text.
struct ReadResult {
    std::optional<std::string> text;
    std::string error;
};

ReadResult readAll(const std::string& path) {
    const bool fromStdin = path == "-";
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::FILE* file = fromStdin ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return {std::nullopt, std::strerror(errno)};
    }
    std::string text;
    char buffer[65536];
    size_t n = 0;
    // fread returns 0 both at the end and on an error, so ferror decides below. A file of 100000
    // bytes arrives as 65536, then 34464, then 0.
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, n);
    }
    ReadResult result;
    // After a read error the part already read is dropped, so that a cut-off snapshot is not
    // evaluated. The errno test relies on runEvaluate having cleared errno first.
    if (std::ferror(file) != 0) {
        result.error = errno != 0 ? std::strerror(errno) : "read error";
    } else {
        result.text = std::move(text);
    }
    // Standard input was not opened here, so it is left open. The error text was already taken,
    // since fclose may change errno.
    if (!fromStdin) {
        std::fclose(file);
    }
    return result;
}

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string withoutExceptionTag(std::string_view what) {
    // Drops everything through the first "] ", so "[json.exception.parse_error.101] parse error"
    // becomes "parse error". Text without such a tag is returned whole.
    if (!what.empty() && what.front() == '[') {
        const size_t end = what.find("] ");
        if (end != std::string_view::npos) {
            what.remove_prefix(end + 2);
        }
    }
    return std::string(what);
}

// The member as a list of objects; a present member that is no array earns a warning.
std::vector<Json> listMember(const Json& root, const char* name, std::ostream& err) {
    const Json* value = BybitJson::member(root, name);
    // A missing member is normal and gives no warning, unlike one of the wrong kind.
    if (value == nullptr) {
        return {};
    }
    if (!value->is_array()) {
        err << "kestrand-cli: warning: \"" << name << "\" is not an array; ignored\n";
        return {};
    }
    return BybitJson::asList(*value);
}

// Does not report failure to its caller: what cannot be used is left out, and the engine decides
// on the rest.
EngineSnapshot readSnapshot(const Json& root, std::ostream& err) {
    EngineSnapshot s;
    if (const Json* limits = BybitJson::member(root, "limits")) {
        if (auto parsed = RiskLimits::fromJson(*limits)) {
            s.limits = std::move(*parsed);
        } else {
            err << "kestrand-cli: warning: \"limits\" is not a valid limits record; "
                   "no ceilings apply\n";
        }
    } else {
        // No limits given: an account without ceilings.
        s.limits = RiskLimits{};
    }
    s.positions = BybitMappers::positions(listMember(root, "positions", err));
    s.orders = BybitMappers::activeOrders(listMember(root, "orders", err));
    for (const Json& item : listMember(root, "instruments", err)) {
        if (auto instrument = BybitMappers::instrument(item)) {
            // Copied out first, because the instrument is moved into the map in the same call that
            // needs its symbol as the key. With a repeated symbol the last item wins.
            std::string symbol = instrument->symbol;
            s.instruments.insert_or_assign(std::move(symbol), std::move(*instrument));
        }
    }
    // The engine does not look at `since`; the file has no clock, so "now" stands in.
    const Timestamp now = nowTimestamp();
    for (const Json& item : listMember(root, "increases", err)) {
        LegIncrease increase;
        increase.symbol = BybitJson::str(item, "symbol");
        // Without a symbol the entry belongs to no leg, so it is skipped without a warning.
        if (increase.symbol.empty()) {
            continue;
        }
        const std::int64_t idx = BybitJson::integer(item, "positionIdx");
        // Checked while still 64 bits wide. With a 32-bit int, 4294967297 would otherwise narrow
        // to 1 and count as an entry on another leg.
        if (idx < std::numeric_limits<int>::min() || idx > std::numeric_limits<int>::max()) {
            continue;
        }
        increase.positionIdx = static_cast<int>(idx);
        increase.qty = BybitJson::dec(item, "qty");
        increase.price = BybitJson::dec(item, "price");
        increase.since = now;
        // Built before the move below, which would empty the symbol it is made from. Entries for
        // the same leg are not added up: with quantities 1 and then 2, the leg ends with 2.
        std::string key = increase.key();
        s.increases.insert_or_assign(std::move(key), std::move(increase));
    }
    return s;
}

// The keys come out in the order they are assigned, because Json is ordered_json. Scripts may read
// these lines, and actionJson in check_command.cpp writes the same format, so both change
// together.
Json toJson(const EnforcementAction& action) {
    struct Visitor {
        Json operator()(const ReducePositionAction& a) const {
            Json j = Json::object();
            j["action"] = "reduce";
            j["symbol"] = a.symbol;
            j["positionIdx"] = a.positionIdx;
            j["side"] = a.side;
            j["qty"] = a.qty.toString();
            j["message"] = a.message;
            return j;
        }
        Json operator()(const AmendOrderAction& a) const {
            Json j = Json::object();
            j["action"] = "amend";
            j["symbol"] = a.symbol;
            j["orderId"] = a.orderId;
            j["newQty"] = a.newQty.toString();
            j["message"] = a.message;
            return j;
        }
        Json operator()(const CancelOrderAction& a) const {
            Json j = Json::object();
            j["action"] = "cancel";
            j["symbol"] = a.symbol;
            j["orderId"] = a.orderId;
            j["message"] = a.message;
            return j;
        }
    };
    return std::visit(Visitor{}, action);
}

int runEvaluate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Exactly one argument is taken; "-" is an ordinary one here and gets its meaning in readAll.
    if (args.size() != 1) {
        err << "Usage: kestrand-cli evaluate FILE (see kestrand-cli evaluate --help)\n";
        return kExitUsage;
    }
    const std::string& path = args[0];
    const std::string shownPath = path == "-" ? "standard input" : path;

    // Clears any leftover value, so that readAll does not blame an earlier, unrelated error.
    errno = 0;
    const ReadResult read = readAll(path);
    if (!read.text) {
        err << "kestrand-cli: cannot read " << shownPath << ": " << read.error << "\n";
        return kExitUsage;
    }

    Json root;
    try {
        root = Json::parse(*read.text);
    } catch (const Json::exception& e) {
        err << "kestrand-cli: " << shownPath
            << " is not valid JSON: " << withoutExceptionTag(e.what()) << "\n";
        return kExitUsage;
    }
    // Valid JSON such as a bare list or number gets this far and is refused here, because
    // readSnapshot looks members up by name.
    if (!root.is_object()) {
        err << "kestrand-cli: " << shownPath
            << " must hold one JSON object with \"limits\", \"positions\", \"orders\" and "
               "\"instruments\"\n";
        return kExitUsage;
    }

    // Warnings about the input are written here, before the first action is printed.
    const EngineSnapshot snapshot = readSnapshot(root, err);
    const LimitEngine engine;
    for (const EnforcementAction& action : engine.evaluate(snapshot).actions) {
        // One action per line, with invalid UTF-8 replaced so that a bad id or message does not
        // end the output with an exception.
        out << toJson(action).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }
    // Without the flush a full disk or closed pipe could go unnoticed until after the exit status
    // was chosen.
    out.flush();
    if (!out) {
        err << "kestrand-cli: cannot write the output\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

// Built on the first call and shared by later ones, so callers may keep the reference.
const Command& evaluateCommand() {
    static const Command command{
        .name = "evaluate",
        .synopsis = "evaluate FILE",
        .summary = "print what the limit engine does to one account snapshot",
        .help = kHelp,
        .run = runEvaluate,
    };
    return command;
}

}  // namespace kestrand::cli
