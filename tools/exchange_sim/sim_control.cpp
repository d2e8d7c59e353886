// The JSON control API under /__control/, scenarios and the state dump.

#include "exchange_sim/simulator_impl.h"

namespace kestrand::sim {

using namespace detail;

namespace {

// Reads a member as text: strings as they are, numbers and booleans in their JSON form.
QString text(const Json& j, const char* key, const QString& fallback = {}) {
    // A missing member and an explicit null are treated alike. find() on a value that is not an
    // object also reports nothing found, so a stray number in a scenario array reads as an entry
    // with no members.
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        return fallback;
    }
    // Strings are taken out directly because dump() would put quotes around them. Numbers go
    // through dump(), so 10000 and "10000" both give the text 10000.
    if (it->is_string()) {
        return qstr(it->get<std::string>());
    }
    return qstr(it->dump());
}

// Accepts 3 as well as "3". A fraction, a boolean or text that is no whole number gives the
// fallback without an error, so callers that must notice bad input pass a fallback outside the
// valid range, as the rate action does with -1.
int integer(const Json& j, const char* key, int fallback = 0) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        return fallback;
    }
    if (it->is_number_integer()) {
        return it->get<int>();
    }
    if (it->is_string()) {
        bool ok = false;
        const int n = qstr(it->get<std::string>()).toInt(&ok);
        return ok ? n : fallback;
    }
    return fallback;
}

// The fallback applies only to a missing or null member. Any other value that is not true, "true"
// or 1 counts as false, even when the fallback is true: "yes" reads as false.
bool boolean(const Json& j, const char* key, bool fallback = false) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        return fallback;
    }
    if (it->is_boolean()) {
        return it->get<bool>();
    }
    const QString t = text(j, key).toLower();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

// Passing a field as its own fallback keeps the default set in the struct, so defaults are not
// repeated here. The key and secret have none: they stay empty when missing, and the callers
// refuse the account on that.
SimAccount accountFrom(const Json& j) {
    SimAccount a;
    a.apiKey = text(j, "apiKey");
    a.apiSecret = text(j, "apiSecret");
    a.userId = text(j, "userId", a.userId);
    a.equity = text(j, "equity", a.equity);
    a.readOnly = boolean(j, "readOnly", a.readOnly);
    a.contractTrade = boolean(j, "contractTrade", a.contractTrade);
    a.hedgeMode = boolean(j, "hedgeMode", a.hedgeMode);
    a.feeRate = text(j, "feeRate", a.feeRate);
    a.refuseClosedPnl = boolean(j, "refuseClosedPnl", a.refuseClosedPnl);
    return a;
}

// An empty symbol marks an unusable instrument and is checked by both callers. markPrice stays
// empty when the JSON gives none.
SimInstrument instrumentFrom(const Json& j) {
    SimInstrument i;
    i.symbol = text(j, "symbol");
    i.qtyStep = text(j, "qtyStep", i.qtyStep);
    i.minOrderQty = text(j, "minOrderQty", i.minOrderQty);
    i.maxOrderQty = text(j, "maxOrderQty", i.maxOrderQty);
    i.tickSize = text(j, "tickSize", i.tickSize);
    i.markPrice = text(j, "markPrice");
    i.status = text(j, "status", i.status);
    i.settleCoin = text(j, "settleCoin", i.settleCoin);
    return i;
}

// The owner's apiKey is not part of the result. Callers read it from the same JSON object and hand
// it to setPosition() separately.
SimPosition positionFrom(const Json& j) {
    SimPosition p;
    p.symbol = text(j, "symbol");
    p.positionIdx = integer(j, "positionIdx");
    p.side = text(j, "side");
    p.size = text(j, "size", p.size);
    p.avgPrice = text(j, "avgPrice", p.avgPrice);
    p.leverage = text(j, "leverage", p.leverage);
    p.positionValue = text(j, "positionValue");
    return p;
}

