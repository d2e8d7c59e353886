#pragma once

#include <chrono>
#include <optional>

#include <QString>

namespace kestrand::ui {

// Which scene graph draws the window. OpenGL through a software rasteriser (Mesa's llvmpipe
// and the like) costs tens of megabytes and hundreds of milliseconds more than Qt Quick's
// own software renderer and draws no faster, so the program picks the software renderer
// there and the hardware one where a GPU really draws.
enum class RenderBackend {
    userChoice,  // QT_QUICK_BACKEND or QSG_RHI_BACKEND is set: Qt follows it, we do nothing
    hardware,    // Qt's default (RHI: OpenGL, Vulkan, Metal, Direct3D)
    software,    // Qt Quick's software renderer
    undecided,   // the facts so far do not tell; probe the OpenGL renderer and ask again
};

// What the choice rests on; the caller reads the environment and the machine.
struct RenderFacts {
    QString quickBackend;  // QT_QUICK_BACKEND (or its old name QMLSCENE_DEVICE), as set
    QString rhiBackend;    // QSG_RHI_BACKEND, as set
    QString platform;      // the Qt platform plugin ("xcb", "wayland", "cocoa", "offscreen")
    bool softwareGlForced = false;  // LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER=llvmpipe/softpipe
    bool remoteSession = false;     // drawn on another machine (ssh -X, xrdp, x2go, ...)
    // Linux: whether a GPU device node exists (/dev/dri/renderD*, /dev/nvidia*); none where
    // the platform does not say.
    std::optional<bool> gpuDevice;
    // The OpenGL renderer string of a probe context; an empty string when no context could
    // be made; none when not probed.
    std::optional<QString> glRenderer;
};

struct RenderChoice {
    RenderBackend backend = RenderBackend::undecided;
    QString reason;  // one short English clause for the developer log
};

RenderChoice chooseRenderBackend(const RenderFacts& facts);

// Whether an OpenGL renderer string names a software rasteriser.
bool isSoftwareRenderer(const QString& glRenderer);

// The facts from this process's environment and the machine, without the renderer probe.
// `platform` is the platform plugin that will be used (QT_QPA_PLATFORM or the default).
RenderFacts gatherRenderFacts(const QString& platform);

// The platform plugin the application will load: -platform from the arguments, else
// QT_QPA_PLATFORM, else the build's default ("xcb" on Linux builds of Qt 6.4).
QString intendedPlatform(int argc, char** argv);

// Reads the OpenGL renderer in a forked child, so the parent never loads the OpenGL driver
// (with llvmpipe that alone is ~60 MB and ~140 ms). Start it before QGuiApplication exists
// (the child builds its own); take the answer before the first window is created.
class RendererProbe {
public:
    RendererProbe() = default;
    ~RendererProbe();
    RendererProbe(const RendererProbe&) = delete;
    RendererProbe& operator=(const RendererProbe&) = delete;

    // Starts the child; false where forking is not possible.
    bool start(int argc, char** argv);
    bool started() const { return _pid > 0; }
    // The renderer string, empty when the child could not make a context; none when the
    // child did not answer in time (it is then killed).
    std::optional<QString> take(std::chrono::milliseconds timeout);

private:
    int _pid = -1;
    int _fd = -1;
};

// Applies a choice to Qt (before the first QQuickWindow exists) and logs it at debug level
// in the "kestrand.render" category.
void applyRenderChoice(const RenderChoice& choice, const RenderFacts& facts);

// The whole start-up decision: facts, the probe only where the facts do not settle it,
// then applyRenderChoice. `probe` has been started before QGuiApplication when
// renderProbeWanted() said so.
bool renderProbeWanted(const RenderFacts& facts);
RenderChoice decideRenderBackend(RenderFacts facts, RendererProbe& probe);

}  // namespace kestrand::ui
