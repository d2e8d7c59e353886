/*
 * Keeps the secrets in one JSON document held in memory and mirrored to a keychain item. A public
 * operation takes a turn on _tail, lets _ensureLoaded() fill _document, and makes its change on a
 * copy that _save() writes, reads back and only then adopts. Reads and writes of the current
 * document pass through _withStore(), which uses the primary configuration until _useFallback is
 * set. The migration holds a single turn while it merges older items into the same document, saves
 * it, and only afterwards deletes the originals, so a failed save leaves them in place.
 */
#include "platform/secure_store/secure_store_impl.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "support/dev_log.h"
#include "support/iso_time.h"

namespace kestrand {
namespace {

using Json = nlohmann::ordered_json;

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// Recognises the error by its number inside the message text, so it works only while the keychain
// layer puts the status code into what().
bool isMissingEntitlement(const std::exception& e) {
    return errorText(e).contains(QStringLiteral("-34018"));
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

struct ParsedDocument {
    OrderedStringMap values;
    int skipped = 0;
};

// What went wrong in a document that does not parse; only the position, since the
// library's own text quotes the bytes it choked on, and those would be pieces of secrets.
QString jsonFailure(const Json::exception& e) {
    if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&e)) {
        return QStringLiteral("синтаксическая ошибка в позиции ") +
               QString::number(static_cast<qulonglong>(syntax->byte));
    }
    return QStringLiteral(
        "число вне допустимого диапазона");  // e.g. 1e400, reported as out_of_range
}

// Throws Json::exception (not JSON, or a number beyond double) or std::invalid_argument
// (not an object).
ParsedDocument parseDocument(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const Json parsed = Json::parse(bytes.constData(), bytes.constData() + bytes.size());
    if (!parsed.is_object()) {
        throw std::invalid_argument("not an object");
    }
    ParsedDocument document;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            document.values.set(QString::fromStdString(key),
                                QString::fromStdString(value.get<std::string>()));
        } else {
            // For {"a":"x","b":5} the result holds the entry a and skipped is 1. Only the count is
            // kept, because the caller does no more than log it.
            ++document.skipped;
        }
    }
    return document;
}

}  // namespace

void addMissing(OrderedStringMap& target, const OrderedStringMap& source) {
    for (const auto& [key, value] : source.entries()) {
        if (!target.contains(key)) {
            target.set(key, value);
        }
    }
}

QString encodeSecretDocument(const OrderedStringMap& document) {
    Json object = Json::object();
    for (const auto& [key, value] : document.entries()) {
        object[key.toStdString()] = value.toStdString();
    }
    // Indent -1 gives one line without spaces, such as {"a":"x"}, and `false` leaves non-ASCII
    // characters unescaped. The replace handler substitutes U+FFFD for invalid UTF-8, where the
    // default handler would throw.
    return QString::fromStdString(object.dump(-1, ' ', false, Json::error_handler_t::replace));
}

SecureStoreImpl::SecureStoreImpl(std::unique_ptr<Keychain> keychain, SettingsStore& settings,
                                 Clock clock)
    : _keychain(std::move(keychain)), _settings(settings), _clock(std::move(clock)) {}

// ---- keychain selection -------------------------------------------------------------

void SecureStoreImpl::_switchToFallback(const QString& diagnostic) {
    devLog(diagnostic);
    _useFallback = true;
}

// Runs `action` with the configuration in force and, on a missing entitlement, once more with the
// classic one. An action can therefore run twice in one call and must not use up what it captured.
// After the switch, later calls go straight to the fallback.
template <typename T>
QCoro::Task<T> SecureStoreImpl::_withStore(std::function<QCoro::Task<T>(KeychainConfig)> action) {
    if (_useFallback) {
        co_return co_await action(_fallback);
    }
    bool switchNow = false;
    try {
        co_return co_await action(_primary);
    } catch (const std::exception& e) {
        // Any other error goes to the caller with the configuration unchanged: switching on a
        // passing failure would move the store to a keychain that may hold a different document.
        if (!isMissingEntitlement(e)) {
            throw;
        }
        // C++ does not allow co_await inside a catch handler, so the decision is carried out in a
        // flag and the second attempt is awaited below.
        switchNow = true;
    }
    if (switchNow) {
        _switchToFallback(QStringLiteral(
            "SecureStore: data-protection Keychain недоступен (-34018), перехожу на классический "
            "Keychain. "
            "Для боевой сборки встройте provisioning profile (см. tool/release.sh)."));
    }
    co_return co_await action(_fallback);
}

