/*
 * Decides whether Qt Quick draws with its software renderer or is left at its default.
 * gatherRenderFacts() reads the environment and device nodes, and chooseRenderBackend() applies
 * its rules to them. If these leave the case undecided, a forked child asks the OpenGL driver for
 * its name and the same rules run again with the answer. The probe has to start before the parent
 * creates its own QGuiApplication, and the choice has to be applied before the first Qt Quick
 * window is created.
 */
#include "ui/root/render_backend.h"

#include <array>
#include <cerrno>
#include <string_view>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define KESTRAND_RENDER_PROBE 1
#endif

// The threshold is info, so the debug line in applyRenderChoice() appears only when logging rules
// enable this category.
Q_LOGGING_CATEGORY(lcRender, "kestrand.render", QtInfoMsg)

namespace kestrand::ui {
namespace {

QString envText(const char* name) {
    return qEnvironmentVariable(name).trimmed();
}

// Unset, blank, "0", "false" and "no" in any letter case mean off; any other text means on.
bool envOn(const char* name) {
    const QString value = envText(name).toLower();
    return !value.isEmpty() && value != u"0" && value != u"false" && value != u"no";
}

}  // namespace

// Searches for a part of the name, since drivers add details: "llvmpipe (256 bits)" matches
// "llvmpipe". The input is lowered first, so entries in the table must be lower case.
bool isSoftwareRenderer(const QString& glRenderer) {
    static constexpr std::array<std::string_view, 9> kSoftware{
        "llvmpipe",    "softpipe",
        "swrast",      "software rasterizer",
        "swiftshader", "microsoft basic render driver",
        "gdi generic", "apple software renderer",
        "lavapipe"};
    const QString lower = glRenderer.toLower();
    for (const std::string_view name : kSoftware) {
        if (lower.contains(QLatin1String(name.data(), static_cast<qsizetype>(name.size())))) {
            return true;
        }
    }
    return false;
}

// The first rule that matches wins. A choice made by the user comes before everything else, then
// come the facts that are cheap to read, and the renderer name is looked at last.
RenderChoice chooseRenderBackend(const RenderFacts& facts) {
    if (!facts.quickBackend.isEmpty()) {
        return {RenderBackend::userChoice,
                QStringLiteral("QT_QUICK_BACKEND=") + facts.quickBackend};
    }
    if (!facts.rhiBackend.isEmpty()) {
        return {RenderBackend::userChoice, QStringLiteral("QSG_RHI_BACKEND=") + facts.rhiBackend};
    }
    const QString platform = facts.platform.toLower();
    if (platform == u"cocoa" || platform == u"windows" || platform == u"ios" ||
        platform == u"android") {
        // Metal and Direct3D bring their own fallbacks.
        return {RenderBackend::hardware, QStringLiteral("native graphics API on ") + platform};
    }
    if (platform == u"offscreen" || platform == u"minimal" || platform == u"vnc" ||
        platform == u"linuxfb") {
        return {RenderBackend::software, QStringLiteral("no GPU behind platform ") + platform};
    }
    if (facts.remoteSession) {
        return {RenderBackend::software, QStringLiteral("remote session")};
    }
    if (facts.softwareGlForced) {
        return {RenderBackend::software, QStringLiteral("software OpenGL forced by environment")};
    }
    // True only when a GPU is known to be missing. An unset value means unknown and goes on to the
    // next rule.
    if (facts.gpuDevice == false) {
        return {RenderBackend::software, QStringLiteral("no GPU device")};
    }
    // Unset means that nobody has asked the driver yet; an empty name means that it was asked and
    // gave no usable context.
    if (!facts.glRenderer) {
        return {RenderBackend::undecided, QStringLiteral("OpenGL renderer not probed")};
    }
    if (facts.glRenderer->isEmpty()) {
        return {RenderBackend::software, QStringLiteral("no OpenGL context")};
    }
    if (isSoftwareRenderer(*facts.glRenderer)) {
        return {RenderBackend::software,
                QStringLiteral("OpenGL is a software rasteriser: ") + *facts.glRenderer};
    }
    return {RenderBackend::hardware, QStringLiteral("OpenGL renderer ") + *facts.glRenderer};
}

// Reads the arguments by hand so that the answer is available before an application object exists.
// The argument beats the environment, and plugin options are cut off: "offscreen:a=b" gives
// "offscreen". A final "-platform" without a value is ignored.
QString intendedPlatform(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") {
            return QString::fromLocal8Bit(argv[i + 1]).section(u':', 0, 0);
        }
    }
    const QString env = envText("QT_QPA_PLATFORM").section(u':', 0, 0);
    if (!env.isEmpty()) {
        // "wayland;xcb": the first one that works; the first names the kind of session.
        return env.section(u';', 0, 0);
    }
