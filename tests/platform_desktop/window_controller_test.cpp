/*
 * Checks how the window controller restores, saves and guards a window's geometry, and what
 * closing or minimising does. The restore rules are tested as a table of stored strings. The other
 * tests drive a real window with recorded settings and a scheduler whose time moves only when
 * told, then count hides, quit steps and program ends. Whether a close hides or quits depends on
 * the stored preference and, without one, on whether a tray is available.
 */
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/window_service/window_controller.h"
#include "platform_desktop/recording_settings.h"
#include "runtime/support/manual_scheduler.h"
#include "support/async_test.h"

using namespace kestrand;
using kestrand::test::ManualScheduler;
using kestrand::test::RecordingSettings;
using kestrand::test::runAsync;
using namespace std::chrono_literals;

namespace {

// Stored strings on the left, expected result on the right. An empty optional means the key was
// never written or, for position, that none is restored.
struct GeometryCase {
    const char* name;
    std::optional<QString> x, y, width, height;
    QSize size;
    std::optional<QPoint> position;
};

// Writes nothing for an empty optional, so the key stays missing instead of holding an empty
// string.
void put(RecordingSettings& s, const char* key, const std::optional<QString>& value) {
    if (value) {
        runAsync(s.setString(QString::fromLatin1(key), *value));
    }
}

TEST(WindowGeometry, RestoredSizeAndPositionAreClampedOrFallBack) {
    const QString n;
    // Size and position are judged separately, each as a pair. A size outside its limits is
    // clamped: 500 by 20000 becomes 900 by 10000. If either part is missing or not a finite
    // number, both fall back to 1100 by 780. A position is never clamped: x of 25000 lies beyond
    // 20000, so the valid y of 10 is dropped with it. Fractions are rounded, so 1000.5 gives 1001
    // and -0.4 gives 0.
    const GeometryCase cases[] = {
        {"first start", {}, {}, {}, {}, {1100, 780}, {}},
        {"stored", "120", "-40", "1300", "900", {1300, 900}, QPoint(120, -40)},
        {"too small and too tall", "0", "0", "500", "20000", {900, 10000}, QPoint(0, 0)},
        {"x out of range", "25000", "10", "1000", "800", {1000, 800}, {}},
        {"limits inclusive", "-20000", "20000", "900", "700", {900, 700}, QPoint(-20000, 20000)},
        {"width not a number", "1", "1", "abc", "800", {1100, 780}, QPoint(1, 1)},
        {"height missing", "1", "1", "1000", {}, {1100, 780}, QPoint(1, 1)},
        {"infinite", "inf", "1", "inf", "800", {1100, 780}, {}},
        {"not a number", "nan", "1", "1000", "nan", {1100, 780}, {}},
        {"fractions round", "10.6", "-0.4", "1000.5", "700.2", {1001, 700}, QPoint(11, 0)},
    };
    for (const GeometryCase& c : cases) {
        // A fresh store for each case keeps values of the previous one from filling in missing
        // keys.
        RecordingSettings settings;
        put(settings, "window.x", c.x);
        put(settings, "window.y", c.y);
        put(settings, "window.width", c.width);
        put(settings, "window.height", c.height);
        EXPECT_EQ(WindowController::restoredSize(settings), c.size) << c.name;
        EXPECT_EQ(WindowController::restoredPosition(settings), c.position) << c.name;
    }
}

// The controller holds references to settings and scheduler, so it is declared after them and
// after the window, and is destroyed first.
class WindowControllerTest : public ::testing::Test {
protected:
    void start() {
        controller.attach(&window);
        controller.setEndProgram([this] { ++programEnds; });
        controller.setOnQuit([this]() -> QCoro::Task<void> {
            ++quitSteps;
            co_return;
        });
        controller.setOnHidden([this] { ++hides; });
        runAsync(controller.initialize(QStringLiteral("Kestrand")));
        ManualScheduler::drain();
        // Forgets writes made before or during opening, so that each test counts only its own.
        settings.writes.clear();
    }
    // Closes the window itself, as a user would, unlike controller.close(), which ends the program
    // whatever the preference.
    void requestClose() {
        window.close();
        ManualScheduler::drain();
    }

    RecordingSettings settings;
    ManualScheduler scheduler;
    QWindow window;
    WindowController controller{settings, scheduler};
    int programEnds = 0;
    int quitSteps = 0;
    int hides = 0;
};

TEST_F(WindowControllerTest, OpensAtTheStoredGeometryWithTheMinimumSizeAndTitle) {
    // Stored before start, because initialize reads the geometry once, when it opens the window.
    put(settings, "window.x", "130");
    put(settings, "window.y", "90");
    put(settings, "window.width", "1200");
    put(settings, "window.height", "800");
    start();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.title(), QStringLiteral("Kestrand"));
    EXPECT_EQ(window.minimumSize(), QSize(900, 700));
    EXPECT_EQ(window.geometry(), QRect(130, 90, 1200, 800));
    // A second initialize changes nothing.
    window.resize(1000, 750);
    runAsync(controller.initialize(QStringLiteral("Other")));
    EXPECT_EQ(window.title(), QStringLiteral("Kestrand"));
}

