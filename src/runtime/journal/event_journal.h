#pragma once

#include <memory>
#include <optional>

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include "domain/ports/append_only_log.h"
#include "domain/ports/enforcement_event.h"

namespace kestrand {

struct EventJournalConfig {
    int journalMaxLines = 5000;   // lines kept when the file is trimmed
    int journalTrimEvery = 200;   // appends between two trims
    int journalReadLines = 2000;  // lines read back by loadRecent
    int eventsPerAccount = 200;   // events kept per account by loadRecent
    int messageLength = 500;      // UTF-16 code units of a message written to the file
};

// One journal line: compact JSON with "at" (UTC ISO-8601), "accountId", "symbol", "kind",
// "message" (clipped to `messageLength` code units plus "…") and "success", in that order,
// then "explanation" when the event has clauses: [{"id": ..., "args": {name: text}}, ...].
QString encodeEvent(const EnforcementEvent& event,
                    int messageLength = EventJournalConfig{}.messageLength);

// The event of one journal line, or nothing when the line is blank, not a JSON object,
// has a member of the wrong type, no "accountId" or an "at" that is not a date-time.
// An unknown "kind" reads as `error`; a missing "success" as true. An "explanation" that is
// not shaped as written is dropped, not the line: the stored message still shows.
std::optional<EnforcementEvent> decodeEvent(const QString& line);

// Every account's enforcement events in one log shared by all runtimes. Nothing here
// ever fails towards the caller: journalling is best effort.
class EventJournal {
public:
    using RecentEvents = QHash<QString, QList<EnforcementEvent>>;

    // `log` must outlive the journal.
    explicit EventJournal(AppendOnlyLog& log, EventJournalConfig config = {});

    // Writes one event; every `journalTrimEvery` appends the log is trimmed.
    QCoro::Task<void> append(EnforcementEvent event);
    // Each account's most recent events, newest first, at most `eventsPerAccount` each.
    QCoro::Task<RecentEvents> loadRecent();
    // Deletes every line of one account; unreadable lines stay.
    QCoro::Task<void> purgeAccount(QString accountId);
    // Trims the log to `journalMaxLines` lines.
    QCoro::Task<void> rotate();

    const EventJournalConfig& config() const { return _config; }

private:
    AppendOnlyLog& _log;
    EventJournalConfig _config;
    int _appendsSinceTrim = 0;
};

}  // namespace kestrand
