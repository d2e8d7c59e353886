/*
 * Implements the "accounts" subcommand, which reads and edits the stored accounts of a profile
 * without connecting to the exchange. runAccounts hands the arguments to runActions, which opens
 * the profile, builds an offline AccountsNotifier over its stores, applies changes that have
 * fallen due, and then runs one branch chosen by the action word. Branches parse their arguments
 * with splitArguments, look accounts up in a snapshot taken before the action, change them through
 * the notifier, and read the notifier again to learn whether a change was made or only scheduled.
 * Bad input travels as a thrown UsageError and ends in exit status 2, while a refused change sets
 * the failure status. The profile lock is released after the notifier and the providers are gone.
 */
#include "accounts_command.h"

#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include "app_state/settings_view.h"
#include "composition/exchange_factory.h"
#include "composition/providers.h"
#include "domain/daily/daily_loss.h"
#include "domain/ports/exchange_credentials.h"
#include "domain/protection/change_delay.h"
#include "profile.h"
#include "runtime/accounts_notifier.h"
#include "support/iso_time.h"

namespace kestrand::cli {
namespace {

using Json = nlohmann::ordered_json;

// Kept by hand: nothing links this text to the if-chain in runActions or to the option names given
// to splitArguments, so a new action, option or field name has to be entered in both places.
constexpr std::string_view kHelp =
    R"(Usage: kestrand-cli accounts list [--json]
       kestrand-cli accounts add LABEL
       kestrand-cli accounts rename ACCOUNT LABEL
       kestrand-cli accounts remove ACCOUNT
       kestrand-cli accounts set-limits ACCOUNT [--max-position USDT|none]
                          [--max-entry USDT|none] [--policy shrink|cancel]
                          [--protection on|off] [--max-daily-loss USDT|none]
                          [--yes]
       kestrand-cli accounts set-reset-hour HOUR
       kestrand-cli accounts set-keys ACCOUNT --demo|--live
       kestrand-cli accounts clear-keys ACCOUNT
       kestrand-cli accounts set-delay off|5m|15m|1h|4h|reset
       kestrand-cli accounts pending
       kestrand-cli accounts cancel-pending ACCOUNT [FIELD]
       kestrand-cli accounts cancel-pending --delay

Manages the accounts of the desktop program (its settings file and its keychain
entry) without a window and without connecting to the exchange, for example to
set up a machine that runs "kestrand-cli guard --profile". ACCOUNT is an
account's id or its label when no other account has the same label.

The desktop program, a "guard --profile" and this command never use one profile
at the same time: it refuses while another Kestrand process holds the profile.

  list        label, id, demo or live, whether keys are stored, the ceilings,
              the protection switch and the exchange identity the keys were
              verified for; --json prints one JSON array. Secrets are never shown.
  add         a new demo account without keys and without ceilings; prints its id
  rename      a new label (not empty)
  remove      deletes the account, its keys and its streak; its journal lines stay
  set-limits  changes the ceilings (none removes one). Limits that are stricter
              than the current ones make the running guard cut every position
              above the new position ceiling at market and shrink or cancel
              orders above the entry ceiling: such a change needs --yes.
              --max-daily-loss sets the largest loss of one trading day: once
              it is reached no position may be opened or enlarged until the
              day's reset. While that lockout lasts the loss limit cannot be
              raised or removed, protection cannot be switched off and the
              account and its keys cannot be removed.
  set-reset-hour  the hour (UTC, 0 to 23) at which every account's trading day
              starts anew (default 0)
  set-keys    stores the API key and secret read from KESTRAND_API_KEY and
              KESTRAND_API_SECRET (never from the command line) in the keychain;
              --demo or --live says which Bybit environment they belong to
  clear-keys  deletes the stored keys; protection pauses until new ones are set
  set-delay   how long a change that loosens protection waits before it takes
              effect: off, 5m, 15m, 1h, 4h, or reset (the next daily reset at
              00:00 UTC). A longer delay applies at once; a shorter one (or off)
              loosens protection itself and waits for the current delay.
  pending     the changes that wait for their time, with their due times
  cancel-pending  withdraws an account's pending changes (FIELD: protection,
              position, entry, policy, keys or account; all without one), or
              with --delay the pending choice of a shorter delay

With a delay set, every change that loosens protection (a ceiling raised or
removed, protection off, the entry policy from cancel to shrink, keys or an
account with ceilings removed) is scheduled instead of made: set-limits,
remove and clear-keys then print when it takes effect and exit with 0. The
desktop program or a "guard --profile", whichever holds the profile, applies
it at that time; a change whose time passed while nothing ran applies at the
next start. Tightening changes apply at once. Nothing skips the delay: it is a
promise to oneself, not a lock against someone who controls the machine.

Exit status: 0 done; 1 the change could not be made (profile in use, keychain
refused the keys, stricter limits without --yes); 2 bad arguments or unknown
account.
)";

// Thrown for bad arguments or an unknown account and caught by type in runActions and runAccounts,
// which add the program name and the help hint around the message. It does not derive from
// std::exception, so a handler for that type would not catch it.
struct UsageError {
    std::string message;
};

// Gives UTF-8, whatever the locale, because that is what QString::toStdString produces. Labels
// with non-ASCII letters therefore reach the streams as UTF-8 bytes.
std::string text(const QString& s) {
    return s.toStdString();
}

