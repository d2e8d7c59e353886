#pragma once

#include <optional>

#include <QColor>

namespace kestrand::ui {

// The seven colours every screen uses to say what is fine, wrong, needs care or is secondary.
struct AppSemantics {
    QColor ok;
    QColor danger;
    QColor warn;
    QColor muted;
    QColor live;
    QColor panel;
    QColor line;

    static AppSemantics light();
    static AppSemantics dark();

    // Each colour moved linearly towards `other` by t (0 = this, 1 = other); without
    // `other`, this value unchanged.
    AppSemantics lerp(const std::optional<AppSemantics>& other, double t) const;

    friend bool operator==(const AppSemantics&, const AppSemantics&) = default;
};

// Linear interpolation of each ARGB channel; t is clamped to 0..1.
QColor lerpColor(const QColor& from, const QColor& to, double t);

// The palette of one theme: the base colours and its semantic colours.
struct AppTheme {
    bool isDark = false;
    QColor background;  // window, surface, text on primary and on error
    QColor card;        // low and normal containers
    QColor ink;         // primary, secondary, text on surfaces
    AppSemantics semantics;

    static AppTheme light();
    static AppTheme dark();

    // The high containers, secondary text, outlines and the error colour come from the
    // semantic colours.
    QColor containerHigh() const { return semantics.panel; }
    QColor secondaryText() const { return semantics.muted; }
    QColor outline() const { return semantics.line; }
    QColor error() const { return semantics.danger; }

    // Every colour moved towards `other` by t; `isDark` is the nearer end's.
    AppTheme lerp(const AppTheme& other, double t) const;

    friend bool operator==(const AppTheme&, const AppTheme&) = default;
};

}  // namespace kestrand::ui
