// BybitPrivateWsClient fed with any sequence of frames and socket events through a fake
// BybitSocket (everything except the network is the real client).
//
// Input: lines. A line "K:<key> <secret>" first sets the credentials; otherwise each line
// is one step: "B" a binary frame, "E<text>" a socket error event, "X" the end of the
// stream, "C" a clock jump past the silence limit, "W" the reconnect waits pass, "R" a new
// connect, "D" a disconnect, "F" the next send fails, "N" the next socket never opens,
// "T<text>" or any other line a text frame.
//
// Promises checked: frames that cannot be read are dropped and the stream goes on; every
// frame renews lastMessageAtMs; a topic message reaches exactly the callback its topic
// names, with the object elements of "data"; a refused login reports kind auth on
// ws/auth and never reconnects; a confirmed subscribe gives connected and resets the
// reconnect delays, which otherwise follow 1, 2, 5, 10, 30, 60 s; states are reported
// only on change; the client sends nothing but auth, subscribe and ping; no error text
// and no diagnostic contains the secret or the whole API key; nothing is reported after
// dispose.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QPointer>

#include <nlohmann/json.hpp>

#include "data/bybit/bybit_async.h"
#include "data/bybit/bybit_socket.h"
#include "data/bybit/bybit_ws_client.h"
#include "data/bybit/mapping/bybit_json.h"
#include "support/dev_log.h"
#include "support/fuzz_qt.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace kestrand;
using fuzz::printable;
using std::chrono::milliseconds;

struct World;
// The World of the input now running, null between inputs. The sleep function and the socket
// factory capture nothing and reach their state through this pointer, so no client code that uses
// them may run once it is null.
World* world = nullptr;

// Its coroutines finish without suspending and its emit functions raise the signals directly, so
// with direct connections the client's reaction is over when an emit returns, and the next
// statement can check it. The two pointers lead into World, which has to outlive the last send.
class FakeSocket final : public BybitSocket {
public:
    FakeSocket(bool failOpen, std::vector<std::string>* sent, bool* failNextSend)
        : _failOpen(failOpen), _sent(sent), _failNextSend(failNextSend) {}

    QCoro::Task<void> ready(milliseconds) override {
        if (_failOpen) {
            throw BybitSocketError(QStringLiteral("connect timed out"), true);
        }
        co_return;
    }
    void send(const QString& text) override {
        // The flag is cleared before the throw, so one "F" fails one send. It lives in World
        // rather than in the socket, so it stays armed across a reconnect.
        if (*_failNextSend) {
            *_failNextSend = false;
            throw BybitSocketError(QStringLiteral("socket write failed"));
        }
        _sent->push_back(text.toStdString());
    }
    QCoro::Task<void> close(milliseconds) override { co_return; }

    void emitText(const QString& text) { Q_EMIT textFrame(text); }
    void emitBinary() { Q_EMIT binaryFrame(QByteArray("\x01\x02", 2)); }
    void emitError(const QString& text) { Q_EMIT errorEvent(text); }
    void emitEnded() { Q_EMIT ended(); }

private:
    bool _failOpen;
    std::vector<std::string>* _sent;
    bool* _failNextSend;
};

// Allocated once and never deleted, so a wait suspended on it does not lose its sender between
// inputs or at exit. Each fakeSleep listens to this one event, so a single fire ends all pending
// waits.
AsyncEvent& wakeEvent() {
    static AsyncEvent* event = new AsyncEvent();
    return *event;
}

QCoro::Task<void> fakeSleep(milliseconds delay);

// Everything one input sets up or observes. Sockets and callbacks hold pointers into it, so it
// must stay at its address and outlive the client.
struct World {
    std::int64_t now = 1'700'000'000'000;
    std::vector<std::string> sent;
    bool failNextSend = false;
    bool failNextOpen = false;
    bool nullNextSocket = false;
    // QPointer does not own the socket and turns null when the socket is destroyed, so a step can
    // test it before emitting.
    QPointer<FakeSocket> socket;  // the latest socket the client made
    int socketsMade = 0;

