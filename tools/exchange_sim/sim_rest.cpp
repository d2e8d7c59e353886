// The v5 REST endpoints: parameters checked and answered as the exchange does.

#include "exchange_sim/simulator_impl.h"

#include <QRegularExpression>

#include <algorithm>

namespace kestrand::sim {

using namespace detail;

namespace {

constexpr char kCursorPrefix[] = "page_args%3D";
constexpr char kCursorSuffix[] = "%26";

// The exchange's cursors are opaque and contain percent signs; a client has to pass them back
// exactly (form-encoded in the query), which is worth exercising.
QString cursorFor(qsizetype offset) {
    return QString::fromLatin1(kCursorPrefix) + QString::number(offset) +
           QString::fromLatin1(kCursorSuffix);
}

// Reverses cursorFor() and gives the offset of the page's first row. No cursor means offset 0, the
// first page. A missing prefix or suffix, an empty or non-numeric middle and a negative number all
// give nullopt, which the callers answer with error 10001.
std::optional<qsizetype> offsetFromCursor(const QString& cursor) {
    if (cursor.isEmpty()) {
        return 0;
    }
    if (!cursor.startsWith(QLatin1String(kCursorPrefix)) ||
        !cursor.endsWith(QLatin1String(kCursorSuffix))) {
        return std::nullopt;
    }
    // Cuts out the digits between prefix and suffix. Each sizeof counts a terminating zero, hence
    // the - 1 and the + 2. For "page_args%3D20%26", 17 characters long, this is mid(12, 17 - 13 -
    // 4 + 2), so mid(12, 2), which gives "20".
    const QString middle =
        cursor.mid(int(sizeof(kCursorPrefix)) - 1,
                   cursor.size() - int(sizeof(kCursorPrefix)) - int(sizeof(kCursorSuffix)) + 2);
    bool ok = false;
    const qsizetype offset = middle.toLongLong(&ok);
    if (!ok || offset < 0) {
        return std::nullopt;
    }
    return offset;
}

// A missing key and a key sent without a value look the same to the callers: both come back as an
// empty string, so the checks below need only isEmpty().
QString queryValue(const QueryMap& query, const char* key) {
    const auto it = query.find(QString::fromLatin1(key));
    return it == query.end() ? QString() : it->second;
}

// Reads `limit` within [1, max]; empty gives `fallback`.
std::optional<int> limitParam(const QueryMap& query, int max, int fallback) {
    const QString text = queryValue(query, "limit");
    if (text.isEmpty()) {
        return fallback;
    }
    bool ok = false;
    const int n = text.toInt(&ok);
    // Values out of range are refused, not clamped: with max 50, both 0 and 51 give nullopt and
    // the caller replies with an error.
    if (!ok || n < 1 || n > max) {
        return std::nullopt;
    }
    return n;
}

// Tells which category words are valid, not which ones hold data. The list endpoints collect rows
// for linear only, so an instrument query for option succeeds with an empty list, while an unknown
// word is an error.
bool knownCategory(const QString& c) {
    return c == QLatin1String("linear") || c == QLatin1String("inverse") ||
           c == QLatin1String("option") || c == QLatin1String("spot");
}

// Body readers. nullopt: absent or null. Wrong JSON types are reported by the caller.
enum class FieldError { none, wrongType };

// `err` is written only on a wrong type and never reset, so one variable can serve a series of
// reads and be checked once at the end. That check has to come before the results are used,
// because a wrong type also returns nullopt and would otherwise pass for an absent field.
std::optional<QString> bodyString(const Json& body, const char* key, FieldError& err) {
    const auto it = body.find(key);
    if (it == body.end() || it->is_null()) {
        return std::nullopt;
    }
    if (!it->is_string()) {
        err = FieldError::wrongType;
        return std::nullopt;
    }
    return qstr(it->get<std::string>());
}

const QRegularExpression& linkIdPattern() {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]{1,36}$"));
    return re;
}

}  // namespace

// Both fields come from one reading of the clock in milliseconds, so they agree. For t =
// 1700000000123, timeSecond is "1700000000", as the integer division drops the 123, and timeNano
// is "1700000000123000000", the six zeros turning milliseconds into nanoseconds.
RestReply ExchangeSimulator::Impl::marketTime() {
    const qint64 t = now();
    Json result;
    result["timeSecond"] = std::to_string(t / 1000);
    result["timeNano"] = std::to_string(t) + "000000";
    return ok(std::move(result));
}