#if defined(Q_OS_MACOS)
    return QStringLiteral("cocoa");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("xcb");
#endif
}

RenderFacts gatherRenderFacts(const QString& platform) {
    RenderFacts facts;
    facts.quickBackend = envText("QT_QUICK_BACKEND");
    if (facts.quickBackend.isEmpty()) {
        facts.quickBackend = envText("QMLSCENE_DEVICE");
    }
    facts.rhiBackend = envText("QSG_RHI_BACKEND");
    facts.platform = platform;
    const QString gallium = envText("GALLIUM_DRIVER").toLower();
    facts.softwareGlForced = envOn("LIBGL_ALWAYS_SOFTWARE") || gallium == u"llvmpipe" ||
                             gallium == u"softpipe" || gallium == u"swr";
    // A forwarded X display ("localhost:10.0") or a remote-desktop session.
    const QString display = envText("DISPLAY");
    // A local display such as ":0" starts with a colon, a forwarded one has a host in front. A
    // Wayland display rules forwarding out.
    const bool forwardedX = !envText("SSH_CONNECTION").isEmpty() && !display.isEmpty() &&
                            !display.startsWith(u':') && envText("WAYLAND_DISPLAY").isEmpty();
    facts.remoteSession = forwardedX || !envText("XRDP_SESSION").isEmpty() ||
                          !envText("X2GO_SESSION").isEmpty() ||
                          !envText("CHROME_REMOTE_DESKTOP_SESSION").isEmpty();
#if defined(Q_OS_LINUX)
    // A render node: a driver that can draw (a bare display node may be simpledrm).
    const bool dri = !QDir(QStringLiteral("/dev/dri"))
                          .entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files)
                          .isEmpty();
    // Either kind of node is enough. Outside Linux the field stays unset, so the rules do not take
    // it for a missing GPU.
    facts.gpuDevice = dri || QFile::exists(QStringLiteral("/dev/nvidia0"));
#endif
    return facts;
}

// Runs the rules without a renderer name, so a process is forked only when its answer could change
// the result.
bool renderProbeWanted(const RenderFacts& facts) {
    return chooseRenderBackend(facts).backend == RenderBackend::undecided;
}

RendererProbe::~RendererProbe() {
#ifdef KESTRAND_RENDER_PROBE
    // Covers a probe whose answer was never taken. Waiting after the kill keeps the child from
    // staying behind as a zombie; take() resets both fields, so nothing is released twice.
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_fd >= 0) {
        ::close(_fd);
    }
#endif
}

