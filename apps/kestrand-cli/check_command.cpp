/*
 * Reads one exchange account, runs the limit engine on what was read and prints the decisions as a
 * report or as JSON lines. runCheck drives it: parseArgs fills a CheckOptions, the endpoints and
 * keys from the environment are checked, then readAndDecide runs as a coroutine under
 * QCoro::waitFor and hands back a CheckResult. Nothing is printed to the output stream until that
 * result is complete, so the coroutine does no output of its own. The client is a raw pointer
 * inside the coroutine and is owned by runCheck, which must keep it alive until waitFor returns.
 */
#include "check_command.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QCoroTask>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include "composition/engine_adapter.h"
#include "composition/exchange_factory.h"
#include "data/bybit/bybit_error.h"
#include "domain/engine/limit_engine.h"
#include "domain/models/enforcement.h"
#include "domain/models/limits.h"
#include "domain/ports/exchange_client.h"

namespace kestrand::cli {
namespace {

using Json = nlohmann::ordered_json;

// The text has to be kept in step with parseArgs by hand. The tolerance also appears in three
// places: here, in the engine built by readAndDecide, and as "0.5%" in printReport.
constexpr std::string_view kHelp =
    R"(Usage: kestrand-cli check [--demo] [--max-position USDT] [--max-entry USDT]
                          [--policy shrink|cancel] [--json] [--verbose]

Connects to one Bybit account, reads its identity, USDT equity, USDT linear
positions and active orders, and shows what Kestrand's limit engine (tolerance
0.005) would do with the given ceilings. Only reads are sent: no order is
created, amended or cancelled.

The API key and secret are read from the environment only, never from the
command line, where other users of the machine could read them. The key is only
ever shown masked.

Options:
  --demo                  the account lives on Bybit's demo environment
  --max-position USDT     position ceiling: the largest value any one position
                          may reach
  --max-entry USDT        entry ceiling: the largest value a single entry may add
  --policy shrink|cancel  what to do with an order that is too large an entry by
                          itself: shrink it to what fits (default) or cancel it
  --json                  print only the decisions, one JSON object per line, in
                          the format of "kestrand-cli evaluate"
  --verbose               show the exchange connector's diagnostics on standard
                          error

A one-time check does not see recent fills, so the entry ceiling is applied to
orders only.

Environment:
  KESTRAND_API_KEY, KESTRAND_API_SECRET
                          the account's API key and secret (required)
  KESTRAND_BYBIT_REST_URL, KESTRAND_BYBIT_WS_URL
                          other exchange endpoints, for example a local
                          kestrand-exchange-sim: both or neither, https/wss or
                          http/ws to a loopback address only; an override that
                          is refused connects nowhere (exit status 2)

Exit status: 0 when the account was read, whether or not anything would be done;
1 when the exchange refused the keys, could not be reached, or a list could not
be read; 2 on bad arguments, missing keys or refused endpoints.
)";

// A ceiling left empty means no ceiling of that kind, which is different from a ceiling of zero:
// parseCeiling refuses zero.
struct CheckOptions {
    bool demo = false;
    bool json = false;
    bool verbose = false;
    std::optional<Decimal> maxPosition;
    std::optional<Decimal> maxEntry;
    EntryViolationPolicy policy = EntryViolationPolicy::shrink;
};

// With connectFailure set, the other fields keep their defaults and mean nothing. With readFailure
// set, they hold whatever did arrive, and the actions were decided on that part.
struct CheckResult {
    std::optional<QString> connectFailure;  // keys refused or exchange unreachable
    std::optional<QString> readFailure;     // a list or the equity could not be read
    std::optional<QString> identity;
    Decimal equity;
    std::vector<Position> positions;
    std::vector<OpenOrder> orders;
    std::vector<EnforcementAction> actions;
    std::vector<std::string> withoutRules;
};

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Accepts "--name value" and "--name=value".
bool takeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               std::string& value) {
    // Needs an argument that matches() accepted for the same name, since substr below counts on
    // the "=" being there. For "--max-entry=250" the name has 11 characters, so substr(12) gives
    // "250".
    const std::string& arg = args[i];
    if (arg == name) {
        if (i + 1 >= args.size()) {
            return false;
        }
        // Moves the caller's index onto the value, so the loop in parseArgs does not read it again
        // as an option. The next argument is taken whatever it looks like: in "--policy --json"
        // the policy is "--json".
        value = args[++i];
        return true;
    }
    value = arg.substr(name.size() + 1);
    return true;
}