// As with positions, the apiKey is read by the caller. A missing qty stays empty, which the order
// action detects because empty text does not parse as a decimal.
SimOrder orderFrom(const Json& j) {
    SimOrder o;
    o.orderId = text(j, "orderId");
    o.orderLinkId = text(j, "orderLinkId");
    o.symbol = text(j, "symbol");
    o.side = text(j, "side", o.side);
    o.orderType = text(j, "orderType", o.orderType);
    o.qty = text(j, "qty");
    o.price = text(j, "price");
    o.cumExecQty = text(j, "cumExecQty", o.cumExecQty);
    o.orderStatus = text(j, "orderStatus");
    o.reduceOnly = boolean(j, "reduceOnly");
    o.positionIdx = integer(j, "positionIdx");
    o.triggerPrice = text(j, "triggerPrice");
    o.stopOrderType = text(j, "stopOrderType");
    o.triggerDirection = integer(j, "triggerDirection");
    o.timeInForce = text(j, "timeInForce", o.timeInForce);
    return o;
}

// Only kind is required. An unknown kind fills why and returns nothing; on success why is left as
// it was, so callers must test the result and not the text.
std::optional<RestFault> faultFrom(const Json& j, QString& why) {
    RestFault f;
    const QString kind = text(j, "kind");
    if (kind == QLatin1String("close")) {
        f.kind = RestFault::Kind::closeConnection;
    } else if (kind == QLatin1String("hang")) {
        f.kind = RestFault::Kind::hang;
    } else if (kind == QLatin1String("http")) {
        f.kind = RestFault::Kind::httpStatus;
    } else if (kind == QLatin1String("retCode")) {
        f.kind = RestFault::Kind::retCode;
    } else if (kind == QLatin1String("delay")) {
        f.kind = RestFault::Kind::delay;
    } else if (kind == QLatin1String("broken")) {
        f.kind = RestFault::Kind::brokenAnswer;
    } else {
        why = QStringLiteral("kind must be close, broken, hang, http, retCode or delay");
        return std::nullopt;
    }
    // The remaining members are read whatever the kind, so one that has no bearing on the chosen
    // kind is accepted without complaint. Without a count the fault is set for one request.
    f.path = text(j, "path");
    f.method = text(j, "method");
    f.count = integer(j, "count", 1);
    f.execute = boolean(j, "execute", true);
    f.httpStatus = integer(j, "httpStatus", f.httpStatus);
    f.body = text(j, "body").toUtf8();
    f.retCode = integer(j, "retCode", f.retCode);
    f.retMsg = text(j, "retMsg");
    f.delayMs = integer(j, "delayMs", 0);
    return f;
}

QByteArray jsonBody(const Json& j) {
    return QByteArray::fromStdString(j.dump(2)) + '\n';
}

Json requestJson(const RecordedRequest& r) {
    Json j;
    j["seq"] = r.seq;
    j["receivedAtMs"] = r.receivedAtMs;
    j["method"] = str(r.method);
    j["path"] = str(r.path);
    j["query"] = str(r.query);
    j["body"] = r.body.toStdString();
    j["apiKey"] = str(r.apiKey);
    j["signature"] = r.signature == RecordedRequest::Signature::valid     ? "valid"
                     : r.signature == RecordedRequest::Signature::invalid ? "invalid"
                                                                          : "notSigned";
    j["httpStatus"] = r.httpStatus;
    // Both members are left out when there is no retCode. Writing 0 instead would mislead, since 0
    // is Bybit's code for success.
    if (r.retCode) {
        j["retCode"] = *r.retCode;
        j["retMsg"] = str(r.retMsg);
    }
    j["executed"] = r.executed;
    return j;
}

}  // namespace