// A ceiling that is absent, zero or negative reads "none"; 10000 reads "10000 USDT". The optional
// is tested before it is dereferenced.
std::string ceilingText(const std::optional<Decimal>& ceiling) {
    return ceiling && ceiling->isPositive() ? ceiling->toString() + " USDT" : std::string("none");
}

// Wording for people only. The stored and typed form of a delay goes through nameOf and
// changeDelayByName instead, so these strings can change without touching saved data.
std::string delayText(ChangeDelay delay) {
    switch (delay) {
        case ChangeDelay::off:
            return "off";
        case ChangeDelay::fiveMinutes:
            return "5 min";
        case ChangeDelay::fifteenMinutes:
            return "15 min";
        case ChangeDelay::oneHour:
            return "1 h";
        case ChangeDelay::fourHours:
            return "4 h";
        case ChangeDelay::nextReset:
            return "until the daily reset";
    }
    // Reached only by a value outside the enumerators above; the switch has no default, which lets
    // a compiler point out an enumerator that was added but not handled.
    return "off";
}

// "14:32" today in local time, else "2026-12-19 00:00".
std::string dueText(Timestamp at) {
    // Converts to the local time zone, so the clock time can differ from the UTC time that
    // pendingText prints beside it: 13:32Z is 14:32 in a zone one hour ahead.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count());
    // Compares calendar dates, not elapsed time. At 23:55 a change due ten minutes later falls on
    // the next date and is printed with its full date.
    const bool today = local.date() == QDate::currentDate();
    return local.toString(today ? QStringLiteral("HH:mm") : QStringLiteral("yyyy-MM-dd HH:mm"))
        .toStdString();
}

// Display names, which differ from the words the user types: "position ceiling" here is "position"
// on the command line, translated by fieldArgument.
std::string fieldText(ChangeField field) {
    switch (field) {
        case ChangeField::protection:
            return "protection";
        case ChangeField::maxPositionValue:
            return "position ceiling";
        case ChangeField::maxEntryValue:
            return "entry ceiling";
        case ChangeField::entryPolicy:
            return "entry policy";
        case ChangeField::maxDailyLoss:
            return "max daily loss";
        case ChangeField::keys:
            return "keys";
        case ChangeField::account:
            return "account";
        case ChangeField::delay:
            return "change delay";
    }
    return {};
}

// Turns a stored value into display text according to its field. For the three amounts "25000"
// becomes "25000 USDT" while "none" stays bare; a delay name is parsed and reworded by delayText;
// other values pass through unchanged.
std::string valueText(ChangeField field, const std::string& value) {
    if ((field == ChangeField::maxPositionValue || field == ChangeField::maxEntryValue ||
         field == ChangeField::maxDailyLoss) &&
        value != "none") {
        return value + " USDT";
    }
    if (field == ChangeField::delay) {
        // A name that changeDelayByName does not know is shown as "off" instead of failing the
        // whole listing.
        return delayText(changeDelayByName(value).value_or(ChangeDelay::off));
    }
    return value;
}

// "position ceiling 10000 USDT -> 25000 USDT at 14:32 (2026-12-18T13:32:00Z)"
std::string pendingText(const PendingChange& change, const std::string& from) {
    std::string text = fieldText(change.field) + " ";
    // Removing keys or an account has no old and new value to show, so `from` is ignored for these
    // two fields and the text becomes, for example, "keys removed at 14:32 (...)".
    if (change.field == ChangeField::keys || change.field == ChangeField::account) {
        text += "removed";
    } else {
        text += valueText(change.field, from) + " -> " + valueText(change.field, change.value);
    }
    // The due time appears twice on purpose: local time for reading, and UTC in a form that stays
    // unambiguous when the output is copied elsewhere.
    return text + " at " + dueText(change.dueAt) + " (" + formatUtcSeconds(change.dueAt) + ")";
}

// The value now in force, in the same text form a pending change stores, so that pendingText can
// set the two side by side. Fields that are not part of the limits give an empty string, which
// pendingText does not print for keys and account.
std::string currentValue(const AccountView& view, ChangeField field) {
    return isLimitsField(field) ? limitsFieldValue(view.limits, field) : std::string();
}

// Maps the FIELD word of cancel-pending to a field. Four short words are handled here; the rest,
// such as "keys", are left to changeFieldByName. An unknown word gives nullopt, which the caller
// must tell apart from an omitted FIELD, since that means all fields.
std::optional<ChangeField> fieldArgument(const std::string& name) {
    if (name == "position") {
        return ChangeField::maxPositionValue;
    }
    if (name == "entry") {
        return ChangeField::maxEntryValue;
    }
    if (name == "policy") {
        return ChangeField::entryPolicy;
    }
    if (name == "loss") {
        return ChangeField::maxDailyLoss;
    }
    const auto field = changeFieldByName(name);
    // The delay belongs to the profile and not to an account, so it is refused here as if unknown;
    // it is withdrawn with cancel-pending --delay.
    return field == ChangeField::delay ? std::nullopt : field;
}

