#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Qt-based tests need an application object for the event loop, and must never touch
// the user's real files.
int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