RestReply ExchangeSimulator::Impl::instrumentsInfo(const QueryMap& query) {
    const QString category = queryValue(query, "category");
    if (category.isEmpty()) {
        return error(10001, QStringLiteral("params error: Category is invalid"));
    }
    if (!knownCategory(category)) {
        return error(10001, QStringLiteral("params error: Category is invalid"));
    }
    const auto limit = limitParam(query, 1000, 500);
    if (!limit) {
        return error(10001, QStringLiteral("params error: limit is invalid"));
    }
    const auto offset = offsetFromCursor(queryValue(query, "cursor"));
    if (!offset) {
        return error(10001, QStringLiteral("params error: cursor is invalid"));
    }
    const QString symbol = queryValue(query, "symbol");
    std::vector<const InstrumentState*> matches;
    // The other categories and an unknown symbol leave `matches` empty, which gives a successful
    // reply without rows. The pointers lead into `instruments`, so that container must not change
    // until the list is built.
    if (category == QLatin1String("linear")) {
        for (const auto& [name, inst] : instruments) {
            if (symbol.isEmpty() || name == symbol) {
                matches.push_back(&inst);
            }
        }
    }
    Json list = Json::array();
    // `end` is one past the last row of this page. With 700 matches and the default limit of 500,
    // the first call lists rows 0 to 499 and returns a cursor for 500. The second lists 500 to 699
    // and, as `end` now equals the number of matches, returns an empty cursor, which tells the
    // client to stop. The cursor is a plain offset, so paging relies on the rows keeping their
    // order between calls.
    const qsizetype end = std::min<qsizetype>(qsizetype(matches.size()), *offset + *limit);
    for (qsizetype i = *offset; i < end; ++i) {
        list.push_back(instrumentJson(*matches[size_t(i)]));
    }
    Json result;
    result["category"] = str(category);
    result["list"] = std::move(list);
    result["nextPageCursor"] =
        end < qsizetype(matches.size()) ? str(cursorFor(end)) : std::string();
    return ok(std::move(result));
}

// The account state holds the equity; the wallet balance is derived from it by taking the
// unrealised profit of the open positions back out. The same figures fill the account totals and
// the one USDT row, and the margin fields are fixed at zero.
RestReply ExchangeSimulator::Impl::walletBalance(AccountState& acc, const QueryMap& query) {
    const QString accountType = queryValue(query, "accountType");
    if (accountType.isEmpty()) {
        return error(10001, QStringLiteral("accountType can't be empty"));
    }
    if (accountType != QLatin1String("UNIFIED")) {
        return error(10001, QStringLiteral("accountType only support UNIFIED."));
    }
    const QString coins = queryValue(query, "coin");
    Decimal upnl;
    for (const PositionState& p : acc.positions) {
        if (p.size.isPositive()) {
            // Without a mark price the entry price stands in, so the position adds nothing. A Buy
            // of 2 at 100 with the mark at 110 adds (110 - 100) * 2 = 20, and a Sell of the same
            // size adds -20. With an equity of 1020 and only that Buy open, the wallet balance is
            // 1000.
            const Decimal m = mark(p.symbol).value_or(p.avgPrice);
            upnl += (p.side == QLatin1String("Buy") ? m - p.avgPrice : p.avgPrice - m) * p.size;
        }
    }
    const Decimal equity = acc.equity;
    const std::string eq = equity.round(8).toString();
    const std::string wallet = (equity - upnl).round(8).toString();
    Json coinList = Json::array();
    // `coin` may be a comma-separated list, and one entry must be exactly USDT. A list without it
    // leaves the coin rows empty, but the account totals are still sent.
    const bool wantUsdt =
        coins.isEmpty() || coins.split(QLatin1Char(',')).contains(QStringLiteral("USDT"));
    if (wantUsdt) {
        Json c;
        c["availableToBorrow"] = "";
        c["bonus"] = "0";
        c["accruedInterest"] = "0";
        c["availableToWithdraw"] = "";
        c["totalOrderIM"] = "0";
        c["equity"] = eq;
        c["totalPositionMM"] = "0";
        c["usdValue"] = eq;
        c["unrealisedPnl"] = upnl.round(8).toString();
        c["collateralSwitch"] = true;
        c["spotHedgingQty"] = "0";
        c["borrowAmount"] = "0";
        c["totalPositionIM"] = "0";
        c["walletBalance"] = wallet;
        c["cumRealisedPnl"] = "0";
        c["locked"] = "0";
        c["marginCollateral"] = true;
        c["coin"] = "USDT";
        coinList.push_back(std::move(c));
    }
    Json a;
    a["totalEquity"] = eq;
    a["accountIMRate"] = "0";
    a["totalMarginBalance"] = eq;
    a["totalInitialMargin"] = "0";
    a["accountType"] = "UNIFIED";
    a["totalAvailableBalance"] = eq;
    a["accountMMRate"] = "0";
    a["totalPerpUPL"] = upnl.round(8).toString();
    a["totalWalletBalance"] = wallet;
    a["accountLTV"] = "0";
    a["totalMaintenanceMargin"] = "0";
    a["coin"] = std::move(coinList);
    Json result;
    result["list"] = Json::array({std::move(a)});
    return ok(std::move(result));
}