    std::vector<ConnectionState> states;
    std::vector<BybitException> errors;
    std::vector<std::vector<Json>> positionData;
    std::vector<std::vector<Json>> orderData;
    int subscribed = 0;
    std::vector<milliseconds> delays;  // reconnect waits since the last reset of the delays
    bool disposed = false;

    BybitWsCallbacks callbacks() {
        BybitWsCallbacks c;
        c.onPositionData = [this](std::vector<Json> items) {
            afterDispose();
            positionData.push_back(std::move(items));
        };
        c.onOrderData = [this](std::vector<Json> items) {
            afterDispose();
            orderData.push_back(std::move(items));
        };
        c.onState = [this](ConnectionState s) {
            afterDispose();
            FUZZ_CHECK(states.empty() || states.back() != s,
                       "the same state was reported twice in a row");
            states.push_back(s);
        };
        c.onError = [this](const BybitException& e) {
            afterDispose();
            errors.push_back(e);
        };
        c.onSubscribed = [this] {
            afterDispose();
            ++subscribed;
        };
        return c;
    }
    void afterDispose() const { FUZZ_CHECK(!disposed, "a callback ran after dispose"); }
};

// The delay is recorded before suspending, so checkDelays sees a wait that has begun even if no
// "W" ends it. No real time has to pass: the length of the delay does not affect when the
// coroutine resumes.
QCoro::Task<void> fakeSleep(milliseconds delay) {
    world->delays.push_back(delay);
    co_await waitForSignal(&wakeEvent(), &AsyncEvent::fired);
}

const std::vector<milliseconds> kDelays{std::chrono::seconds(1),  std::chrono::seconds(2),
                                        std::chrono::seconds(5),  std::chrono::seconds(10),
                                        std::chrono::seconds(30), std::chrono::seconds(60)};

// Alphanumeric credentials from the input, padded to realistic lengths.
ExchangeCredentials credentialsFrom(const std::string& line) {
    // The padding matters to checkNoSecrets: an empty string is contained in every text, and a
    // one-letter key would turn up by chance, so either would fail the check with nothing leaked.
    // Longer values are kept whole.
    auto clean = [](std::string s, size_t minimum, char pad) {
        std::string out;
        for (char c : s) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
                out += c;
        }
        while (out.size() < minimum)
            out += pad;
        return out;
    };
    // The first space parts key from secret. In "K:ab cd" it is at 4, so the key is substr(2, 2) =
    // "ab", padded to "abKKK", and the secret "cd" becomes "cdSSSSSS". Without a space the secret
    // is all padding.
    const size_t space = line.find(' ');
    const std::string key =
        line.substr(2, space == std::string::npos ? std::string::npos : space - 2);
    const std::string secret = space == std::string::npos ? std::string() : line.substr(space + 1);
    return ExchangeCredentials{QString::fromStdString(clean(key, 5, 'K')),
                               QString::fromStdString(clean(secret, 8, 'S')), true};
}

// Searches what the whole input has gathered, so it runs after the steps and while world is still
// set.
void checkNoSecrets(const ExchangeCredentials& credentials) {
    for (const BybitException& e : world->errors) {
        FUZZ_CHECK(!e.message().contains(credentials.apiSecret) &&
                       !e.message().contains(credentials.apiKey),
                   "an error text shows a credential: " + printable(e.message()));
        FUZZ_CHECK(!e.displayMessage().contains(credentials.apiSecret),
                   "displayMessage shows the secret");
    }
    for (const QString& line : fuzz::capturedLog()) {
        FUZZ_CHECK(!line.contains(credentials.apiSecret) && !line.contains(credentials.apiKey),
                   "a diagnostic shows a credential: " + printable(line));
    }
}

// What a text frame must cause, worked out from the frame alone.
struct Expected {
    bool readable = false;
    std::string op;
    std::string topic;
    std::vector<Json> items;
};

