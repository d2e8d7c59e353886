/*
 * Checks how the drawing backend is chosen, from the pure decision up to the facts that feed it.
 * The table tests fill RenderFacts or renderer names by hand, so their verdicts don't depend on
 * the machine. The environment tests run inside a fixture that clears the relevant variables first
 * and restores them afterwards, then check what gatherRenderFacts and intendedPlatform read from
 * them. The last test joins the decision to a RendererProbe that was never started, which covers
 * the path where no renderer name is ever learned.
 */
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QHash>

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"
#include "ui/root/render_backend.h"

namespace kestrand::ui {
namespace {

// Gives the enum a text form, so a failed EXPECT_STREQ shows backend names instead of bare
// numbers. The switch has no default, which lets a compiler warn when a new enumerator lacks a
// case.
const char* nameOf(RenderBackend backend) {
    switch (backend) {
        case RenderBackend::userChoice:
            return "userChoice";
        case RenderBackend::hardware:
            return "hardware";
        case RenderBackend::software:
            return "software";
        case RenderBackend::undecided:
            return "undecided";
    }
    return "?";
}

// Baseline for the table: an X11 session with a GPU present and glRenderer left untouched.
// Untouched means "not probed", which differs from the empty QString that stands for a probe that
// got no context: the first is expected to stay undecided, the second to give software.
RenderFacts desktop() {
    RenderFacts facts;
    facts.platform = QStringLiteral("xcb");
    facts.gpuDevice = true;
    return facts;
}

TEST(RenderBackend, ChoosesSoftwareWhereOpenGlWouldBeARasteriserAndLeavesTheUserAlone) {
    struct Case {
        const char* name;
        RenderFacts facts;
        RenderBackend want;
    };
    // Applies one change to a fresh copy of the baseline, so a row states just what differs from
    // desktop() and no row can affect another.
    const auto with = [](auto change) {
        RenderFacts facts = desktop();
        change(facts);
        return facts;
    };
    const std::vector<Case> cases{
        {"GPU present, not probed yet", desktop(), RenderBackend::undecided},
        {"real GPU", with([](RenderFacts& f) {
             // The driver string of a real GPU may mention LLVM, so matching on "LLVM" alone would
             // wrongly send this machine to software. It takes "llvmpipe" to mean a rasteriser.
             f.glRenderer =
                 QStringLiteral("AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)");
         }),
         RenderBackend::hardware},
        {"Intel GPU", with([](RenderFacts& f) {
             f.glRenderer = QStringLiteral("Mesa Intel(R) UHD Graphics 620 (KBL GT2)");
         }),
         RenderBackend::hardware},
        {"llvmpipe", with([](RenderFacts& f) {
             f.glRenderer = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)");
         }),
         RenderBackend::software},
        {"softpipe", with([](RenderFacts& f) { f.glRenderer = QStringLiteral("softpipe"); }),
         RenderBackend::software},
        {"old swrast",
         with([](RenderFacts& f) { f.glRenderer = QStringLiteral("Software Rasterizer"); }),
         RenderBackend::software},
        {"no OpenGL context", with([](RenderFacts& f) { f.glRenderer = QString(); }),
         RenderBackend::software},
        {"no GPU device node", with([](RenderFacts& f) { f.gpuDevice = false; }),
         RenderBackend::software},
        {"GPU unknown, not probed", with([](RenderFacts& f) { f.gpuDevice.reset(); }),
         RenderBackend::undecided},
        {"ssh -X", with([](RenderFacts& f) {
             // The GPU name is set on purpose: a remote session must outweigh a renderer that
             // looks like real hardware.
             f.remoteSession = true;
             f.glRenderer = QStringLiteral("NVIDIA GeForce GTX 1080/PCIe/SSE2");
         }),
         RenderBackend::software},
        {"LIBGL_ALWAYS_SOFTWARE", with([](RenderFacts& f) { f.softwareGlForced = true; }),
         RenderBackend::software},
        {"offscreen", with([](RenderFacts& f) { f.platform = QStringLiteral("offscreen"); }),
         RenderBackend::software},
        {"macOS", with([](RenderFacts& f) {
             // Resetting gpuDevice leaves it unknown. On xcb the same unknown gives undecided, but
             // here the platform alone settles on hardware without a probe.
             f.platform = QStringLiteral("cocoa");
             f.gpuDevice.reset();
         }),
         RenderBackend::hardware},
        {"Windows", with([](RenderFacts& f) {
             f.platform = QStringLiteral("windows");
             f.gpuDevice.reset();
         }),
         RenderBackend::hardware},
        {"user says software on a GPU", with([](RenderFacts& f) {
             // The expected verdict is userChoice, not software, even though the user asks for
             // software: the value records who decided, not what was picked.
             f.quickBackend = QStringLiteral("software");
             f.glRenderer = QStringLiteral("AMD Radeon");
         }),
         RenderBackend::userChoice},
        {"user says rhi over llvmpipe", with([](RenderFacts& f) {
             // Without quickBackend, the missing device would give software, as in the "no GPU
             // device node" row. The explicit choice has to win over it.
             f.quickBackend = QStringLiteral("rhi");
             f.gpuDevice = false;
         }),
         RenderBackend::userChoice},
        {"user picks the RHI API", with([](RenderFacts& f) {
             // The second variable counts as a user choice on its own, here against a remote
             // session that would otherwise give software.
             f.rhiBackend = QStringLiteral("opengl");
             f.remoteSession = true;
         }),
         RenderBackend::userChoice},
    };
    for (const Case& c : cases) {
        const RenderChoice choice = chooseRenderBackend(c.facts);
        EXPECT_STREQ(nameOf(choice.backend), nameOf(c.want)) << c.name;
        // A reason is required for every verdict, undecided and userChoice included.
        EXPECT_FALSE(choice.reason.isEmpty()) << c.name;
    }
}

// The name may stand anywhere in the string and in any letter case: "Gallium 0.4 on softpipe" and
// "LLVMPIPE" both count as software.
TEST(RenderBackend, TellsSoftwareRasterisersFromGpus) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"LLVMPIPE", true},
        {"Gallium 0.4 on softpipe", true},
        {"Mesa DRI swrast", true},
        {"Google SwiftShader", true},
        {"Microsoft Basic Render Driver", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1080/PCIe/SSE2", false},
        {"virgl", false},
        {"", false},
    };
    for (const auto& [renderer, software] : cases) {
        EXPECT_EQ(isSoftwareRenderer(QString::fromLatin1(renderer)), software) << renderer;
    }
}