// The actions are named variables, never temporaries inside the co_await: GCC 12
// destroys a lambda temporary with non-trivial captures twice in that position.
QCoro::Task<std::optional<QString>> SecureStoreImpl::_readItem(QString key) {
    Keychain* keychain = _keychain.get();
    std::function<QCoro::Task<std::optional<QString>>(KeychainConfig)> action =
        [keychain, key](KeychainConfig config) { return keychain->read(config, key); };
    co_return co_await _withStore<std::optional<QString>>(action);
}

QCoro::Task<void> SecureStoreImpl::_writeItem(QString key, QString value) {
    Keychain* keychain = _keychain.get();
    std::function<QCoro::Task<void>(KeychainConfig)> action = [keychain, key,
                                                               value](KeychainConfig config) {
        // Key and value are captured by value and passed on without being moved from, so a second
        // run after a switch writes the same data.
        return keychain->write(config, key, value);
    };
    co_await _withStore<void>(action);
}

// ---- document -------------------------------------------------------------------------

const OrderedStringMap& SecureStoreImpl::_loaded() const {
    if (!_document) {
        throw std::logic_error("SecureStore: the document was used before it was read");
    }
    return *_document;
}

// Fills _document at most once per process. When the read or the parse throws, _document stays
// unset, so the next operation tries the keychain again instead of working on an empty document.
QCoro::Task<void> SecureStoreImpl::_ensureLoaded() {
    if (_document) {
        co_return;
    }
    const std::optional<QString> text = co_await _readItem(_documentKey);
    // A missing or whitespace-only item is an ordinary empty store, unlike damaged text, which
    // throws below. Treating damage as empty would let the next write replace the whole item.
    if (!text || isBlank(*text)) {
        _document = OrderedStringMap();
        co_return;
    }
    ParsedDocument parsed;
    try {
        parsed = parseDocument(*text);
    } catch (const Json::exception& e) {
        throw SecureStoreUnavailable(
            QStringLiteral("запись с секретами повреждена (не разбирается как JSON): ") +
            jsonFailure(e));
    } catch (const std::invalid_argument&) {
        throw SecureStoreUnavailable(
            QStringLiteral("запись с секретами повреждена: ожидался JSON-объект"));
    }
    if (parsed.skipped > 0) {
        devLog(QStringLiteral("SecureStore: в записи с секретами пропущено ") +
               QString::number(parsed.skipped) + QStringLiteral(" нестроковых значений"));
    }
    _document = std::move(parsed.values);
}

// Takes the complete new document, since the keychain item is replaced as a whole. The caller must
// already hold the turn on _tail, or two changes could each start from the same old document and
// the later one would drop the earlier.
QCoro::Task<void> SecureStoreImpl::_save(OrderedStringMap document) {
    const QString text = encodeSecretDocument(document);
    co_await _writeItem(_documentKey, text);
    const std::optional<QString> readBack = co_await _readItem(_documentKey);
    // The comparison is on the exact text, so a write that reported success but stored nothing, or
    // something else, counts as a failure.
    if (!readBack || *readBack != text) {
        throw SecureStoreUnavailable(QStringLiteral(
            "секреты записаны, но не читаются обратно — системное хранилище отклонило запись"));
    }
    // Memory follows only after the read-back matched. When anything above throws, _document still
    // holds the previous entries.
    _document = std::move(document);
}

// ---- the port -------------------------------------------------------------------------

QCoro::Task<std::optional<QString>> SecureStoreImpl::read(QString key) {
    auto turn = co_await _tail.next();
    bool failed = false;
    QString failure;
    try {
        co_await _ensureLoaded();
    } catch (const SecureStoreUnavailable&) {
        // Already the type callers expect, so it passes unchanged; the handler below would log it
        // and wrap its text a second time.
        throw;
    } catch (const std::exception& e) {
        failed = true;
        failure = errorText(e);
    }
    if (failed) {
        // Only a readable keychain without the item means "no secret": a locked keyring or a
        // slow Secret Service must not pass for missing credentials.
        devLog(QStringLiteral("SecureStore: read(") + key + QStringLiteral(") не удался: ") +
               failure);
        throw SecureStoreUnavailable(failure);
    }
    co_return _loaded().get(key);
}