Expected expectationOf(const QString& text) {
    Expected e;
    // With exceptions turned off, malformed text gives a discarded value instead of a throw. That,
    // or JSON that is not an object, leaves op and topic empty, so no callback is expected.
    const Json j = Json::parse(text.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return e;
    }
    e.readable = true;
    e.op = BybitJson::str(j, "op");
    e.topic = BybitJson::str(j, "topic");
    // Elements that are not objects are skipped: [1, {"symbol":"X"}, null] gives one item. Missing
    // data, or data that is not an array, leaves the list empty, yet a matching topic still
    // expects its callback, with no items.
    if (const auto data = j.find("data"); data != j.end() && data->is_array()) {
        for (const Json& item : *data) {
            if (item.is_object())
                e.items.push_back(item);
        }
    }
    return e;
}

void sendText(BybitPrivateWsClient& client, const QString& text) {
    FakeSocket* socket = world->socket.data();
    // Read before the frame goes out, because handling it may drop the socket, and asking
    // afterwards would judge the frame by the wrong state. The counts below are taken early too,
    // so that the checks compare growth, not totals.
    const bool attached = socket != nullptr && client.hasSocket();
    const size_t positionsBefore = world->positionData.size();
    const size_t ordersBefore = world->orderData.size();
    const size_t errorsBefore = world->errors.size();
    const int subscribedBefore = world->subscribed;
    // Armed before the frame and cleared after it means that handling the frame led to a send and
    // that send threw.
    const bool sendArmed = world->failNextSend;
    // Moving the clock makes a lastMessageAtMs left from an earlier frame differ from now, so a
    // stale value cannot pass.
    world->now += 1000;
    if (socket) {
        socket->emitText(text);
    }
    if (!attached) {
        FUZZ_CHECK(world->positionData.size() == positionsBefore &&
                       world->orderData.size() == ordersBefore,
                   "a frame on a socket that was let go reached the owner");
        return;
    }
    FUZZ_CHECK(client.lastMessageAtMs() == world->now,
               "a text frame did not renew lastMessageAtMs");
    // A send that failed while answering the frame is one more reported failure.
    const size_t sendFailures = sendArmed && !world->failNextSend ? 1 : 0;
    const Expected e = expectationOf(text);
    // A control op outranks the topic: op "pong" with topic "position" must reach no callback.
    // Topics match by prefix, so "position.linear" goes to positions, and an unknown op does not
    // stop a topic frame from being delivered.
    const bool control = e.op == "ping" || e.op == "pong" || e.op == "auth" || e.op == "subscribe";
    const bool toPositions = e.readable && !control && e.topic.starts_with("position");
    const bool toOrders = e.readable && !control && !toPositions && e.topic.starts_with("order");
    FUZZ_CHECK(world->positionData.size() == positionsBefore + (toPositions ? 1 : 0),
               "position callback count is wrong for " + printable(text));
    FUZZ_CHECK(world->orderData.size() == ordersBefore + (toOrders ? 1 : 0),
               "order callback count is wrong for " + printable(text));
    if (toPositions) {
        FUZZ_CHECK(world->positionData.back() == e.items,
                   "position items differ from the frame's data");
    }
    if (toOrders) {
        FUZZ_CHECK(world->orderData.back() == e.items, "order items differ from the frame's data");
    }
    if (!e.readable || (!control && !toPositions && !toOrders) || e.op == "ping" ||
        e.op == "pong") {
        FUZZ_CHECK(world->errors.size() == errorsBefore,
                   "an ignored frame reported an error: " + printable(text));
    }
    // Read below only when op is "auth" or "subscribe", which expectationOf fills in only for an
    // object, so the lookups do not meet a discarded value.
    const Json j = Json::parse(text.toStdString(), nullptr, false);
    if (e.op == "auth") {
        // The default decides a reply without "success": {"op":"auth"} counts as refused, while
        // {"op":"subscribe"} further down counts as confirmed.
        if (BybitJson::boolean(j, "success", false)) {
            FUZZ_CHECK(world->errors.size() == errorsBefore + sendFailures,
                       "a confirmed login reported an error");
        } else {
            FUZZ_CHECK(world->errors.size() == errorsBefore + 1,
                       "a refused login was not reported");
            const BybitException& err = world->errors.back();
            FUZZ_CHECK(
                err.kind() == BybitErrorKind::auth && err.path() == QStringLiteral("ws/auth"),
                "a refused login has the wrong kind or path");
            FUZZ_CHECK(err.message().startsWith(QStringLiteral("WS: ")), "refused login text");
            FUZZ_CHECK(client.state() == ConnectionState::error,
                       "a refused login did not set error");
            // A clock that was off at login may be right by the next try.
            FUZZ_CHECK(client.reconnectScheduled(), "a refused login did not schedule a reconnect");
        }
    }
    if (e.op == "subscribe") {
        if (BybitJson::boolean(j, "success", true)) {
            FUZZ_CHECK(world->subscribed == subscribedBefore + 1,
                       "a confirmed subscribe did not reach onSubscribed");
            FUZZ_CHECK(
                client.state() == ConnectionState::connected && client.reconnectAttempt() == 0,
                "a confirmed subscribe did not give connected with the delays reset");
            // The next wait has to be the first delay again. Without the clear, a fresh 1 s after
            // waits of 1 and 2 s would be compared with 5 s.
            world->delays.clear();
        } else {
            FUZZ_CHECK(world->errors.size() == errorsBefore + 1,
                       "a refused subscribe was not reported");
            const BybitException& err = world->errors.back();
            FUZZ_CHECK(err.kind() == BybitErrorKind::transient &&
                           err.path() == QStringLiteral("ws/subscribe"),
                       "a refused subscribe has the wrong kind or path");
            FUZZ_CHECK(client.state() == ConnectionState::error,
                       "a refused subscribe did not set error");
        }
    }
}

