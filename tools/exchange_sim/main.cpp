// kestrand-exchange-sim: a local Bybit v5 exchange to point Kestrand (or any client) at.

#include "exchange_sim/exchange_simulator.h"
#include "exchange_sim/market_mode.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

using kestrand::sim::ExchangeSimulator;
using kestrand::sim::MarketMode;

// Works in a fixed order: options are parsed and checked, the port is opened, the scenario is
// loaded, market mode is added, the addresses are printed and the event loop starts. Exit code 2
// stands for a bad option value or scenario, 1 for a port that cannot be listened on; otherwise
// the event loop's own result is returned.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrand-exchange-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "A local Bybit v5 exchange (REST, private WebSocket stream and a control API) on\n"
            "127.0.0.1, for tests and for trying Kestrand without an exchange account.\n"
            "REST is served under /v5/..., the private stream at /v5/private, the control\n"
            "API under /__control/, all on one port.\n\n") +
        ExchangeSimulator::controlHelp() +
        QStringLiteral(
            "\nScenario file: the JSON object POST /__control/scenario takes, e.g.\n"
            "  "
            "{\"accounts\":[{\"apiKey\":\"KEY\",\"apiSecret\":\"SECRET\",\"equity\":\"10000\"}],\n"
            "   "
            "\"instruments\":[{\"symbol\":\"BTCUSDT\",\"qtyStep\":\"0.001\",\"minOrderQty\":\"0."
            "001\",\n"
            "                   \"tickSize\":\"0.1\",\"markPrice\":\"65000\"}],\n"
            "   \"positions\":[{\"apiKey\":\"KEY\",\"symbol\":\"BTCUSDT\",\"side\":\"Buy\",\n"
            "                 \"size\":\"0.1\",\"avgPrice\":\"64000\"}]}\n"));
    parser.addHelpOption();
    // The default is text, like a typed value, so both go through the same conversion and range
    // check below.
    const QCommandLineOption portOption(
        QStringList{QStringLiteral("p"), QStringLiteral("port")},
        QStringLiteral("Port on 127.0.0.1 (0 picks a free one). Default 9911."),
        QStringLiteral("port"), QStringLiteral("9911"));
    const QCommandLineOption scenarioOption(
        QStringList{QStringLiteral("s"), QStringLiteral("scenario")},
        QStringLiteral("Load accounts, instruments, positions and orders from a JSON file."),
        QStringLiteral("file"));
    // Has no value name, which makes it a plain flag: it is tested with isSet() and takes no
    // argument.
    const QCommandLineOption marketOption(
        QStringList{QStringLiteral("m"), QStringLiteral("market")},
        QStringLiteral(
            "Market mode: a demo account with positions and orders, moving mark prices and\n"
            "occasional fills. Its API key and secret are printed."));
    const QCommandLineOption keyOption(
        QStringLiteral("key"),
        QStringLiteral("Market mode: API key to use instead of a random one."),
        QStringLiteral("key"));
    const QCommandLineOption secretOption(
        QStringLiteral("secret"),
        QStringLiteral("Market mode: API secret to use instead of a random one."),
        QStringLiteral("secret"));
    const QCommandLineOption tickOption(
        QStringLiteral("tick-ms"),
        QStringLiteral("Market mode: mark price step period (ms). Default 1000."),
        QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption fillOption(
        QStringLiteral("fill-every"),
        QStringLiteral("Market mode: a random market fill every N ticks (0: none). Default 15."),
        QStringLiteral("ticks"), QStringLiteral("15"));
    const QCommandLineOption ipLimitOption(
        QStringLiteral("ip-limit"),
        QStringLiteral("REST requests allowed per 5 s across all keys, as Bybit allows an IP;\n"
                       "beyond it HTTP 403 (0: no limit). Default 600."),
        QStringLiteral("requests"), QStringLiteral("600"));
    const QCommandLineOption ipBanOption(
        QStringLiteral("ip-ban-s"),
        QStringLiteral("After the limit was exceeded, answer every request 403 for this many\n"
                       "seconds (Bybit: at least 600). Default 0: only the excess is refused."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    parser.addOptions({portOption, scenarioOption, marketOption, keyOption, secretOption,
                       tickOption, fillOption, ipLimitOption, ipBanOption});
    // Ends the process itself after --help or an unknown option, so the code below runs only with
    // options that were recognised.
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    bool portOk = false;
    // toUInt() refuses text and negative numbers, but not numbers too large for a port. The
    // explicit upper bound is needed because the quint16 cast further down would wrap: 70000 would
    // silently become port 4464.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "invalid port: " << parser.value(portOption) << '\n';
        return 2;
    }

    bool ipLimitOk = false;
    bool ipBanOk = false;
    // Zero is valid for both numbers and turns the feature off; negative or unreadable values
    // share one message.
    const int ipLimit = parser.value(ipLimitOption).toInt(&ipLimitOk);
    const int ipBanSeconds = parser.value(ipBanOption).toInt(&ipBanOk);
    if (!ipLimitOk || ipLimit < 0 || !ipBanOk || ipBanSeconds < 0) {
        err << "invalid --ip-limit or --ip-ban-s\n";
        return 2;
    }

    ExchangeSimulator sim;
    // Set before start(), so the limit already holds when the port opens. The seconds are widened
    // to qint64 before multiplying, since 3000000 s is 3000000000 ms, more than an int holds.
    sim.setIpRateLimit(ipLimit, 5000, qint64(ipBanSeconds) * 1000);
    if (!sim.start(quint16(port))) {
        err << "cannot listen on 127.0.0.1:" << port << ": " << sim.errorString() << '\n';
        return 1;
    }
    // Loaded before market mode, which then adds its own instruments and account to whatever the
    // file set up.
    if (parser.isSet(scenarioOption)) {
        QFile file(parser.value(scenarioOption));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "cannot read " << file.fileName() << ": " << file.errorString() << '\n';
            return 2;
        }
        // An empty string means success; anything else is the reason for the failure.
        const QString why = sim.loadScenario(file.readAll());
        if (!why.isEmpty()) {
            err << "scenario " << file.fileName() << ": " << why << '\n';
            return 2;
        }
    }
    // Stays null without --market, which is how the printout below knows whether there is a demo
    // account to show.
    MarketMode* market = nullptr;
    if (parser.isSet(marketOption)) {
        bool tickOk = false;
        bool fillOk = false;
        // Checked only in market mode. The period must be at least 50 ms; a fill interval of 0 is
        // allowed and switches random fills off.
        const int tickMs = parser.value(tickOption).toInt(&tickOk);
        const int fillEvery = parser.value(fillOption).toInt(&fillOk);
        if (!tickOk || tickMs < 50 || !fillOk || fillEvery < 0) {
            err << "invalid --tick-ms or --fill-every\n";
            return 2;
        }
        // The application object is the parent and deletes it. An option that was not given yields
        // an empty string, which makes the constructor generate a random key or secret.
        market = new MarketMode(&sim, parser.value(keyOption), parser.value(secretOption), &app);
        market->start(tickMs, fillEvery);
    }

    // The addresses are asked of the running simulator, not built from the option, so with --port
    // 0 they show the port that was really picked.
    out << "kestrand-exchange-sim listening on 127.0.0.1:" << sim.port() << '\n'
        << "  REST base URL:    " << sim.restUrl() << '\n'
        << "  Private stream:   " << sim.wsUrl() << '\n'
        << "  Control API:      " << sim.controlUrl() << "/  (GET " << sim.controlUrl()
        << "/help)\n";
    out << "  Point Kestrand at it with:\n"
        << "    KESTRAND_BYBIT_REST_URL=" << sim.restUrl()
        << " KESTRAND_BYBIT_WS_URL=" << sim.wsUrl() << '\n';
    if (market) {
        out << "  Market mode account (paste into Kestrand):\n"
            << "    API key:    " << market->apiKey() << '\n'
            << "    API secret: " << market->apiSecret() << '\n';
    }
    // exec() blocks until the program quits. Without the flush the text could sit in the stream's
    // buffer all that time, and a script waiting for the port or the key would see nothing.
    out.flush();
    return app.exec();
}
