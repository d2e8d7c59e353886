#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Tests of windows, the tray and the interface: a full application object on the offscreen
// platform (set by CTest), and never the user's real files.
int main(int argc, char** argv) {
    // Also when CTest lists the tests, which it does without the tests' environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
