// kestrand: the desktop program. One window with a tray icon, one instance per user.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>

#include <QApplication>
#include <QCoroTask>
#include <QFile>
#include <QTimer>

#include "desktop_app.h"
#include "platform/host_paths.h"
#include "quit_signals.h"
#include "self_test.h"
#include "support/detached.h"
#include "ui/root/interface_root.h"
#include "ui/root/render_backend.h"

namespace {

constexpr const char* kUsage =
    "Usage: kestrand [OPTION]\n"
    "\n"
    "Kestrand guards a trader's own position-size ceilings on Bybit. Without an option it\n"
    "opens its window (or brings the running copy's window forward and exits).\n"
    "\n"
    "Options:\n"
    "  --self-test   load every QML file of the interface with made-up state, render one\n"
    "                frame offscreen and exit (0: passed, 1: errors on stderr)\n"
    "  --version     print the version and exit\n"
    "  -h, --help    print this help and exit\n"
    "\n"
    "Environment:\n"
    "  KESTRAND_TRY_IT=1   use the try-it profile (its own settings, journal and keychain\n"
    "                      items; the window says so), as scripts/run sets it up against\n"
    "                      the local exchange simulator\n";

enum class Mode { run, selfTest, version, help, unknown };

struct Arguments {
    Mode mode = Mode::run;
    std::string_view unknown;
};

Arguments parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--self-test") {
            args.mode = Mode::selfTest;
        } else if (arg == "--version") {
            args.mode = Mode::version;
        } else if (arg == "--help" || arg == "-h") {
            args.mode = Mode::help;
        } else if (arg.starts_with("-platform") || arg.starts_with("-qwindow") ||
                   arg.starts_with("-reverse")) {
            // Qt's own options pass through to QApplication.
            if (arg == "-platform" || arg == "-platformpluginpath" || arg == "-platformtheme" ||
                arg == "-qwindowgeometry" || arg == "-qwindowtitle" || arg == "-qwindowicon") {
                ++i;
            }
        } else {
            args.mode = Mode::unknown;
            args.unknown = arg;
            return args;
        }
    }
    return args;
}

void describe() {
    // Named like kestrand-cli, so both use one profile (and the try-it profile its own).
    QCoreApplication::setApplicationName(kestrand::profileApplicationName());
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTRAND_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrand"));
}

QCoro::Task<void> startProgram(kestrand::app::DesktopApp* program) {
    const bool started = co_await program->start();
    if (!started) {
        // Another copy runs and has been asked to show its window.
        QCoreApplication::exit(0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    switch (args.mode) {
        case Mode::version:
            std::cout << "Kestrand " << KESTRAND_VERSION << "\n";
            return 0;
        case Mode::help:
            std::cout << kUsage;
            return 0;
        case Mode::unknown:
            std::cerr << "kestrand: unknown option \"" << args.unknown
                      << "\" (see kestrand --help)\n";
            return 2;
        case Mode::selfTest:
            // Offscreen unless the caller picked a platform: the self-test must run headless.
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
                qputenv("QT_QPA_PLATFORM", "offscreen");
            }
            break;
        case Mode::run:
            break;
    }

    // The scene graph is chosen before any window exists. Where only the OpenGL renderer can
    // tell, a child process reads it while this one starts up.
    kestrand::ui::RenderFacts renderFacts;
    kestrand::ui::RendererProbe rendererProbe;
    if (args.mode == Mode::run) {
        renderFacts = kestrand::ui::gatherRenderFacts(kestrand::ui::intendedPlatform(argc, argv));
        if (kestrand::ui::renderProbeWanted(renderFacts)) {
            rendererProbe.start(argc, argv);
        }
    }

    QApplication app(argc, argv);
    describe();
    kestrand::ui::prepareInterface();

    if (args.mode == Mode::selfTest) {
        return kestrand::app::runSelfTest(std::cout, std::cerr);
    }

    // Hiding to the tray must not end the program; quitting is explicit.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Runs the program afresh in this process: the window that only showed a guard's
    // profile becomes the one that enforces it.
    kestrand::app::DesktopApp program([argv] {
        const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
        ::execv(self.constData(), argv);
        std::cerr << "kestrand: cannot start again: " << std::strerror(errno) << "\n";
        QCoreApplication::exit(1);
    });
    program.setBeforeWindow([&renderFacts, &rendererProbe] {
        kestrand::ui::applyRenderChoice(
            kestrand::ui::decideRenderBackend(renderFacts, rendererProbe), renderFacts);
    });
    kestrand::app::watchQuitSignals(
        [&program] { kestrand::startDetached(program.quit(), "Platform: выход"); });
    QTimer::singleShot(0, &app, [&program] {
        kestrand::startDetached(startProgram(&program), "Platform: запуск");
    });
    return QApplication::exec();
}