// Loads, compares, then saves a changed copy. Failures of other types are logged with the key, not
// the value, and rethrown as SecureStoreUnavailable.
QCoro::Task<void> SecureStoreImpl::write(QString key, QString value) {
    auto turn = co_await _tail.next();
    QString failure;
    try {
        co_await _ensureLoaded();
        const auto current = _loaded().get(key);
        // Writing the value already stored ends here and spares the keychain a write and a
        // read-back.
        if (current && *current == value) {
            co_return;
        }
        // A copy, because _loaded() refers to _document itself: editing that directly would leave
        // the change in memory even if the save failed.
        OrderedStringMap changed = _loaded();
        changed.set(key, value);
        co_await _save(std::move(changed));
        co_return;
    } catch (const SecureStoreUnavailable&) {
        throw;
    } catch (const std::exception& e) {
        failure = errorText(e);
    }
    devLog(QStringLiteral("SecureStore: write(") + key + QStringLiteral(") не удался: ") + failure);
    throw SecureStoreUnavailable(failure);
}

// Removing an absent key succeeds without touching the keychain item. SecureStoreUnavailable
// reaches the caller, while an exception of another type ends in the log, unlike in write().
QCoro::Task<void> SecureStoreImpl::remove(QString key) {
    auto turn = co_await _tail.next();
    QString failure;
    try {
        co_await _ensureLoaded();
        if (!_loaded().contains(key)) {
            co_return;
        }
        OrderedStringMap changed = _loaded();
        changed.remove(key);
        co_await _save(std::move(changed));
        co_return;
    } catch (const SecureStoreUnavailable&) {
        throw;
    } catch (const std::exception& e) {
        failure = errorText(e);
    }
    devLog(QStringLiteral("SecureStore: delete(") + key + QStringLiteral(") не удался: ") +
           failure);
}

// ---- migration ------------------------------------------------------------------------

QCoro::Task<bool> SecureStoreImpl::_probePrimary() {
    if (_useFallback) {
        co_return false;
    }
    QString failure;
    bool missingEntitlement = false;
    try {
        // The value is ignored. A read that finds no item still counts as usable; only an
        // exception counts against the keychain.
        co_await _keychain->read(_primary, QString::fromLatin1(kProbeKey));
        co_return true;
    } catch (const std::exception& e) {
        missingEntitlement = isMissingEntitlement(e);
        failure = errorText(e);
    }
    if (missingEntitlement) {
        _switchToFallback(
            QStringLiteral("SecureStore: data-protection Keychain недоступен (-34018), работаю "
                           "через классический Keychain."));
    } else {
        devLog(QStringLiteral("SecureStore: проверка хранилища не удалась: ") + failure);
    }
    co_return false;
}

// Reads the classic keychain's document while the primary one is in use, calling _keychain
// directly because _withStore() would choose the primary. Failures yield an empty map, so an
// unreadable second document does not stop the migration.
QCoro::Task<OrderedStringMap> SecureStoreImpl::_readDocumentQuietly() {
    QString failure;
    try {
        const std::optional<QString> text = co_await _keychain->read(_fallback, _documentKey);
        if (!text || isBlank(*text)) {
            co_return OrderedStringMap();
        }
        try {
            co_return parseDocument(*text).values;
        } catch (const Json::exception& e) {
            failure = jsonFailure(e);
        } catch (const std::invalid_argument&) {
            co_return OrderedStringMap();
        }
    } catch (const std::exception& e) {
        failure = errorText(e);
    }
    devLog(QStringLiteral("SecureStore: чужая общая запись не прочиталась: ") + failure);
    co_return OrderedStringMap();
}

// Stores the status followed by a colon and the time, for example "done:primary:" and then the
// timestamp, which is why _migrate() compares prefixes. If the settings cannot take it, that is
// only logged, and the old marker, if there is one, still decides the next start.
QCoro::Task<void> SecureStoreImpl::_writeMarker(QString status) {
    const QString value = status + u':' + formatIsoUtc(_clock());
    QString failure;
    try {
        co_await _settings.setString(QString::fromLatin1(kMigrationMarkerKey), value);
        co_return;
    } catch (const std::exception& e) {
        failure = errorText(e);
    }
    devLog(QStringLiteral("SecureStore: не смог отметить миграцию: ") + failure);
}

// Holds one turn for the whole migration, so no read or write sees it half done. _migrate() must
// keep to the private helpers: calling read() or write() from there would wait for the turn it
// holds itself.
QCoro::Task<void> SecureStoreImpl::migrateLegacySecrets() {
    auto turn = co_await _tail.next();
    co_await _migrate();
}

