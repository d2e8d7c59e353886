// decodeEvent on any journal line, and encodeEvent/decodeEvent on any event.
//
// Input: the first byte chooses. Even: the rest is one journal line as found in
// events.jsonl. Odd: the rest describes an event (time, account, symbol, kind, message,
// success) that is encoded and decoded again.
//
// Promises checked: decoding never throws and refuses exactly the lines the journal
// format refuses (not an object, a member of the wrong type, no "accountId", an "at" that
// is not a date-time); an unknown kind reads as error and a missing "success" as true;
// an encoded event is one line of compact JSON with the six members in order (then
// "explanation" when the event has clauses) and an "at" in the written ISO form;
// decode(encode(e)) == e, except that a message or clause argument longer than 500 UTF-16
// units comes back as its first 500 (never half a surrogate pair) and "…". An
// "explanation" member never decides whether a line is read.

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include "domain/models/enums.h"
#include "runtime/journal/event_journal.h"
#include "support/fuzz_qt.h"
#include "support/iso_time.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace kestrand;
using fuzz::printable;

constexpr int kMessageLength = 500;
// 0001-01-01T00:00:00Z to 9999-12-31T23:59:59.999999Z: the years of four digits.
constexpr std::int64_t kFirstMicros = -62135596800LL * 1000000;
constexpr std::int64_t kLastMicros = 253402300799LL * 1000000 + 999999;
const Timestamp kFirstWritable{std::chrono::microseconds{kFirstMicros}};
const Timestamp kLastWritable{std::chrono::microseconds{kLastMicros}};

// What decodeEvent must accept, from the journal format alone (the date-time reader is
// the one piece taken as given; the written form is checked separately).
bool acceptable(const QString& line) {
    const QByteArray bytes = line.trimmed().toUtf8();
    if (bytes.isEmpty()) {
        return false;
    }
    const Json j = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return false;
    }
    for (const char* name : {"at", "accountId", "symbol", "kind", "message"}) {
        const auto it = j.find(name);
        if (it != j.end() && !it->is_string()) {
            return false;
        }
    }
    if (const auto it = j.find("success"); it != j.end() && !it->is_boolean()) {
        return false;
    }
    if (!j.contains("accountId")) {
        return false;
    }
    const auto at = j.find("at");
    const QString atText =
        at == j.end() ? QString() : QString::fromStdString(at->get<std::string>());
    return parseIsoDateTime(atText).has_value();
}

QString clipped(const QString& message) {
    if (message.size() <= kMessageLength) {
        return message;
    }
    qsizetype cut = kMessageLength;
    if (message.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return message.left(cut) + QChar(0x2026);
}

void checkEncoded(const EnforcementEvent& event) {
    const QString line = encodeEvent(event);
    FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'),
               "an encoded event spans lines: " + printable(line));
    const Json j = Json::parse(line.toStdString(), nullptr, false);
    FUZZ_CHECK(j.is_object(), "an encoded event is not a JSON object: " + printable(line));
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) {
        keys.push_back(key);
    }
    std::vector<std::string> members{"at", "accountId", "symbol", "kind", "message", "success"};
    if (!event.explanation.empty()) {
        members.push_back("explanation");
    }
    FUZZ_CHECK(keys == members, "encoded members differ: " + printable(line));
    FUZZ_CHECK(j.dump() == line.toStdString(),
               "an encoded event is not compact JSON: " + printable(line));
    static const QRegularExpression written(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?Z$)"));
    const QString at = QString::fromStdString(j["at"].get<std::string>());
    FUZZ_CHECK(written.match(at).hasMatch(), "\"at\" is not in the written form: " + printable(at));
    FUZZ_CHECK(!at.endsWith(QStringLiteral("000Z")) || at.size() == 24,
               "\"at\" carries zero microseconds: " + printable(at));
    FUZZ_CHECK(j["kind"] == std::string(nameOf(event.kind)), "kind written wrongly");

    const std::optional<EnforcementEvent> back = decodeEvent(line);
    FUZZ_CHECK(back.has_value(), "an encoded event does not decode: " + printable(line));
    EnforcementEvent expected = event;
    expected.message = clipped(event.message);
    FUZZ_CHECK(back->at == expected.at, "the time changed: " + printable(at));
    FUZZ_CHECK(back->accountId == expected.accountId && back->symbol == expected.symbol,
               "account or symbol changed");
    FUZZ_CHECK(back->kind == expected.kind && back->success == expected.success,
               "kind or success changed");
    FUZZ_CHECK(back->message == expected.message,
               "the message changed: " + printable(event.message, 80) + " came back as " +
                   printable(back->message, 80));
    for (ExplanationPart& part : expected.explanation) {
        for (auto& [name, value] : part.args) {
            value = clipped(QString::fromStdString(value)).toStdString();
        }
    }
    FUZZ_CHECK(back->explanation == expected.explanation,
               "the explanation changed: " + printable(line));
}