// Forks a child to create the OpenGL context, so a driver that crashes or hangs does so outside
// this process. A second call while the probe is pending reports success without another fork.
bool RendererProbe::start(int argc, char** argv) {
#ifdef KESTRAND_RENDER_PROBE
    if (_pid > 0) {
        return true;
    }
    int fds[2];
    // Close-on-exec keeps the pipe from leaking into programs started later.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // The child: its own application, one probe context, the answer down the pipe.
        // Its warnings would only repeat the parent's.
        ::close(fds[0]);
        if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
            ::dup2(null, STDERR_FILENO);
        }
        // QGuiApplication keeps a reference to the count and may change it, so it gets a copy.
        int childArgc = argc;
        QGuiApplication app(childArgc, argv);
        QByteArray renderer;
        QOpenGLContext context;
        if (context.create()) {
            QOffscreenSurface surface;
            surface.setFormat(context.format());
            surface.create();
            if (context.makeCurrent(&surface)) {
                if (const GLubyte* text = context.functions()->glGetString(GL_RENDERER)) {
                    renderer = reinterpret_cast<const char*>(text);
                }
                context.doneCurrent();
            }
        }
        // The newline marks a complete answer. If any step above failed, the line is empty, which
        // still tells the parent that there is no usable context.
        renderer.append('\n');
        qsizetype written = 0;
        while (written < renderer.size()) {
            const ssize_t n = ::write(fds[1], renderer.constData() + written,
                                      static_cast<size_t>(renderer.size() - written));
            if (n <= 0) {
                break;
            }
            written += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    // The parent's write end is closed by now, so reading reports end of file as soon as the child
    // is gone.
    _pid = pid;
    _fd = fds[0];
    return true;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

// Gives the answer once: the child is reaped and the fields are reset, so a second call returns
// nothing. An empty string is a valid answer and differs from no answer.
std::optional<QString> RendererProbe::take(std::chrono::milliseconds timeout) {
#ifdef KESTRAND_RENDER_PROBE
    if (_pid <= 0) {
        return std::nullopt;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray answer;
    bool complete = false;
    while (!complete) {
        // Recomputed on each turn, so signals and partial reads do not extend the limit: after
        // 1200 of 3000 ms, poll() gets 1800.
        const qint64 left = timeout.count() - clock.elapsed();
        if (left <= 0) {
            break;
        }
        pollfd wait{_fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;
        }
        char buffer[512];
        const ssize_t n = ::read(_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;  // the child is gone without a full answer
        }
        answer.append(buffer, n);
        complete = answer.contains('\n');
    }
    // A child that has not answered may hang, and waitpid() would wait for it unless it is killed
    // first.
    if (!complete) {
        ::kill(_pid, SIGKILL);
    }
    ::waitpid(_pid, nullptr, 0);
    ::close(_fd);
    _pid = -1;
    _fd = -1;
    if (!complete) {
        return std::nullopt;
    }
    return QString::fromUtf8(answer.left(answer.indexOf('\n'))).trimmed();
#else
    Q_UNUSED(timeout);
    return std::nullopt;
#endif
}

// The facts are a copy, so the renderer name filled in below does not reach the caller.
RenderChoice decideRenderBackend(RenderFacts facts, RendererProbe& probe) {
    RenderChoice choice = chooseRenderBackend(facts);
    if (choice.backend != RenderBackend::undecided) {
        return choice;
    }
    // No probe at all leaves Qt's default, whereas a started probe that stays silent leads to
    // software drawing.
    if (!probe.started()) {
        return {RenderBackend::hardware, QStringLiteral("renderer not probed, Qt's default")};
    }
    QElapsedTimer waited;
    waited.start();
    facts.glRenderer = probe.take(std::chrono::milliseconds(3000));
    const QString waitNote = QStringLiteral(" (waited %1 ms for the probe)").arg(waited.elapsed());
    if (!facts.glRenderer) {
        // A driver that hangs on a context would hang the window too.
        return {RenderBackend::software,
                QStringLiteral("the renderer probe did not answer") + waitNote};
    }
    // The renderer name is set now, so this pass cannot end undecided.
    choice = chooseRenderBackend(facts);
    choice.reason += waitNote;
    return choice;
}

// Only the software choice changes a setting. For the other two Qt is left alone and reads its
// environment variables itself.
void applyRenderChoice(const RenderChoice& choice, const RenderFacts& facts) {
    const char* name = "Qt's default (hardware)";
    if (choice.backend == RenderBackend::software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        name = "software";
    } else if (choice.backend == RenderBackend::userChoice) {
        name = "as the environment says";
    }
    qCDebug(lcRender).noquote() << "scene graph:" << name << "-" << choice.reason << "; platform"
                                << facts.platform << "gpu device"
                                << (facts.gpuDevice ? (*facts.gpuDevice ? "yes" : "no")
                                                    : "unknown");
}

}  // namespace kestrand::ui
