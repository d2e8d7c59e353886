/*
 * Holds the fixed light and dark palettes and blends one into another. A theme blend runs from
 * AppTheme::lerp through AppSemantics::lerp to lerpColor, which works channel by channel. No
 * function here keeps state, so a result depends only on its two ends and t.
 */
#include "ui/theme/app_semantics.h"

#include <algorithm>
#include <cmath>

namespace kestrand::ui {
namespace {

QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

// Rounds to the nearest integer, halves away from zero: mix(10, 20, 0.25) is 12.5 and gives 13.
int mix(int a, int b, double t) {
    return static_cast<int>(std::lround(a + (b - a) * t));
}

}  // namespace

AppSemantics AppSemantics::light() {
    // The values are positional and must follow the member order in AppSemantics: ok, danger,
    // warn, muted, live, panel, line.
    return {argb(0xFF2E7D53), argb(0xFFB4453F), argb(0xFF96701C), argb(0xFF6E6A5F),
            argb(0xFFA8455A), argb(0xFFEFEDE8), argb(0xFFDEDBD2)};
}

AppSemantics AppSemantics::dark() {
    return {argb(0xFF7FC99A), argb(0xFFE28B8B), argb(0xFFD9B071), argb(0xFF9B9997),
            argb(0xFFCE8E93), argb(0xFF1C1A13), argb(0xFF2A2822)};
}

AppSemantics AppSemantics::lerp(const std::optional<AppSemantics>& other, double t) const {
    if (!other) {
        return *this;
    }
    return {lerpColor(ok, other->ok, t),     lerpColor(danger, other->danger, t),
            lerpColor(warn, other->warn, t), lerpColor(muted, other->muted, t),
            lerpColor(live, other->live, t), lerpColor(panel, other->panel, t),
            lerpColor(line, other->line, t)};
}

QColor lerpColor(const QColor& from, const QColor& to, double t) {
    // Without the clamp, a t outside 0..1 could push a channel out of 0..255, which QColor rejects
    // as invalid.
    t = std::clamp(t, 0.0, 1.0);
    const QRgb a = from.rgba();
    const QRgb b = to.rgba();
    return QColor(mix(qRed(a), qRed(b), t), mix(qGreen(a), qGreen(b), t),
                  mix(qBlue(a), qBlue(b), t), mix(qAlpha(a), qAlpha(b), t));
}

AppTheme AppTheme::light() {
    return {false, argb(0xFFF7F6F3), argb(0xFFFFFFFF), argb(0xFF17150E), AppSemantics::light()};
}

AppTheme AppTheme::dark() {
    return {true, argb(0xFF14120B), argb(0xFF1F1D16), argb(0xFFEDECEC), AppSemantics::dark()};
}

AppTheme AppTheme::lerp(const AppTheme& other, double t) const {
    // A flag cannot be blended, so it switches at the midpoint; t = 0.5 already takes the other
    // theme's.
    return {t < 0.5 ? isDark : other.isDark, lerpColor(background, other.background, t),
            lerpColor(card, other.card, t), lerpColor(ink, other.ink, t),
            semantics.lerp(other.semantics, t)};
}

}  // namespace kestrand::ui
