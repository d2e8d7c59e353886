/*
 * Parses the guard's options, then runs account runtimes inside a Qt event loop until a signal or
 * a handover request ends it. One path builds the runtimes itself from environment keys and shared
 * ceilings; the other lets Providers build them from the stored profile. In both, the profile lock
 * is taken before enforcement starts and released after the objects that enforce are destroyed.
 * Journal events pass through PrintingLog, which prints each line and hands it on to the log file.
 * Signals arrive through a pipe, and a stopping flag shared with the handover callback lets just
 * one orderly stop begin.
 */
#include "guard_command.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QString>
#include <QtGlobal>

#include "composition/engine_adapter.h"
#include "composition/exchange_factory.h"
#include "composition/providers.h"
#include "domain/daily/daily_loss.h"
#include "domain/engine/limit_engine.h"
#include "domain/models/limits.h"
#include "domain/ports/append_only_log.h"
#include "platform/event_log/event_log_impl.h"
#include "platform/platform_services/desktop_notifier.h"
#include "platform/secure_store/watched_secure_store.h"
#include "profile.h"
#include "runtime/account_runtime.h"
#include "runtime/in_memory_secure_store.h"
#include "runtime/journal/event_journal.h"
#include "runtime/runtime_config.h"
#include "support/detached.h"

