#include "platform/tray_service/tray_controller.h"

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"

#include "support/async_test.h"

namespace kestrand {
namespace {

QString statusLine(const InMemoryTrayIcon& icon) {
    for (const TrayMenuItem& item : icon.menu) {
        if (item.key == u"status") {
            return item.label;
        }
    }
    return {};
}

TEST(TrayStatus, TheStatusLineAndTooltipFollowTheSummary) {
    auto owned = std::make_unique<InMemoryTrayIcon>();
    InMemoryTrayIcon& icon = *owned;
    TrayController tray(std::move(owned));
    // Set before the icon is up: shown as soon as it is.
    tray.setStatus(QStringLiteral("Protection is on · 1 account"));
    ASSERT_TRUE(test::runAsync(tray.initialize({}, {})));
    EXPECT_EQ(statusLine(icon), QStringLiteral("Protection is on · 1 account"));
    EXPECT_EQ(icon.tooltip, QStringLiteral("Kestrand\nProtection is on · 1 account"));

    tray.setStatus(QStringLiteral("Protection is partial · 1 of 2"));
    EXPECT_EQ(statusLine(icon), QStringLiteral("Protection is partial · 1 of 2"));
    EXPECT_EQ(icon.tooltip, QStringLiteral("Kestrand\nProtection is partial · 1 of 2"));
    // The status line stays a disabled entry.
    for (const TrayMenuItem& item : icon.menu) {
        if (item.key == u"status") {
            EXPECT_FALSE(item.enabled);
        }
    }
}

TEST(TrayStatus, WithoutATrayNothingBreaks) {
    auto owned = std::make_unique<InMemoryTrayIcon>(false);
    InMemoryTrayIcon& icon = *owned;
    TrayController tray(std::move(owned));
    ASSERT_TRUE(test::runAsync(tray.initialize({}, {})));
    tray.setStatus(QStringLiteral("No accounts"));
    EXPECT_FALSE(icon.shown);
    EXPECT_TRUE(icon.tooltip.isEmpty());
    EXPECT_EQ(tray.status(), QStringLiteral("No accounts"));
}

}  // namespace
}  // namespace kestrand