// Adds to the present state and does not clear it first; post reset before it for a fresh start.
// Accounts must come before positions and orders, which are refused for an unknown key. Entries
// take effect as they are read, so after an error those before the faulty one remain in place.
QString ExchangeSimulator::Impl::loadScenario(const Json& s) {
    // A section that is missing or not an array becomes an empty array, so its loop simply does
    // not run. The array is returned by value, and the range-based for keeps that temporary alive
    // while it iterates.
    auto arrayOf = [&](const char* key) -> Json {
        const auto it = s.find(key);
        return it != s.end() && it->is_array() ? *it : Json::array();
    };
    for (const Json& a : arrayOf("accounts")) {
        const SimAccount acc = accountFrom(a);
        if (acc.apiKey.isEmpty() || acc.apiSecret.isEmpty()) {
            return QStringLiteral("an account needs apiKey and apiSecret");
        }
        q->addAccount(acc);
    }
    for (const Json& i : arrayOf("instruments")) {
        const SimInstrument inst = instrumentFrom(i);
        if (inst.symbol.isEmpty()) {
            return QStringLiteral("an instrument needs a symbol");
        }
        q->addInstrument(inst);
    }
    // Comes after the instruments, so a price given here is applied later than an instrument's own
    // markPrice.
    if (const auto it = s.find("marks"); it != s.end() && it->is_object()) {
        // A price may be a string or a number: "65000" and 65000 are both passed on as the text
        // 65000.
        for (const auto& [symbol, price] : it->items()) {
            q->setMarkPrice(qstr(symbol), price.is_string() ? qstr(price.get<std::string>())
                                                            : qstr(price.dump()));
        }
    }
    for (const Json& p : arrayOf("positions")) {
        const QString key = text(p, "apiKey");
        // Looks among all accounts known by now, so a position may belong to one that was added
        // before this scenario.
        if (!account(key)) {
            return QStringLiteral("position for an unknown apiKey");
        }
        q->setPosition(key, positionFrom(p));
    }
    for (const Json& o : arrayOf("orders")) {
        const QString key = text(o, "apiKey");
        if (!account(key)) {
            return QStringLiteral("order for an unknown apiKey");
        }
        q->placeOrder(key, orderFrom(o));
    }
    // The empty string reports success to the scenario action and to the command line alike.
    return {};
}

// Builds a snapshot from the live state without changing it. Decimals are written as strings,
// which keeps their digits exact for the reader.
Json ExchangeSimulator::Impl::stateJson() const {
    Json out;
    out["serverTimeMs"] = now();
    out["clockOffsetMs"] = clockOffsetMs;
    // Started as an explicit object, because a default Json would be written as null when there
    // are no marks. The lists below start as arrays for the same reason.
    Json marksJson = Json::object();
    for (const auto& [symbol, price] : marks) {
        marksJson[str(symbol)] = price.toString();
    }
    out["marks"] = std::move(marksJson);
    Json inst = Json::array();
    for (const auto& [symbol, i] : instruments) {
        inst.push_back(instrumentJson(i));
    }
    out["instruments"] = std::move(inst);
    Json accs = Json::array();
    for (const auto& [key, acc] : accounts) {
        Json a;
        a["apiKey"] = str(key);
        a["userId"] = str(acc.spec.userId);
        // Taken from the running account, whereas the flags around it come from the specification
        // the account was created with.
        a["equity"] = acc.equity.toString();
        a["readOnly"] = acc.spec.readOnly;
        a["contractTrade"] = acc.spec.contractTrade;
        a["hedgeMode"] = acc.spec.hedgeMode;
        Json ps = Json::array();
        for (const PositionState& p : acc.positions) {
            // A leg of size zero can still be held in the account; it is left out so that the list
            // shows open positions only.
            if (p.size.isPositive()) {
                ps.push_back(positionJson(p, false));
            }
        }
        a["positions"] = std::move(ps);
        Json os = Json::array();
        for (const OrderState& o : acc.orders) {
            os.push_back(orderJson(o, false));
        }
        a["orders"] = std::move(os);
        accs.push_back(std::move(a));
    }
    out["accounts"] = std::move(accs);
    out["streamConnections"] = streams.size();
    return out;
}