// Builds one element of the list --json array. Json is the ordered variant, so keys come out in
// the order they are assigned here. Credentials appear only as a yes-or-no flag, and missing
// values are written as null instead of being left out, which gives readers a fixed set of keys.
Json viewJson(const AccountView& view) {
    Json json = Json::object();
    json["id"] = text(view.id);
    json["label"] = text(view.label);
    json["exchange"] = text(view.exchange);
    json["isDemo"] = view.isDemo;
    json["hasCredentials"] = view.hasCredentials;
    json["limits"] = view.limits.toJson();
    json["accountIdentity"] =
        view.accountIdentity ? Json(text(*view.accountIdentity)) : Json(nullptr);
    Json pending = Json::array();
    for (const PendingChange& change : view.pendingChanges) {
        Json item = Json::object();
        item["field"] = std::string(nameOf(change.field));
        // The raw stored value, without the unit or wording that valueText adds: "25000", not
        // "25000 USDT".
        item["value"] = change.value;
        item["dueAt"] = formatUtcSeconds(change.dueAt);
        pending.push_back(std::move(item));
    }
    json["pendingChanges"] = std::move(pending);
    json["maxDailyLoss"] = view.limits.hasDailyLossLimit()
                               ? Json(view.limits.maxDailyLoss->toString())
                               : Json(nullptr);
    json["today"] = view.daily.today ? Json(view.daily.today->toString()) : Json(nullptr);
    // The lockout is dereferenced only when lockedAt says it is in force now. One that has run out
    // is therefore reported as null, even if its record is still in the daily state.
    json["lockout"] = view.lockedAt(nowTimestamp())
                          ? Json{{"since", text(formatIsoUtc(view.daily.state.lockout->since))},
                                 {"until", text(formatIsoUtc(view.daily.state.lockout->until))},
                                 {"result", view.daily.state.lockout->result.toString()},
                                 {"limit", view.daily.state.lockout->limit.toString()}}
                          : Json(nullptr);
    return json;
}

// The readable counterpart of viewJson for one account. The values line up because each label is
// padded to the same width, so a new row needs the same padding. Optional rows, the lockout and
// the pending changes, are left out when they do not apply.
void printView(std::ostream& out, const AccountView& view) {
    out << text(view.label) << "\n"
        << "  id:               " << text(view.id) << "\n"
        << "  exchange:         " << text(view.exchange) << (view.isDemo ? " (demo)" : " (live)")
        << "\n"
        << "  keys:             " << (view.hasCredentials ? "stored" : "none") << "\n"
        << "  protection:       " << (view.limits.enabled ? "on" : "off") << "\n"
        << "  position ceiling: " << ceilingText(view.limits.maxPositionValue) << "\n"
        << "  entry ceiling:    " << ceilingText(view.limits.maxEntryValue) << "\n"
        << "  entry policy:     " << nameOf(view.limits.entryPolicy) << "\n"
        << "  max daily loss:   " << ceilingText(view.limits.maxDailyLoss) << "\n";
    // Same guard as in viewJson: the lockout record is read only while lockedAt holds.
    if (view.lockedAt(nowTimestamp())) {
        out << "  locked until:     " << text(formatIsoUtc(view.daily.state.lockout->until))
            << " (daily loss limit reached)\n";
    }
    out << "  identity:         "
        << (view.accountIdentity ? text(*view.accountIdentity) : std::string("not verified yet"))
        << "\n";
    for (const PendingChange& change : view.pendingChanges) {
        out << "  pending:          " << pendingText(change, currentValue(view, change.field))
            << "\n";
    }
}

// The account named by id, else by a label no other account shares.
const AccountView& findAccount(const AccountViews& accounts, const std::string& name) {
    // Ids are searched completely before labels, so an account whose label happens to equal
    // another account's id cannot take that id's place. The result refers into `accounts`, so the
    // list passed in must outlive it; callers pass the snapshot held in runActions.
    const QString wanted = QString::fromStdString(name);
    for (const AccountView& view : accounts) {
        if (view.id == wanted) {
            return view;
        }
    }
    const AccountView* match = nullptr;
    for (const AccountView& view : accounts) {
        if (view.label == wanted) {
            // The loop does not stop at the first match, because a second account with the same
            // label must be noticed. Acting on whichever came first could change or remove the
            // wrong account.
            if (match != nullptr) {
                throw UsageError{"several accounts are labelled \"" + name +
                                 "\"; name one by its id"};
            }
            match = &view;
        }
    }
    if (match == nullptr) {
        throw UsageError{"no account \"" + name + "\" (see kestrand-cli accounts list)"};
    }
    return *match;
}

// Whether `next` can make the guard act where `current` did not: a ceiling that is new,
// lower, or switched on.
bool tightens(const RiskLimits& current, const RiskLimits& next) {
    // With protection off in the new limits there is nothing for the guard to enforce, so even a
    // lower ceiling needs no confirmation.
    if (!next.enabled) {
        return false;
    }
    const auto stricter = [&](bool nextHas, const std::optional<Decimal>& nextValue,
                              bool currentHas, const std::optional<Decimal>& currentValue) {
        // The order of the tests protects the dereferences: *nextValue is read only if the new
        // limit exists, *currentValue only if the old one does. From 10000 to 5000 is stricter,
        // 10000 to 25000 and an unchanged 10000 are not. If protection was off before, an
        // unchanged 10000 counts as stricter, since it starts to be enforced.
        return nextHas && (!current.enabled || !currentHas || *nextValue < *currentValue);
    };
    // Only the two ceilings are compared. A change of the entry policy or of the daily loss limit
    // does not by itself make this return true.
    return stricter(next.hasPositionLimit(), next.maxPositionValue, current.hasPositionLimit(),
                    current.maxPositionValue) ||
           stricter(next.hasEntryLimit(), next.maxEntryValue, current.hasEntryLimit(),
                    current.maxEntryValue);
}