RestReply ExchangeSimulator::Impl::queryApi(AccountState& acc) {
    Json perms;
    // The permission key is present either way; an account without contract trading gets an empty
    // array instead of a missing field.
    perms["ContractTrade"] =
        acc.spec.contractTrade ? Json::array({"Order", "Position"}) : Json::array();
    perms["Spot"] = Json::array();
    perms["Wallet"] = Json::array({"AccountTransfer"});
    perms["Options"] = Json::array();
    perms["Derivatives"] = Json::array();
    perms["CopyTrading"] = Json::array();
    perms["BlockTrade"] = Json::array();
    perms["Exchange"] = Json::array();
    perms["NFT"] = Json::array();
    perms["Affiliate"] = Json::array();
    Json result;
    result["id"] = "13770661";
    result["note"] = "kestrand-exchange-sim";
    result["apiKey"] = str(acc.spec.apiKey);
    result["readOnly"] = acc.spec.readOnly ? 1 : 0;
    result["secret"] = "";
    result["permissions"] = std::move(perms);
    result["ips"] = Json::array({"*"});
    result["type"] = 1;
    result["deadlineDay"] = 83;
    result["expiredAt"] = "2099-01-01T00:00:00Z";
    result["createdAt"] = "2024-01-01T00:00:00Z";
    result["unified"] = 0;
    result["uta"] = 1;
    bool numeric = false;
    // A numeric user id goes out as a JSON number, others as a string: "12345" becomes 12345,
    // while "sim-a" stays text. An id too large for 64 bits fails the conversion and stays text as
    // well.
    const qlonglong uid = acc.spec.userId.toLongLong(&numeric);
    if (numeric) {
        result["userID"] = uid;
    } else {
        result["userID"] = str(acc.spec.userId);
    }
    result["inviterID"] = 0;
    result["vipLevel"] = "No VIP";
    result["mktMakerLevel"] = "0";
    result["affiliateID"] = 0;
    result["rsaPublicKey"] = "";
    result["isMaster"] = true;
    result["parentUid"] = "0";
    result["kycLevel"] = "LEVEL_DEFAULT";
    result["kycRegion"] = "";
    return ok(std::move(result), QString());
}

// Works in two ways. With a symbol it reports the slots of that symbol, and settleCoin is then not
// looked at even if it was sent. Without one it lists the legs of positive size whose symbol
// settles in settleCoin, which is why a linear query must carry at least one of the two.
RestReply ExchangeSimulator::Impl::positionList(AccountState& acc, const QueryMap& query) {
    const QString category = queryValue(query, "category");
    if (!knownCategory(category) || category == QLatin1String("spot")) {
        return error(10001, QStringLiteral("params error: Category is invalid"));
    }
    const QString symbol = queryValue(query, "symbol");
    const QString settleCoin = queryValue(query, "settleCoin");
    if (category == QLatin1String("linear") && symbol.isEmpty() && settleCoin.isEmpty()) {
        return error(
            10001,
            QStringLiteral("Missing some parameters that must be filled in, symbol or settleCoin"));
    }
    const auto limit = limitParam(query, 200, 20);
    if (!limit) {
        return error(10001, QStringLiteral("params error: limit is invalid"));
    }
    const auto offset = offsetFromCursor(queryValue(query, "cursor"));
    if (!offset) {
        return error(10001, QStringLiteral("params error: cursor is invalid"));
    }
    // Holds copies, not pointers as in the order endpoints, because the rows for empty slots are
    // made up on the spot and exist nowhere in the account.
    std::vector<PositionState> rows;
    if (category == QLatin1String("linear")) {
        if (!symbol.isEmpty()) {
            // With a symbol the exchange answers every slot of it, empty ones included.
            const std::vector<int> slots =
                acc.spec.hedgeMode ? std::vector<int>{1, 2} : std::vector<int>{0};
            // An account in hedge mode has slots 1 and 2, otherwise there is just slot 0. If only
            // leg 1 is stored in hedge mode, the reply has two rows: that leg and a blank one with
            // positionIdx 2. A symbol with neither an instrument nor a mark gets no blank rows, so
            // the list is empty rather than an error.
            for (int idx : slots) {
                if (const PositionState* p = findLeg(acc, symbol, idx)) {
                    rows.push_back(*p);
                } else if (instruments.count(symbol) || marks.count(symbol)) {
                    PositionState empty;
                    empty.symbol = symbol;
                    empty.positionIdx = idx;
                    empty.seq = -1;
                    rows.push_back(empty);
                }
            }
        } else {
            for (const PositionState& p : acc.positions) {
                if (p.size.isPositive() && settleCoinOf(p.symbol) == settleCoin) {
                    rows.push_back(p);
                }
            }
        }
    }
    Json list = Json::array();
    const qsizetype end = std::min<qsizetype>(qsizetype(rows.size()), *offset + *limit);
    for (qsizetype i = *offset; i < end; ++i) {
        list.push_back(positionJson(rows[size_t(i)], false));
    }
    Json result;
    result["list"] = std::move(list);
    result["nextPageCursor"] = end < qsizetype(rows.size()) ? str(cursorFor(end)) : std::string();
    result["category"] = str(category);
    return ok(std::move(result));
}

