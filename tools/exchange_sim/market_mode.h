#pragma once

// "Market" mode of the executable: a demo account with positions and orders, mark prices that
// wander, and now and then a fill that grows a position, so a connected Kestrand has work to do.

#include <QObject>
#include <QString>

class QTimer;

namespace kestrand::sim {

class ExchangeSimulator;

class MarketMode : public QObject {
    Q_OBJECT
public:
    // Sets up instruments, marks and one account (key and secret random unless given).
    MarketMode(ExchangeSimulator* simulator, QString apiKey, QString apiSecret,
               QObject* parent = nullptr);

    // tickMs: how often marks move; fillEveryTicks: a random market fill every N ticks (0: never).
    void start(int tickMs = 1000, int fillEveryTicks = 15);

    QString apiKey() const { return _apiKey; }
    QString apiSecret() const { return _apiSecret; }

    static QString randomText(int length);

private:
    void tick();

    ExchangeSimulator* _sim;
    QString _apiKey;
    QString _apiSecret;
    QTimer* _timer;
    int _ticks = 0;
    int _fillEvery = 15;
};

}  // namespace kestrand::sim
