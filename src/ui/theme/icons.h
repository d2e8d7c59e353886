#pragma once

#include <optional>
#include <span>

#include <QString>
#include <QStringView>

namespace kestrand::ui {

// The Material Icons glyphs the interface uses, by their Material name.
struct IconGlyph {
    const char* name;
    char16_t codepoint;
};

// Every icon the screens name, in one table so a misspelt name is caught by a test
// rather than drawn as an empty box.
std::span<const IconGlyph> iconGlyphs();

// The glyph of a named icon as text in the "Material Icons" font; none for an unknown name.
std::optional<QString> iconText(QStringView name);

// The family name of the icon font (Debian's fonts-material-design-icons-iconfont).
inline constexpr const char* kIconFontFamily = "Material Icons";

}  // namespace kestrand::ui