// Walks the stored orders from the back, drops those that fail a given filter and pages through
// what is left. The filters add up, so an order must pass all that apply, and limit and cursor
// count filtered rows, not stored orders.
RestReply ExchangeSimulator::Impl::orderRealtime(AccountState& acc, const QueryMap& query) {
    const QString category = queryValue(query, "category");
    if (!knownCategory(category)) {
        return error(10001, QStringLiteral("params error: Category is invalid"));
    }
    const QString symbol = queryValue(query, "symbol");
    const QString baseCoin = queryValue(query, "baseCoin");
    const QString settleCoin = queryValue(query, "settleCoin");
    const QString orderId = queryValue(query, "orderId");
    const QString orderLinkId = queryValue(query, "orderLinkId");
    if (category == QLatin1String("linear") && symbol.isEmpty() && baseCoin.isEmpty() &&
        settleCoin.isEmpty() && orderId.isEmpty() && orderLinkId.isEmpty()) {
        return error(10001, QStringLiteral("Missing some parameters that must be filled in, symbol "
                                           "or settleCoin or baseCoin"));
    }
    const auto limit = limitParam(query, 50, 20);
    if (!limit) {
        return error(10001, QStringLiteral("params error: limit is invalid"));
    }
    const auto offset = offsetFromCursor(queryValue(query, "cursor"));
    if (!offset) {
        return error(10001, QStringLiteral("params error: cursor is invalid"));
    }
    // openOnly 0 (the default): open orders only, also when asked by id; 1 or 2: the recent
    // finished ones, which an exchange restart clears (then only the order history has them).
    const QString openOnly = queryValue(query, "openOnly");
    const bool closedOnly = openOnly == QLatin1String("1") || openOnly == QLatin1String("2");
    std::vector<const OrderState*> rows;
    if (category == QLatin1String("linear")) {
        // Newest first, as the exchange sorts them.
        for (auto it = acc.orders.rbegin(); it != acc.orders.rend(); ++it) {
            const OrderState& o = *it;
            if (!symbol.isEmpty() && o.symbol != symbol) {
                continue;
            }
            // orderId takes precedence: when it is given, orderLinkId is not compared at all, so a
            // link id that does not match cannot hide the order.
            if (!orderId.isEmpty()) {
                if (o.orderId != orderId) {
                    continue;
                }
            } else if (!orderLinkId.isEmpty() && o.orderLinkId != orderLinkId) {
                continue;
            }
            if (!baseCoin.isEmpty() && !o.symbol.startsWith(baseCoin)) {
                continue;
            }
            if (!settleCoin.isEmpty() && settleCoinOf(o.symbol) != settleCoin) {
                continue;
            }
            // True for the orders to drop. The conditional operator binds more weakly than ||, so
            // with closedOnly this drops active orders and those marked historyOnly, and otherwise
            // whatever is not active. A finished order marked historyOnly therefore shows up in
            // neither mode and is left to orderHistory().
            if (closedOnly ? o.isActive() || o.historyOnly : !o.isActive()) {
                continue;
            }
            rows.push_back(&o);
        }
    }
    Json list = Json::array();
    // New orders are appended and the walk starts at the back, so a matching order placed between
    // two page requests shifts the rows: the one at offset 19 moves to 20 and appears again on a
    // page that starts there.
    const qsizetype end = std::min<qsizetype>(qsizetype(rows.size()), *offset + *limit);
    for (qsizetype i = *offset; i < end; ++i) {
        list.push_back(orderJson(*rows[size_t(i)], false));
    }
    Json result;
    result["list"] = std::move(list);
    result["nextPageCursor"] = end < qsizetype(rows.size()) ? str(cursorFor(end)) : std::string();
    result["category"] = str(category);
    return ok(std::move(result));
}

// Unlike orderRealtime(), this needs no symbol, coin or id: a valid category alone pages through
// the finished orders.
RestReply ExchangeSimulator::Impl::orderHistory(AccountState& acc, const QueryMap& query) {
    const QString category = queryValue(query, "category");
    if (!knownCategory(category)) {
        return error(10001, QStringLiteral("params error: Category is invalid"));
    }
    const QString symbol = queryValue(query, "symbol");
    const QString baseCoin = queryValue(query, "baseCoin");
    const QString settleCoin = queryValue(query, "settleCoin");
    const QString orderId = queryValue(query, "orderId");
    const QString orderLinkId = queryValue(query, "orderLinkId");
    const QString orderStatus = queryValue(query, "orderStatus");
    const auto limit = limitParam(query, 50, 20);
    if (!limit) {
        return error(10001, QStringLiteral("params error: limit is invalid"));
    }
    const auto offset = offsetFromCursor(queryValue(query, "cursor"));
    if (!offset) {
        return error(10001, QStringLiteral("params error: cursor is invalid"));
    }
    std::vector<const OrderState*> rows;
    if (category == QLatin1String("linear")) {
        // Finished orders only (a unified account's history), newest first; restarts keep them.
        for (auto it = acc.orders.rbegin(); it != acc.orders.rend(); ++it) {
            const OrderState& o = *it;
            // The only test on the order's state besides the optional orderStatus filter.
            // historyOnly is deliberately left out of it: those orders must still be found here.
            if (o.isActive()) {
                continue;
            }
            if (!symbol.isEmpty() && o.symbol != symbol) {
                continue;
            }
            if (!orderId.isEmpty()) {
                if (o.orderId != orderId) {
                    continue;
                }
            } else if (!orderLinkId.isEmpty() && o.orderLinkId != orderLinkId) {
                continue;
            }
            if (!baseCoin.isEmpty() && !o.symbol.startsWith(baseCoin)) {
                continue;
            }
            if (!settleCoin.isEmpty() && settleCoin != QLatin1String("USDT")) {
                continue;
            }
            if (!orderStatus.isEmpty() && o.status != orderStatus) {
                continue;
            }
            rows.push_back(&o);
        }
    }
    Json list = Json::array();
    const qsizetype end = std::min<qsizetype>(qsizetype(rows.size()), *offset + *limit);
    for (qsizetype i = *offset; i < end; ++i) {
        list.push_back(orderJson(*rows[size_t(i)], false));
    }
    Json result;
    result["list"] = std::move(list);
    result["nextPageCursor"] = end < qsizetype(rows.size()) ? str(cursorFor(end)) : std::string();
    result["category"] = str(category);
    return ok(std::move(result));
}