// The environment as a user sets it; the variables are restored afterwards.
class RenderEnvironment : public ::testing::Test {
protected:
    // Changes a variable for the current test, or removes it when value is null. The old state is
    // saved on the first change of a name only. A later call would otherwise save the test's own
    // value, and TearDown would restore that.
    void set(const char* name, const char* value) {
        if (!_saved.contains(name)) {
            // nullopt records that the variable was not set at all, which is not the same as set
            // but empty.
            _saved.insert(name, qEnvironmentVariableIsSet(name)
                                    ? std::optional<QByteArray>(qgetenv(name))
                                    : std::nullopt);
        }
        if (value) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    // Starts from a known state, so a developer's own ssh session or forced backend can't change
    // the results. Going through set() also saves the originals for TearDown. DISPLAY ":0" stands
    // for a local screen.
    void SetUp() override {
        for (const char* name :
             {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND", "LIBGL_ALWAYS_SOFTWARE",
              "GALLIUM_DRIVER", "SSH_CONNECTION", "XRDP_SESSION", "X2GO_SESSION",
              "CHROME_REMOTE_DESKTOP_SESSION", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            set(name, nullptr);
        }
        set("DISPLAY", ":0");
    }
    void TearDown() override {
        for (auto it = _saved.begin(); it != _saved.end(); ++it) {
            if (it.value()) {
                qputenv(it.key().constData(), *it.value());
            } else {
                qunsetenv(it.key().constData());
            }
        }
    }

private:
    QHash<QByteArray, std::optional<QByteArray>> _saved;
};

TEST_F(RenderEnvironment, FactsComeFromTheVariablesAUserSets) {
    RenderFacts facts = gatherRenderFacts(QStringLiteral("xcb"));
    EXPECT_TRUE(facts.quickBackend.isEmpty());
    EXPECT_FALSE(facts.softwareGlForced);
    EXPECT_FALSE(facts.remoteSession);

    set("QMLSCENE_DEVICE", "softwarecontext");
    // With QT_QUICK_BACKEND unset, the older QMLSCENE_DEVICE supplies the value.
    EXPECT_EQ(gatherRenderFacts(QStringLiteral("xcb")).quickBackend,
              QStringLiteral("softwarecontext"));
    set("QT_QUICK_BACKEND", "software");
    set("QSG_RHI_BACKEND", "vulkan");
    facts = gatherRenderFacts(QStringLiteral("xcb"));
    // QMLSCENE_DEVICE is still "softwarecontext" here, so this also proves that QT_QUICK_BACKEND
    // takes precedence.
    EXPECT_EQ(facts.quickBackend, QStringLiteral("software"));
    EXPECT_EQ(facts.rhiBackend, QStringLiteral("vulkan"));

    set("LIBGL_ALWAYS_SOFTWARE", "0");
    // The value is read, not just the presence of the variable: "0" means not forced.
    EXPECT_FALSE(gatherRenderFacts(QStringLiteral("xcb")).softwareGlForced);
    set("LIBGL_ALWAYS_SOFTWARE", "1");
    EXPECT_TRUE(gatherRenderFacts(QStringLiteral("xcb")).softwareGlForced);
    set("LIBGL_ALWAYS_SOFTWARE", nullptr);
    set("GALLIUM_DRIVER", "llvmpipe");
    // LIBGL_ALWAYS_SOFTWARE was removed just before, so the driver name alone must be enough.
    EXPECT_TRUE(gatherRenderFacts(QStringLiteral("xcb")).softwareGlForced);

    // ssh into a machine whose own display is used locally is not remote drawing; a
    // forwarded display is.
    set("SSH_CONNECTION", "10.0.0.2 50000 10.0.0.1 22");
    EXPECT_FALSE(gatherRenderFacts(QStringLiteral("xcb")).remoteSession);
    set("DISPLAY", "localhost:10.0");
    EXPECT_TRUE(gatherRenderFacts(QStringLiteral("xcb")).remoteSession);
    set("SSH_CONNECTION", nullptr);
    set("DISPLAY", ":0");
    set("XRDP_SESSION", "1");
    // The ssh variable is gone and the display is local again, so the result can come from
    // XRDP_SESSION alone.
    EXPECT_TRUE(gatherRenderFacts(QStringLiteral("xcb")).remoteSession);
}

TEST_F(RenderEnvironment, ThePlatformComesFromTheArgumentsThenTheEnvironment) {
    // argv is an array of char*, so the arguments are writable arrays, not string literals. The
    // counts passed below, 3 and 1, leave out the closing nullptr.
    char program[] = "kestrand";
    char option[] = "-platform";
    char wayland[] = "wayland:nodecoration";
    char* withOption[] = {program, option, wayland, nullptr};
    char* plain[] = {program, nullptr};
    set("QT_QPA_PLATFORM", "offscreen");
    // The command line beats the "offscreen" in the environment, and the plugin options after the
    // colon are dropped.
    EXPECT_EQ(intendedPlatform(3, withOption), QStringLiteral("wayland"));
    EXPECT_EQ(intendedPlatform(1, plain), QStringLiteral("offscreen"));
    set("QT_QPA_PLATFORM", "wayland;xcb");
    // Qt accepts a list of fallbacks separated by semicolons. The first entry is taken as the
    // intended one.
    EXPECT_EQ(intendedPlatform(1, plain), QStringLiteral("wayland"));
    set("QT_QPA_PLATFORM", nullptr);
    // With neither source set, the answer depends on the system, so the test asks only for a name
    // that isn't empty.
    EXPECT_FALSE(intendedPlatform(1, plain).isEmpty());
}

TEST(RenderBackend, AProbeNeverStartedAnswersNothingAndTheDecisionFallsToQtsDefault) {
    RendererProbe probe;
    EXPECT_FALSE(probe.started());
    EXPECT_FALSE(probe.take(std::chrono::milliseconds(10)).has_value());
    // The same facts are undecided in the table above. decideRenderBackend must still end with a
    // usable answer, so with nothing from the probe it settles on hardware.
    const RenderChoice choice = decideRenderBackend(desktop(), probe);
    EXPECT_EQ(choice.backend, RenderBackend::hardware);
}

}  // namespace
}  // namespace kestrand::ui
