/*
 * Turns enforcement events into single JSON lines and back, and keeps them in a log owned
 * elsewhere. Decoding yields an empty optional for a bad line, which lets loading and purging pass
 * over it. Appending counts successful writes and trims the log from time to time; loading walks
 * the lines backwards and groups them by account. Exceptions from the log end inside the
 * coroutines, so callers see no failure.
 */
#include "runtime/journal/event_journal.h"

#include <nlohmann/json.hpp>

#include "support/iso_time.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

// The ellipsis comes on top of the limit: with a limit of 5, a longer plain text becomes 6 units.
// Four letters and an emoji (6 units) would be cut inside the emoji, so the cut moves back to 4
// and the result is the letters plus the ellipsis.
QString clipMessage(const QString& message, int limit) {
    if (message.size() <= limit) {
        return message;
    }
    qsizetype cut = limit;
    // Never split a surrogate pair: half a character would be written as U+FFFD.
    if (cut > 0 && message.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return message.left(cut) + QChar(0x2026);
}

// A member that must be a string when present.
bool optionalString(const Json& object, const char* name, std::optional<QString>& out) {
    const auto it = object.find(name);
    if (it == object.end()) {
        return true;
    }
    // A JSON null fails here too, while an absent member passes and leaves `out` untouched.
    if (!it->is_string()) {
        return false;
    }
    out = QString::fromStdString(it->get<std::string>());
    return true;
}

Json encodeExplanation(const Explanation& explanation, int limit) {
    Json parts = Json::array();
    for (const ExplanationPart& part : explanation) {
        Json args = Json::object();
        for (const auto& [name, value] : part.args) {
            // The limit applies to each argument text separately. A repeated name keeps only its
            // last value, because the arguments become members of one object.
            args[name] = clipMessage(QString::fromStdString(value), limit).toStdString();
        }
        parts.push_back(Json{{"id", part.id}, {"args", std::move(args)}});
    }
    return parts;
}

// Clauses of a line; a member not shaped as written leaves the event without them, so the
// stored message is shown.
Explanation decodeExplanation(const Json& member) {
    if (!member.is_array()) {
        return {};
    }
    Explanation explanation;
    // One bad part also discards the clauses decoded before it: the result is the whole
    // explanation or none.
    for (const Json& part : member) {
        if (!part.is_object()) {
            return {};
        }
        const auto id = part.find("id");
        if (id == part.end() || !id->is_string()) {
            return {};
        }
        ExplanationPart decoded{id->get<std::string>(), {}};
        if (const auto args = part.find("args"); args != part.end()) {
            if (!args->is_object()) {
                return {};
            }
            for (const auto& [name, value] : args->items()) {
                if (!value.is_string()) {
                    return {};
                }
                decoded.args.emplace_back(name, value.get<std::string>());
            }
        }
        explanation.push_back(std::move(decoded));
    }
    return explanation;
}

}  // namespace

QString encodeEvent(const EnforcementEvent& event, int messageLength) {
    Json line = Json::object();
    line["at"] = formatIsoUtc(event.at).toStdString();
    line["accountId"] = event.accountId.toStdString();
    line["symbol"] = event.symbol.toStdString();
    line["kind"] = std::string(nameOf(event.kind));
    line["message"] = clipMessage(event.message, messageLength).toStdString();
    line["success"] = event.success;
    if (!event.explanation.empty()) {
        line["explanation"] = encodeExplanation(event.explanation, messageLength);
    }
    // Indent -1 keeps the JSON on one line and line breaks inside texts are escaped, so an event
    // never spans two lines. Invalid UTF-8 is replaced, where the default handler would throw.
    return QString::fromStdString(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<EnforcementEvent> decodeEvent(const QString& line) {
    const QByteArray bytes = line.trimmed().toUtf8();
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    // With exceptions off, broken JSON comes back as a discarded value. loadRecent depends on
    // this, as it decodes outside its try block.
    const Json parsed =
        Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        return std::nullopt;
    }
    std::optional<QString> at, accountId, symbol, kind, message;
    if (!optionalString(parsed, "at", at) || !optionalString(parsed, "accountId", accountId) ||
        !optionalString(parsed, "symbol", symbol) || !optionalString(parsed, "kind", kind) ||
        !optionalString(parsed, "message", message)) {
        return std::nullopt;
    }
    bool success = true;
    if (const auto it = parsed.find("success"); it != parsed.end()) {
        if (!it->is_boolean()) {
            return std::nullopt;
        }
        success = it->get<bool>();
    }
    const std::optional<Timestamp> when = parseIsoDateTime(at.value_or(QString()));
    if (!when || !accountId) {
        return std::nullopt;
    }
    Explanation explanation;
    if (const auto it = parsed.find("explanation"); it != parsed.end()) {
        explanation = decodeExplanation(*it);
    }
    // A missing kind is treated like an unknown name.
    const std::optional<EnforcementKind> knownKind =
        kind ? enforcementKindByName(kind->toStdString()) : std::optional<EnforcementKind>();
    return EnforcementEvent{
        .at = *when,
        .accountId = *accountId,
        .symbol = symbol.value_or(QString()),
        .kind = knownKind.value_or(EnforcementKind::error),
        .message = message.value_or(QString()),
        .success = success,
        .explanation = std::move(explanation),
    };
}

EventJournal::EventJournal(AppendOnlyLog& log, EventJournalConfig config)
    : _log(log), _config(config) {}

QCoro::Task<void> EventJournal::append(EnforcementEvent event) {
    try {
        co_await _log.append(encodeEvent(event, _config.messageLength));
        // Only successful appends count. With the default of 200, the 200th one trims; the counter
        // is cleared first, so after a failed trim the next attempt comes 200 appends later, not
        // with the next event.
        if (++_appendsSinceTrim >= _config.journalTrimEvery) {
            _appendsSinceTrim = 0;
            co_await _log.trim(_config.journalMaxLines);
        }
    } catch (...) {
        // Journalling is best effort; the event is still on screen.
    }
}

QCoro::Task<EventJournal::RecentEvents> EventJournal::loadRecent() {
    QStringList lines;
    try {
        lines = co_await _log.readRecent(_config.journalReadLines);
    } catch (...) {
        co_return RecentEvents();
    }
    RecentEvents recent;
    // Going back from the last line puts the newest first and lets the cap drop the oldest. With a
    // cap of 2, lines A1, A2, B1, A3 give A3, A2 for account A and B1 for B.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        std::optional<EnforcementEvent> event = decodeEvent(lines[i]);
        if (!event) {
            continue;
        }
        QList<EnforcementEvent>& events = recent[event->accountId];
        if (events.size() < _config.eventsPerAccount) {
            events.append(std::move(*event));
        }
    }
    co_return recent;
}

QCoro::Task<void> EventJournal::purgeAccount(QString accountId) {
    // A named predicate: GCC 12 destroys a capturing lambda temporary inside a
    // co_await expression twice.
    const AppendOnlyLog::LinePredicate belongsToAccount = [accountId](const QString& line) {
        const auto event = decodeEvent(line);
        return event && event->accountId == accountId;
    };
    try {
        co_await _log.removeWhere(belongsToAccount);
    } catch (...) {
    }
}

// Leaves the append counter alone, so the periodic trim still comes at its usual count.
QCoro::Task<void> EventJournal::rotate() {
    try {
        co_await _log.trim(_config.journalMaxLines);
    } catch (...) {
    }
}

}  // namespace kestrand