RestReply ExchangeSimulator::Impl::closedPnl(AccountState& acc, const QueryMap& query) {
    // Comes before the parameter checks, so such an account gets 10032 even when the request
    // itself is malformed.
    if (acc.spec.refuseClosedPnl) {
        return error(10032, QStringLiteral("Demo trading are not supported"));
    }
    const QString category = queryValue(query, "category");
    if (category != QLatin1String("linear") && category != QLatin1String("inverse")) {
        return error(10001, QStringLiteral("params error: Category is invalid"));
    }
    const auto limit = limitParam(query, 100, 50);
    if (!limit) {
        return error(10001, QStringLiteral("params error: limit is invalid"));
    }
    const auto offset = offsetFromCursor(queryValue(query, "cursor"));
    if (!offset) {
        return error(10001, QStringLiteral("params error: cursor is invalid"));
    }
    // Without times the last 7 days; with one of them, 7 days from (or up to) it.
    constexpr qint64 kWeekMs = 7LL * 24 * 60 * 60 * 1000;
    const QString startText = queryValue(query, "startTime");
    const QString endText = queryValue(query, "endTime");
    // Each flag starts as "was given", and toLongLong() then overwrites it with "is a number".
    // Once the error check below has passed, a false flag can only mean that the time is absent,
    // and the choice of the window relies on that.
    bool startOk = !startText.isEmpty();
    bool endOk = !endText.isEmpty();
    qint64 start = startOk ? startText.toLongLong(&startOk) : 0;
    qint64 end = endOk ? endText.toLongLong(&endOk) : 0;
    if ((!startText.isEmpty() && !startOk) || (!endText.isEmpty() && !endOk)) {
        return error(10001, QStringLiteral("params error: time is invalid"));
    }
    if (!startOk && !endOk) {
        end = now();
        start = end - kWeekMs;
    } else if (!endOk) {
        end = start + kWeekMs;
    } else if (!startOk) {
        start = end - kWeekMs;
    }
    // A week is 604800000 ms, so startTime 1700000000000 alone gives an end of 1700604800000. The
    // comparison is strict: a span of exactly one week passes and one millisecond more is refused.
    // An end before the start gets the same error.
    if (end < start || end - start > kWeekMs) {
        return error(10001, QStringLiteral("params error: The time range is too wide"));
    }
    const QString symbol = queryValue(query, "symbol");
    std::vector<const ClosedPnlRecord*> rows;
    for (auto it = acc.closedPnl.rbegin(); it != acc.closedPnl.rend(); ++it) {
        // Every contract here is linear.
        const bool inCategory = category == QLatin1String("linear");
        // Both ends of the window are included. Category inverse is accepted but matches no
        // record, so its reply is an empty list.
        if (inCategory && it->createdTime >= start && it->createdTime <= end &&
            (symbol.isEmpty() || it->symbol == symbol)) {
            rows.push_back(&*it);
        }
    }
    Json list = Json::array();
    const qsizetype stop = std::min<qsizetype>(qsizetype(rows.size()), *offset + *limit);
    for (qsizetype i = *offset; i < stop; ++i) {
        const ClosedPnlRecord& r = *rows[size_t(i)];
        Json j;
        j["symbol"] = str(r.symbol);
        j["orderId"] = str(r.orderId);
        j["side"] = str(r.side);
        j["qty"] = qtyText(r.symbol, r.qty);
        j["orderPrice"] = priceText(r.symbol, r.orderPrice);
        j["orderType"] = str(r.orderType);
        j["execType"] = "Trade";
        j["closedSize"] = qtyText(r.symbol, r.closedSize);
        // The totals are computed from the averages and the closed size: 2 closed with an average
        // entry of 100.5 gives 201. Rounding to 8 places comes after the multiplication, so an
        // error from rounding the price is not multiplied by the size.
        j["cumEntryValue"] = (r.avgEntryPrice * r.closedSize).round(8).toString();
        j["avgEntryPrice"] = r.avgEntryPrice.round(8).toString();
        j["cumExitValue"] = (r.avgExitPrice * r.closedSize).round(8).toString();
        j["avgExitPrice"] = r.avgExitPrice.round(8).toString();
        j["closedPnl"] = r.closedPnl.round(8).toString();
        j["fillCount"] = "1";
        j["leverage"] = std::to_string(r.leverage);
        j["createdTime"] = std::to_string(r.createdTime);
        j["updatedTime"] = std::to_string(r.createdTime);
        list.push_back(std::move(j));
    }
    Json result;
    result["category"] = str(category);
    result["list"] = std::move(list);
    result["nextPageCursor"] = stop < qsizetype(rows.size()) ? str(cursorFor(stop)) : std::string();
    return ok(std::move(result));
}

