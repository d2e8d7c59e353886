/*
 * Checks that the interface loads and draws, without real accounts. It compiles the QML files,
 * builds the root on preview state, then steps one window through the preview screens and the
 * languages, waiting for a frame after each change. A missing frame or empty image ends the run at
 * once with 1. QML errors and warnings gather in one list instead and are printed at the end,
 * where a single one is enough to fail.
 */
#include "self_test.h"

#include <memory>
#include <ostream>

#include <QEventLoop>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "ui/l10n/app_language.h"
#include "ui/preview/preview_state.h"
#include "ui/root/interface_root.h"

namespace kestrand::app {
namespace {

// Waits for the window's next frame, at most five seconds.
bool waitForFrame(QQuickWindow& window) {
    // The loop is also the context of the connection and the timer, so both end with this call and
    // cannot touch its locals later.
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // Requests a frame even if nothing changed; otherwise the wait could run into the timeout,
    // which leaves swapped false.
    window.update();
    loop.exec();
    return swapped;
}

}  // namespace

int runSelfTest(std::ostream& out, std::ostream& err) {
    QQmlEngine engine;
    ui::prepareEngine(engine);
    QList<QQmlError> problems;
    // Connected before anything is compiled, so warnings from every later step are collected too.
    QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                     [&problems](const QList<QQmlError>& warnings) { problems << warnings; });

    const QStringList files = ui::interfaceQmlFiles();
    problems << ui::compileAllQml(engine);
    out << "compiled " << files.size() << " QML files\n";

    ui::PreviewState state;
    ui::RootResult root = ui::createRoot(engine, state.frame(), state.shell());
    problems << root.errors;
    // Declared after the engine and the state, so the window is destroyed before them.
    std::unique_ptr<QQuickWindow> window(root.window);
    if (window) {
        window->resize(1100, 780);
        window->show();
        for (const QString& screen : ui::PreviewState::screens()) {
            state.showScreen(screen);
            if (!waitForFrame(*window)) {
                err << "no frame rendered for the screen " << screen.toStdString() << "\n";
                return 1;
            }
            const QImage image = window->grabWindow();
            if (image.isNull() || image.width() < 1) {
                err << "the screen " << screen.toStdString() << " rendered an empty image\n";
                return 1;
            }
            out << "rendered " << screen.toStdString() << " at " << image.width() << "x"
                << image.height() << "\n";
        }
        // Every language once, so each script's faces and translations are really loaded
        // (what the package must bring along is checked from this run).
        state.showScreen(ui::PreviewState::screens().constFirst());
        for (const ui::AppLanguage& language : ui::appLanguages()) {
            state.setLanguage(language.code);
            if (!waitForFrame(*window) || window->grabWindow().isNull()) {
                err << "no frame rendered in the language " << language.code.toStdString() << "\n";
                return 1;
            }
            out << "rendered in " << language.code.toStdString() << "\n";
        }
    }
    for (const QQmlError& problem : problems) {
        err << problem.toString().toStdString() << "\n";
    }
    // A missing window fails the test by itself, as the screens and languages were then skipped.
    if (!window || !problems.isEmpty()) {
        err << "self-test failed\n";
        return 1;
    }
    out << "self-test passed\n";
    return 0;
}

}  // namespace kestrand::app