TEST_F(WindowControllerTest, MovesAndResizesAreSavedOnce500MsAfterTheLast) {
    start();
    window.setPosition(200, 100);
    scheduler.advance(300ms);
    window.resize(1000, 760);
    scheduler.advance(300ms);
    window.setPosition(210, 120);
    // Each change restarts the 500 ms wait. The changes come at 0, 300 and 600 ms, so nothing is
    // written at 1099 ms and all four values are written at 1100 ms, with the last position and
    // not the first.
    scheduler.advance(499ms);
    EXPECT_TRUE(settings.writes.isEmpty());
    scheduler.advance(1ms);
    EXPECT_EQ(
        settings.writes,
        (QStringList{QStringLiteral("window.x=210"), QStringLiteral("window.y=120"),
                     QStringLiteral("window.width=1000"), QStringLiteral("window.height=760")}));
    scheduler.advance(2000ms);
    EXPECT_EQ(settings.writes.size(), 4);
}

TEST_F(WindowControllerTest, CloseWithThePreferenceMissingHidesAndKeepsRunning) {
    start();
    requestClose();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(quitSteps, 0);
    EXPECT_EQ(programEnds, 0);
    // The scheduler was never advanced, so this save did not wait for the 500 ms delay.
    EXPECT_EQ(settings.writes.size(), 4);  // geometry saved on the way
    // The tray or a focus request brings it back.
    runAsync(controller.show());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(WindowControllerTest, CloseWithThePreferenceOffRunsTheQuitStepAndEndsTheProgram) {
    start();
    runAsync(controller.setMinimizeToTray(false));
    EXPECT_FALSE(controller.minimizeToTray());
    // Drops whatever storing the preference wrote, so that entry 0 below is the first geometry
    // write.
    settings.writes.clear();
    requestClose();
    EXPECT_EQ(quitSteps, 1);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(hides, 0);
    EXPECT_EQ(settings.writes.value(0), QStringLiteral("window.x=") + QString::number(window.x()));
}

TEST_F(WindowControllerTest, WithoutATrayOnlyAUserWhoChoseItGetsAHiddenWindow) {
    bool trayAvailable = false;
    // Captured by reference: the controller asks again on each query, so flipping the variable
    // changes the answer at once.
    controller.setTrayAvailable([&trayAvailable] { return trayAvailable; });
    start();
    EXPECT_FALSE(controller.minimizeToTray());
    EXPECT_FALSE(controller.minimizeToTrayChosen());
    // Minimising stays an ordinary minimise: nothing would bring a hidden window back.
    window.setWindowStates(Qt::WindowMinimized);
    ManualScheduler::drain();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(hides, 0);
    runAsync(controller.show());
    trayAvailable = true;
    EXPECT_TRUE(controller.minimizeToTray());
    trayAvailable = false;
    // The user's own choice holds, tray or not.
    runAsync(controller.setMinimizeToTray(true));
    EXPECT_TRUE(controller.minimizeToTrayChosen());
    EXPECT_TRUE(controller.minimizeToTray());
    requestClose();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(hides, 1);
}

TEST_F(WindowControllerTest, MinimisingHidesOnlyWithThePreferenceOn) {
    start();
    window.setWindowStates(Qt::WindowMinimized);
    // The hide follows the minimise with some delay, so the test waits for it, up to three
    // seconds.
    ASSERT_TRUE(test::waitUntil([&] { return !window.isVisible(); }, 3s));
    EXPECT_EQ(hides, 1);
    // Saving while minimised writes nothing.
    runAsync(controller.saveGeometry());
    EXPECT_TRUE(settings.writes.isEmpty());
    runAsync(controller.show());
    EXPECT_TRUE(window.isVisible());
    // Showing must also clear the minimised state, or the window would be visible only in name.
    EXPECT_FALSE(window.windowStates() & Qt::WindowMinimized);

    runAsync(controller.setMinimizeToTray(false));
    window.setWindowStates(Qt::WindowMinimized);
    ManualScheduler::drain();
    EXPECT_TRUE(window.isVisible());
    // Still the one hide from the first half: with the preference off, minimising adds none.
    EXPECT_EQ(hides, 1);
}

TEST_F(WindowControllerTest, ExplicitCloseSavesAndEndsEvenWithThePreferenceOn) {
    start();
    runAsync(controller.close());
    EXPECT_EQ(settings.writes.size(), 4);
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowControllerTest, DisposeCancelsAPendingSaveAndStopsListening) {
    start();
    window.setPosition(300, 300);
    EXPECT_TRUE(controller.savePending());
    runAsync(controller.dispose());
    // Twice the save delay, so the pending save would have run by now had dispose not cancelled
    // it. The second move then checks that no new save is scheduled.
    scheduler.advance(1000ms);
    window.setPosition(310, 310);
    scheduler.advance(1000ms);
    EXPECT_TRUE(settings.writes.isEmpty());
}

}  // namespace