// Checks the whole request before it touches the account, so a refused order leaves nothing
// behind, and the first check that fails decides the error code. An accepted order is stored,
// executed at once if it is a plain market order, and then announced on the stream.
RestReply ExchangeSimulator::Impl::orderCreate(AccountState& acc, const Json& body) {
    FieldError ferr = FieldError::none;
    const auto category = bodyString(body, "category", ferr);
    const auto symbol = bodyString(body, "symbol", ferr);
    const auto side = bodyString(body, "side", ferr);
    const auto orderType = bodyString(body, "orderType", ferr);
    // This name and priceText hide the helpers that closedPnl() calls under the same names; in
    // this method they are the raw request texts.
    const auto qtyText = bodyString(body, "qty", ferr);
    const auto priceText = bodyString(body, "price", ferr);
    const auto triggerText = bodyString(body, "triggerPrice", ferr);
    const auto linkId = bodyString(body, "orderLinkId", ferr);
    const auto tif = bodyString(body, "timeInForce", ferr);
    if (ferr != FieldError::none) {
        return error(10001, QStringLiteral("params error: string fields must be JSON strings"));
    }
    if (!category || !knownCategory(*category)) {
        return error(10001, QStringLiteral("params error: Category is invalid"));
    }
    if (*category != QLatin1String("linear")) {
        return error(10001, QStringLiteral("params error: only linear is simulated"));
    }
    if (!symbol || symbol->isEmpty()) {
        return error(10001, QStringLiteral("params error: symbol is required"));
    }
    const auto inst = instruments.find(*symbol);
    if (inst == instruments.end()) {
        return error(10001, QStringLiteral("params error: symbol invalid"));
    }
    if (inst->second.status != QLatin1String("Trading")) {
        return error(110074, QStringLiteral("This contract is not live"));
    }
    if (!side || (*side != QLatin1String("Buy") && *side != QLatin1String("Sell"))) {
        return error(10001, QStringLiteral("params error: side invalid"));
    }
    if (!orderType ||
        (*orderType != QLatin1String("Market") && *orderType != QLatin1String("Limit"))) {
        return error(10001, QStringLiteral("params error: orderType invalid"));
    }
    if (!qtyText) {
        return error(10001, QStringLiteral("params error: qty is required"));
    }
    const auto qty = parseDecimal(*qtyText);
    if (!qty || !qty->isPositive()) {
        return error(10001, QStringLiteral("Qty invalid"));
    }
    bool reduceOnly = false;
    if (const auto it = body.find("reduceOnly"); it != body.end() && !it->is_null()) {
        if (!it->is_boolean()) {
            return error(10001, QStringLiteral("params error: reduceOnly must be a boolean"));
        }
        reduceOnly = it->get<bool>();
    }
    int positionIdx = 0;
    if (const auto it = body.find("positionIdx"); it != body.end() && !it->is_null()) {
        if (!it->is_number_integer()) {
            return error(10001, QStringLiteral("params error: positionIdx must be an integer"));
        }
        positionIdx = it->get<int>();
    }
    // Stays 0 when the client names no direction; the direction is then derived from the mark
    // price once the order is built.
    int triggerDirection = 0;
    if (const auto it = body.find("triggerDirection"); it != body.end() && !it->is_null()) {
        if (!it->is_number_integer() || (it->get<int>() != 1 && it->get<int>() != 2)) {
            return error(10001, QStringLiteral("params error: triggerDirection invalid"));
        }
        triggerDirection = it->get<int>();
    }
    // A missing positionIdx counts as 0, which fits only an account outside hedge mode. In hedge
    // mode the client has to name leg 1 or 2, or the order is refused.
    const bool modeOk =
        acc.spec.hedgeMode ? (positionIdx == 1 || positionIdx == 2) : positionIdx == 0;
    if (!modeOk) {
        return error(10001, QStringLiteral("position idx not match position mode"));
    }
    const InstrumentState& rules = inst->second;
    if (*qty > rules.maxOrderQty) {
        return error(
            10001,
            QStringLiteral("The number of contracts exceeds maximum limit allowed: too large"));
    }
    if (*qty < rules.minOrderQty) {
        return error(10001,
                     QStringLiteral("The number of contracts exceeds minimum limit allowed"));
    }
    // The bounds above let a quantity between two steps through: with a minimum and step of 0.001,
    // a quantity of 0.0015 passes both and is refused only here.
    if (!isMultipleOf(*qty, rules.qtyStep)) {
        return error(10001, QStringLiteral("Qty invalid"));
    }
    std::optional<Decimal> price;
    // The price is read for limit orders only. One sent with a market order has to be a JSON
    // string, but its text is not parsed.
    if (*orderType == QLatin1String("Limit")) {
        if (!priceText || priceText->isEmpty()) {
            return error(10001,
                         QStringLiteral("params error: price is required for a limit order"));
        }
        price = parseDecimal(*priceText);
        if (!price || !price->isPositive() || !isMultipleOf(*price, rules.tickSize)) {
            return error(10001, QStringLiteral("Price invalid"));
        }
    }
    std::optional<Decimal> trigger;
    if (triggerText && !triggerText->isEmpty()) {
        trigger = parseDecimal(*triggerText);
        if (!trigger || trigger->isNegative()) {
            return error(10001, QStringLiteral("params error: triggerPrice invalid"));
        }
        // A zero trigger price counts as none, so "0" makes an ordinary order, while a negative
        // value is refused. From here on, a set `trigger` is what marks an order as conditional.
        if (trigger->isZero()) {
            trigger.reset();
        }
    }
    if (linkId && !linkId->isEmpty()) {
        if (!linkIdPattern().match(*linkId).hasMatch()) {
            return error(10001, QStringLiteral("params error: orderLinkId invalid"));
        }
        // Looks at the finished orders too, so a link id stays taken for as long as its order is
        // in the list. Orders without a link id skip the check, so many of them can coexist.
        for (const OrderState& o : acc.orders) {
            if (o.orderLinkId == *linkId) {
                return error(110072, QStringLiteral("OrderLinkedID is duplicate"));
            }
        }
    }
    const std::optional<Decimal> markNow = mark(*symbol);
    // A reduce-only order needs an open leg on the opposite side: a Buy leg can be reduced only by
    // a Sell. The leg is looked up by positionIdx, so in hedge mode the other leg does not count.
    if (reduceOnly) {
        const PositionState* p = findLeg(acc, *symbol, positionIdx);
        if (!p || !p->size.isPositive()) {
            return error(110017, QStringLiteral(
                                     "current position is zero, cannot fix reduce-only order qty"));
        }
        if (p->side == *side) {
            return error(110017, QStringLiteral("Reduce-only rule not satisfied"));
        }
    }
    // A plain market order executes within this call and so needs a price now. A conditional one
    // is only stored and may be accepted without a mark.
    if (*orderType == QLatin1String("Market") && !trigger && !markNow) {
        return error(10001, QStringLiteral("params error: no mark price for the symbol"));
    }

    OrderState o;
    o.orderId = newOrderId();
    o.orderLinkId = linkId.value_or(QString());
    o.symbol = *symbol;
    o.side = *side;
    o.orderType = *orderType;
    o.qty = *qty;
    o.price = price;
    o.reduceOnly = reduceOnly;
    o.positionIdx = positionIdx;
    // A market order gets IOC whatever the client sent; a limit order keeps the client's value or
    // falls back to GTC.
    o.timeInForce = *orderType == QLatin1String("Market") ? QStringLiteral("IOC")
                                                          : tif.value_or(QStringLiteral("GTC"));
    o.lastPriceOnCreated = markNow ? dtext(*markNow) : QString();
    o.createdTime = o.updatedTime = now();
    if (trigger) {
        o.triggerPrice = trigger;
        o.stopOrderType = QStringLiteral("Stop");
        // A direction given by the client wins. Otherwise it follows from where the trigger lies:
        // with the mark at 100, a trigger of 95 gives 2 and one of 105 gives 1. A trigger equal to
        // the mark, or no mark at all, also gives 1.
        o.triggerDirection =
            triggerDirection != 0 ? triggerDirection : ((markNow && *trigger < *markNow) ? 2 : 1);
        o.status = QStringLiteral("Untriggered");
    } else {
        o.status = QStringLiteral("New");
    }
    acc.orders.push_back(o);
    OrderState& stored = acc.orders.back();
    const QString id = stored.orderId;
    const QString link = stored.orderLinkId;
    const bool market = !trigger && *orderType == QLatin1String("Market");
    // Limit and conditional orders are only stored here. The execution works on the stored
    // element, not on the local copy `o`, and comes before the pushes so that the order is not
    // announced ahead of it. The leg is pushed as well because the execution may have changed the
    // position.
    if (market) {
        executeMarket(acc, stored);
    }
    pushOrder(acc.spec.apiKey, id);
    if (market) {
        pushLeg(acc.spec.apiKey, *symbol, positionIdx);
    }
    Json result;
    result["orderId"] = str(id);
    result["orderLinkId"] = str(link);
    return ok(std::move(result));
}

