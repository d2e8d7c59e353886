/*
 * Pins down the look of the interface: the colour values of both themes, how colours blend, how
 * Theme follows the desktop or a forced mode, and which icon and text fonts it relies on. The
 * colour and mode tests compare values directly, while the transition test needs a running event
 * loop because the change is animated. The font tests read the machine's installed fonts, so they
 * fail where the expected packages are absent.
 */
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRawFont>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "ui/qstring_printer.h"
#include "ui/theme/app_semantics.h"
#include "ui/theme/icons.h"
#include "ui/theme/theme.h"

namespace kestrand::ui {
namespace {

TEST(AppSemantics, TheSevenColoursOfEachTheme) {
    const AppSemantics light = AppSemantics::light();
    const AppSemantics dark = AppSemantics::dark();
    // Values are 0xAARRGGBB, so 0xFF2E7D53 is opaque with red 0x2E, green 0x7D and blue 0x53. Both
    // arrays must keep the order of the fields array below, since the loop pairs them by index.
    const QRgb lightValues[] = {0xFF2E7D53, 0xFFB4453F, 0xFF96701C, 0xFF6E6A5F,
                                0xFFA8455A, 0xFFEFEDE8, 0xFFDEDBD2};
    const QRgb darkValues[] = {0xFF7FC99A, 0xFFE28B8B, 0xFFD9B071, 0xFF9B9997,
                               0xFFCE8E93, 0xFF1C1A13, 0xFF2A2822};
    // Pointers to members let one loop read the same field from both themes. A failure prints the
    // index into this list.
    const QColor AppSemantics::*fields[] = {
        &AppSemantics::ok,   &AppSemantics::danger, &AppSemantics::warn, &AppSemantics::muted,
        &AppSemantics::live, &AppSemantics::panel,  &AppSemantics::line};
    for (size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ((light.*fields[i]).rgba(), lightValues[i]) << i;
        EXPECT_EQ((dark.*fields[i]).rgba(), darkValues[i]) << i;
    }
    EXPECT_EQ(AppTheme::light().background.rgba(), 0xFFF7F6F3u);
    EXPECT_EQ(AppTheme::light().card.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(AppTheme::light().ink.rgba(), 0xFF17150Eu);
    EXPECT_EQ(AppTheme::dark().background.rgba(), 0xFF14120Bu);
    EXPECT_EQ(AppTheme::dark().card.rgba(), 0xFF1F1D16u);
    EXPECT_EQ(AppTheme::dark().ink.rgba(), 0xFFEDECECu);
    // These accessors must reuse the semantic colours instead of holding copies, so a changed
    // danger, line or panel colour carries over.
    EXPECT_EQ(AppTheme::dark().error(), dark.danger);
    EXPECT_EQ(AppTheme::light().outline(), light.line);
    EXPECT_EQ(AppTheme::light().containerHigh(), light.panel);
}

TEST(AppSemantics, LerpMovesEveryColourAndWithoutAnOtherKeepsItself) {
    const AppSemantics light = AppSemantics::light();
    const AppSemantics dark = AppSemantics::dark();
    EXPECT_EQ(light.lerp(dark, 0.0), light);
    EXPECT_EQ(light.lerp(dark, 1.0), dark);
    // With no other side there is nothing to blend towards, so the factor 0.7 has no effect.
    EXPECT_EQ(light.lerp(std::nullopt, 0.7), light);
    const AppSemantics half = light.lerp(dark, 0.5);
    // 0x2E and 0x7F meet at 0x57 (86.5 rounds away from zero).
    EXPECT_EQ(half.ok, QColor(0x57, 0xA3, 0x77));
    // For red, 0xDE and 0x2A are 222 and 42, whose middle is 132, or 0x84. Green gives 129.5,
    // which rounds to 130, or 0x82.
    EXPECT_EQ(half.line, QColor(0x84, 0x82, 0x7A));
    // A factor above 1 is clamped, so the result stops at the end colour instead of overflowing
    // the channels.
    EXPECT_EQ(lerpColor(Qt::black, Qt::white, 2.0), QColor(Qt::white));
}

TEST(Theme, ModeSystemFollowsTheDesktopAndForcedModesDoNot) {
    Theme theme;
    theme.setSystemDarkForTesting(true);
    EXPECT_EQ(theme.mode(), QStringLiteral("system"));
    EXPECT_TRUE(theme.dark());
    // Unlike setMode, this test hook leaves the new colours in place at once, so shown() can be
    // compared without waiting.
    EXPECT_EQ(theme.shown(), AppTheme::dark());
    theme.setSystemDarkForTesting(false);
    EXPECT_FALSE(theme.dark());
    theme.setMode(QStringLiteral("dark"));
    EXPECT_TRUE(theme.dark());
    // The desktop turns dark before light is forced, so the next check proves that a forced mode
    // ignores it. It also stays dark for the "sepia" case, where falling back to system must give
    // dark again.
    theme.setSystemDarkForTesting(true);
    theme.setMode(QStringLiteral("light"));
    EXPECT_FALSE(theme.dark());
    theme.setMode(QStringLiteral("sepia"));  // unknown: system
    EXPECT_EQ(theme.mode(), QStringLiteral("system"));
    EXPECT_TRUE(theme.dark());
}

TEST(Theme, AChangeOfThemeMovesTheColoursOver200Ms) {
    Theme theme;
    theme.setSystemDarkForTesting(false);
    ASSERT_EQ(theme.shown(), AppTheme::light());
    // Both spies are attached before setMode, so no frame of the transition is missed.
    QSignalSpy finished(&theme, &Theme::transitionFinished);
    QSignalSpy colours(&theme, &Theme::colorsChanged);
    theme.setMode(QStringLiteral("dark"));
    // dark() reports the target at once, while the colours are still on their way.
    EXPECT_TRUE(theme.dark());
    EXPECT_TRUE(theme.transitionRunning());
    EXPECT_EQ(theme.background(), AppTheme::light().background);  // not switched at once
    // wait() runs the event loop that drives the animation. Its limit is ten times the transition
    // length, to leave room for a slow machine.
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_EQ(theme.shown(), AppTheme::dark());
    EXPECT_GE(colours.count(), 3);  // intermediate frames, not one jump
    EXPECT_EQ(Theme::kTransitionMs, 200);
    EXPECT_EQ(theme.tooltipDelay(), 300);
}

TEST(Icons, EveryNamedIconHasAGlyphInTheIconFont) {
    const QString path = QStringLiteral(
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    QRawFont font(path, 24);
    // Nothing below can hold without the font file, so the test stops here with the package to
    // install.
    ASSERT_TRUE(font.isValid()) << "fonts-material-design-icons-iconfont is not installed";
    EXPECT_EQ(font.familyName(), QString::fromLatin1(kIconFontFamily));
    for (const IconGlyph& glyph : iconGlyphs()) {
        // A QChar holds one UTF-16 unit, so codepoints in the icon table must fit in 16 bits.
        EXPECT_TRUE(font.supportsCharacter(QChar(glyph.codepoint))) << glyph.name;
        EXPECT_EQ(iconText(QString::fromLatin1(glyph.name)), QString(QChar(glyph.codepoint)));
    }
    // The two lookups report an unknown name differently: iconText gives no value, Theme::icon
    // gives an empty string.
    EXPECT_FALSE(iconText(u"no_such_icon").has_value());
    Theme theme;
    EXPECT_EQ(theme.icon(QStringLiteral("shield")), QString(QChar(0xe9e0)));
    EXPECT_TRUE(theme.icon(QStringLiteral("nope")).isEmpty());
}

TEST(Fonts, EachLanguageGetsAFaceWithItsScriptAndTabularDigits) {
    EXPECT_EQ(fontFamiliesFor(QStringLiteral("en")), QStringList{QStringLiteral("Noto Sans")});
    EXPECT_TRUE(fontFamiliesFor(QStringLiteral("ja")).contains(QStringLiteral("Noto Sans CJK JP")));
    EXPECT_TRUE(fontFamiliesFor(QStringLiteral("zh")).contains(QStringLiteral("Noto Sans CJK SC")));
    EXPECT_TRUE(fontFamiliesFor(QStringLiteral("ko")).contains(QStringLiteral("Noto Sans CJK KR")));
    EXPECT_TRUE(
        fontFamiliesFor(QStringLiteral("hi")).contains(QStringLiteral("Noto Sans Devanagari")));
    // Naming a family is not enough: Qt quietly substitutes another font for one that is missing,
    // so the families are also looked up among those installed.
    const QStringList installed = QFontDatabase::families();
    for (const char* family :
         {"Noto Sans", "Noto Sans Mono", "Noto Sans Devanagari", "Noto Sans CJK JP"}) {
        EXPECT_TRUE(installed.contains(QString::fromLatin1(family))) << family;
    }
    // Numbers line up in columns: every digit of the interface face has the same advance.
    Theme theme;
    const QFontMetricsF metrics(theme.font());
    const qreal zero = metrics.horizontalAdvance(QLatin1Char('0'));
    for (char d = '1'; d <= '9'; ++d) {
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(d)), zero) << d;
    }
}

}  // namespace
}  // namespace kestrand::ui