void decodeLine(const std::string& text) {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    std::optional<EnforcementEvent> event;
    try {
        event = decodeEvent(line);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("decodeEvent threw: ") + e.what());
    }
    FUZZ_CHECK(event.has_value() == acceptable(line), "wrong acceptance of " + printable(text));
    if (!event) {
        return;
    }
    const Json j = Json::parse(line.trimmed().toStdString());
    const auto kind = j.find("kind");
    const auto known =
        kind == j.end() ? std::nullopt : enforcementKindByName(kind->get<std::string>());
    FUZZ_CHECK(event->kind == known.value_or(EnforcementKind::error),
               "kind read wrongly from " + printable(text));
    const auto success = j.find("success");
    FUZZ_CHECK(event->success == (success == j.end() || success->get<bool>()),
               "success read wrongly from " + printable(text));
    // The program only ever writes times of today; a line may name any time the reader
    // accepts, but only those the written form can hold must survive a rewrite.
    if (event->at >= kFirstWritable && event->at <= kLastWritable) {
        checkEncoded(*event);
    }
}

void roundTrip(fuzz::InputReader& in) {
    using namespace std::chrono;
    // Instants from 0001-01-01 to 9999-12-31, the years the written form can hold.
    const std::uint64_t span = static_cast<std::uint64_t>(kLastMicros - kFirstMicros) + 1;
    std::uint64_t raw = in.u64();
    // Mostly near today, sometimes anywhere.
    std::int64_t micros =
        (raw & 1) ? kFirstMicros + static_cast<std::int64_t>((raw >> 1) % span)
                  : 1'700'000'000'000'000LL +
                        static_cast<std::int64_t>((raw >> 1) % 1'000'000'000'000'000ULL);
    if (in.flag()) {
        micros -= micros % 1000;  // whole milliseconds, as most events are
    }
    EnforcementEvent event;
    event.at = Timestamp{microseconds{micros}};
    auto text = [&in](std::size_t max) {
        const std::string bytes = in.chunk(max);
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    event.kind = static_cast<EnforcementKind>(in.byte() % 8);
    event.success = in.flag();
    event.accountId = text(64);
    event.symbol = text(32);
    event.message = text(4000);
    // Clause ids and argument names are the program's own (distinct names per clause), but
    // an argument may carry an exchange's error text of any length.
    static const char* const kIds[] = {"orderOverEntry", "cancelOrder", "outcomeFailed",
                                       "somethingNew"};
    const int parts = in.byte() % 4;
    for (int i = 0; i < parts; ++i) {
        ExplanationPart part{kIds[in.byte() % 4], {}};
        const int args = in.byte() % 4;
        for (int k = 0; k < args; ++k) {
            part.args.emplace_back("arg" + std::to_string(k), text(700).toStdString());
        }
        event.explanation.push_back(std::move(part));
    }
    checkEncoded(event);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Texts without a zone are local time: a zone with summer time makes that part real.
    setenv("TZ", "Europe/Berlin", 1);
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    if ((data[0] & 1) == 0) {
        decodeLine(std::string(fuzz::asText(data + 1, size - 1)));
    } else {
        fuzz::InputReader in(data + 1, size - 1);
        roundTrip(in);
    }
    return 0;
}