// Reads and checks every new value before the first assignment, so a refused amendment leaves the
// order as it was. Fields that are not sent keep their values, and an empty price or trigger
// counts as not sent.
RestReply ExchangeSimulator::Impl::orderAmend(AccountState& acc, const Json& body) {
    FieldError ferr = FieldError::none;
    const auto qtyText = bodyString(body, "qty", ferr);
    const auto priceText = bodyString(body, "price", ferr);
    const auto triggerText = bodyString(body, "triggerPrice", ferr);
    if (ferr != FieldError::none) {
        return error(10001, QStringLiteral("params error: string fields must be JSON strings"));
    }
    const OrderTarget target =
        targetOrder(acc, body, QStringLiteral("order not exists or too late to replace"));
    if (target.refusal) {
        return *target.refusal;
    }
    OrderState* o = target.order;
    const InstrumentState* rules = nullptr;
    // `rules` stays null if the symbol has no instrument entry. The size limits and step checks
    // are then skipped, but the quantity must still be positive and above the filled part.
    if (const auto it = instruments.find(o->symbol); it != instruments.end()) {
        rules = &it->second;
    }
    std::optional<Decimal> newQty;
    if (qtyText) {
        newQty = parseDecimal(*qtyText);
        if (!newQty || !newQty->isPositive()) {
            return error(10001, QStringLiteral("Qty invalid"));
        }
        if (rules) {
            if (*newQty > rules->maxOrderQty) {
                return error(
                    10001, QStringLiteral(
                               "The number of contracts exceeds maximum limit allowed: too large"));
            }
            if (*newQty < rules->minOrderQty) {
                return error(
                    10001, QStringLiteral("The number of contracts exceeds minimum limit allowed"));
            }
            if (!isMultipleOf(*newQty, rules->qtyStep)) {
                return error(10001, QStringLiteral("Qty invalid"));
            }
        }
        // The new quantity is the order's total, not the open remainder: with 3 already filled, 3
        // is refused and 4 leaves 1 open.
        if (*newQty <= o->cumExecQty) {
            return error(110064, QStringLiteral("The modified contract quantity cannot be less "
                                                "than or equal to the filled quantity."));
        }
    }
    std::optional<Decimal> newPrice;
    if (priceText && !priceText->isEmpty()) {
        newPrice = parseDecimal(*priceText);
        if (!newPrice || !newPrice->isPositive() ||
            (rules && !isMultipleOf(*newPrice, rules->tickSize))) {
            return error(10001, QStringLiteral("Price invalid"));
        }
    }
    std::optional<Decimal> newTrigger;
    if (triggerText && !triggerText->isEmpty()) {
        newTrigger = parseDecimal(*triggerText);
        if (!newTrigger || !newTrigger->isPositive()) {
            return error(10001, QStringLiteral("params error: triggerPrice invalid"));
        }
    }
    // One real difference is enough: on an order for 5, sending qty 5 alone is refused, but qty 5
    // with a new price is accepted. A price or trigger the order did not have counts as a change,
    // and testing for that first keeps an empty optional from being read.
    const bool changes = (newQty && *newQty != o->qty) ||
                         (newPrice && (!o->price || *newPrice != *o->price)) ||
                         (newTrigger && (!o->triggerPrice || *newTrigger != *o->triggerPrice));
    if (!changes) {
        return error(
            10001,
            QStringLiteral(
                "The order remains unchanged as the parameters entered match the existing ones."));
    }
    if (newQty) {
        o->qty = *newQty;
    }
    if (newPrice) {
        o->price = newPrice;
    }
    if (newTrigger) {
        o->triggerPrice = newTrigger;
    }
    o->updatedTime = now();
    return orderAccepted(acc, *o);
}

