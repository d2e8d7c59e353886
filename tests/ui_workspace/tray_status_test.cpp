#include "platform/tray_service/tray_controller.h"

#include <algorithm>

#include <QColor>
#include <QImage>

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

TEST(TrayStatus, TheMenuSpeaksTheInterfaceLanguage) {
    auto owned = std::make_unique<InMemoryTrayIcon>();
    InMemoryTrayIcon& icon = *owned;
    TrayController tray(std::move(owned));
    const auto labels = [&icon] {
        QStringList out;
        for (const TrayMenuItem& item : icon.menu) {
            if (!item.separator) {
                out << item.label;
            }
        }
        return out;
    };
    // Set before the icon is up, then changed while it is.
    tray.setTexts({u"Show"_qs, u"Protection: checking…"_qs, u"Quit"_qs});
    ASSERT_TRUE(test::runAsync(tray.initialize({}, {})));
    EXPECT_EQ(labels(), (QStringList{u"Show"_qs, u"Protection: checking…"_qs, u"Quit"_qs}));
    tray.setTexts({u"Anzeigen"_qs, u"Schutz: wird ermittelt…"_qs, u"Beenden"_qs});
    EXPECT_EQ(labels(),
              (QStringList{u"Anzeigen"_qs, u"Schutz: wird ermittelt…"_qs, u"Beenden"_qs}));
    // Once the summary is known it stays the status line through a change of language.
    tray.setStatus(u"Keine Konten"_qs);
    tray.setTexts({u"Показать"_qs, u"Защита: определяется…"_qs, u"Выход"_qs});
    EXPECT_EQ(labels(), (QStringList{u"Показать"_qs, u"Keine Konten"_qs, u"Выход"_qs}));
    EXPECT_EQ(icon.tooltip, u"Kestrand\nKeine Konten"_qs);
}

TEST(TrayStatus, TheIconReadsOnLightAndDarkPanels) {
    // A template image is a macOS convention; elsewhere the icon carries its own colours,
    // with a dark and a light part so one of them stands out on any panel.
    TrayController tray(std::make_unique<InMemoryTrayIcon>());
    const QImage image(TrayController::defaultIconAsset());
    ASSERT_FALSE(image.isNull());
#if !defined(Q_OS_DARWIN)
    float darkest = 1;
    float lightest = 0;
    float mostSaturated = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alphaF() < 0.9) {
                continue;
            }
            darkest = std::min(darkest, c.lightnessF());
            lightest = std::max(lightest, c.lightnessF());
            mostSaturated = std::max(mostSaturated, c.hslSaturationF());
        }
    }
    EXPECT_LT(darkest, 0.2F);
    EXPECT_GT(lightest, 0.6F);
    EXPECT_GT(mostSaturated, 0.3F);
#endif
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