namespace kestrand::cli {
namespace {

// This text repeats facts that the code below holds separately, such as the default reset hour 0,
// the default shrink policy, the 0.5 % tolerance passed to LimitEngine and the exit statuses.
// Change both sides together.
constexpr std::string_view kHelp =
    R"(Usage: kestrand-cli guard [--demo] [--max-position USDT] [--max-entry USDT]
                          [--max-daily-loss USDT] [--reset-hour H]
                          [--policy shrink|cancel] [--account NAME]...
       kestrand-cli guard --profile

Runs Kestrand's account runtime without a window and enforces the ceilings on
the exchange for real: orders that would breach a ceiling are shrunk or
cancelled, positions over a ceiling and entries that filled too large are cut
with reduce-only market orders. It polls every 3 seconds, follows the private
stream, reconnects after 2, 5, 10, 30, then every 60 seconds, and keeps going
until it receives SIGINT (Ctrl-C) or SIGTERM.

With --profile it protects every account of the desktop program instead: the
accounts, ceilings and streaks in its settings file and the keys in its keychain
entry (set them up in the desktop program or with "kestrand-cli accounts"),
exactly as the desktop program would, so protection can run on a machine
without a desktop session. Identities the exchange confirms and streaks are
stored back into the profile.

Only one Kestrand process enforces a profile at a time: the guard takes the
same lock (instance.lock) as the desktop program and refuses to start, with
exit status 1, while the desktop program or another guard holds it. When the
desktop program is opened while a guard holds the profile, its window shows
the accounts read-only and offers "Take over": the guard then stops its
accounts, writes its journal, lets go of the profile and exits with status 3;
the window enforces from then on.

Every enforcement event is appended to the journal events.jsonl in Kestrand's
application-support directory (the desktop application's event list reads it)
and printed on standard output as the same compact JSON line:
  {"at":"2025-03-14T09:26:53.589Z","accountId":"cli","symbol":"BTCUSDT",
   "kind":"positionReduced","message":"...","success":true}
Connection changes and diagnostics go to standard error.

The API key and secret are read from the environment only, never from the
command line, and held in memory for this process only. The key is only ever
shown masked.

Options:
  --profile               guard the desktop program's stored accounts; no other
                          option goes with it
  --demo                  the account lives on Bybit's demo environment
  --max-position USDT     position ceiling: the largest value any one position
                          may reach
  --max-entry USDT        entry ceiling: the largest value a single entry may add
  --max-daily-loss USDT   the largest loss of one trading day (closed P&L with
                          fees plus the change of unrealised P&L since the day
                          started): once it is exceeded no position may be
                          opened or enlarged until the day's reset; the day's
                          figures and a lockout are kept in guard-day.json
                          beside the journal, so a restart keeps the lockout
  --reset-hour H          the hour (UTC, 0 to 23) at which a trading day starts
                          (default 0)
  --policy shrink|cancel  what to do with an order that is too large an entry by
                          itself: shrink it to what fits (default) or cancel it
  --account NAME          guard the account whose keys are in
                          KESTRAND_API_KEY_NAME and KESTRAND_API_SECRET_NAME
                          (letters, digits and "_"; repeat for several accounts,
                          all with the same ceilings); without it the keys are
                          KESTRAND_API_KEY and KESTRAND_API_SECRET
A ceiling (and the daily loss limit) counts as breached only when it is exceeded
by more than 0.5 %. At least one ceiling or a daily loss limit is required.

Environment:
  KESTRAND_API_KEY, KESTRAND_API_SECRET
                          the account's API key and secret
  KESTRAND_BYBIT_REST_URL, KESTRAND_BYBIT_WS_URL
                          other exchange endpoints, for example a local
                          kestrand-exchange-sim: both or neither, https/wss or
                          http/ws to a loopback address only; an override that
                          is refused connects nowhere (exit status 2)

Journal account ids: "cli" for the default account, "cli-NAME" for --account NAME;
with --profile the accounts' own ids.

Exit status: 0 after a clean stop on SIGINT or SIGTERM; 1 when it could not run
(another Kestrand process holds the profile, the settings or keychain cannot be
opened) or was stopped by a second signal before it finished stopping; 2 on bad
arguments, missing keys, refused endpoints or a profile without accounts; 3 after
handing the profile over to the desktop program.
)";

// The result of parseArgs. In profile mode the other fields keep their defaults and are not read,
// because the ceilings and accounts come from the stored settings.
struct GuardOptions {
    bool profile = false;
    bool demo = false;
    // An empty optional means that no such limit was given. parseArgs stores only positive amounts
    // and, outside profile mode, insists that at least one of the three is set.
    std::optional<Decimal> maxPosition;
    std::optional<Decimal> maxEntry;
    std::optional<Decimal> maxDailyLoss;
    int resetHour = 0;
    EntryViolationPolicy policy = EntryViolationPolicy::shrink;
    std::vector<std::string> accounts;  // names; empty: the default account
};

// Carries one account from the environment to its runtime. The id names the account in the
// journal, in the secure store and in the kept trading days, so it has to be unique within a run.
struct GuardAccount {
    QString id;
    QString apiKey;
    QString apiSecret;
};

// The kept trading days by account id; an unreadable file counts as none kept.
nlohmann::ordered_json readDays(const QString& path) {
    // A missing file is the normal case on a first run, so it gives an empty object and no
    // message.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return nlohmann::ordered_json::object();
    }
    // The last argument turns parse exceptions off: broken text yields a discarded value, which is
    // not an object and so ends up as the empty object too. Valid JSON of another type, such as an
    // array, is treated the same way.
    auto json = nlohmann::ordered_json::parse(file.readAll().toStdString(), nullptr, false);
    return json.is_object() ? json : nlohmann::ordered_json::object();
}

// Replaced atomically: a sibling ".tmp" file renamed over it.
bool writeDays(const QString& path, const nlohmann::ordered_json& days) {
    // The temporary file sits in the same directory as the target because rename cannot move a
    // file across file systems.
    const QString tmp = path + QStringLiteral(".tmp");
    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const std::string text = days.dump();
    // A short write, for example on a full disk, counts as a failure just like a failed flush.
    // Both must be known before the rename, or a truncated file would replace the last good one.
    const bool written = file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.flush();
    file.close();
    if (!written) {
        // The half-written sibling is removed and the file at path stays as it was, so the
        // previously kept days survive a failed write.
        QFile::remove(tmp);
        return false;
    }
    return std::rename(tmp.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0;
}

// The "=" belongs to the prefix test so that a longer option is not mistaken for a shorter one:
// "--max-entry=500" matches "--max-entry", while "--max-entryx" does not.
bool matches(const std::string& arg, const std::string& name) {
    return arg == name || arg.rfind(name + "=", 0) == 0;
}

// Accepts "--name value" and "--name=value".
bool takeValue(const std::vector<std::string>& args, size_t& i, const std::string& name,
               std::string& value) {
    // The caller must have checked matches() first, since the second form is cut by length alone.
    // In the separate form i moves onto the value, so the loop in parseArgs does not read it again
    // as an option. Whatever follows is taken, even another option: "--account --demo" yields
    // "--demo", which isAccountName then refuses.
    if (args[i] == name) {
        if (i + 1 >= args.size()) {
            return false;
        }
        value = args[++i];
        return true;
    }
    // Skips the name and the "=": for "--max-entry=500" the name has 11 characters, so the value
    // starts at index 12 and is "500". "--max-entry=" gives an empty value, which is left to the
    // caller's own check.
    value = args[i].substr(name.size() + 1);
    return true;
}

// The name is appended to environment variable names and to the journal id, so just ASCII letters,
// digits and "_" pass, up to 64 characters. The ranges are spelled out to keep the result
// independent of the locale.
bool isAccountName(const std::string& name) {
    if (name.empty() || name.size() > 64) {
        return false;
    }
    for (const char c : name) {
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Returns the text of the first problem, or nullopt when the options are usable. On a problem o
// may be partly filled, so the caller must not use it. A repeated ceiling, policy or hour replaces
// the earlier one, while a repeated account name is an error.
std::optional<std::string> parseArgs(const std::vector<std::string>& args, GuardOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        if (arg == "--profile") {
            o.profile = true;
        } else if (arg == "--demo") {
            o.demo = true;
        } else if (matches(arg, "--max-position") || matches(arg, "--max-entry")) {
            // Both ceilings share one branch because they differ only in their name and in the
            // field they fill. The flag picks both, so the messages name the option that was
            // really given.
            const bool position = matches(arg, "--max-position");
            const std::string name = position ? "--max-position" : "--max-entry";
            if (!takeValue(args, i, name, value)) {
                return name + " needs an amount in USDT";
            }
            auto ceiling = Decimal::parse(value);
            // Zero and negative amounts are refused along with unreadable ones; leaving the option
            // out is the way to have no ceiling.
            if (!ceiling || !ceiling->isPositive()) {
                return name + " must be a positive amount in USDT, not \"" + value + "\"";
            }
            (position ? o.maxPosition : o.maxEntry) = std::move(ceiling);
        } else if (matches(arg, "--max-daily-loss")) {
            if (!takeValue(args, i, "--max-daily-loss", value)) {
                return "--max-daily-loss needs an amount in USDT";
            }
            auto limit = Decimal::parse(value);
            if (!limit || !limit->isPositive()) {
                return "--max-daily-loss must be a positive amount in USDT, not \"" + value + "\"";
            }
            o.maxDailyLoss = std::move(limit);
        } else if (matches(arg, "--reset-hour")) {
            if (!takeValue(args, i, "--reset-hour", value)) {
                return "--reset-hour needs an hour from 0 to 23";
            }
            bool ok = false;
            const int hour = QString::fromStdString(value).toInt(&ok);
            // Two separate failures: ok is false for text that is no whole number, such as "7.5",
            // and the range check catches whole numbers that are not an hour, such as 24.
            if (!ok || !isValidResetHour(hour)) {
                return "--reset-hour is a whole hour in UTC from 0 to 23, not \"" + value + "\"";
            }
            o.resetHour = hour;
        } else if (matches(arg, "--policy")) {
            if (!takeValue(args, i, "--policy", value)) {
                return "--policy needs shrink or cancel";
            }
            const auto policy = entryViolationPolicyByName(value);
            if (!policy) {
                return "--policy must be shrink or cancel, not \"" + value + "\"";
            }
            o.policy = *policy;
        } else if (matches(arg, "--account")) {
            if (!takeValue(args, i, "--account", value)) {
                return "--account needs a name";
            }
            if (!isAccountName(value)) {
                return "--account names are letters, digits and \"_\", not \"" + value + "\"";
            }
            // Two accounts with one name would share the same id, and with it their stored keys
            // and their entry in the day file.
            for (const std::string& seen : o.accounts) {
                if (seen == value) {
                    return "--account " + value + " is given twice";
                }
            }
            o.accounts.push_back(value);
        } else if (arg.find("key") != std::string::npos ||
                   arg.find("secret") != std::string::npos) {
            // The message leaves out the argument itself, unlike the unknown-argument case below.
            // Something like "--api-key=abc" carries a key, and echoing it would put the key into
            // the terminal or a log.
            return "keys are read from the environment only (KESTRAND_API_KEY and "
                   "KESTRAND_API_SECRET), never "
                   "from the command line";
        } else {
            return "unknown argument \"" + arg + "\"";
        }
    }
    if (o.profile) {
        // Counting the arguments catches every addition, including a second "--profile" and
        // options that merely repeat a default. It also means the check for a missing ceiling is
        // skipped in this mode.
        if (args.size() != 1) {
            return "--profile takes the accounts, ceilings and keys from the profile; give no "
                   "other "
                   "option with it";
        }
        return std::nullopt;
    }
    if (!o.maxPosition && !o.maxEntry && !o.maxDailyLoss) {
        return "give at least one ceiling (--max-position, --max-entry) or --max-daily-loss: "
               "without one there is nothing to guard";
    }
    return std::nullopt;
}

// The journal's log, also printing every line it is given: the new events, in journal form.
class PrintingLog final : public AppendOnlyLog {
public:
    // Both arguments are kept as references, so the wrapped log and the stream must outlive this
    // object.
    PrintingLog(AppendOnlyLog& inner, std::ostream& out) : _inner(inner), _out(out) {}

    // This is a plain function that returns the inner task, not a coroutine, so printing and the
    // call to the inner log both happen at the moment of the call and keep the callers' order. The
    // line is printed first and flushed at once, so a reader on a pipe sees it even when the file
    // log is the no-op one.
    QCoro::Task<void> append(QString line) override {
        _out << line.toStdString() << '\n';
        _out.flush();
        return _inner.append(std::move(line));
    }
    // Passed straight on, so it joins the same queue as the appends. stopAll depends on this when
    // it uses a read to wait for earlier writes.
    QCoro::Task<QStringList> readRecent(int maxLines) override {
        return _inner.readRecent(maxLines);
    }
    QCoro::Task<void> trim(int maxLines) override { return _inner.trim(maxLines); }
    QCoro::Task<void> removeWhere(LinePredicate predicate) override {
        return _inner.removeWhere(std::move(predicate));
    }

private:
    AppendOnlyLog& _inner;
    std::ostream& _out;
};

// Signals reach the event loop through a pipe: the handler only writes one byte.
int gSignalPipe[2] = {-1, -1};

extern "C" void onStopSignal(int signal) {
    // A handler can run between a failed call and the code that reads its errno, so the value is
    // put back after write, which may change it.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    // write is one of the few calls permitted inside a signal handler; streams, allocation and Qt
    // calls are not. The result is ignored because nothing could be done about a failure here.
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
    errno = saved;
}

// Must run before a QSocketNotifier is made on gSignalPipe[0], which is -1 until then. False means
// that the guard could not be stopped in an orderly way, so both callers give up.
bool installStopSignals(std::ostream& err) {
    if (::pipe(gSignalPipe) != 0) {
        err << "kestrand-cli: cannot create the signal pipe\n";
        return false;
    }
    // Both ends are made non-blocking: the reader can drain the pipe until it is empty without
    // hanging the event loop, and the handler cannot get stuck on a full pipe. Close-on-exec keeps
    // the descriptors out of programs this process may start.
    for (const int fd : gSignalPipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action {};
    action.sa_handler = &onStopSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are restarted where the system allows it, so code
    // elsewhere does not see spurious EINTR failures.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 &&
           ::sigaction(SIGTERM, &action, nullptr) == 0;
}

// The callers compare this text with the previous one to decide whether to print, so a part that
// changes with each update would flood standard error.
std::string stateLine(const AccountView& v) {
    std::string line(nameOf(v.connection));
    if (v.pausedBy) {
        line += " (paused: " + std::string(nameOf(*v.pausedBy)) + ")";
    }
    if (v.lastError) {
        line += ": " + v.lastError->toStdString();
    }
    return line;
}

// Stops every runtime, lets the journal write what it was given, then ends the loop with
// `status`.
QCoro::Task<void> stopAll(std::vector<std::unique_ptr<AccountRuntime>>* runtimes,
                          AppendOnlyLog* log, int status) {
    // The runtimes are stopped one after another, and the journal is awaited only afterwards, so
    // events written while stopping are covered by the wait too. The pointers refer to locals of
    // runEnvironmentAccounts, which stay alive because that function is still inside exec() until
    // the exit call below.
    for (auto& runtime : *runtimes) {
        co_await runtime->dispose();
    }
    // The log runs its operations in call order: once this read is done, every earlier
    // append is on disk.
    co_await log->readRecent(1);
    QCoreApplication::exit(status);
}

// The desktop program asks for the profile: `stop` ends enforcement and the loop, after
// which the caller lets go of the lock. One stop only, whichever comes first.
void watchHandover(SingleInstanceGuard& lock, std::ostream& err, bool& stopping,
                   std::function<void()> stop) {
    // err and stopping are captured by reference and have to live as long as requests can arrive.
    // The caller's signal handler tests the same flag, so a handover after Ctrl-C changes neither
    // the stop under way nor its exit status.
    lock.watchHandoverRequests([&err, &stopping, stop = std::move(stop)] {
        if (stopping) {
            return;
        }
        stopping = true;
        err << "guard: the desktop program takes the profile over; stopping" << std::endl;
        stop();
    });
}

// An unset variable gives an empty string, so the check in runEnvironmentGuard treats unset and
// empty alike.
QString environment(const std::string& name) {
    return qEnvironmentVariable(name.c_str());
}

// Kept apart from its caller so that the runtimes, the journal and the log, all locals of this
// function, are destroyed before the caller releases the lock. Otherwise another process could
// start enforcing while they still exist.
int runEnvironmentAccounts(const GuardOptions& options, std::vector<GuardAccount>& accounts,
                           SingleInstanceGuard& lock, std::ostream& out, std::ostream& err);

int runEnvironmentGuard(const GuardOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<GuardAccount> accounts;
    if (options.accounts.empty()) {
        // The default account exists only when no name was given. With --account the variables
        // without a suffix are not read at all.
        accounts.push_back({QStringLiteral("cli"), environment("KESTRAND_API_KEY"),
                            environment("KESTRAND_API_SECRET")});
    }
    for (const std::string& name : options.accounts) {
        accounts.push_back({QStringLiteral("cli-") + QString::fromStdString(name),
                            environment("KESTRAND_API_KEY_" + name),
                            environment("KESTRAND_API_SECRET_" + name)});
    }
    // The keys are checked before the application and the lock are created, so a missing key ends
    // with the usage status and leaves a running guard undisturbed. With names given, accounts[i]
    // and options.accounts[i] belong together, which is why the suffix can be looked up by index.
    for (size_t i = 0; i < accounts.size(); ++i) {
        if (accounts[i].apiKey.isEmpty() || accounts[i].apiSecret.isEmpty()) {
            const std::string suffix = options.accounts.empty() ? "" : "_" + options.accounts[i];
            err << "kestrand-cli: set KESTRAND_API_KEY" << suffix << " and KESTRAND_API_SECRET"
                << suffix << " to the account's API key and secret\n";
            return kExitUsage;
        }
    }

    // The desktop application's directory, so that its event list shows what the guard did.
    const auto app = makeApplication();
    // It writes that profile's journal: never beside another process that enforces it.
    const std::unique_ptr<SingleInstanceGuard> lock = lockProfile(err);
    if (!lock) {
        return kExitFailure;
    }
    const int status = runEnvironmentAccounts(options, accounts, *lock, out, err);
    releaseLock(lock.get());
    return status;
}

int runEnvironmentAccounts(const GuardOptions& options, std::vector<GuardAccount>& accounts,
                           SingleInstanceGuard& lock, std::ostream& out, std::ostream& err) {
    if (!installStopSignals(err)) {
        return kExitFailure;
    }
    // Needs the application object that the caller has already made, and the pipe from
    // installStopSignals.
    QSocketNotifier stopNotifier(gSignalPipe[0], QSocketNotifier::Read);

    std::unique_ptr<AppendOnlyLog> fileLog;
    // The accounts' trading days, kept beside the journal: none when it cannot be opened.
    std::optional<QString> dayFile;
    try {
        fileLog = QCoro::waitFor(FileAppendOnlyLog::open());
        // The cast holds because the pointer was filled by FileAppendOnlyLog::open() one line
        // above; the no-op log is put in only by the catch branch.
        const QString journalFile = static_cast<FileAppendOnlyLog*>(fileLog.get())->file();
        err << "guard: journal " << journalFile.toStdString() << "\n";
        dayFile = QFileInfo(journalFile).dir().filePath(QStringLiteral("guard-day.json"));
    } catch (const std::exception& e) {
        err << "guard: the journal file cannot be opened, events are only printed: " << e.what()
            << "\n";
        // A journal that cannot be opened does not stop protection. dayFile stays empty in that
        // case, so the day's figures and a lockout live in memory and are lost on a restart.
        fileLog = std::make_unique<NoopAppendOnlyLog>();
    }
    // The objects from here to the runtimes refer to one another by reference or pointer, so their
    // order matters: each is declared after what it uses and is destroyed before it.
    PrintingLog log(*fileLog, out);
    const RuntimeConfig config;
    EventJournal journal(log, config.journalConfig());
    InMemorySecureStore secure;
    // The tolerance is a fraction: 0.005 is the 0.5 % of the help text, so a ceiling of 1000 USDT
    // counts as breached above 1005. One adapter serves all the runtimes.
    LimitEngineAdapter engine{LimitEngine(Decimal::fromString("0.005"))};

    RiskLimits limits;
    limits.maxPositionValue = options.maxPosition;
    limits.maxEntryValue = options.maxEntry;
    limits.entryPolicy = options.policy;
    limits.maxDailyLoss = options.maxDailyLoss;
    // One JSON object holds the days of all accounts and is shared by their callbacks. Since the
    // file is rewritten as a whole, the entries of accounts not guarded in this run are carried
    // along and not lost.
    auto days = std::make_shared<nlohmann::ordered_json>(
        dayFile ? readDays(*dayFile) : nlohmann::ordered_json::object());

    std::vector<std::unique_ptr<AccountRuntime>> runtimes;
    for (const GuardAccount& account : accounts) {
        // The keys go into the store before the runtime is built, because the runtime receives
        // only the store and the account id.
        secure.put(apiKeyKey(account.id), account.apiKey);
        secure.put(apiSecretKey(account.id), account.apiSecret);
        err << "guard: " << account.id.toStdString() << " key "
            << maskApiKey(account.apiKey).toStdString() << (options.demo ? " (demo)" : " (live)")
            << ", position ceiling "
            << (options.maxPosition ? options.maxPosition->toString() + " USDT"
                                    : std::string("none"))
            << ", entry ceiling "
            << (options.maxEntry ? options.maxEntry->toString() + " USDT" : std::string("none"))
            << ", policy " << nameOf(options.policy) << "\n";

        AccountRuntime::Params p;
        p.id = account.id;
        p.clientFactory = &createExchange;
        p.config = config;
        p.engine = &engine;
        p.exchange = QStringLiteral("Bybit");
        p.hasCredentials = true;
        p.isDemo = options.demo;
        p.journal = &journal;
        p.label = account.id;
        p.limits = limits;
        p.secure = &secure;
        p.resetHourUtc = options.resetHour;
        const std::string dayKey = account.id.toStdString();
        // Hands the kept day back to the runtime, so a lockout from before a restart is known from
        // the start. Without an entry, p.day keeps its default.
        if (const auto kept = days->find(dayKey); kept != days->end()) {
            p.day = DayState::fromJson(*kept);
        }
        auto lastState = std::make_shared<std::string>();
        // Starts from the restored day, so the first callback writes the file only if something
        // really changed. lastState starts empty, so the first connection state is printed.
        auto lastDay = std::make_shared<DayState>(p.day);
        // The callback outlives this loop pass, so it owns copies of the id and path and shares
        // the remaining state through shared pointers. err is held by reference and belongs to the
        // caller.
        p.onChanged = [&err, id = account.id.toStdString(), lastState, lastDay, days,
                       dayFile](const AccountView& v) {
            const std::string state = stateLine(v);
            if (state != *lastState) {
                *lastState = state;
                err << "guard: " << id << " " << state << std::endl;
            }
            if (!(v.daily.state == *lastDay)) {
                *lastDay = v.daily.state;
                (*days)[id] = v.daily.state.toJson();
                // A failed write is reported but does not interrupt enforcement. The figures stay
                // in days, and the next change of any account's day writes the whole object again.
                if (dayFile && !writeDays(*dayFile, *days)) {
                    err << "guard: " << id << " the day's figures cannot be kept in "
                        << dayFile->toStdString() << std::endl;
                }
            }
        };
        runtimes.push_back(std::make_unique<AccountRuntime>(std::move(p)));
    }
    // The keys now live in the store only.
    accounts.clear();

    // Counts the signals of the whole run, not of one activation, so that the second Ctrl-C can be
    // told from the first.
    int signals = 0;
    bool stopping = false;
    // Captures locals by reference, which holds because the callback does its work while exec()
    // below is running.
    watchHandover(lock, err, stopping, [&] {
        startDetached(stopAll(&runtimes, &log, kExitHandedOver), "guard handover");
    });
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &stopNotifier, [&] {
        char bytes[16];
        // Reads until the pipe is empty, or the notifier would fire again for the leftover bytes.
        // The values are not looked at, just counted. Two signals that arrive before the loop gets
        // here make the count 2 at once, which takes the forced exit below without an orderly
        // stop.
        while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
            ++signals;
        }
        if (signals == 1 && !stopping) {
            stopping = true;
            err << "guard: stopping" << std::endl;
            startDetached(stopAll(&runtimes, &log, kExitOk), "guard stop");
        } else if (signals == 1) {
            // Already stopping for a handover.
        } else {
            err << "guard: stopped before the connections were closed" << std::endl;
            // Ends the loop without waiting for stopAll, so a connection that hangs while closing
            // cannot keep the process alive.
            QCoreApplication::exit(kExitFailure);
        }
    });

    // The runtimes start after the stop and handover callbacks are in place, so a request during
    // start-up already finds its handler.
    for (auto& runtime : runtimes) {
        startDetached(runtime->start(), "account start");
    }
    const int status = QCoreApplication::exec();
    // Destroys the runtimes while the log, the store and the engine they point to still exist. The
    // default signal actions come back next, because nobody reads the pipe any more and a further
    // Ctrl-C would have no effect.
    runtimes.clear();
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    out.flush();
    if (status == kExitOk) {
        err << "guard: stopped" << std::endl;
    } else if (status == kExitHandedOver) {
        err << "guard: handed the profile over to the desktop program" << std::endl;
    }
    return status;
}

// Describes one stored account at start-up, without its keys. An account labelled Main that has
// none begins with "Main" (live), no keys, protection on. A ceiling that is absent or not positive
// is shown as "none".
std::string summaryLine(const AccountView& v) {
    const auto ceiling = [](const std::optional<Decimal>& c) {
        return c && c->isPositive() ? c->toString() + " USDT" : std::string("none");
    };
    return "\"" + v.label.toStdString() + "\"" + (v.isDemo ? " (demo)" : " (live)") +
           (v.hasCredentials ? "" : ", no keys") + ", protection " +
           (v.limits.enabled ? "on" : "off") + ", position ceiling " +
           ceiling(v.limits.maxPositionValue) + ", entry ceiling " +
           ceiling(v.limits.maxEntryValue) + ", policy " +
           std::string(nameOf(v.limits.entryPolicy));
}

// The same life cycle as the environment path, but with accounts built by Providers from the
// profile's settings and keyring. The profile holds the lock, so each return after openProfile has
// succeeded must release it.
int runProfileGuard(std::ostream& out, std::ostream& err) {
    const auto app = makeApplication();
    const std::unique_ptr<Profile> profile = openProfile(err);
    if (!profile) {
        return kExitFailure;
    }
    if (!installStopSignals(err)) {
        releaseLock(profile->lock.get());
        return kExitFailure;
    }
    QSocketNotifier stopNotifier(gSignalPipe[0], QSocketNotifier::Read);

    std::shared_ptr<AppendOnlyLog> fileLog;
    try {
        // The path is asked for before the pointer moves into fileLog, whose base type no longer
        // offers file().
        auto opened = QCoro::waitFor(FileAppendOnlyLog::open());
        err << "guard: journal " << opened->file().toStdString() << "\n";
        fileLog = std::move(opened);
    } catch (const std::exception& e) {
        err << "guard: the journal file cannot be opened, events are only printed: " << e.what()
            << "\n";
        fileLog = std::make_shared<NoopAppendOnlyLog>();
    }
    // PrintingLog keeps just a reference to *fileLog, so sharing the wrapper does not keep the
    // file log alive. fileLog is declared first and therefore goes last.
    auto log = std::make_shared<PrintingLog>(*fileLog, out);

    // A locked keyring keeps every account from connecting; each retries on its own and
    // journals it, and the person at the desk hears of it once, also away from the terminal.
    const std::unique_ptr<DesktopNotifier> notifier = createSystemNotifier();
    // The callback uses notifier by reference, which is why the notifier is declared before the
    // store.
    WatchedSecureStore secure(*profile->secure, [&err, &notifier](const SecureStoreUnavailable& e) {
        err << "guard: the keyring cannot be read (" << e.message().toStdString()
            << "); protection waits for it and keeps retrying" << std::endl;
        notifier->notify(QStringLiteral("Kestrand: the keyring is locked"),
                         QStringLiteral("The background guard cannot read the API keys, so the "
                                        "accounts are not protected. Unlock the keyring; the "
                                        "guard keeps retrying."));
    });

    // Declared outside the block because the block's end matters: it destroys Providers and its
    // accounts before the lock is released further down.
    int status = kExitOk;
    {
        Providers providers({
            ProviderOverride::exchangeClientFactory(&createExchange),
            ProviderOverride::secureStore(secure),
            ProviderOverride::settingsStore(*profile->settings),
            ProviderOverride::limitEnginePort(
                std::shared_ptr<LimitEnginePort>(createLimitEnginePort())),
            ProviderOverride::enforcementLog(log),
        });
        AccountsNotifier& accounts = providers.accounts();
        // No event loop is started here. The code runs on to the shared clean-up at the end, so
        // the lock is released in this case too.
        if (accounts.accounts().isEmpty()) {
            err << "kestrand-cli: the profile holds no accounts; add one in the desktop program or "
                   "with "
                   "kestrand-cli accounts add\n";
            status = kExitUsage;
        } else {
            for (const AccountView& v : accounts.accounts()) {
                err << "guard: " << v.id.toStdString() << " " << summaryLine(v) << "\n";
            }
            std::map<QString, std::string> lastStates;
            QObject::connect(&accounts, &AccountsNotifier::accountsChanged, &accounts,
                             [&err, &lastStates](const AccountViews& views) {
                                 for (const AccountView& v : views) {
                                     const std::string state = stateLine(v);
                                     std::string& last = lastStates[v.id];
                                     if (state != last) {
                                         last = state;
                                         err << "guard: " << v.id.toStdString() << " " << state
                                             << std::endl;
                                     }
                                 }
                             });
            int signals = 0;
            bool stopping = false;
            const auto stopWith = [&accounts](int exitStatus, const char* what) {
                // The coroutine lambda captures nothing and takes the pointer and status as
                // parameters. Captures would live in the temporary lambda object, which is gone
                // once this statement ends, while parameters are copied into the coroutine's own
                // frame and survive its suspensions.
                startDetached(
                    [](AccountsNotifier* a, int s) -> QCoro::Task<void> {
                        // The exit call comes after the wait, so the event loop keeps running
                        // while the accounts close their connections.
                        co_await a->disposeAndWait();
                        QCoreApplication::exit(s);
                    }(&accounts, exitStatus),
                    what);
            };
            // stopWith is copied into the callback; the copy still refers to accounts, which
            // belongs to providers.
            watchHandover(*profile->lock, err, stopping,
                          [stopWith] { stopWith(kExitHandedOver, "guard handover"); });
            // The same counting as in the environment path: the first signal stops in order, the
            // first one during a handover is ignored, and a second forces the exit.
            QObject::connect(&stopNotifier, &QSocketNotifier::activated, &stopNotifier, [&] {
                char bytes[16];
                while (::read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
                    ++signals;
                }
                if (signals == 1 && !stopping) {
                    stopping = true;
                    err << "guard: stopping" << std::endl;
                    stopWith(kExitOk, "guard stop");
                } else if (signals == 1) {
                    // Already stopping for a handover.
                } else {
                    err << "guard: stopped before the connections were closed" << std::endl;
                    QCoreApplication::exit(kExitFailure);
                }
            });
            status = QCoreApplication::exec();
        }
    }
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGTERM, SIG_DFL);
    out.flush();
    // Comes after the block above, so another process can take the profile only once this one's
    // accounts are gone.
    releaseLock(profile->lock.get());
    if (status == kExitOk) {
        err << "guard: stopped" << std::endl;
    } else if (status == kExitHandedOver) {
        err << "guard: handed the profile over to the desktop program" << std::endl;
    }
    return status;
}

// Checks the arguments first and the endpoints second. Both end with the usage status before a
// lock, a keyring or a journal is touched.
int runGuard(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    GuardOptions options;
    if (const auto problem = parseArgs(args, options)) {
        err << "kestrand-cli: " << *problem << " (see kestrand-cli guard --help)\n";
        return kExitUsage;
    }
    // An override that was refused leaves endpoints empty. Stopping here keeps the guard from
    // falling back to other endpoints with real keys.
    if (const EndpointsChoice& endpoints = configuredEndpoints(); !endpoints.endpoints) {
        err << "kestrand-cli: " << endpoints.refusal.toStdString() << "\n";
        return kExitUsage;
    }
    return options.profile ? runProfileGuard(out, err) : runEnvironmentGuard(options, out, err);
}

}  // namespace

// The static inside the function is built on the first call. main.cpp calls this while its own
// globals are being initialised, when a global Command in this file might not exist yet.
const Command& guardCommand() {
    static const Command command{
        .name = "guard",
        .synopsis = "guard [OPTIONS]",
        .summary = "enforce the ceilings on Bybit accounts, headless, until stopped",
        .help = kHelp,
        .run = runGuard,
    };
    return command;
}

}  // namespace kestrand::cli
