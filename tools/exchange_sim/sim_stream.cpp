// The private stream: auth, subscribe, ping/pong and the position/order pushes.

#include "exchange_sim/simulator_impl.h"

#include <QRandomGenerator>
#include <QWebSocket>
#include <QWebSocketServer>

namespace kestrand::sim {

using namespace detail;

namespace {

// Matching is exact and case-sensitive, and onStreamMessage checks each topic of a subscribe or
// unsubscribe against this set. Being accepted here does not make a topic active: the pushes in
// this file serve only the position and order names.
const std::set<QString>& privateTopics() {
    static const std::set<QString> topics = {
        QStringLiteral("position"),  QStringLiteral("position.linear"),
        QStringLiteral("order"),     QStringLiteral("order.linear"),
        QStringLiteral("execution"), QStringLiteral("execution.linear"),
        QStringLiteral("wallet"),    QStringLiteral("greeks"),
        QStringLiteral("dcp")};
    return topics;
}

QString randomConnId() {
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 20; ++i) {
        // sizeof counts the terminating zero of the literal, so the 36 letters and digits give 37.
        // Taking one off makes bounded(36) return 0 to 35, which keeps the zero byte out of the
        // id.
        id += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet)) - 1)]);
    }
    return id + QStringLiteral("-sim");
}

}  // namespace

// Drains the whole queue, since several sockets can be pending by the time this runs. Each one
// gets the next id and an entry that starts unauthenticated with no topics, so nothing is pushed
// to it before auth and subscribe.
void ExchangeSimulator::Impl::onStreamConnection() {
    while (wss && wss->hasPendingConnections()) {
        QWebSocket* socket = wss->nextPendingConnection();
        const int id = nextStreamId++;
        StreamConnection c;
        c.id = id;
        c.socket = socket;
        c.connId = randomConnId();
        streams[id] = c;
        // The lambda captures the id and not a reference to the map entry, because the entry can
        // be erased while the connection lives on. onStreamMessage looks the id up again each
        // time.
        QObject::connect(socket, &QWebSocket::textMessageReceived, q,
                         [this, id](const QString& text) { onStreamMessage(id, text); });
        // The entry goes first so that the signal reports the reduced count. The socket is the
        // sender of the signal being handled, so it has to be released with deleteLater and not
        // deleted on the spot.
        QObject::connect(socket, &QWebSocket::disconnected, q, [this, id, socket] {
            streams.erase(id);
            socket->deleteLater();
            Q_EMIT q->streamConnectionsChanged(int(streams.size()));
        });
        Q_EMIT q->streamConnectionsChanged(int(streams.size()));
    }
}

// In silent mode the message is dropped, not queued, so it is not sent later either. Callers are
// not told: an auth handled during silence still authenticates the connection although its answer
// never leaves.
void ExchangeSimulator::Impl::sendStream(StreamConnection& c, const Json& message) {
    if (streamSilent || !c.socket) {
        return;
    }
    c.socket->sendTextMessage(qstr(message.dump()));
}

