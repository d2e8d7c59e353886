#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringView>

#include "domain/decimal/decimal.h"
#include "domain/models/timestamp.h"

// How numbers, times and labels look on screen. The rules are the same in every interface
// language: groups of three digits separated by a thin space (U+2009), a point as decimal
// separator, ASCII digits, dates as day.month.year and a 24-hour clock.
namespace kestrand::ui {

// The group separator on screen.
inline constexpr char16_t kThinSpace = u'\u2009';

// Two decimals, halves away from zero, grouped: 1234567.891 -> "1 234 567.89".
QString formatMoney(const Decimal& value);
// A price with every digit it has and at least two decimals, grouped: 0.0001234 ->
// "0.0001234", 64250.5 -> "64 250.50". Exchange prices sit on the contract's tick, so their
// own digits are its precision; two decimals would show a sub-cent price as "0.00".
QString formatPrice(const Decimal& value);
// The exact digits without trailing zeros and without grouping: 0.0100 -> "0.01".
QString formatQty(const Decimal& value);
// formatMoney of the absolute value with "+" above zero and "-" below; zero has no sign.
QString formatSigned(const Decimal& value);
// A ratio as a percentage: one decimal below 100 %, none from 100 % up (0.4567 -> "45.7%",
// 0.9996 -> "100.0%", 1.234 -> "123%").
QString formatPercent(double ratio);
// "x" and the exact leverage: 10 -> "x10".
QString formatLeverage(const Decimal& value);

// Local date "dd.MM.yyyy", local time "HH:mm:ss", and both joined by a space.
QString formatDate(const QDateTime& time);
QString formatTime(const QDateTime& time);
QString formatDateTime(const QDateTime& time);
QString formatDate(Timestamp time);
QString formatTime(Timestamp time);
QString formatDateTime(Timestamp time);

// The label with every run of whitespace collapsed to one space and the ends trimmed.
QString displayLabel(QStringView label);

// A limit as the limit field shows it: "" for none, else formatQty.
QString limitToInput(const std::optional<Decimal>& limit);
// What the user typed into a limit field: blanks ignored, "," read as ".". Gives a positive
// decimal, or none for empty, unreadable, zero or negative input.
std::optional<Decimal> parseLimitInput(QStringView text);

// The limit fields' input filters. The first keeps only ASCII digits, "." and ","; the
// second accepts a text only when it holds at most one "." or "," in all.
QString keepLimitInputChars(QStringView text);
bool singleSeparatorAccepts(QStringView text);
// Both filters applied to the text an edit would produce: the text to show, or none when
// the edit is rejected (the field then keeps its previous text and selection).
std::optional<QString> filterLimitEdit(QStringView proposed);

}  // namespace kestrand::ui