// Reads an amount for the option named in `option`, which is used only in the error message.
// "none" gives nullopt, meaning no ceiling; text that does not parse, zero and negative amounts
// throw, so a typo cannot be taken for removing the ceiling.
std::optional<Decimal> ceilingArgument(const std::string& option, const std::string& value) {
    if (value == "none") {
        return std::nullopt;
    }
    auto ceiling = Decimal::parse(value);
    if (!ceiling || !ceiling->isPositive()) {
        throw UsageError{option + " must be a positive amount in USDT or none, not \"" + value +
                         "\""};
    }
    return ceiling;
}

// The arguments after the action, with "--name value" and "--name=value" split apart.
struct Arguments {
    // Arguments that do not start with "--", in the order given. A single dash does not make an
    // option, so "-5" lands here.
    std::vector<std::string> positional;
    // Options in the order given, repeats included, with the leading "--" kept in the name. The
    // value is nullopt for a plain switch and set for an option listed in `valued`.
    std::vector<std::pair<std::string, std::optional<std::string>>> options;
};

// Splits the words after the action. `valued` lists the options that take a value; others are
// stored as switches without checking that they exist, so rejecting unknown names is left to the
// caller. "--policy cancel" and "--policy=cancel" give the same entry.
Arguments splitArguments(const std::vector<std::string>& args,
                         const std::vector<std::string>& valued) {
    Arguments result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            result.positional.push_back(arg);
            continue;
        }
        const size_t eq = arg.find('=');
        // Without "=", eq is npos and substr returns the whole argument, so the name is right in
        // both spellings.
        const std::string name = arg.substr(0, eq);
        bool takesValue = false;
        for (const std::string& v : valued) {
            takesValue = takesValue || v == name;
        }
        if (!takesValue) {
            if (eq != std::string::npos) {
                throw UsageError{name + " takes no value"};
            }
            result.options.emplace_back(name, std::nullopt);
        } else if (eq != std::string::npos) {
            // Everything after the first "=" is the value, later "=" signs included.
            // "--max-entry=" gives an empty string, which is still a value and is left to the
            // option's own check.
            result.options.emplace_back(name, arg.substr(eq + 1));
        } else if (i + 1 < args.size()) {
            // The increment consumes the next word, so the loop does not see it again. It is taken
            // even when it begins with "--": in "--max-position --yes" the value is "--yes", which
            // ceilingArgument then refuses.
            result.options.emplace_back(name, args[++i]);
        } else {
            throw UsageError{name + " needs a value"};
        }
    }
    return result;
}

// Requires the exact number, so surplus words are an error as well as missing ones. An unquoted
// label of two words therefore stops with the usage line instead of losing its second word.
void expectPositional(const Arguments& a, size_t count, const std::string& usage) {
    if (a.positional.size() != count) {
        throw UsageError{"usage: kestrand-cli accounts " + usage};
    }
}

// Stops an option such as "--api-key=..." before the profile is opened, with a message that names
// the environment variables. It looks only at words starting with "--", so the field name "keys"
// in cancel-pending passes. A future option whose name contains "key" or "secret" would be refused
// here too.
void rejectSecretsInArguments(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.rfind("--", 0) == 0 &&
            (arg.find("key") != std::string::npos || arg.find("secret") != std::string::npos)) {
            {
                throw UsageError{
                    "keys are read from the environment only (KESTRAND_API_KEY and "
                    "KESTRAND_API_SECRET), "
                    "never from the command line"};
            }
        }
    }
}

// The reason a change must wait while the account's daily lockout lasts, if it must.
std::optional<std::string> lockoutForbids(const AccountView& view) {
    // Compared with the clock at the moment of the call, so the same snapshot can be locked for
    // one call and free for a later one.
    if (!view.lockedAt(nowTimestamp())) {
        return std::nullopt;
    }
    // Returned as text and not thrown: the arguments were valid, so callers print it and set the
    // failure status instead of the usage status.
    return "the daily loss limit of \"" + text(view.label) + "\" was reached; until " +
           text(formatIsoUtc(view.daily.state.lockout->until)) +
           " the loss limit cannot be raised or removed, protection cannot be switched off and "
           "the account and its keys cannot be removed. Nothing was changed.";
}