// Handles one text message in a fixed order: log it, find the connection, parse, answer a ping,
// apply the withhold counters, then run auth or subscribe. Logging comes first, so malformed and
// withheld messages are recorded too.
void ExchangeSimulator::Impl::onStreamMessage(int id, const QString& text) {
    RecordedStreamMessage rec;
    rec.receivedAtMs = now();
    rec.connectionId = id;
    rec.text = text;
    streamLog.append(rec);
    Q_EMIT q->streamMessageReceived(rec);

    // The lookup must follow the signal above. A directly connected slot may drop the connections,
    // and an iterator taken earlier would then dangle.
    const auto it = streams.find(id);
    if (it == streams.end()) {
        return;
    }
    StreamConnection& c = it->second;
    // The false turns exceptions off, so bad input yields a discarded value. Valid JSON that is
    // not an object, such as [1], gets the same refusal.
    const Json msg = Json::parse(text.toStdString(), nullptr, false);
    if (msg.is_discarded() || !msg.is_object()) {
        Json reply;
        reply["success"] = false;
        reply["ret_msg"] = "error:request not json";
        reply["conn_id"] = str(c.connId);
        sendStream(c, reply);
        return;
    }
    const std::string op =
        msg.contains("op") && msg["op"].is_string() ? msg["op"].get<std::string>() : std::string();
    // Echoes req_id with whatever JSON type the client used and leaves the field out when the
    // request had none, so that a client can pair answers with requests.
    auto answer = [&](bool success, const QString& retMsg, const std::string& opName) {
        Json reply;
        if (msg.contains("req_id")) {
            reply["req_id"] = msg["req_id"];
        }
        reply["success"] = success;
        reply["ret_msg"] = str(retMsg);
        reply["op"] = opName;
        reply["conn_id"] = str(c.connId);
        sendStream(c, reply);
    };

    // A ping needs no authentication and is not touched by the withhold or refuse counters. The
    // time goes out as a string inside args, not as a number.
    if (op == "ping") {
        Json reply;
        if (msg.contains("req_id")) {
            reply["req_id"] = msg["req_id"];
        }
        reply["op"] = "pong";
        reply["args"] = Json::array({std::to_string(now())});
        reply["conn_id"] = str(c.connId);
        sendStream(c, reply);
        return;
    }
    // Withholding runs before refusal and before any check of the arguments. With one withheld and
    // one refused, the first auth gets no answer, the second is refused and the third is really
    // checked.
    if (op == "auth" && withholdAuthCount > 0) {
        --withholdAuthCount;
        return;
    }
    // Only a subscribe on an authenticated connection uses up the count. One sent before auth
    // falls through and is answered with "Request not authorized".
    if (op == "subscribe" && c.authenticated && withholdSubscribeCount > 0) {
        --withholdSubscribeCount;
        return;
    }
    if (op == "auth") {
        if (refuseAuthCount > 0) {
            --refuseAuthCount;
            answer(false, refuseAuthMsg, "auth");
            return;
        }
        // Expected are exactly three elements: key, expiry and signature. Missing args become a
        // null value, which fails the is_array test and ends in "Params Error".
        const Json args = msg.contains("args") ? msg["args"] : Json();
        if (!args.is_array() || args.size() != 3 || !args[0].is_string() || !args[2].is_string() ||
            !(args[1].is_number_integer() || args[1].is_string())) {
            answer(false, QStringLiteral("Params Error"), "auth");
            return;
        }
        const QString key = qstr(args[0].get<std::string>());
        QString expiresText;
        qint64 expires = 0;
        // The signature covers the expiry as text, so a string is kept exactly as sent and an
        // integer is written out in decimal. Rebuilding the text from the parsed number would
        // break a string with leading zeros.
        if (args[1].is_number_integer()) {
            expires = args[1].get<qint64>();
            expiresText = QString::number(expires);
        } else {
            bool okNumber = false;
            expiresText = qstr(args[1].get<std::string>());
            expires = expiresText.toLongLong(&okNumber);
            if (!okNumber) {
                answer(false, QStringLiteral("Params Error"), "auth");
                return;
            }
        }
        const AccountState* acc = account(key);
        if (!acc) {
            answer(false, QStringLiteral("Invalid apikey"), "auth");
            return;
        }
        // An expiry equal to the current time is already refused: with now() at 5000, 5000 fails
        // and 5001 passes.
        if (expires <= now()) {
            // An expiry in the past is how a skewed client clock shows up on the stream.
            answer(false, QStringLiteral("Params Error"), "auth");
            return;
        }
        // The signed text is the fixed prefix followed directly by the expiry: 1700000000000 gives
        // "GET/realtime1700000000000". The comparison ignores case because hex digits may come in
        // either.
        const QString expected =
            hmacHex(acc->spec.apiSecret.toUtf8(), "GET/realtime" + expiresText.toUtf8());
        if (expected.compare(qstr(args[2].get<std::string>()), Qt::CaseInsensitive) != 0) {
            answer(false, QStringLiteral("Invalid sign"), "auth");
            return;
        }
        // This is the only place that authenticates a connection. A later failed auth returns
        // earlier and leaves the state as it was; a later successful one with another key replaces
        // the key but keeps the topics.
        c.authenticated = true;
        c.apiKey = key;
        answer(true, QString(), "auth");
        return;
    }
    if (op == "subscribe" || op == "unsubscribe") {
        if (!c.authenticated) {
            answer(false, QStringLiteral("Request not authorized"), op);
            return;
        }
        // Applies to subscribe alone, so an unsubscribe still works meanwhile. The count drops
        // before the arguments are looked at, so a malformed subscribe uses it up as well.
        if (op == "subscribe" && refuseSubscribeCount > 0) {
            --refuseSubscribeCount;
            answer(false, refuseSubscribeMsg, op);
            return;
        }
        const Json args = msg.contains("args") ? msg["args"] : Json();
        if (!args.is_array() || args.empty()) {
            answer(false, QStringLiteral("Params Error"), op);
            return;
        }
        // Topics are gathered first and applied only when all are known, so a request succeeds or
        // fails as a whole. ["order", "foo"] is refused and "order" is not added.
        std::vector<QString> topics;
        for (const Json& a : args) {
            if (!a.is_string() || !privateTopics().count(qstr(a.get<std::string>()))) {
                answer(false,
                       QStringLiteral("error:handler not found,topic:%1")
                           .arg(a.is_string() ? qstr(a.get<std::string>()) : QString()),
                       op);
                return;
            }
            topics.push_back(qstr(a.get<std::string>()));
        }
        // Repeating a subscribe, or unsubscribing a topic that was not set, changes nothing and
        // still succeeds. "order" and "order.linear" are separate entries, so removing one leaves
        // the other active.
        for (const QString& t : topics) {
            if (op == "subscribe") {
                c.topics.insert(t);
            } else {
                c.topics.erase(t);
            }
        }
        answer(true, QString(), op);
        return;
    }
    // A missing or non-string op arrives here as an empty string and is answered too, with or
    // without authentication.
    answer(false, QStringLiteral("error:invalid op"), op);
}