// The "=" is part of the prefix test, so "--max-positions" does not pass for "--max-position".
// rfind with position 0 looks at the start of the text and nowhere else.
bool matches(const std::string& arg, const std::string& name) {
    return arg == name || arg.rfind(name + "=", 0) == 0;
}

std::optional<Decimal> parseCeiling(const std::string& text) {
    auto value = Decimal::parse(text);
    // Zero and negative amounts are refused in the same way as text that is no number, so a
    // ceiling that gets into the options is above zero.
    if (!value || !value->isPositive()) {
        return std::nullopt;
    }
    return value;
}

// Returns an error text, or none when the arguments are fine.
std::optional<std::string> parseArgs(const std::vector<std::string>& args, CheckOptions& o) {
    // Stops at the first problem, with the options before it already stored. When an option is
    // repeated, the last value wins.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--demo") {
            o.demo = true;
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (matches(arg, "--max-position") || matches(arg, "--max-entry")) {
            const bool position = matches(arg, "--max-position");
            // The bare name without any "=value" part, because takeValue measures its length and
            // the error texts quote it.
            const std::string name = position ? "--max-position" : "--max-entry";
            if (!takeValue(args, i, name, value)) {
                return name + " needs an amount in USDT";
            }
            const auto ceiling = parseCeiling(value);
            if (!ceiling) {
                return name + " must be a positive amount in USDT, not \"" + value + "\"";
            }
            (position ? o.maxPosition : o.maxEntry) = ceiling;
        } else if (matches(arg, "--policy")) {
            if (!takeValue(args, i, "--policy", value)) {
                return "--policy needs shrink or cancel";
            }
            const auto policy = entryViolationPolicyByName(value);
            if (!policy) {
                return "--policy must be shrink or cancel, not \"" + value + "\"";
            }
            o.policy = *policy;
        } else if (arg.find("key") != std::string::npos ||
                   arg.find("secret") != std::string::npos) {
            // The argument itself is not echoed here, unlike in the branch below: something like
            // "--api-key=..." may carry the key, and the message could end up in a log.
            return "keys are read from KESTRAND_API_KEY and KESTRAND_API_SECRET only, never from "
                   "the "
                   "command line";
        } else {
            return "unknown argument \"" + arg + "\"";
        }
    }
    return std::nullopt;
}

// Diagnostics of the connector go to the console at info level; a command-line run shows
// them only when asked to.
QtMessageHandler previousHandler = nullptr;
// Warnings and more serious messages still go to the handler that was installed before; info and
// debug messages are dropped.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtInfoMsg || type == QtDebugMsg) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

// Both parameters are taken by value, so the coroutine frame holds its own symbol while it is
// suspended. The lambda in readAndDecide just returns this task and is not a coroutine itself, so
// no suspended code depends on the lambda's capture.
QCoro::Task<std::optional<Instrument>> lookUpRules(ExchangeClient* client, QString symbol) {
    co_return co_await client->instrumentInfo(std::move(symbol));
}