// Runs one action and returns its exit status. `args` must not be empty, which runAccounts checks
// first. Branches set `status` instead of returning, because the lock has to be released at the
// end.
int runActions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string action = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    rejectSecretsInArguments(rest);

    // Held until the function returns: QCoro::waitFor below turns each asynchronous call into a
    // blocking one by running a Qt event loop, which needs the application object.
    const auto app = makeApplication();
    // The profile owns the settings store, the secure store and the lock used below, so it is
    // declared outside the block and outlives everything that refers to them. `err` is passed
    // along, and on null no further message is printed here.
    const std::unique_ptr<Profile> profile = openProfile(err);
    if (!profile) {
        return kExitFailure;
    }
    int status = kExitOk;
    {
        // Offline: the stored accounts only; nothing connects.
        Providers providers({
            ProviderOverride::exchangeClientFactory(&createExchange),
            ProviderOverride::secureStore(*profile->secure),
            ProviderOverride::settingsStore(*profile->settings),
            ProviderOverride::limitEnginePort(
                std::shared_ptr<LimitEnginePort>(createLimitEnginePort())),
        });
        // The dependencies hold plain pointers to objects that belong to the providers. The
        // notifier is declared after the providers and so is destroyed before them.
        AccountsNotifier::Dependencies deps;
        deps.settings = &providers.settingsStore();
        deps.secure = &providers.secureStore();
        deps.clientFactory = providers.exchangeClientFactory();
        deps.engine = &providers.limitEnginePort();
        deps.enforcementLog = &providers.enforcementLog();
        // Keeps the notifier offline; set-keys consequently stores keys without this command
        // trying them against the exchange.
        deps.connect = false;
        const std::optional<SettingsView> preferences = SettingsView::fromJsonText(
            providers.settingsStore().getString(QStringLiteral("settings")).value_or(QString()));
        // Falls back to 0, midnight UTC, when no preferences are stored or their text cannot be
        // parsed. The hour is read once here; set-reset-hour writes a new one that the next start
        // picks up.
        deps.resetHourUtc = preferences ? preferences->resetHourUtc : 0;
        AccountsNotifier accounts(std::move(deps));
        accounts.build();
        // Whoever holds the profile carries out what fell due, this command included.
        QCoro::waitFor(accounts.applyDueChanges());
        // A snapshot taken after the due changes were applied, so actions start from the limits
        // now in force. It does not follow later changes: branches that report a result ask
        // accounts.runtime() or the change schedule again. References returned by findAccount stay
        // valid because the snapshot lives as long as the branches.
        const AccountViews views = accounts.accounts();
        // What a command scheduled instead of doing: "... scheduled for 14:32 (delay 15 min)".
        const auto scheduledNote = [&](const QString& id, ChangeField field) -> std::string {
            // An empty result means nothing is scheduled for that field. The schedule is looked up
            // at each call, so a branch must call this after its change has been awaited.
            const PendingChange* change = accounts.changeSchedule().find(id.toStdString(), field);
            if (change == nullptr) {
                return {};
            }
            return fieldText(field) + " " + valueText(field, change->value) + " scheduled for " +
                   dueText(change->dueAt) + " (delay " +
                   delayText(accounts.changeSchedule().delay) + ")";
        };

        try {
            if (action == "list") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 0, "list [--json]");
                bool json = false;
                for (const auto& [name, value] : a.options) {
                    if (name != "--json") {
                        throw UsageError{"unknown option " + name};
                    }
                    json = true;
                }
                if (json) {
                    Json list = Json::array();
                    for (const AccountView& view : views) {
                        list.push_back(viewJson(view));
                    }
                    // One line of JSON. With no accounts it is "[]", not the hint below, so a
                    // script can parse the output in either case.
                    out << list.dump() << "\n";
                } else if (views.isEmpty()) {
                    out << "No accounts (add one with: kestrand-cli accounts add LABEL)\n";
                } else {
                    for (const AccountView& view : views) {
                        printView(out, view);
                    }
                    out << "Loosening changes take effect after: "
                        << delayText(accounts.changeSchedule().delay) << "\n";
                }
            } else if (action == "add") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 1, "add LABEL");
                if (!a.options.empty()) {
                    throw UsageError{"unknown option " + a.options.front().first};
                }
                // Trimmed before the check, so a label of blanks alone counts as empty and stored
                // labels have no outer blanks.
                const QString label = QString::fromStdString(a.positional[0]).trimmed();
                if (label.isEmpty()) {
                    throw UsageError{"the label must not be empty"};
                }
                const QString id =
                    QCoro::waitFor(accounts.addAccount(QStringLiteral("Bybit"), label));
                // Only the id and a newline, so a script can capture it and pass it to set-keys or
                // set-limits.
                out << text(id) << "\n";
            } else if (action == "rename") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 2, "rename ACCOUNT LABEL");
                const AccountView& view = findAccount(views, a.positional[0]);
                const QString label = QString::fromStdString(a.positional[1]).trimmed();
                if (label.isEmpty()) {
                    throw UsageError{"the label must not be empty"};
                }
                QCoro::waitFor(accounts.renameAccount(view.id, label));
                out << "renamed " << text(view.id) << " to \"" << text(label) << "\"\n";
            } else if (action == "remove") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 1, "remove ACCOUNT");
                // Taken from the snapshot, so the id and label are still at hand for the message
                // once the account itself is gone.
                const AccountView view = findAccount(views, a.positional[0]);
                if (const auto forbidden = lockoutForbids(view)) {
                    err << "kestrand-cli: " << *forbidden << "\n";
                    status = kExitFailure;
                } else {
                    QCoro::waitFor(accounts.removeAccount(view.id));
                    // removeAccount may schedule the removal instead of making it. If the account
                    // still has a runtime afterwards, it is reported as scheduled; otherwise it is
                    // gone.
                    if (accounts.runtime(view.id) != nullptr) {
                        out << "removal of " << text(view.id) << ": "
                            << scheduledNote(view.id, ChangeField::account) << "\n";
                    } else {
                        out << "removed " << text(view.id) << " (\"" << text(view.label)
                            << "\") with its keys and streak\n";
                    }
                }
            } else if (action == "set-limits") {
                // The names listed here are the ones dereferenced with *value in the loop below:
                // splitArguments guarantees them a value. An option added to the loop that reads
                // its value must be added here as well.
                const Arguments a =
                    splitArguments(rest, {"--max-position", "--max-entry", "--policy",
                                          "--protection", "--max-daily-loss"});
                expectPositional(a, 1, "set-limits ACCOUNT [--max-position USDT|none] ...");
                const AccountView& view = findAccount(views, a.positional[0]);
                // Starts from the limits in force, so options that are not given keep their
                // current value. With an option given twice, the later one wins, because the loop
                // overwrites the field.
                RiskLimits next = view.limits;
                // --yes is noted separately and does not count as a change, so "set-limits ACCOUNT
                // --yes" alone is refused below.
                bool confirmed = false;
                bool changed = false;
                for (const auto& [name, value] : a.options) {
                    if (name == "--yes") {
                        confirmed = true;
                    } else if (name == "--max-position") {
                        next.maxPositionValue = ceilingArgument(name, *value);
                        changed = true;
                    } else if (name == "--max-entry") {
                        next.maxEntryValue = ceilingArgument(name, *value);
                        changed = true;
                    } else if (name == "--max-daily-loss") {
                        next.maxDailyLoss = ceilingArgument(name, *value);
                        changed = true;
                    } else if (name == "--policy") {
                        const auto policy = entryViolationPolicyByName(*value);
                        if (!policy) {
                            throw UsageError{"--policy must be shrink or cancel, not \"" + *value +
                                             "\""};
                        }
                        next.entryPolicy = *policy;
                        changed = true;
                    } else if (name == "--protection") {
                        if (*value != "on" && *value != "off") {
                            throw UsageError{"--protection must be on or off, not \"" + *value +
                                             "\""};
                        }
                        next.enabled = *value == "on";
                        changed = true;
                    } else {
                        throw UsageError{"unknown option " + name};
                    }
                }
                if (!changed) {
                    throw UsageError{
                        "give at least one of --max-position, --max-entry, --policy, --protection, "
                        "--max-daily-loss"};
                }
                // The lockout refuses only when both hold: holdDuringLockout reports that this
                // particular change would be held, and the lockout is still running. Other changes
                // go on to the confirmation check even during a lockout.
                const std::optional<std::string> forbidden =
                    holdDuringLockout(view.limits, next).held ? lockoutForbids(view) : std::nullopt;
                if (forbidden) {
                    err << "kestrand-cli: " << *forbidden << "\n";
                    status = kExitFailure;
                } else if (tightens(view.limits, next) && !confirmed) {
                    // The whole request is refused, not just its stricter part, so a command that
                    // mixes lower and higher ceilings leaves all limits as they were.
                    err << "kestrand-cli: the new limits are stricter than the current ones. While "
                           "Kestrand "
                           "protects this account, every position above the new position ceiling "
                           "will be "
                           "cut at market with a reduce-only order, and active orders above the "
                           "entry "
                           "ceiling will be shrunk or cancelled. Nothing was changed; repeat with "
                           "--yes to "
                           "apply.\n";
                    status = kExitFailure;
                } else {
                    const QString id = view.id;
                    QCoro::waitFor(accounts.updateLimits(id, next));
                    // Read back rather than printed from `next`, because a loosening part may only
                    // have been scheduled. Raising 10000 to 25000 under a 15 min delay prints the
                    // ceiling as 10000 here, and the loop below adds when 25000 takes effect.
                    const RiskLimits now = accounts.runtime(id)->view().limits;
                    out << "limits of " << text(id) << ": protection "
                        << (now.enabled ? "on" : "off") << ", position ceiling "
                        << ceilingText(now.maxPositionValue) << ", entry ceiling "
                        << ceilingText(now.maxEntryValue) << ", policy " << nameOf(now.entryPolicy)
                        << ", max daily loss " << ceilingText(now.maxDailyLoss) << "\n";
                    for (const ChangeField field :
                         {ChangeField::protection, ChangeField::maxPositionValue,
                          ChangeField::maxEntryValue, ChangeField::entryPolicy,
                          ChangeField::maxDailyLoss}) {
                        const PendingChange* change =
                            accounts.changeSchedule().find(id.toStdString(), field);
                        // Prints only pending changes that match this request. If an earlier
                        // command scheduled a position ceiling of 50000 and this one changes only
                        // the entry ceiling, `next` still holds the current 10000, so the older
                        // change is not reported as a result of this command.
                        if (change != nullptr && change->value == limitsFieldValue(next, field)) {
                            out << scheduledNote(id, field) << "\n";
                        }
                    }
                }
            } else if (action == "set-keys") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 1, "set-keys ACCOUNT --demo|--live");
                // Three states: not given, demo, live. No default is assumed, so keys cannot be
                // filed under an environment the user did not name.
                std::optional<bool> demo;
                for (const auto& [name, value] : a.options) {
                    if (name != "--demo" && name != "--live") {
                        throw UsageError{"unknown option " + name};
                    }
                    // Repeating the same switch is accepted; only a contradiction between the two
                    // is an error.
                    if (demo && *demo != (name == "--demo")) {
                        throw UsageError{"give either --demo or --live"};
                    }
                    demo = name == "--demo";
                }
                if (!demo) {
                    throw UsageError{
                        "say whether the keys are for Bybit's demo environment (--demo) or the "
                        "live exchange (--live)"};
                }
                const AccountView& view = findAccount(views, a.positional[0]);
                QString key = qEnvironmentVariable("KESTRAND_API_KEY");
                QString secret = qEnvironmentVariable("KESTRAND_API_SECRET");
                // An unset variable gives an empty string, so unset, empty and blank are all
                // caught by this one test.
                if (key.trimmed().isEmpty() || secret.trimmed().isEmpty()) {
                    throw UsageError{
                        "set KESTRAND_API_KEY and KESTRAND_API_SECRET to the account's API key "
                        "and secret"};
                }
                // Computed before the key is overwritten with blanks below, since the success
                // message still needs it.
                const QString masked = maskApiKey(key);
                const QString id = view.id;
                QCoro::waitFor(
                    accounts.saveCredentials(id, key.trimmed(), secret.trimmed(), *demo));
                key.fill(QLatin1Char(' '));
                secret.fill(QLatin1Char(' '));
                // Success is judged by looking at the account again: it must exist and report
                // stored credentials. Otherwise its last error is printed, or a general message if
                // it has none.
                const AccountRuntime* runtime = accounts.runtime(id);
                if (runtime == nullptr || !runtime->view().hasCredentials) {
                    err << "kestrand-cli: "
                        << (runtime && runtime->view().lastError
                                ? text(*runtime->view().lastError)
                                : std::string("the keys were not stored"))
                        << "\n";
                    status = kExitFailure;
                } else {
                    out << "keys stored for " << text(id) << " (key " << text(masked) << ", "
                        << (*demo ? "demo" : "live") << ")\n";
                }
            } else if (action == "clear-keys") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 1, "clear-keys ACCOUNT");
                const AccountView& view = findAccount(views, a.positional[0]);
                const QString id = view.id;
                if (const auto forbidden = lockoutForbids(view)) {
                    err << "kestrand-cli: " << *forbidden << "\n";
                    status = kExitFailure;
                } else {
                    QCoro::waitFor(accounts.clearCredentials(id));
                    // A pending change for the keys means the deletion waits for its time and the
                    // keys are still stored; without one they are reported as deleted.
                    if (accounts.changeSchedule().find(id.toStdString(), ChangeField::keys)) {
                        out << "keys of " << text(id) << ": "
                            << scheduledNote(id, ChangeField::keys) << "\n";
                    } else {
                        out << "keys of " << text(id) << " deleted\n";
                    }
                }
            } else if (action == "set-delay") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 1, "set-delay off|5m|15m|1h|4h|reset");
                if (!a.options.empty()) {
                    throw UsageError{"unknown option " + a.options.front().first};
                }
                const auto delay = changeDelayByName(a.positional[0]);
                if (!delay) {
                    throw UsageError{"the delay must be off, 5m, 15m, 1h, 4h or reset, not \"" +
                                     a.positional[0] + "\""};
                }
                // Saved before the call, because the message names the delay that the new choice
                // has to wait for. Going from 1 h to 5 min prints "change delay 5 min scheduled
                // for 14:32 (delay 1 h)".
                const ChangeDelay before = accounts.changeSchedule().delay;
                QCoro::waitFor(accounts.setChangeDelay(*delay));
                // The empty string stands in place of an account id: the pending delay belongs to
                // the profile, and the other branches look it up the same way.
                const PendingChange* pending =
                    accounts.changeSchedule().find(std::string(), ChangeField::delay);
                if (pending != nullptr) {
                    out << "change delay " << delayText(*delay) << " scheduled for "
                        << dueText(pending->dueAt) << " (delay " << delayText(before) << ")\n";
                } else {
                    out << "change delay: " << delayText(accounts.changeSchedule().delay) << "\n";
                }
            } else if (action == "pending") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 0, "pending");
                const ChangeSchedule& schedule = accounts.changeSchedule();
                out << "Loosening changes take effect after: " << delayText(schedule.delay) << "\n";
                // Listed separately because it belongs to no account, so the loop over accounts
                // below would not show it. The current delay is passed by its stored name, which
                // valueText parses again to word both sides alike.
                if (const PendingChange* delay = schedule.find(std::string(), ChangeField::delay)) {
                    out << "profile: " << pendingText(*delay, std::string(nameOf(schedule.delay)))
                        << "\n";
                }
                for (const AccountView& view : accounts.accounts()) {
                    for (const PendingChange& change : view.pendingChanges) {
                        out << text(view.label) << " (" << text(view.id)
                            << "): " << pendingText(change, currentValue(view, change.field))
                            << "\n";
                    }
                }
                // Tests the schedule as a whole, covering the profile's delay and the accounts'
                // changes together.
                if (schedule.pending.empty()) {
                    out << "No pending changes\n";
                }
            } else if (action == "cancel-pending") {
                const Arguments a = splitArguments(rest, {});
                bool delay = false;
                for (const auto& [name, value] : a.options) {
                    if (name != "--delay") {
                        throw UsageError{"unknown option " + name};
                    }
                    delay = true;
                }
                if (delay) {
                    // --delay takes no account, so "cancel-pending ACCOUNT --delay" is refused
                    // instead of ignoring one of the two.
                    expectPositional(a, 0, "cancel-pending --delay");
                    if (!accounts.changeSchedule().find(std::string(), ChangeField::delay)) {
                        throw UsageError{"no change of the delay is pending"};
                    }
                    QCoro::waitFor(accounts.cancelPendingChange(QString(), ChangeField::delay));
                    out << "pending change of the delay cancelled\n";
                } else {
                    if (a.positional.empty() || a.positional.size() > 2) {
                        throw UsageError{
                            "usage: kestrand-cli accounts cancel-pending ACCOUNT [FIELD]"};
                    }
                    const AccountView& view = findAccount(views, a.positional[0]);
                    const QString id = view.id;
                    // Stays nullopt when FIELD is omitted, which asks cancelPendingChange for all
                    // of the account's changes. A word that was given but not recognised must
                    // therefore throw below, or a typo would withdraw everything.
                    std::optional<ChangeField> field;
                    if (a.positional.size() == 2) {
                        field = fieldArgument(a.positional[1]);
                        if (!field) {
                            throw UsageError{
                                "FIELD must be protection, position, entry, policy, "
                                "loss, keys or account, not \"" +
                                a.positional[1] + "\""};
                        }
                    }
                    // The number withdrawn is the difference between the snapshot and the account
                    // afterwards: 3 before and 1 after prints "cancelled 2 pending changes". Equal
                    // counts mean nothing matched, which is reported as a usage error.
                    const size_t before = view.pendingChanges.size();
                    QCoro::waitFor(accounts.cancelPendingChange(id, field));
                    const size_t after = accounts.runtime(id)->view().pendingChanges.size();
                    if (before == after) {
                        throw UsageError{"no such pending change for " + text(id)};
                    }
                    out << "cancelled " << (before - after) << " pending change"
                        << (before - after == 1 ? "" : "s") << " of " << text(id) << "\n";
                }
            } else if (action == "set-reset-hour") {
                const Arguments a = splitArguments(rest, {});
                expectPositional(a, 1, "set-reset-hour HOUR");
                bool ok = false;
                const int hour = QString::fromStdString(a.positional[0]).toInt(&ok);
                // `ok` covers text that is not a whole number or does not fit an int; the range
                // check is separate. toInt gives 0 on failure, which is a valid hour, so the value
                // alone would not reveal bad input.
                if (!ok || !isValidResetHour(hour)) {
                    throw UsageError{"the reset hour is a whole hour in UTC from 0 to 23, not \"" +
                                     a.positional[0] + "\""};
                }
                SettingsStore& store = providers.settingsStore();
                // The preferences are stored as one text under one key, so changing the hour means
                // reading all of them, replacing one member and writing everything back.
                const std::optional<QString> stored = store.getString(QStringLiteral("settings"));
                std::optional<SettingsView> current =
                    SettingsView::fromJsonText(stored.value_or(QString()));
                // Text that is present but cannot be parsed must not be replaced: the write below
                // would start from defaults and lose the other preferences. Missing or blank text
                // holds nothing to lose and goes on with defaults.
                if (!current && stored && !stored->trimmed().isEmpty()) {
                    err << "kestrand-cli: the stored preferences cannot be read; open the "
                           "desktop program once to repair them. Nothing was changed.\n";
                    status = kExitFailure;
                } else {
                    const SettingsView next =
                        current.value_or(SettingsView{}).copyWith({.resetHourUtc = hour});
                    QCoro::waitFor(store.setString(QStringLiteral("settings"), next.toJsonText()));
                    out << "trading days start at " << (hour < 10 ? "0" : "") << hour
                        << ":00 UTC\n";
                }
            } else {
                throw UsageError{"unknown action \"" + action + "\""};
            }
        } catch (const UsageError& e) {
            // Caught inside the function so that a usage error still reaches the lock release
            // below.
            err << "kestrand-cli: " << e.message << " (see kestrand-cli accounts --help)\n";
            status = kExitUsage;
        }
    }
    // Comes after the block on purpose: the notifier and the providers that use the profile's
    // stores are destroyed by then, so another process that takes the lock does not meet them
    // still at work.
    releaseLock(profile->lock.get());
    return status;
}

// Entry point stored in the command table. It guarantees runActions at least one argument.
int runAccounts(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "kestrand-cli: accounts needs an action (see kestrand-cli accounts --help)\n";
        return kExitUsage;
    }
    try {
        return runActions(args, out, err);
    } catch (const UsageError& e) {
        // Handles usage errors thrown before the inner try of runActions begins, such as the one
        // from rejectSecretsInArguments. At that point no profile is open, so there is no lock to
        // release.
        err << "kestrand-cli: " << e.message << " (see kestrand-cli accounts --help)\n";
        return kExitUsage;
    }
}

}  // namespace

// The function-local static is built on the first call and lives until the program ends, so
// callers may keep the reference.
const Command& accountsCommand() {
    static const Command command{
        .name = "accounts",
        .synopsis = "accounts ACTION",
        .summary = "list and change the desktop program's accounts, offline",
        .help = kHelp,
        .run = runAccounts,
    };
    return command;
}

}  // namespace kestrand::cli