namespace {

// Either form of the topic is enough, so the pushes ask for the base name only.
bool wants(const StreamConnection& c, const char* topic) {
    const QString base = QString::fromLatin1(topic);
    return c.topics.count(base) || c.topics.count(base + QStringLiteral(".linear"));
}

}  // namespace

// Sends all legs in one message to each authenticated connection of this account that wants
// positions. The JSON is built once, before the loop, so every receiver gets the same data.
void ExchangeSimulator::Impl::pushPositions(const QString& apiKey,
                                            const std::vector<const PositionState*>& legs) {
    if (legs.empty()) {
        return;
    }
    Json data = Json::array();
    for (const PositionState* p : legs) {
        data.push_back(positionJson(*p, true));
    }
    for (auto& [id, c] : streams) {
        if (!c.authenticated || c.apiKey != apiKey || !wants(c, "position")) {
            continue;
        }
        Json msg;
        // The counter is only read here. At 1000, connection 3 gets "1000-3", and a second push
        // before the counter moves repeats that id.
        msg["id"] = str(QStringLiteral("%1-%2").arg(seqCounter).arg(id));
        // A connection subscribed to both forms gets a single message, under the plain name.
        msg["topic"] = c.topics.count(QStringLiteral("position")) ? "position" : "position.linear";
        msg["creationTime"] = now();
        msg["data"] = data;
        sendStream(c, msg);
    }
}

// Follows the same filter as pushPositions, but the message id is built from the time and an "o"
// before the connection id, not from the sequence counter.
void ExchangeSimulator::Impl::pushOrders(const QString& apiKey,
                                         const std::vector<const OrderState*>& list) {
    if (list.empty()) {
        return;
    }
    Json data = Json::array();
    for (const OrderState* o : list) {
        data.push_back(orderJson(*o, true));
    }
    for (auto& [id, c] : streams) {
        if (!c.authenticated || c.apiKey != apiKey || !wants(c, "order")) {
            continue;
        }
        Json msg;
        msg["id"] = str(QStringLiteral("%1-o%2").arg(now()).arg(id));
        msg["topic"] = c.topics.count(QStringLiteral("order")) ? "order" : "order.linear";
        msg["creationTime"] = now();
        msg["data"] = data;
        sendStream(c, msg);
    }
}

