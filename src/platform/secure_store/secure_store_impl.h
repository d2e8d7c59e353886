#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QCoroTask>
#include <QString>

#include "domain/models/timestamp.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "platform/keychain/keychain.h"
#include "platform/settings/ordered_string_map.h"
#include "platform/support/serial_queue.h"

namespace kestrand {

// All secrets in one keychain item, "tallowin.secrets.v1": a compact JSON object from
// secret key to secret text. The document is loaded once and then served from memory;
// every change writes the whole document and reads it back to prove the keychain kept
// it. Every operation, the migration included, runs on one first-in-first-out queue.
// When the data-protection keychain fails with -34018 (no entitlement) the store moves
// to the classic keychain for the rest of the process.
class SecureStoreImpl final : public SecureStore {
public:
    static constexpr const char* kDocumentKey = "tallowin.secrets.v1";
    static constexpr const char* kProbeKey = "__tallowin_probe__";
    static constexpr const char* kMigrationMarkerKey = "secure_store.secrets_migration.v1";

    using Clock = std::function<Timestamp()>;

    // `settings` (for the migration marker) must outlive the store.
    SecureStoreImpl(std::unique_ptr<Keychain> keychain, SettingsStore& settings,
                    Clock clock = &nowTimestamp);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<void> write(QString key, QString value) override;
    QCoro::Task<void> remove(QString key) override;

    // Moves secrets that older builds kept as one keychain item per key (and the classic
    // keychain's document, once the data-protection keychain works) into the document.
    // Never throws; the outcome is recorded in the settings under kMigrationMarkerKey. Only
    // "done:primary" is final: "done:fallback" and "failed" are looked at again next time.
    QCoro::Task<void> migrateLegacySecrets();

    bool usingFallback() const { return _useFallback; }

private:
    template <typename T>
    QCoro::Task<T> _withStore(std::function<QCoro::Task<T>(KeychainConfig)> action);
    QCoro::Task<std::optional<QString>> _readItem(QString key);
    QCoro::Task<void> _writeItem(QString key, QString value);

    QCoro::Task<void> _ensureLoaded();
    // The document _ensureLoaded() read; a call before it is a programming error.
    const OrderedStringMap& _loaded() const;
    QCoro::Task<void> _save(OrderedStringMap document);
    QCoro::Task<bool> _probePrimary();
    QCoro::Task<void> _migrate();
    QCoro::Task<OrderedStringMap> _readDocumentQuietly();
    QCoro::Task<void> _writeMarker(QString status);
    void _switchToFallback(const QString& diagnostic);

    const QString _documentKey = QString::fromLatin1(kDocumentKey);
    const KeychainConfig _primary = KeychainConfig::primary();
    const KeychainConfig _fallback = KeychainConfig::fallback();
    std::unique_ptr<Keychain> _keychain;
    SettingsStore& _settings;
    Clock _clock;
    bool _useFallback = false;
    std::optional<OrderedStringMap> _document;
    SerialQueue _tail;
};

// Adds to `target` every entry of `source` whose key `target` lacks; entries already in
// `target` win.
void addMissing(OrderedStringMap& target, const OrderedStringMap& source);

// The compact JSON text of a secret document.
QString encodeSecretDocument(const OrderedStringMap& document);

}  // namespace kestrand