QCoro::Task<void> SecureStoreImpl::_migrate() {
    const auto marker = _settings.getString(QString::fromLatin1(kMigrationMarkerKey));
    // Only a migration into the data-protection keychain is final; a failed one (often a
    // keyring still locked at login) is tried again at the next start.
    const bool failedBefore = marker && marker->startsWith(QStringLiteral("failed"));
    if (marker && !failedBefore && !marker->startsWith(QStringLiteral("done:fallback"))) {
        co_return;
    }
    QString failure;
    try {
        const bool primaryUsable = co_await _probePrimary();
        // Here the marker is "done:fallback" and the primary keychain still does not answer, so
        // the earlier result stands. Had it become usable, the migration would go on and move the
        // document over.
        if (marker && !failedBefore && !primaryUsable) {
            co_return;
        }
        co_await _ensureLoaded();
        // Precedence for a key found in several places follows the order of merging: the current
        // document, then the classic document, then single items in scan order. The first value
        // found stays.
        OrderedStringMap merged = _loaded();
        OrderedStringMap otherDocument;
        if (primaryUsable) {
            otherDocument = co_await _readDocumentQuietly();
        }
        addMissing(merged, otherDocument);

        std::vector<KeychainConfig> scan{primaryUsable ? _primary : _fallback};
        if (primaryUsable) {
            scan.push_back(_fallback);
        }
        std::vector<std::pair<KeychainConfig, std::vector<QString>>> legacy;
        for (const KeychainConfig& config : scan) {
            KeychainItems items;
            bool listed = true;
            QString listFailure;
            try {
                items = co_await _keychain->list(config);
            } catch (const std::exception& e) {
                // A keychain that cannot be listed is passed over; its items are neither merged
                // nor deleted.
                listed = false;
                listFailure = errorText(e);
            }
            if (!listed) {
                devLog(QStringLiteral("SecureStore: не смог перечислить старые записи: ") +
                       listFailure);
                continue;
            }
            std::vector<QString> keys;
            for (const auto& [key, value] : items) {
                // The listing can include the document itself. Taken for an old secret, it would
                // be nested inside the new document and its item deleted after the save.
                if (key == _documentKey || key == QLatin1String(kProbeKey)) {
                    continue;
                }
                // Recorded even when `merged` already has the key, so that a superseded duplicate
                // is deleted along with the items that were merged.
                keys.push_back(key);
                if (!merged.contains(key)) {
                    merged.set(key, value);
                }
            }
            if (!keys.empty()) {
                legacy.emplace_back(config, std::move(keys));
            }
        }
        const QString done =
            primaryUsable ? QStringLiteral("done:primary") : QStringLiteral("done:fallback");
        // Nothing to move: the marker alone is written and the document is left as it is.
        if (legacy.empty() && otherDocument.empty()) {
            co_await _writeMarker(done);
            co_return;
        }

        // Must come before any deletion. It throws unless the document reads back intact, and
        // control then jumps past the deletions to the "failed" marker.
        co_await _save(merged);

        int deleted = 0;
        for (const auto& [config, keys] : legacy) {
            for (const QString& key : keys) {
                QString deleteFailure;
                try {
                    // A failed deletion is logged and the loop goes on; the secret is already in
                    // the document, so the leftover is only a duplicate.
                    co_await _keychain->remove(config, key);
                    ++deleted;
                    continue;
                } catch (const std::exception& e) {
                    deleteFailure = errorText(e);
                }
                devLog(QStringLiteral("SecureStore: не смог удалить старую запись: ") +
                       deleteFailure);
            }
        }
        // An empty map can also mean that the classic document could not be read, so it is deleted
        // only when entries were actually taken from it.
        if (primaryUsable && !otherDocument.empty()) {
            bool removed = true;
            QString deleteFailure;
            try {
                co_await _keychain->remove(_fallback, _documentKey);
            } catch (const std::exception& e) {
                removed = false;
                deleteFailure = errorText(e);
            }
            if (!removed) {
                devLog(QStringLiteral("SecureStore: не смог удалить старый документ: ") +
                       deleteFailure);
            }
        }
        // The first number is the size of the whole document, including secrets that were there
        // before; the second counts single items deleted.
        devLog(QStringLiteral("SecureStore: перенесено ") + QString::number(merged.size()) +
               QStringLiteral(" секретов в общую запись, удалено ") + QString::number(deleted) +
               QStringLiteral(" старых записей"));
        co_await _writeMarker(done);
        co_return;
    } catch (const std::exception& e) {
        failure = errorText(e);
    }
    devLog(QStringLiteral("SecureStore: миграция не удалась: ") + failure);
    // Placed after the handler because it awaits. The "failed" prefix makes the next start try
    // again.
    co_await _writeMarker(QStringLiteral("failed"));
}

}  // namespace kestrand