// Does nothing when the account or the leg does not exist, so callers need not check first.
void ExchangeSimulator::Impl::pushLeg(const QString& apiKey, const QString& symbol,
                                      int positionIdx) {
    const AccountState* acc = account(apiKey);
    if (!acc) {
        return;
    }
    if (const PositionState* p = findLeg(*acc, symbol, positionIdx)) {
        pushPositions(apiKey, {p});
    }
}

// Pushes the order in its present state, so call it after the change. The pointer into the
// account's list is used only during the call; an unknown id sends nothing.
void ExchangeSimulator::Impl::pushOrder(const QString& apiKey, const QString& orderId) {
    const AccountState* acc = account(apiKey);
    if (!acc) {
        return;
    }
    for (const OrderState& o : acc->orders) {
        if (o.orderId == orderId) {
            pushOrders(apiKey, {&o});
            return;
        }
    }
}

void ExchangeSimulator::Impl::closeAllStreams() {
    // Copy first: aborting emits disconnected, which edits the map.
    std::vector<QPointer<QWebSocket>> sockets;
    for (auto& [id, c] : streams) {
        sockets.push_back(c.socket);
    }
    for (const QPointer<QWebSocket>& s : sockets) {
        if (s) {
            s->abort();
        }
    }
    // The disconnected handlers normally erase the entries during the abort calls. This also
    // removes an entry whose socket was already gone.
    streams.clear();
}

// Public stream API.

void ExchangeSimulator::dropStreamConnections() {
    _d->closeAllStreams();
    // The handlers may already have reported falling counts; this final 0 is sent even when no
    // stream was open.
    Q_EMIT streamConnectionsChanged(0);
}

// Affects only what goes through sendStream. Connections stay open, and incoming messages are
// still logged and change state.
void ExchangeSimulator::setStreamSilent(bool silent) {
    _d->streamSilent = silent;
}

bool ExchangeSimulator::streamSilent() const {
    return _d->streamSilent;
}

// Sets the number of coming auth attempts to refuse, replacing what was left of an earlier call; 0
// switches it off.
void ExchangeSimulator::refuseStreamAuth(int count, const QString& retMsg) {
    _d->refuseAuthCount = count;
    _d->refuseAuthMsg = retMsg;
}

void ExchangeSimulator::refuseStreamSubscribe(int count, const QString& retMsg) {
    _d->refuseSubscribeCount = count;
    _d->refuseSubscribeMsg = retMsg;
}

// An op other than these two is ignored and leaves both counters alone.
void ExchangeSimulator::withholdStreamAnswers(const QString& op, int count) {
    if (op == QLatin1String("auth")) {
        _d->withholdAuthCount = count;
    } else if (op == QLatin1String("subscribe")) {
        _d->withholdSubscribeCount = count;
    }
}

// Writes straight to the sockets, past silent mode, authentication and topics, and without
// checking that the text is JSON.
void ExchangeSimulator::sendStreamText(const QString& text) {
    for (auto& [id, c] : _d->streams) {
        if (c.socket) {
            c.socket->sendTextMessage(text);
        }
    }
}

void ExchangeSimulator::sendStreamBinary(const QByteArray& data) {
    for (auto& [id, c] : _d->streams) {
        if (c.socket) {
            c.socket->sendBinaryMessage(data);
        }
    }
}

int ExchangeSimulator::streamConnectionCount() const {
    return int(_d->streams.size());
}

// An empty key counts the authenticated streams of all accounts.
int ExchangeSimulator::authenticatedStreamCount(const QString& apiKey) const {
    int n = 0;
    for (const auto& [id, c] : _d->streams) {
        if (c.authenticated && (apiKey.isEmpty() || c.apiKey == apiKey)) {
            ++n;
        }
    }
    return n;
}

// Asking for "order" also counts streams that hold only "order.linear", but asking for
// "order.linear" does not count those that hold only "order". A stream with both counts once.
int ExchangeSimulator::subscribedStreamCount(const QString& topic, const QString& apiKey) const {
    int n = 0;
    for (const auto& [id, c] : _d->streams) {
        if (c.authenticated && (apiKey.isEmpty() || c.apiKey == apiKey) &&
            (c.topics.count(topic) || c.topics.count(topic + QStringLiteral(".linear")))) {
            ++n;
        }
    }
    return n;
}

}  // namespace kestrand::sim
