#pragma once

#include <optional>

#include <QString>
#include <QStringView>

#include "domain/models/timestamp.h"

namespace kestrand {

// "2025-03-14T09:26:53.589Z": UTC, milliseconds always, three more digits of
// microseconds only when they are not zero.
QString formatIsoUtc(Timestamp at);

// Reads an ISO-8601 date-time: "YYYY-MM-DD", optionally followed by "T" (or a space),
// "hh:mm", optional ":ss", an optional fraction (any number of digits, kept to the
// microsecond) and an optional zone ("Z", "+hh", "+hh:mm", "+hhmm"). A text without a
// zone is local time, one with only a date is local midnight. Nothing for anything else.
std::optional<Timestamp> parseIsoDateTime(QStringView text);

}  // namespace kestrand
