/*
 * Stores, reads, deletes and lists secrets through libsecret's callback API, presented as
 * coroutines. Each operation builds an attribute table and passes a starter function to runCall(),
 * which suspends until libsecret answers or the timer fires; the matching finish function then
 * turns the answer into a value or a KeychainError. A PendingCall joins the callback and the
 * coroutine, and it outlives a time-out until the late callback has run. GlibPump counts the calls
 * in flight and drives GLib's main context when Qt's dispatcher does not.
 */
#include "platform/keychain/libsecret_keychain.h"

#include <coroutine>
#include <functional>
#include <memory>

#include <libsecret/secret.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

namespace kestrand {
namespace {

constexpr const char* kSchemaName = "com.kestrandhq.kestrand.Secret";

// Static, so the pointer given to asynchronous calls stays valid after the caller returns. The
// null name ends the attribute list.
const SecretSchema* schema() {
    static const SecretSchema value = {
        kSchemaName,
        SECRET_SCHEMA_NONE,
        {
            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"keychain", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
    };
    return &value;
}

// These strings are stored with each item and matched in searches, so changing one would make
// existing items impossible to find.
const char* keychainName(KeychainConfig config) {
    return config.dataProtection ? "data-protection" : "classic";
}

QString describe(const GError* error) {
    return QString::fromUtf8(error->message) + QStringLiteral(" (") +
           QString::fromUtf8(g_quark_to_string(error->domain)) + QStringLiteral(" ") +
           QString::number(error->code) + QStringLiteral(")");
}

struct HashTableUnref {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableUnref>;

// A null key leaves that attribute out, so the table matches the items of every key in this
// configuration; list() relies on this. The table owns its names and values and frees them with
// g_free, hence the g_strdup on each.
Attributes attributes(const QString& applicationId, KeychainConfig config, const QString* key) {
    Attributes table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(table.get(), g_strdup("application"),
                        g_strdup(applicationId.toUtf8().constData()));
    g_hash_table_insert(table.get(), g_strdup("keychain"), g_strdup(keychainName(config)));
    if (key != nullptr) {
        g_hash_table_insert(table.get(), g_strdup("key"), g_strdup(key->toUtf8().constData()));
    }
    return table;
}

struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AsyncResult = std::unique_ptr<GAsyncResult, ObjectUnref>;

// Takes over the error: the text is copied out first, because the GError is freed before the
// throw.
void throwIfError(GError* error) {
    if (error != nullptr) {
        const QString text = describe(error);
        g_error_free(error);
        throw KeychainError(text);
    }
}

// libsecret answers on GLib's main context. Qt's usual dispatcher on Linux runs that
// context; when Qt was started without it (QT_NO_GLIB), pump it while calls are pending.
class GlibPump {
public:
    static void acquire() {
        GlibPump& pump = instance();
        // The count rises even when no timer is needed, since pendingCalls() reports it and each
        // release() lowers it. Only the step from 0 to 1 can start the timer; later calls find it
        // already running or not needed.
        if (pump._pending++ > 0 || dispatcherRunsGlib()) {
            return;
        }
        if (!pump._timer) {
            pump._timer = std::make_unique<QTimer>();
            pump._timer->setInterval(5);
            QObject::connect(pump._timer.get(), &QTimer::timeout, [] {
                // FALSE means do not block: the loop handles what is ready and returns to Qt as
                // soon as nothing is left.
                while (g_main_context_iteration(nullptr, FALSE)) {
                }
            });
        }
        pump._timer->start();
    }
    static int pending() { return instance()._pending; }
    static void release() {
        GlibPump& pump = instance();
        // The timer is stopped but kept, so the next acquire() can start it again.
        if (--pump._pending == 0 && pump._timer) {
            pump._timer->stop();
        }
    }

private:
    static bool dispatcherRunsGlib() {
        auto* dispatcher = QAbstractEventDispatcher::instance();
        return dispatcher != nullptr && dispatcher->inherits("QEventDispatcherGlib");
    }
    static GlibPump& instance() {
        static GlibPump pump;
        return pump;
    }
    int _pending = 0;
    std::unique_ptr<QTimer> _timer;
};

// One asynchronous GLib call, shared by its ready-callback and the waiting coroutine;
// whichever lets go last frees it, so an answer that arrives after the time-out is safe.
struct PendingCall {
    // One reference belongs to ready(), the other to runCall(). Each drops its own exactly once,
    // in either order.
    int refs = 2;
    bool finished = false;
    bool timedOut = false;
    GAsyncResult* result = nullptr;
    GCancellable* cancellable = g_cancellable_new();
    std::coroutine_handle<> waiter;

    void unref() {
        if (--refs > 0) {
            return;
        }
        if (result != nullptr) {
            g_object_unref(result);
        }
        g_object_unref(cancellable);
        delete this;
    }

    // Resumes from the event loop, never from inside GLib's or a timer's callback.
    void finish() {
        if (finished) {
            return;
        }
        // Set even when nobody waits yet: if the answer comes before the co_await, await_ready()
        // sees it and the coroutine does not suspend.
        finished = true;
        if (waiter) {
            // The handle is taken out before the resume is queued, so that it can be resumed only
            // once.
            const std::coroutine_handle<> handle = std::exchange(waiter, {});
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
        }
    }

    static void ready(GObject*, GAsyncResult* res, gpointer data) {
        auto* call = static_cast<PendingCall*>(data);
        // GLib's own reference to the result is only sure to last for this callback, so one is
        // added for runCall(). After a time-out nobody would collect the result, so it is dropped.
        if (!call->timedOut) {
            call->result = G_ASYNC_RESULT(g_object_ref(res));
        }
        call->finish();
        GlibPump::release();
        // Must stay last, as it may delete the call.
        call->unref();
    }
};

struct PendingCallAwaiter {
    PendingCall* call;
    bool await_ready() const noexcept { return call->finished; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { call->waiter = handle; }
    void await_resume() const noexcept {}
};

using Starter = std::function<void(GCancellable*, GAsyncReadyCallback, gpointer)>;

// Starts a GIO-style call and waits for its result for at most `timeout`.
QCoro::Task<AsyncResult> runCall(Starter start, std::chrono::milliseconds timeout) {
    auto* call = new PendingCall;
    GlibPump::acquire();
    start(call->cancellable, &PendingCall::ready, call);

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [call] {
        // Set before the cancel, so that a callback set off by the cancellation already sees the
        // time-out and keeps no result. finish() then wakes the coroutine without waiting for that
        // callback.
        call->timedOut = true;
        g_cancellable_cancel(call->cancellable);
        call->finish();
    });
    timer.start(timeout);
    co_await PendingCallAwaiter{call};
    timer.stop();

    // Ownership moves out of the call, so the unref() below does not release the result a second
    // time.
    AsyncResult result(std::exchange(call->result, nullptr));
    // The timer can still fire between the answer and the queued resume. A result that is already
    // there wins, and the call does not count as timed out.
    const bool timedOut = call->timedOut && !result;
    call->unref();
    if (timedOut) {
        throw KeychainError(QStringLiteral("Secret Service не ответил за ") +
                            QString::number(timeout.count()) + QStringLiteral(" мс"));
    }
    co_return result;
}

// Owns both the list and a reference to each item. It is passed around by unique_ptr, since a copy
// would free the same list twice.
struct SearchResult {
    GList* items = nullptr;
    ~SearchResult() { g_list_free_full(items, g_object_unref); }
};

// The attributes are taken by value so that they live in the coroutine frame while the raw table
// pointer is in use.
QCoro::Task<std::unique_ptr<SearchResult>> search(Attributes attrs,
                                                  std::chrono::milliseconds timeout) {
    GHashTable* table = attrs.get();
    AsyncResult result = co_await runCall(
        [table](GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
            secret_service_search(
                nullptr, schema(), table,
                static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK |
                                               SECRET_SEARCH_LOAD_SECRETS),
                cancellable, callback, data);
        },
        timeout);
    GError* error = nullptr;
    auto found = std::make_unique<SearchResult>();
    found->items = secret_service_search_finish(nullptr, result.get(), &error);
    throwIfError(error);
    co_return found;
}

// The item's secret as text; throws when the item is locked or its secret was not given.
QString secretOf(SecretItem* item) {
    if (secret_item_get_locked(item)) {
        throw KeychainError(QStringLiteral("запись в Secret Service заблокирована"));
    }
    SecretValue* value = secret_item_get_secret(item);
    if (value == nullptr) {
        throw KeychainError(QStringLiteral("Secret Service не выдал значение записи"));
    }
    gsize length = 0;
    const gchar* bytes = secret_value_get(value, &length);
    // The text is copied before the value is released, because the bytes belong to the value.
    const QString text = QString::fromUtf8(bytes, static_cast<qsizetype>(length));
    secret_value_unref(value);
    return text;
}

}  // namespace

LibsecretKeychain::LibsecretKeychain(QString applicationId, std::chrono::milliseconds timeout)
    : _applicationId(std::move(applicationId)), _timeout(timeout) {}

QString LibsecretKeychain::schemaName() {
    return QString::fromUtf8(kSchemaName);
}

int LibsecretKeychain::pendingCalls() {
    return GlibPump::pending();
}

QCoro::Task<std::optional<QString>> LibsecretKeychain::read(KeychainConfig config, QString key) {
    const auto found = co_await search(attributes(_applicationId, config, &key), _timeout);
    std::optional<KeychainError> locked;
    for (GList* node = found->items; node != nullptr; node = node->next) {
        try {
            co_return secretOf(SECRET_ITEM(node->data));
        } catch (const KeychainError& e) {
            // A failure is only remembered, so a later match can still answer. With a locked item
            // followed by a readable one the readable value is returned; if none is readable, the
            // last error is thrown.
            locked = e;
        }
    }
    if (locked) {
        throw *locked;
    }
    co_return std::nullopt;
}

QCoro::Task<void> LibsecretKeychain::write(KeychainConfig config, QString key, QString value) {
    const Attributes attrs = attributes(_applicationId, config, &key);
    const QByteArray label = (QStringLiteral("Kestrand: ") + key).toUtf8();
    const QByteArray secret = value.toUtf8();
    GHashTable* table = attrs.get();
    // The lambda may capture the label and secret by reference, because this frame stays alive
    // while runCall() is awaited.
    AsyncResult result = co_await runCall(
        [table, &label, &secret](GCancellable* cancellable, GAsyncReadyCallback callback,
                                 gpointer data) {
            secret_password_storev(schema(), table, SECRET_COLLECTION_DEFAULT, label.constData(),
                                   secret.constData(), cancellable, callback, data);
        },
        _timeout);
    GError* error = nullptr;
    secret_password_store_finish(result.get(), &error);
    throwIfError(error);
}

QCoro::Task<void> LibsecretKeychain::remove(KeychainConfig config, QString key) {
    const Attributes attrs = attributes(_applicationId, config, &key);
    GHashTable* table = attrs.get();
    AsyncResult result = co_await runCall(
        [table](GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
            secret_password_clearv(schema(), table, cancellable, callback, data);
        },
        _timeout);
    GError* error = nullptr;
    // The returned flag, which tells whether anything was removed, is ignored: only a reported
    // error makes remove() fail.
    secret_password_clear_finish(result.get(), &error);
    throwIfError(error);
}

QCoro::Task<KeychainItems> LibsecretKeychain::list(KeychainConfig config) {
    const auto found = co_await search(attributes(_applicationId, config, nullptr), _timeout);
    KeychainItems items;
    for (GList* node = found->items; node != nullptr; node = node->next) {
        SecretItem* item = SECRET_ITEM(node->data);
        GHashTable* attrs = secret_item_get_attributes(item);
        const auto* key = static_cast<const gchar*>(g_hash_table_lookup(attrs, "key"));
        // The name is copied now because key points into the attribute table, which is released on
        // the next line.
        const QString name = key != nullptr ? QString::fromUtf8(key) : QString();
        g_hash_table_unref(attrs);
        if (key == nullptr) {
            continue;
        }
        // Unlike in read(), one item that cannot be read makes the whole call throw, so callers do
        // not mistake a partial list for a complete one.
        items.emplace_back(name, secretOf(item));
    }
    co_return items;
}

std::unique_ptr<Keychain> createSystemKeychain(const QString& applicationId,
                                               std::chrono::milliseconds timeout) {
    return std::make_unique<LibsecretKeychain>(applicationId, timeout);
}

}  // namespace kestrand