// Finds the order for an amendment or a cancellation. Each return sets either `refusal` or
// `order`, so callers must test `refusal` before they use the pointer. `tooLate` is the caller's
// own wording for error 110001, the one message that differs between the two.
ExchangeSimulator::Impl::OrderTarget ExchangeSimulator::Impl::targetOrder(AccountState& acc,
                                                                          const Json& body,
                                                                          const QString& tooLate) {
    FieldError ferr = FieldError::none;
    const auto category = bodyString(body, "category", ferr);
    const auto symbol = bodyString(body, "symbol", ferr);
    const auto orderId = bodyString(body, "orderId", ferr);
    const auto orderLinkId = bodyString(body, "orderLinkId", ferr);
    if (ferr != FieldError::none) {
        return {.refusal = error(
                    10001, QStringLiteral("params error: string fields must be JSON strings"))};
    }
    if (!category || !knownCategory(*category)) {
        return {.refusal = error(10001, QStringLiteral("params error: Category is invalid"))};
    }
    if (!symbol || symbol->isEmpty()) {
        return {.refusal = error(10001, QStringLiteral("params error: symbol is required"))};
    }
    if (orderId.value_or(QString()).isEmpty() && orderLinkId.value_or(QString()).isEmpty()) {
        return {.refusal = error(
                    10001, QStringLiteral("params error: orderId or orderLinkId is required"))};
    }
    OrderState* o = findOrder(acc, orderId.value_or(QString()), orderLinkId.value_or(QString()));
    // An order stored under another symbol, or asked for in another category, is reported like an
    // unknown id. A finished order is found but gets 110008 instead, so the client can tell the
    // two cases apart.
    if (!o || o->symbol != *symbol || *category != QLatin1String("linear")) {
        return {.refusal = error(110001, tooLate)};
    }
    if (!o->isActive()) {
        return {.refusal =
                    error(110008, QStringLiteral("The order has been completed or cancelled."))};
    }
    return {.order = o};
}

// Shared end of amendment and cancellation. Callers must finish changing the order first, because
// the push announces it; the reply itself carries only the ids and none of the new values.
RestReply ExchangeSimulator::Impl::orderAccepted(AccountState& acc, const OrderState& order) {
    // Copies first: the stream update may reach code that changes the order list.
    const QString id = order.orderId;
    const QString link = order.orderLinkId;
    pushOrder(acc.spec.apiKey, id);
    Json result;
    result["orderId"] = str(id);
    result["orderLinkId"] = str(link);
    return ok(std::move(result));
}

RestReply ExchangeSimulator::Impl::orderCancel(AccountState& acc, const Json& body) {
    const OrderTarget target =
        targetOrder(acc, body, QStringLiteral("order not exists or too late to cancel"));
    if (target.refusal) {
        return *target.refusal;
    }
    OrderState* o = target.order;
    // The old status picks the new one: a conditional order that is still Untriggered becomes
    // Deactivated, another active order becomes Cancelled. It is marked rather than removed here,
    // so that orderHistory() can still report it.
    o->status = o->status == QLatin1String("Untriggered") ? QStringLiteral("Deactivated")
                                                          : QStringLiteral("Cancelled");
    o->cancelType = QStringLiteral("CancelByUser");
    o->updatedTime = now();
    return orderAccepted(acc, *o);
}

}  // namespace kestrand::sim