// Answers one control request on the spot: GET reads, POST changes something. The steps narrow
// down in order, first the method, then the body, then the action, and each refusal is a 400 with
// a reason. A branch that refuses after its own check must return, or it would run on to okReply()
// and answer twice.
void ExchangeSimulator::Impl::handleControl(HttpConnection* connection,
                                            const HttpRequest& request) {
    // Cuts the prefix and then the slash: "/__control/faults/clear" becomes "faults/clear", and a
    // bare "/__control" becomes empty, which GET answers with the help text.
    const QString action = request.path.mid(int(qstrlen("/__control"))).remove(0, 1);
    auto reply = [connection](int status, const Json& j) {
        connection->respond(status, "application/json", jsonBody(j));
    };
    // Merges the extra members into the same object as ok, so an order is answered with {"ok":
    // true, "orderId": ...} and not with a nested object.
    auto okReply = [&reply](Json extra = Json::object()) {
        Json j;
        j["ok"] = true;
        for (auto& [k, v] : extra.items()) {
            j[k] = v;
        }
        reply(200, j);
    };
    auto bad = [&reply](const QString& why) {
        Json j;
        j["ok"] = false;
        j["error"] = str(why);
        reply(400, j);
    };

    // Handled before the body is parsed, so whatever body a GET carries is ignored.
    if (request.method == QLatin1String("GET")) {
        if (action == QLatin1String("state")) {
            reply(200, stateJson());
        } else if (action == QLatin1String("requests")) {
            // An explicit array, so an empty log is answered with [] and not null.
            Json list = Json::array();
            for (const RecordedRequest& r : log) {
                list.push_back(requestJson(r));
            }
            reply(200, list);
        } else if (action == QLatin1String("rate")) {
            // One copy is taken up front, so the figures in the answer belong together.
            const RateStats stats = q->rateStats();
            Json j;
            j["limit"] = stats.limit;
            j["windowMs"] = stats.windowMs;
            j["maxInWindow"] = stats.maxInWindow;
            j["requests"] = stats.requests;
            j["refused"] = stats.refused;
            j["elapsedMs"] = stats.elapsedMs;
            reply(200, j);
        } else if (action.isEmpty() || action == QLatin1String("help")) {
            connection->respond(200, "text/plain; charset=utf-8",
                                ExchangeSimulator::controlHelp().toUtf8());
        } else {
            bad(QStringLiteral("unknown control resource"));
        }
        return;
    }
    if (request.method != QLatin1String("POST")) {
        bad(QStringLiteral("use GET or POST"));
        return;
    }
    // An empty or blank body counts as {}, which lets actions without parameters, such as reset,
    // be posted bare. The last argument turns parse exceptions off: broken JSON yields a discarded
    // value, which the next check turns into a 400.
    Json body = request.body.trimmed().isEmpty()
                    ? Json::object()
                    : Json::parse(request.body.toStdString(), nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        bad(QStringLiteral("body must be a JSON object"));
        return;
    }
    // Read once for all actions; it is simply empty for those that do not use a key.
    const QString apiKey = text(body, "apiKey");
    if (action == QLatin1String("reset")) {
        q->reset();
        okReply();
    } else if (action == QLatin1String("scenario")) {
        const QString why = loadScenario(body);
        why.isEmpty() ? okReply() : bad(why);
    } else if (action == QLatin1String("accounts")) {
        const SimAccount a = accountFrom(body);
        if (a.apiKey.isEmpty() || a.apiSecret.isEmpty()) {
            bad(QStringLiteral("apiKey and apiSecret are required"));
            return;
        }
        q->addAccount(a);
        okReply();
    } else if (action == QLatin1String("instruments")) {
        const SimInstrument i = instrumentFrom(body);
        if (i.symbol.isEmpty()) {
            bad(QStringLiteral("symbol is required"));
            return;
        }
        q->addInstrument(i);
        okReply();
    } else if (action == QLatin1String("mark")) {
        // setMarkPrice() takes text, so the value is parsed here just to be checked. "0", "-5" and
        // "abc" are refused before they reach the simulator.
        const auto price = parseDecimal(text(body, "price"));
        if (text(body, "symbol").isEmpty() || !price || !price->isPositive()) {
            bad(QStringLiteral("symbol and a positive price are required"));
            return;
        }
        q->setMarkPrice(text(body, "symbol"), text(body, "price"));
        // Must stand before the five account actions it names, since the first matching branch
        // wins. A key that is given has to exist; a request without one is not stopped here and
        // goes on to the action's own branch.
        okReply();
    } else if (!apiKey.isEmpty() && !account(apiKey) &&
               (action == QLatin1String("equity") || action == QLatin1String("position") ||
                action == QLatin1String("order") || action == QLatin1String("fill") ||
                action == QLatin1String("market-fill"))) {
        bad(QStringLiteral("unknown apiKey"));
    } else if (action == QLatin1String("equity")) {
        // Only has to be a decimal, so zero and negative equity are accepted, for instance to play
        // through a wiped-out account.
        if (!parseDecimal(text(body, "equity"))) {
            bad(QStringLiteral("equity must be a decimal"));
            return;
        }
        q->setEquity(apiKey, text(body, "equity"));
        okReply();
    } else if (action == QLatin1String("position")) {
        const SimPosition p = positionFrom(body);
        // The size need not be positive: "0" passes, as it is the way to close a leg.
        if (p.symbol.isEmpty() || !parseDecimal(p.size)) {
            bad(QStringLiteral("symbol and size are required"));
            return;
        }
        q->setPosition(apiKey, p);
        okReply();
    } else if (action == QLatin1String("order")) {
        const SimOrder o = orderFrom(body);
        if (o.symbol.isEmpty() || !parseDecimal(o.qty)) {
            bad(QStringLiteral("symbol and qty are required"));
            return;
        }
        Json extra;
        // The id goes back to the caller, who needs it to name this order in a later fill.
        extra["orderId"] = str(q->placeOrder(apiKey, o));
        okReply(extra);
    } else if (action == QLatin1String("fill")) {
        // qty is passed on unchecked and is empty when omitted, which asks for the whole order to
        // be filled. An unknown order and a bad quantity both come back as false, hence the shared
        // message.
        if (!q->fillOrder(apiKey, text(body, "orderId"), text(body, "qty"))) {
            bad(QStringLiteral("no active order with that orderId, or a bad qty"));
            return;
        }
        okReply();
    } else if (action == QLatin1String("market-fill")) {
        // Returns the id of the order behind the fill; an empty one means the request was refused.
        const QString id = q->simulateMarketFill(apiKey, text(body, "symbol"), text(body, "side"),
                                                 text(body, "qty"), integer(body, "positionIdx"));
        if (id.isEmpty()) {
            bad(QStringLiteral(
                "needs a known symbol with a mark, side Buy/Sell and a positive qty"));
            return;
        }
        Json extra;
        extra["orderId"] = str(id);
        // The exchange's time of the fill, the clock of the recorded requests.
        extra["atMs"] = now();
        okReply(extra);
    } else if (action == QLatin1String("fault")) {
        QString why;
        // why is meaningful only when no fault comes back.
        const auto f = faultFrom(body, why);
        if (!f) {
            bad(why);
            return;
        }
        q->addRestFault(*f);
        okReply();
    } else if (action == QLatin1String("faults/clear")) {
        q->clearFaults();
        okReply();
    } else if (action == QLatin1String("stream")) {
        // Read from the body's action member, which is separate from the action in the path. The
        // two refuse variants apply to one attempt unless count says otherwise.
        const QString what = text(body, "action");
        if (what == QLatin1String("drop")) {
            q->dropStreamConnections();
        } else if (what == QLatin1String("silent")) {
            q->setStreamSilent(true);
        } else if (what == QLatin1String("speak")) {
            q->setStreamSilent(false);
        } else if (what == QLatin1String("refuseAuth")) {
            q->refuseStreamAuth(integer(body, "count", 1),
                                text(body, "retMsg", QStringLiteral("Params Error")));
        } else if (what == QLatin1String("refuseSubscribe")) {
            q->refuseStreamSubscribe(integer(body, "count", 1),
                                     text(body, "retMsg", QStringLiteral("subscribe refused")));
        } else {
            bad(QStringLiteral(
                "action must be drop, silent, speak, refuseAuth or refuseSubscribe"));
            return;
        }
        okReply();
    } else if (action == QLatin1String("clock")) {
        bool okNumber = false;
        // Going through text allows both 1500 and "1500", as well as values beyond the range of
        // int. A missing member gives empty text, which fails to convert and is refused; a
        // negative offset puts the exchange clock behind the local one.
        const qint64 offset = text(body, "offsetMs").toLongLong(&okNumber);
        if (!okNumber) {
            bad(QStringLiteral("offsetMs must be an integer"));
            return;
        }
        q->setClockOffsetMs(offset);
        okReply();
    } else if (action == QLatin1String("rate")) {
        // The fallback of -1 makes a missing or unreadable limit fail the check below, while 0
        // stays valid and means off. The other two have usable defaults, so a request that leaves
        // out banMs sets the ban to 0 and does not keep the earlier value.
        const int limit = integer(body, "limit", -1);
        const int windowMs = integer(body, "windowMs", 5000);
        const int banMs = integer(body, "banMs", 0);
        if (limit < 0 || windowMs < 1 || banMs < 0) {
            bad(QStringLiteral("limit (0: off), windowMs and banMs must be whole numbers"));
            return;
        }
        q->setIpRateLimit(limit, windowMs, banMs);
        okReply();
    } else if (action == QLatin1String("rate/reset")) {
        q->resetRateStats();
        okReply();
    } else if (action == QLatin1String("requests/clear")) {
        q->clearRequests();
        okReply();
    } else {
        bad(QStringLiteral("unknown control action"));
    }
}