// Credentials and limits are passed by value for the lifetime of the coroutine frame. The reads
// run one after another because lastError is shared by them and describes the latest one.
QCoro::Task<CheckResult> readAndDecide(ExchangeClient* client, ExchangeCredentials credentials,
                                       RiskLimits limits) {
    CheckResult r;
    try {
        co_await client->connect(std::move(credentials));
    } catch (const BybitException& e) {
        // Without a connection there is nothing to read, so the function ends here and runCheck
        // reports this text instead of a report.
        r.connectFailure = e.displayMessage();
        co_return r;
    }
    // A missing identity does not count as a failed read; the report prints a placeholder for it.
    r.identity = co_await client->fetchAccountIdentity();
    // A read that failed leaves its reason in lastError at once; a success clears it.
    r.equity = co_await client->fetchEquity();
    // Must be copied before the next read, which would clear or replace it.
    r.readFailure = client->lastError();
    Fetched<Position> positions = co_await client->fetchPositions();
    r.positions = std::move(positions.items);
    // Keeps the first failure. If the equity read fails and the positions read succeeds, lastError
    // is empty by now, but the equity's reason stays in readFailure.
    r.readFailure = r.readFailure ? r.readFailure : client->lastError();
    Fetched<OpenOrder> orders = co_await client->fetchOpenOrders();
    r.orders = std::move(orders.items);
    r.readFailure = r.readFailure ? r.readFailure : client->lastError();

    // A tolerance of 0.005 on a ceiling of 1000 USDT puts the breach above 1005 USDT.
    LimitEngineAdapter adapter{LimitEngine(Decimal::fromString("0.005"))};
    AccountSnapshot snapshot;
    snapshot.limits = limits;
    // Positions and orders are copied, not moved, because the snapshot is given away below while
    // the report and the symbol list still need them.
    snapshot.positions = r.positions;
    snapshot.orders = r.orders;
    // The engine adapter asks for contract rules through this callback, so the client has to stay
    // connected until evaluate has finished.
    snapshot.instrumentInfo = [client](QString symbol) {
        return lookUpRules(client, std::move(symbol));
    };
    r.actions = co_await adapter.evaluate(std::move(snapshot));

    // A set, so that a symbol with a position and several orders is named once, and in sorted
    // order.
    std::set<std::string> symbols;
    for (const Position& p : r.positions) {
        symbols.insert(p.symbol);
    }
    for (const OpenOrder& o : r.orders) {
        symbols.insert(o.symbol);
    }
    for (const std::string& symbol : symbols) {
        // Cached by the client: no new request.
        const std::optional<Instrument> rules =
            co_await client->instrumentInfo(QString::fromStdString(symbol));
        if (!rules) {
            // Kept for the report, which explains why such a symbol gets no action even when it
            // looks too large.
            r.withoutRules.push_back(symbol);
        }
    }
    co_await client->disconnect();
    co_return r;
}

// The evaluate command's line format.
Json actionJson(const EnforcementAction& action) {
    // One overload per kind of action. std::visit does not compile if a kind has none, so a new
    // action type shows up here at build time.
    struct Visitor {
        Json operator()(const ReducePositionAction& a) const {
            // nlohmann turns a list of pairs that each start with a string into an object, and
            // ordered_json keeps the pairs as written. Keys and their order have to match toJson
            // in evaluate_command.cpp. Quantities go out as text, which keeps them exact.
            return Json{{"action", "reduce"},           {"symbol", a.symbol},
                        {"positionIdx", a.positionIdx}, {"side", a.side},
                        {"qty", a.qty.toString()},      {"message", a.message}};
        }
        Json operator()(const AmendOrderAction& a) const {
            return Json{{"action", "amend"},
                        {"symbol", a.symbol},
                        {"orderId", a.orderId},
                        {"newQty", a.newQty.toString()},
                        {"message", a.message}};
        }
        Json operator()(const CancelOrderAction& a) const {
            return Json{{"action", "cancel"},
                        {"symbol", a.symbol},
                        {"orderId", a.orderId},
                        {"message", a.message}};
        }
    };
    return std::visit(Visitor{}, action);
}

// Left-aligned columns, widths by character (not byte) count.
void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    // The widths need a first pass over all rows before anything is printed.
    std::vector<int> widths;
    for (const auto& row : rows) {
        // Grows to the longest row seen and never shrinks, so rows may differ in length.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (size_t c = 0; c < row.size(); ++c) {
            widths[c] =
                std::max(widths[c], static_cast<int>(QString::fromStdString(row[c]).size()));
        }
    }
    for (const auto& row : rows) {
        std::string line = "  ";
        for (size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) {
                // Pads to the column width plus two spaces: a 3-character cell in a column of
                // width 8 gets 8 - 3 + 2 = 7. The last cell of a row gets none, which avoids
                // trailing blanks. The sizes are taken as in the first pass, so the count cannot
                // go negative.
                line += std::string(widths[c] - QString::fromStdString(row[c]).size() + 2, ' ');
            }
        }
        out << line << "\n";
    }
}