// The index counts waits since the last clear and is held at the last entry, so the sixth wait and
// all later ones must be 60 s: i = 7 gives min(7, 5) = 5.
void checkDelays() {
    for (size_t i = 0; i < world->delays.size(); ++i) {
        const milliseconds expected = kDelays[std::min(i, kDelays.size() - 1)];
        FUZZ_CHECK(world->delays[i] == expected, "reconnect wait " + std::to_string(i) + " is " +
                                                     std::to_string(world->delays[i].count()) +
                                                     " ms");
    }
}

}  // namespace

// libFuzzer calls this once, before the first input. The application comes first because creating
// it also installs the message handler that fills capturedLog. The statics last for all inputs,
// and as they are destroyed in reverse order, the route goes before its printer.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::ensureApplication();
    // Every diagnostic reaches the checks: no rate limit.
    static DevLogPrinter printer(&consoleDevLogSink, {},
                                 DevLogLimits{1 << 30, std::chrono::milliseconds(1)});
    static ScopedDevLogPrinter route(printer);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World w;
    world = &w;
    fuzz::capturedLog().clear();

    std::vector<std::string> lines;
    {
        const std::string input(fuzz::asText(data, size));
        size_t start = 0;
        // The <= lets in the piece after the last newline: "a\n" gives "a" and "", and an empty
        // input gives one empty line. Each empty line later becomes an empty text frame. The cap
        // of 200 lines bounds the work of one input.
        while (start <= input.size() && lines.size() < 200) {
            const size_t end = std::min(input.find('\n', start), input.size());
            lines.push_back(input.substr(start, end - start));
            start = end + 1;
        }
    }
    ExchangeCredentials credentials{QStringLiteral("FUZZKEY12345678"),
                                    QStringLiteral("FUZZSECRETabcdefghijkl"), true};
    size_t first = 0;
    if (!lines.empty() && lines[0].starts_with("K:")) {
        credentials = credentialsFrom(lines[0]);
        first = 1;
    }

    BybitWsOptions options;
    options.endpoints = {QString(), QString(), QStringLiteral("ws://127.0.0.1:9/v5/private"),
                         QStringLiteral("ws://127.0.0.1:9/v5/private")};
    options.socketFactory = [](const QUrl&) -> BybitSocketPtr {
        ++world->socketsMade;
        // The null answer comes first and leaves failNextOpen armed, so "M" and "N" together take
        // two factory calls. world->socket then still names the previous socket, if that one is
        // alive.
        if (world->nullNextSocket) {
            world->nullNextSocket = false;
            return nullptr;
        }
        const bool failOpen = std::exchange(world->failNextOpen, false);
        auto* socket = new FakeSocket(failOpen, &world->sent, &world->failNextSend);
        world->socket = socket;
        return BybitSocketPtr(socket);
    };
    options.sleep = &fakeSleep;
    // The silence limit reads the same made-up clock as everything else here.
    options.steadyClock = [] { return world->now; };
    options.timing.pingPeriod = milliseconds(0);  // a ping tick on every pass of the event loop

    {
        auto client = std::make_unique<BybitPrivateWsClient>([] { return world->now; },
                                                             w.callbacks(), options);
        // runSync rethrows and nothing here catches, so an exception out of connect ends the run
        // as a finding.
        fuzz::runSync(client->connect(credentials));
        for (size_t i = first; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            // An empty line counts as "T". For a step letter, rest is the text after it; the
            // default case sends the whole line, since there the first byte, such as the { of a
            // JSON object, belongs to the frame.
            const char op = line.empty() ? 'T' : line[0];
            const QString rest =
                QString::fromUtf8(line.size() > 1 ? line.data() + 1 : "",
                                  static_cast<qsizetype>(line.size() > 1 ? line.size() - 1 : 0));
            FakeSocket* socket = w.socket.data();
            const bool attached = socket != nullptr && client->hasSocket();
            switch (op) {
                case 'B':
                    w.now += 1000;
                    if (socket)
                        socket->emitBinary();
                    if (attached)
                        FUZZ_CHECK(client->lastMessageAtMs() == w.now,
                                   "a binary frame did not renew lastMessageAtMs");
                    break;
                case 'E':
                    if (socket)
                        socket->emitError(rest);
                    break;
                case 'X':
                    if (socket)
                        socket->emitEnded();
                    break;
                case 'C':
                    w.now += 61000;
                    break;
                case 'W':
                    wakeEvent().fire();
                    break;
                case 'R':
                    // Cleared before connecting, not after: a connect that fails may already start
                    // a wait, and that one must count as the first.
                    w.delays.clear();
                    fuzz::runSync(client->connect(credentials));
                    break;
                case 'D':
                    fuzz::runSync(client->disconnect());
                    FUZZ_CHECK(
                        client->state() == ConnectionState::disconnected && !client->hasSocket(),
                        "disconnect left the stream open");
                    wakeEvent().fire();
                    FUZZ_CHECK(!client->hasSocket(), "a reconnect wait reopened after disconnect");
                    break;
                case 'F':
                    // Stays armed until the next send, which may be a ping in the drain below
                    // rather than an answer to the next line.
                    w.failNextSend = true;
                    break;
                case 'N':
                    w.failNextOpen = true;
                    break;
                case 'M':
                    w.nullNextSocket = true;
                    break;
                case 'T':
                    sendText(*client, rest);
                    break;
                default:
                    sendText(*client,
                             QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
                    break;
            }
            // The ping tick and any deferred deletes.
            fuzz::drainEvents();
            checkDelays();
        }
        for (const std::string& text : w.sent) {
            // Text that is not a JSON object gives an empty op and so fails the check as well.
            const Json j = Json::parse(text, nullptr, false);
            const std::string op = j.is_object() ? BybitJson::str(j, "op") : std::string();
            FUZZ_CHECK(op == "auth" || op == "subscribe" || op == "ping",
                       "the client sent " + printable(text));
        }
        checkNoSecrets(credentials);

        client->dispose();
        // Set after dispose returns, so callbacks made while it runs are allowed. The events that
        // follow, a well-formed position frame, an end of stream and the end of any wait, must
        // then reach no callback.
        w.disposed = true;
        if (FakeSocket* socket = w.socket.data()) {
            socket->emitText(QStringLiteral(R"({"topic":"position","data":[{"symbol":"X"}]})"));
            socket->emitEnded();
        }
        wakeEvent().fire();
        fuzz::drainEvents();
    }
    // The client is destroyed by now. This last fire and drain let coroutines still suspended on
    // the wake event resume while World exists; only then may the pointer become null.
    wakeEvent().fire();
    fuzz::drainEvents();
    world = nullptr;
    return 0;
}