// Shown both by GET /__control/help and in the program's --help. The text is written by hand, so a
// new or changed action in handleControl() has to be entered here as well.
QString ExchangeSimulator::controlHelp() {
    return QStringLiteral(
        "Control API (JSON over HTTP on the same port, 127.0.0.1 only):\n"
        "  GET  /__control/state            accounts, positions, orders, instruments, marks\n"
        "  GET  /__control/requests         every REST request received (method, path, query, "
        "body,\n"
        "                                   signature valid/invalid/notSigned, retCode, time)\n"
        "  POST /__control/reset            forget everything (accounts, orders, faults, log)\n"
        "  POST /__control/scenario         "
        "{\"accounts\":[..],\"instruments\":[..],\"marks\":{..},\n"
        "                                    "
        "\"positions\":[{\"apiKey\":..}],\"orders\":[{\"apiKey\":..}]}\n"
        "  POST /__control/accounts         "
        "{\"apiKey\",\"apiSecret\",\"userId\",\"equity\",\"readOnly\",\n"
        "                                    \"contractTrade\",\"hedgeMode\",\"feeRate\",\n"
        "                                    \"refuseClosedPnl\"}\n"
        "  POST /__control/instruments      "
        "{\"symbol\",\"qtyStep\",\"minOrderQty\",\"maxOrderQty\",\n"
        "                                    \"tickSize\",\"markPrice\"}\n"
        "  POST /__control/mark             {\"symbol\",\"price\"}  (moves the mark, triggers "
        "stops)\n"
        "  POST /__control/equity           {\"apiKey\",\"equity\"}\n"
        "  POST /__control/position         "
        "{\"apiKey\",\"symbol\",\"positionIdx\",\"side\",\"size\",\n"
        "                                    \"avgPrice\",\"leverage\"}  (size \"0\" closes the "
        "leg)\n"
        "  POST /__control/order            "
        "{\"apiKey\",\"symbol\",\"side\",\"orderType\",\"qty\",\"price\",\n"
        "                                    "
        "\"reduceOnly\",\"positionIdx\",\"triggerPrice\",\"orderLinkId\"}\n"
        "  POST /__control/fill             {\"apiKey\",\"orderId\",\"qty\"}  (qty optional: all)\n"
        "  POST /__control/market-fill      "
        "{\"apiKey\",\"symbol\",\"side\",\"qty\",\"positionIdx\"}\n"
        "  POST /__control/fault            "
        "{\"kind\":\"close\"|\"broken\"|\"hang\"|\"http\"|\"retCode\"|\"delay\",\n"
        "                                    "
        "\"path\",\"method\",\"count\",\"execute\",\"httpStatus\",\n"
        "                                    \"retCode\",\"retMsg\",\"delayMs\"}  (next N matching "
        "requests)\n"
        "  POST /__control/faults/clear\n"
        "  POST /__control/stream           "
        "{\"action\":\"drop\"|\"silent\"|\"speak\"|\"refuseAuth\"|\n"
        "                                    \"refuseSubscribe\",\"count\",\"retMsg\"}\n"
        "  POST /__control/clock            {\"offsetMs\"}  (exchange clock = local clock + "
        "offset)\n"
        "  POST /__control/requests/clear\n"
        "  GET  /__control/rate             REST requests counted across all keys: limit, "
        "windowMs,\n"
        "                                   maxInWindow, requests, refused, elapsedMs\n"
        "  POST /__control/rate             {\"limit\",\"windowMs\",\"banMs\"}  (more than limit "
        "per window:\n"
        "                                   HTTP 403, and all requests for banMs after; limit 0: "
        "off)\n"
        "  POST /__control/rate/reset       start counting the figures afresh\n");
}

}  // namespace kestrand::sim
