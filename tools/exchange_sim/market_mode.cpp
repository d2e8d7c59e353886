/*
 * Fills a simulator with three instruments, one account, two positions and two orders, then keeps
 * it moving from a timer. The constructor does the whole setup, but prices stand still until
 * start() is called. Each tick reads the current marks back from the simulator and shifts them, so
 * a mark set from elsewhere becomes the base of the next step. The seed table serves both the
 * setup and the ticks.
 */
#include "exchange_sim/market_mode.h"

#include "exchange_sim/exchange_simulator.h"

#include "domain/decimal/decimal.h"

#include <QRandomGenerator>
#include <QTimer>

namespace kestrand::sim {

namespace {

struct Seed {
    const char* symbol;
    const char* mark;
    const char* qtyStep;
    const char* minQty;
    const char* tick;
    const char* fillQty;
};

// Kept as text so that the values reach Decimal without a detour through binary floating point.
// Each fillQty is a whole number of qtyStep, e.g. 0.8 / 0.01 = 80 steps.
constexpr Seed kSeeds[] = {
    {"BTCUSDT", "65000", "0.001", "0.001", "0.1", "0.05"},
    {"ETHUSDT", "3200", "0.01", "0.01", "0.01", "0.8"},
    {"SOLUSDT", "150", "0.1", "0.1", "0.001", "20"},
};

}  // namespace

MarketMode::MarketMode(ExchangeSimulator* simulator, QString apiKey, QString apiSecret,
                       QObject* parent)
    : QObject(parent)
    , _sim(simulator)
    , _apiKey(apiKey.isEmpty() ? randomText(18) : apiKey)
    , _apiSecret(apiSecret.isEmpty() ? randomText(36) : apiSecret)
    , _timer(new QTimer(this)) {
    // Instruments and the account go in first, because the positions and orders below refer to
    // them by symbol and key.
    for (const Seed& s : kSeeds) {
        SimInstrument inst;
        inst.symbol = QString::fromLatin1(s.symbol);
        inst.qtyStep = QString::fromLatin1(s.qtyStep);
        inst.minOrderQty = QString::fromLatin1(s.minQty);
        inst.tickSize = QString::fromLatin1(s.tick);
        inst.maxOrderQty = QStringLiteral("100000");
        inst.markPrice = QString::fromLatin1(s.mark);
        _sim->addInstrument(inst);
    }
    SimAccount account;
    account.apiKey = _apiKey;
    account.apiSecret = _apiSecret;
    account.userId = QStringLiteral("5550001");
    account.equity = QStringLiteral("25000");
    _sim->addAccount(account);

    // Both positions start in profit against the seed marks: (65000 - 64000) * 0.2 = 200 here, and
    // (3250 - 3200) * 3 = 150 for the short below.
    SimPosition btc;
    btc.symbol = QStringLiteral("BTCUSDT");
    btc.side = QStringLiteral("Buy");
    btc.size = QStringLiteral("0.2");
    btc.avgPrice = QStringLiteral("64000");
    _sim->setPosition(_apiKey, btc);
    SimPosition eth;
    eth.symbol = QStringLiteral("ETHUSDT");
    eth.side = QStringLiteral("Sell");
    eth.size = QStringLiteral("3");
    eth.avgPrice = QStringLiteral("3250");
    _sim->setPosition(_apiKey, eth);

    // Both buy prices lie below the seed marks, 60000 against 65000 and 140 against 150.
    SimOrder bigBuy;
    bigBuy.symbol = QStringLiteral("BTCUSDT");
    bigBuy.side = QStringLiteral("Buy");
    bigBuy.qty = QStringLiteral("0.5");
    bigBuy.price = QStringLiteral("60000");
    _sim->placeOrder(_apiKey, bigBuy);
    SimOrder solBuy;
    solBuy.symbol = QStringLiteral("SOLUSDT");
    solBuy.side = QStringLiteral("Buy");
    solBuy.qty = QStringLiteral("40");
    solBuy.price = QStringLiteral("140");
    _sim->placeOrder(_apiKey, solBuy);

    connect(_timer, &QTimer::timeout, this, &MarketMode::tick);
}

void MarketMode::start(int tickMs, int fillEveryTicks) {
    _fillEvery = fillEveryTicks;
    _timer->start(tickMs);
}

QString MarketMode::randomText(int length) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < length; ++i) {
        // sizeof counts the closing null character, hence the -1: the bound is 62 and the index
        // runs from 0 to 61.
        out +=
            QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet)) - 1)]);
    }
    return out;
}

void MarketMode::tick() {
    ++_ticks;
    auto* rng = QRandomGenerator::global();
    for (const Seed& s : kSeeds) {
        const QString symbol = QString::fromLatin1(s.symbol);
        const auto mark = Decimal::parse(_sim->markPrice(symbol).toStdString());
        const auto tick = Decimal::parse(s.tick);
        if (!mark || !tick) {
            continue;
        }
        // A step of up to 0.2 % either way, rounded to the tick.
        const int bp = rng->bounded(41) - 20;
        // bp lies between -20 and 20 ten-thousandths. With a mark of 65045.5 and bp = 3 the result
        // is 65065.01365.
        const Decimal moved = *mark + *mark * Decimal(bp) / Decimal(10000);
        // Counts whole ticks, rounding down, and turns them back into a price: 65065.01365 at a
        // tick of 0.1 gives 650650 ticks, so 65065.
        const Decimal rounded = Decimal::floorQuotient(moved, *tick) * *tick;
        // A price below one tick rounds to zero; the old mark is then kept.
        if (rounded.isPositive()) {
            _sim->setMarkPrice(symbol, QString::fromStdString(rounded.toString()));
        }
    }
    // The test for zero must come first, as the remainder by zero is undefined. With 15, fills
    // come on ticks 15, 30, 45 and so on.
    if (_fillEvery > 0 && _ticks % _fillEvery == 0) {
        const Seed& s = kSeeds[rng->bounded(int(std::size(kSeeds)))];
        const QString side = rng->bounded(2) == 0 ? QStringLiteral("Buy") : QStringLiteral("Sell");
        _sim->simulateMarketFill(_apiKey, QString::fromLatin1(s.symbol), side,
                                 QString::fromLatin1(s.fillQty));
    }
}

}  // namespace kestrand::sim