// The side of the position being reduced: "Buy" or "long" in any letter case is long.
bool isLongSide(const std::string& side) {
    // Any other text counts as short, for which printReport names a "Buy" as the reducing order.
    const QString lower = QString::fromStdString(side).toLower();
    return lower == QLatin1String("buy") || lower == QLatin1String("long");
}

// A missing price or trigger shows as "-", which keeps it apart from a value that is present and
// zero.
std::string orZero(const std::optional<Decimal>& value) {
    return value ? value->toString() : "-";
}

void printReport(std::ostream& out, const CheckResult& r, const CheckOptions& o,
                 const QString& apiKey) {
    out << "Account    " << (r.identity ? utf8(*r.identity) : std::string("(identity unknown)"))
        << "\n";
    out << "API key    " << utf8(maskApiKey(apiKey))
        << (o.demo ? " (demo environment)" : " (live exchange)") << "\n";
    out << "Equity     " << r.equity.toString() << " USDT\n";
    out << "Limits     position "
        << (o.maxPosition ? o.maxPosition->toString() + " USDT" : std::string("none")) << ", entry "
        << (o.maxEntry ? o.maxEntry->toString() + " USDT" : std::string("none")) << ", policy "
        << nameOf(o.policy) << " (breached above the ceiling + 0.5%)\n";

    out << "\nPositions: " << r.positions.size() << "\n";
    if (!r.positions.empty()) {
        std::vector<std::vector<std::string>> rows{
            {"SYMBOL", "IDX", "SIDE", "SIZE", "ENTRY", "MARK", "VALUE"}};
        for (const Position& p : r.positions) {
            rows.push_back({p.symbol, std::to_string(p.positionIdx), std::string(nameOf(p.side)),
                            p.size.toString(), p.avgPrice.toString(), p.markPrice.toString(),
                            p.notional.toString()});
        }
        printTable(out, rows);
    }

    out << "\nOpen orders: " << r.orders.size() << "\n";
    if (!r.orders.empty()) {
        std::vector<std::vector<std::string>> rows{{"ORDER ID", "SYMBOL", "IDX", "SIDE", "TYPE",
                                                    "QTY", "FILLED", "PRICE", "TRIGGER",
                                                    "REDUCE-ONLY"}};
        for (const OpenOrder& ord : r.orders) {
            rows.push_back({ord.orderId, ord.symbol, std::to_string(ord.positionIdx), ord.side,
                            std::string(nameOf(ord.type)), ord.qty.toString(),
                            ord.filled.toString(), orZero(ord.price), orZero(ord.triggerPrice),
                            ord.reduceOnly ? "yes" : "no"});
        }
        printTable(out, rows);
    }

    out << "\n";
    // Printed before the early returns below, so these notes appear even when there are no
    // actions.
    for (const std::string& symbol : r.withoutRules) {
        out << "No contract rules for " << symbol
            << ": Kestrand would leave its positions and orders alone.\n";
    }
    // Has to come before the test for empty actions: without ceilings the list says nothing about
    // limits, and "within the limits" would mislead.
    if (!o.maxPosition && !o.maxEntry) {
        out << "No ceilings given (--max-position, --max-entry): Kestrand would do nothing.\n";
        return;
    }
    if (r.actions.empty()) {
        out << "Kestrand would do nothing: every position and order is within the limits.\n";
        return;
    }
    out << "Kestrand would, in this order (nothing was sent):\n";
    int n = 0;
    for (const EnforcementAction& action : r.actions) {
        ++n;
        std::string what;
        if (const auto* a = std::get_if<ReducePositionAction>(&action)) {
            // The action carries the side of the position, and the order that reduces it goes the
            // other way: a "Buy" position is reduced by a market Sell.
            what = "reduce " + legKey(a->symbol, a->positionIdx) + " by " + a->qty.toString() +
                   " (reduce-only market " + (isLongSide(a->side) ? "Sell" : "Buy") + ")";
        } else if (const auto* a = std::get_if<AmendOrderAction>(&action)) {
            what = "shrink order " + a->orderId + " (" + a->symbol + ") to " + a->newQty.toString();
        } else if (const auto* a = std::get_if<CancelOrderAction>(&action)) {
            what = "cancel order " + a->orderId + " (" + a->symbol + ")";
        }
        out << "  " << n << ". " << what << "\n     " << messageOf(action) << "\n";
    }
}

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CheckOptions options;
    if (const auto problem = parseArgs(args, options)) {
        err << "kestrand-cli: " << *problem << " (see kestrand-cli check --help)\n";
        return kExitUsage;
    }
    // Tested before the keys are read and before a client exists, so refused endpoints end the run
    // without any connection.
    if (const EndpointsChoice& endpoints = configuredEndpoints(); !endpoints.endpoints) {
        err << "kestrand-cli: " << endpoints.refusal.toStdString() << "\n";
        return kExitUsage;
    }
    const QString apiKey = qEnvironmentVariable("KESTRAND_API_KEY");
    const QString apiSecret = qEnvironmentVariable("KESTRAND_API_SECRET");
    // An unset variable and one set to nothing are treated alike.
    if (apiKey.isEmpty() || apiSecret.isEmpty()) {
        err << "kestrand-cli: set KESTRAND_API_KEY and KESTRAND_API_SECRET to the account's API "
               "key and "
               "secret\n";
        return kExitUsage;
    }

    // QCoreApplication keeps references to argc and argv for as long as it lives, so they are
    // static and not locals.
    static int argc = 1;
    static char name[] = "kestrand-cli";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    // waitFor needs an application for its event loop; one that already exists is used as it is.
    // Declared before the client, so it is destroyed after it.
    if (QCoreApplication::instance() == nullptr) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Installed before the client is created, so that messages from its construction are filtered
    // too.
    if (!options.verbose) {
        previousHandler = qInstallMessageHandler(&quietHandler);
    }

    RiskLimits limits;
    limits.maxPositionValue = options.maxPosition;
    limits.maxEntryValue = options.maxEntry;
    // Set explicitly, since the ceilings given on the command line are meant to be applied in this
    // run. A ceiling that was not given stays empty.
    limits.enabled = true;
    limits.entryPolicy = options.policy;

    std::unique_ptr<ExchangeClient> client = createExchange(QStringLiteral("Bybit"));
    // Blocks here, running a nested event loop, until the whole read and decision is done.
    const CheckResult result = QCoro::waitFor(
        readAndDecide(client.get(), ExchangeCredentials{apiKey, apiSecret, options.demo}, limits));
    // The client is shut down and released while the application object still exists, before any
    // result is printed.
    client->dispose();
    client.reset();

    if (result.connectFailure) {
        err << "kestrand-cli: cannot connect to the account: " << utf8(*result.connectFailure)
            << "\n";
        return kExitFailure;
    }
    if (options.json) {
        for (const EnforcementAction& action : result.actions) {
            // An indent of -1 keeps each action on one line. Invalid UTF-8 in a message or id is
            // replaced; the default handler would throw and lose the remaining lines.
            out << actionJson(action).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        }
    } else {
        printReport(out, result, options, apiKey);
    }
    // Pushes buffered output through, so that a failed write shows in the stream state tested
    // below and the report comes before the warning.
    out.flush();
    // What was read has been printed by now; the exit status tells a script that it may be
    // partial. In JSON mode this warning stays out of the output stream.
    if (result.readFailure) {
        err << "kestrand-cli: part of the account could not be read, so the above may be "
               "incomplete: "
            << utf8(*result.readFailure) << "\n";
        return kExitFailure;
    }
    if (!out) {
        err << "kestrand-cli: cannot write the output\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

// The static gives callers a reference that stays valid after the call. The views in it point at
// string literals, so nothing is copied or freed.
const Command& checkCommand() {
    static const Command command{
        .name = "check",
        .synopsis = "check [OPTIONS]",
        .summary = "show what Kestrand would do on one Bybit account (read-only)",
        .help = kHelp,
        .run = runCheck,
    };
    return command;
}

}  // namespace kestrand::cli
