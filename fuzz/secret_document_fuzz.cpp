// SecureStoreImpl loading any keychain document (and, for the migration, any classic
// keychain document beside it), through the fake keychain the tests use.
//
// Input: a mode byte (run the migration first; primary keychain without entitlement; a
// keychain that drops writes; a legacy per-key item), a secret key, a secret value, the
// classic keychain's document, then the document itself.
//
// Promises checked: a blank or missing document is empty; a document that is not a JSON
// object makes read, write and remove fail with SecureStoreUnavailable and is never
// overwritten; otherwise reads give exactly its string members; write and remove
// rewrite the whole document as compact JSON with the change and nothing else, skip the
// keychain when nothing changes, and fail with SecureStoreUnavailable (memory unchanged)
// when the keychain does not keep the write; the migration never loses a string secret
// of either document or a legacy item, and marks "failed" without touching anything
// when the document is damaged; no diagnostic and no error text contains a secret value.

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "../tests/platform/support/fake_keychain.h"
#include "platform/secure_store/secure_store_impl.h"
#include "platform/settings/in_memory_settings_store.h"
#include "support/dev_log.h"
#include "support/fuzz_qt.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace kestrand;
using fuzz::printable;
using test::FakeKeychain;
using test::FakeKeychainState;

const QString kDocumentKey = QString::fromLatin1(SecureStoreImpl::kDocumentKey);

// Marks text that is there but cannot be used. It is a type of its own, separate from an empty
// map, because the two need opposite outcomes: an empty document may be written over, a damaged
// one must stay as it is.
struct Damaged {};
using Parsed = std::variant<OrderedStringMap, Damaged>;

