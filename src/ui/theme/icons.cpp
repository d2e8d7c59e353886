/*
 * Maps icon names to code points through one constant table, handing out either the whole table or
 * the text of a single glyph.
 */
#include "ui/theme/icons.h"

#include <array>

namespace kestrand::ui {
namespace {

// Code points from the font package's scss/_variables.scss.
constexpr std::array<IconGlyph, 39> kGlyphs{{
    {"account_balance_wallet", 0xe850},
    {"add", 0xe145},
    {"block", 0xe14b},
    {"bolt", 0xea0b},
    {"check", 0xe5ca},
    {"close", 0xe5cd},
    {"compress", 0xe94d},
    {"dark_mode", 0xe51c},
    {"delete", 0xe872},
    {"download", 0xf090},
    {"drive_file_rename_outline", 0xe9a2},
    {"edit", 0xe3c9},
    {"error", 0xe000},
    {"expand_more", 0xe5cf},
    {"gpp_bad", 0xf012},
    {"gpp_good", 0xf013},
    {"gpp_maybe", 0xf014},
    {"history", 0xe889},
    {"inbox", 0xe156},
    {"info", 0xe88e},
    {"key", 0xe73c},
    {"key_off", 0xeb84},
    {"lock", 0xe897},
    {"lock_open", 0xe898},
    {"more_vert", 0xe5d4},
    {"open_in_new", 0xe89e},
    {"power_settings_new", 0xe8ac},
    {"receipt_long", 0xef6e},
    {"settings", 0xe8b8},
    {"shield", 0xe9e0},
    {"shield_moon", 0xeaa9},
    {"swap_horiz", 0xe8d4},
    {"sync", 0xe627},
    {"sync_problem", 0xe629},
    {"unfold_less", 0xe5d6},
    {"verified_user", 0xe8e8},
    {"visibility", 0xe8f4},
    {"visibility_off", 0xe8f5},
    {"warning", 0xe002},
}};

}  // namespace

// The span points into a table with static lifetime, so it stays valid for the whole run without a
// copy.
std::span<const IconGlyph> iconGlyphs() {
    return kGlyphs;
}

std::optional<QString> iconText(QStringView name) {
    // A linear scan, so the table needs no particular order. The match is exact and
    // case-sensitive: "Add" does not find "add".
    for (const IconGlyph& glyph : kGlyphs) {
        if (name == QLatin1String(glyph.name)) {
            // One QChar is enough because the code point is a char16_t; a glyph above 0xFFFF would
            // need a wider field and a surrogate pair.
            return QString(QChar(glyph.codepoint));
        }
    }
    return std::nullopt;
}

}  // namespace kestrand::ui
