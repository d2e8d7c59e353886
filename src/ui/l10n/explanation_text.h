#pragma once

#include <optional>

#include <QString>

#include "domain/models/explanation.h"
#include "domain/protection/change_delay.h"
#include "ui/l10n/l.h"

namespace kestrand::ui {

// A sentence the program wrote itself (an enforcement explanation, a runtime error) said in
// the catalogue's language: each clause through its own message, amounts and quantities
// with the interface's number formatting (kept on one line: groups joined by U+202F, the
// unit or asset by U+00A0), the clauses joined by `explainJoin`.
//
// None when the explanation is empty, or names a clause this catalogue does not know, or
// lacks an argument or has one that is not a number where a number belongs: the caller then
// shows the stored sentence.
std::optional<QString> explanationText(const L& l, const Explanation& explanation);

// An error as the exchange client or the keychain worded it, with what the program itself
// adds to it (a refused key's advice, the keychain's preamble) in the catalogue's language;
// the words of the exchange or the operating system stay as they came.
QString programErrorText(const L& l, const QString& error);

// The name of a setting that a delayed change changes ("Max position value", "Protection").
QString changeFieldText(const L& l, ChangeField field);
// A value of such a setting in its stored form, as the interface shows it ("25 000.00 USDT",
// "no ceiling", "off"); an unknown form as it is.
QString changeValueText(const L& l, ChangeField field, std::string_view value);
// A delay choice ("Off", "15 min", "Next daily reset").
QString changeDelayText(const L& l, ChangeDelay delay);

}  // namespace kestrand::ui