// How the document text reads, from its format alone.
Parsed parse(const std::optional<QString>& text) {
    // The null test comes first because trimmed() may only run on a text that exists. A document
    // of spaces and line breaks ends here too and never reaches the parser, which would reject it.
    if (!text || text->trimmed().isEmpty()) {
        return OrderedStringMap();
    }
    // The bytes stay in a named variable because the parser gets bare pointers into them. Passing
    // both ends instead of a C string keeps text after an embedded NUL in view, and the last
    // argument turns parse exceptions into a discarded value.
    const QByteArray bytes = text->toUtf8();
    const Json j = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    // Valid JSON is not enough: [1] or "x" parses but has no members to hold secrets, so it counts
    // as damaged.
    if (j.is_discarded() || !j.is_object()) {
        return Damaged{};
    }
    OrderedStringMap map;
    for (const auto& [key, value] : j.items()) {
        // {"a":"1","b":2} gives only a. The exact text comparison after a write relies on this,
        // since its expected document is built from this map and so has no b.
        if (value.is_string()) {
            map.set(QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
        }
    }
    return map;
}

bool sameEntries(const OrderedStringMap& a, const OrderedStringMap& b) {
    return a.entries() == b.entries();
}

// Collects what must not show up in logs and errors. Everything has to be added before the first
// store operation, because unavailable() checks error texts as they are raised.
struct Secrets {
    QStringList values;  // secret values worth looking for in texts
    QString allowed;     // texts a value may legitimately appear in (keys, fixed wording)

    // Keys go into the allowed text since messages may name them. The line break keeps two
    // neighbouring keys from running together into a text that neither of them holds.
    void add(const OrderedStringMap& map) {
        for (const auto& [key, value] : map.entries()) {
            allowed += key + u'\n';
            values.append(value);
        }
    }
    void check(const QString& text, const char* where) const {
        for (const QString& value : values) {
            // Short values are skipped because they turn up in ordinary wording by chance. A
            // longer one is skipped if the allowed text contains it: the value "Keychain" has
            // exactly 8 characters but is part of the fixed messages, so finding it proves
            // nothing.
            if (value.size() >= 8 && !allowed.contains(value)) {
                FUZZ_CHECK(!text.contains(value),
                           std::string(where) + " shows a secret value: " + printable(text, 200));
            }
        }
    }
};

// Stores made from the same state share one fake keychain, so a second store sees what the first
// one saved there. The clock gives one fixed time, which keeps a run repeatable for the same
// input.
std::unique_ptr<SecureStoreImpl> makeStore(const std::shared_ptr<FakeKeychainState>& state,
                                           SettingsStore& settings) {
    return std::make_unique<SecureStoreImpl>(std::make_unique<FakeKeychain>(state), settings, [] {
        return Timestamp{std::chrono::microseconds{1'700'000'000'000'000LL}};
    });
}

// Runs one store operation; gives the SecureStoreUnavailable it raised, if any.
template <typename Op>
std::optional<QString> unavailable(Op op, const Secrets& secrets) {
    // The specific handler stands first because the general one below treats whatever it catches
    // as a failed check. An empty result means the operation succeeded; a value that was read
    // comes back through the variable the lambda captured, not through the return value.
    try {
        op();
    } catch (const SecureStoreUnavailable& e) {
        // The text meant for display is searched here, while the caller gets message(), so both
        // the leak check and the success check come from one run of the operation.
        secrets.check(e.displayText(), "an error");
        return e.message();
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, std::string("a store operation threw something else: ") + e.what());
    }
    return std::nullopt;
}

}  // namespace

// libFuzzer calls this once before the first input. The two objects are static so that the log
// route stays in place for every later input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    // Every diagnostic reaches the checks: no rate limit.
    static DevLogPrinter printer(&consoleDevLogSink, {},
                                 DevLogLimits{1 << 30, std::chrono::milliseconds(1)});
    // Declared after the printer it refers to: statics are destroyed in reverse order, so the
    // route goes before the printer does.
    static ScopedDevLogPrinter route(printer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The captured log outlives a single input. Without clearing it, the check at the end would
    // compare lines of an earlier input with the secrets of this one.
    fuzz::capturedLog().clear();
    fuzz::InputReader in(data, size);
    // The order of the reads from here on is the input format; changing it gives saved inputs
    // another meaning. The four low bits are independent, so mode 5 runs the migration and later
    // drops writes, and the higher bits are ignored.
    const std::uint8_t mode = in.byte();
    const bool migrate = mode & 1;
    const bool noEntitlement = mode & 2;
    const bool dropWrites = mode & 4;
    const bool legacyItem = mode & 8;
    // fromUtf8 puts replacement characters in place of invalid bytes, so keys and values are text
    // that JSON can hold and give back unchanged.
    auto text = [](const std::string& bytes) {
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    };
    QString key = text(in.chunk(40));
    // The document's own key is ruled out because the legacy item below is stored under this key
    // and would replace the document. An empty key and the probe key are swapped for the ordinary
    // one as well.
    if (key.isEmpty() || key == kDocumentKey || key == QLatin1String(SecureStoreImpl::kProbeKey)) {
        key = QStringLiteral("account.acc_1.apiSecret");
    }
    const QString value = text(in.chunk(200));
    const std::string otherBytes = in.chunk(2000);
    const std::string documentBytes = in.rest();

    auto state = std::make_shared<FakeKeychainState>();
    state->primaryMissingEntitlement = noEntitlement;
    // A reference into the shared state, not a copy: each later home.get() sees what the store has
    // written by then.
    OrderedStringMap& home =
        noEntitlement ? state->fallback : state->primary;  // where the store's document lives
    // No bytes leave the item missing altogether, while a document of blanks is stored as such, so
    // both kinds of empty document are reached.
    if (!documentBytes.empty()) {
        home.set(kDocumentKey, text(documentBytes));
    }
    // Without the entitlement the fallback keychain already is home, and setting the second
    // document there would overwrite the first.
    if (!noEntitlement && !otherBytes.empty()) {
        state->fallback.set(kDocumentKey, text(otherBytes));
    }
    if (legacyItem) {
        home.set(key, value);
    }
    // Both documents are parsed before a store exists, so they describe the starting point that
    // the migration is measured against.
    const Parsed document = parse(home.get(kDocumentKey));
    const std::optional<QString> otherText = state->fallback.get(kDocumentKey);
    // Without the entitlement the fallback text is the store's own document, already held in
    // document, so the classic one counts as empty instead of being judged twice.
    const Parsed other = noEntitlement ? Parsed(OrderedStringMap()) : parse(otherText);

    // A fuzzed value can happen to be a piece of a message. Wording missing from this list would
    // then be reported as a leak, so a changed or added message has to be entered here too.
    Secrets secrets;
    // The fixed wording of the store's diagnostics and errors, and of the fake keychain's.
    secrets.allowed =
        QStringLiteral(
            "SecureStore: read( write( delete( ) не удался: в записи с секретами пропущено "
            "0123456789 нестроковых значений\n"
            "SecureStore: data-protection Keychain недоступен (-34018), перехожу на классический "
            "Keychain. "
            "Для боевой сборки встройте provisioning profile (см. tool/release.sh).\n"
            "SecureStore: data-protection Keychain недоступен (-34018), работаю через классический "
            "Keychain.\n"
            "SecureStore: миграция не удалась: не смог отметить миграцию: не смог перечислить "
            "старые записи: "
            "не смог удалить старую запись: не смог удалить старый документ: перенесено секретов в "
            "общую запись, "
            "удалено старых записей проверка хранилища не удалась: чужая общая запись не "
            "прочиталась: \n"
            "Системное хранилище ключей недоступно: запись с секретами повреждена (не разбирается "
            "как JSON): "
            "синтаксическая ошибка в позиции запись с секретами повреждена: ожидался JSON-объект\n"
            "секреты записаны, но не читаются обратно — системное хранилище отклонило запись\n"
            "A required entitlement isn't present. (-34018) listing refused (-25300)\n"
            "account.apiKey.apiSecret tallowin.secrets.v1 __tallowin_probe__\n") +
        key + u'\n';
    // The value is listed even when no document holds it yet, because the write below hands it to
    // the store and could fail with it in the error.
    secrets.values.append(value);
    if (const auto* map = std::get_if<OrderedStringMap>(&document))
        secrets.add(*map);
    if (const auto* map = std::get_if<OrderedStringMap>(&other))
        secrets.add(*map);

    // Declared before the store that gets a reference to it, so it is destroyed after the store.
    InMemorySettingsStore settings;
    auto store = makeStore(state, settings);
    const bool damaged = std::holds_alternative<Damaged>(document);

    if (migrate) {
        // These are copies, taken so that a failed migration can be compared with the keychains as
        // they were, item by item.
        const auto primaryBefore = state->primary.entries();
        const auto fallbackBefore = state->fallback.entries();
        // A migration has to report its failure through the marker in the settings, so even
        // SecureStoreUnavailable is a failed check here.
        try {
            fuzz::runSync(store->migrateLegacySecrets());
        } catch (const std::exception& e) {
            FUZZ_CHECK(false, std::string("the migration threw: ") + e.what());
        }
        const auto marker =
            settings.getString(QString::fromLatin1(SecureStoreImpl::kMigrationMarkerKey));
        FUZZ_CHECK(marker.has_value(), "the migration left no marker");
        if (damaged) {
            FUZZ_CHECK(marker->startsWith(QStringLiteral("failed:")),
                       "a damaged document did not fail the migration");
            FUZZ_CHECK(state->primary.entries() == primaryBefore &&
                           state->fallback.entries() == fallbackBefore,
                       "a failed migration changed the keychain");
        } else {
            const Parsed after = parse(home.get(kDocumentKey));
            FUZZ_CHECK(std::holds_alternative<OrderedStringMap>(after),
                       "the migration wrote a damaged document");
            const auto& merged = std::get<OrderedStringMap>(after);
            // The store's own document has priority: its values must come through unchanged, not
            // just its keys.
            for (const auto& [k, v] : std::get<OrderedStringMap>(document).entries()) {
                FUZZ_CHECK(merged.get(k) == v,
                           "the migration changed or lost the secret " + printable(k));
            }
            if (const auto* map = std::get_if<OrderedStringMap>(&other)) {
                // Only the key is required, because the value may have lost to the store's own
                // document. With a=1 at home and a=2 in the classic document, the result must hold
                // a=1, which passes both loops. The legacy item below is checked the same way.
                for (const auto& [k, v] : map->entries()) {
                    FUZZ_CHECK(merged.contains(k),
                               "the migration lost the classic document's secret " + printable(k));
                }
            }
            if (legacyItem) {
                FUZZ_CHECK(merged.contains(key),
                           "the migration lost the legacy item " + printable(key));
            }
            // Compared as raw text, since a damaged document has no entries to compare.
            if (std::holds_alternative<Damaged>(other)) {
                FUZZ_CHECK(state->fallback.get(kDocumentKey) == otherText,
                           "the migration removed a classic document it could not read");
            }
        }
    }

    // The document as it stands now (the migration may have merged into it).
    const Parsed current = parse(home.get(kDocumentKey));
    // The raw text is kept beside the parsed form, because a damaged document can only be shown to
    // be untouched by its exact text.
    const std::optional<QString> homeBefore = home.get(kDocumentKey);
    std::optional<QString> read;
    const auto readError = unavailable([&] { read = fuzz::runSync(store->read(key)); }, secrets);
    FUZZ_CHECK(readError.has_value() == std::holds_alternative<Damaged>(current),
               "read failed or succeeded wrongly");
    if (const auto* map = std::get_if<OrderedStringMap>(&current)) {
        // Both sides are optionals, so a key that is missing from the document must read as no
        // value, not as an empty string.
        FUZZ_CHECK(read == map->get(key), "read gave another value for " + printable(key));
        for (const auto& entry : map->entries()) {
            // A named reference, because lambdas cannot portably capture structured bindings
            // before C++20.
            const QString& k = entry.first;
            std::optional<QString> got;
            FUZZ_CHECK(!unavailable([&] { got = fuzz::runSync(store->read(k)); }, secrets) &&
                           got == entry.second,
                       "read does not give the document's value for " + printable(k));
        }
    }

    // Set only now, so the migration and the reads above ran on a keychain that keeps its writes.
    // Clearing the calls makes the count below cover this one write.
    state->dropWrites = dropWrites;
    state->calls.clear();
    const auto writeError = unavailable([&] { fuzz::runSync(store->write(key, value)); }, secrets);
    if (std::holds_alternative<Damaged>(current)) {
        FUZZ_CHECK(writeError.has_value(), "write on a damaged document did not fail");
        FUZZ_CHECK(home.get(kDocumentKey) == homeBefore, "a damaged document was overwritten");
    } else {
        const auto& map = std::get<OrderedStringMap>(current);
        OrderedStringMap expected = map;
        expected.set(key, value);
        // Tested before dropWrites: a write that changes nothing must succeed even on a keychain
        // that drops writes, since it never gets that far.
        if (map.get(key) == value) {
            FUZZ_CHECK(!writeError && state->callsOf(QStringLiteral("write")).isEmpty(),
                       "writing the stored value touched the keychain");
        } else if (dropWrites) {
            FUZZ_CHECK(writeError.has_value(), "a write the keychain dropped did not fail");
            // After the failure the same store must still give the old value, or none if the key
            // was absent. A store that updated its memory before confirming the write would give
            // the new one.
            std::optional<QString> got;
            FUZZ_CHECK(!unavailable([&] { got = fuzz::runSync(store->read(key)); }, secrets) &&
                           got == map.get(key),
                       "a dropped write changed what read gives");
        } else {
            FUZZ_CHECK(!writeError, "write failed: " + printable(writeError.value_or(QString())));
            const Parsed written = parse(home.get(kDocumentKey));
            FUZZ_CHECK(std::holds_alternative<OrderedStringMap>(written) &&
                           sameEntries(std::get<OrderedStringMap>(written), expected),
                       "the written document is not the old one with the change");
            // The check above compares only the parsed entries; this one also fixes the exact
            // text, so added spaces or a kept non-string member would fail.
            FUZZ_CHECK(home.get(kDocumentKey) == encodeSecretDocument(expected),
                       "the written document is not compact JSON");
        }
    }
    // Removal is tested on a keychain that keeps writes again, starting from the old document if
    // the write was dropped.
    state->dropWrites = false;

    // Remove, then a fresh store must read exactly what the keychain now holds.
    const Parsed beforeRemove = parse(home.get(kDocumentKey));
    const std::optional<QString> homeBeforeRemove = home.get(kDocumentKey);
    const auto removeError = unavailable([&] { fuzz::runSync(store->remove(key)); }, secrets);
    if (std::holds_alternative<Damaged>(beforeRemove)) {
        FUZZ_CHECK(removeError.has_value() && home.get(kDocumentKey) == homeBeforeRemove,
                   "remove on a damaged document did not fail or changed it");
    } else {
        FUZZ_CHECK(!removeError, "remove failed");
        const Parsed after = parse(home.get(kDocumentKey));
        OrderedStringMap expected = std::get<OrderedStringMap>(beforeRemove);
        // The removal both builds the expected map and tells whether the key was there. It can be
        // absent only after a dropped write, since a successful one has just stored it.
        const bool had = expected.remove(key);
        if (had) {
            FUZZ_CHECK(std::holds_alternative<OrderedStringMap>(after) &&
                           sameEntries(std::get<OrderedStringMap>(after), expected),
                       "remove changed more than its key");
        } else {
            // The raw text must match, so a document such as { "b": 2 } keeps its spaces and its
            // non-string member, which a rewrite would lose.
            FUZZ_CHECK(home.get(kDocumentKey) == homeBeforeRemove,
                       "removing a missing key rewrote the document");
        }
        // This store has none of the first one's memory, so its reads show what really reached the
        // keychain.
        auto fresh = makeStore(state, settings);
        if (const auto* map = std::get_if<OrderedStringMap>(&after)) {
            for (const auto& entry : map->entries()) {
                const QString& k = entry.first;
                std::optional<QString> got;
                FUZZ_CHECK(!unavailable([&] { got = fuzz::runSync(fresh->read(k)); }, secrets) &&
                               got == entry.second,
                           "a fresh store reads another value for " + printable(k));
            }
        }
    }

    // Runs last to cover the lines logged by the migration, by each operation and by both stores.
    for (const QString& line : fuzz::capturedLog()) {
        secrets.check(line, "a diagnostic");
    }
    // The store goes first and the pending events run after it, so nothing left over from this
    // input runs during the next.
    store.reset();
    fuzz::drainEvents();
    return 0;
}
