/*
 * Converts timestamps to UTC text and ISO-style text back to timestamps. Parsing goes left to
 * right through a small cursor: date, then optional time, then optional zone, and the first piece
 * that does not fit ends it with no value. The fields are checked for range before they are
 * combined, by plain arithmetic when a zone was given or through Qt's local time rules when it was
 * not.
 */
#include "support/iso_time.h"

#include <chrono>
#include <cstdio>

#include <QDateTime>
#include <QTimeZone>

namespace kestrand {
namespace {

// A cursor over text it does not own, so the text must outlive it. A read that fails leaves the
// position unchanged, which lets the caller try alternatives one after another.
class Reader {
public:
    explicit Reader(QStringView text) : _text(text) {}

    bool atEnd() const { return _pos >= _text.size(); }
    // The null character given at the end equals no sign or digit, so callers can compare without
    // testing for the end.
    QChar peek() const { return atEnd() ? QChar() : _text[_pos]; }
    bool take(QChar c) {
        if (!atEnd() && _text[_pos] == c) {
            ++_pos;
            return true;
        }
        return false;
    }
    // Exactly `count` ASCII digits.
    std::optional<int> digits(int count) {
        if (_pos + count > _text.size()) {
            return std::nullopt;
        }
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const QChar c = _text[_pos + i];
            if (c < u'0' || c > u'9') {
                return std::nullopt;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        _pos += count;
        return value;
    }
    // One or more digits as microseconds (extra digits are cut off).
    std::optional<int> fraction() {
        int value = 0;
        int count = 0;
        while (!atEnd() && peek() >= u'0' && peek() <= u'9') {
            // Digits past the sixth are consumed but not added, so value stays below 1000000
            // however long the fraction is.
            if (count < 6) {
                value = value * 10 + (peek().unicode() - u'0');
            }
            ++count;
            ++_pos;
        }
        if (count == 0) {
            return std::nullopt;
        }
        // Short fractions are scaled up to microseconds: "5" gives 500000, "589" gives 589000.
        for (int i = count; i < 6; ++i) {
            value *= 10;
        }
        return value;
    }

private:
    QStringView _text;
    qsizetype _pos = 0;
};

}  // namespace

QString formatIsoUtc(Timestamp at) {
    using namespace std::chrono;
    // Rounding down rather than toward zero keeps inDay non-negative before 1970: one microsecond
    // before the epoch is 1969-12-31 at 23:59:59.999999.
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const std::int64_t inDay = (at - day).count();  // microseconds
    const int hours = static_cast<int>(inDay / 3'600'000'000LL);
    const int minutes = static_cast<int>(inDay / 60'000'000LL % 60);
    const int seconds = static_cast<int>(inDay / 1'000'000LL % 60);
    const int micros = static_cast<int>(inDay % 1'000'000LL);
    char buffer[48];
    if (micros % 1000 == 0) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ",
                      static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                      static_cast<unsigned>(date.day()), hours, minutes, seconds, micros / 1000);
    } else {
        std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%06dZ",
                      static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                      static_cast<unsigned>(date.day()), hours, minutes, seconds, micros);
    }
    return QString::fromLatin1(buffer);
}

std::optional<Timestamp> parseIsoDateTime(QStringView text) {
    using namespace std::chrono;
    Reader in(text);
    const auto year = in.digits(4);
    if (!year || !in.take(u'-'))
        return std::nullopt;
    const auto month = in.digits(2);
    if (!month || !in.take(u'-'))
        return std::nullopt;
    const auto day = in.digits(2);
    if (!day)
        return std::nullopt;
    const year_month_day date{std::chrono::year{*year},
                              std::chrono::month{static_cast<unsigned>(*month)},
                              std::chrono::day{static_cast<unsigned>(*day)}};
    // Catches what two digits allow but the calendar does not, such as month 13 or 30 February.
    if (!date.ok())
        return std::nullopt;

    int hour = 0, minute = 0, second = 0, micros = 0;
    bool hasZone = false;
    std::int64_t offsetMinutes = 0;
    if (!in.atEnd()) {
        if (!in.take(u'T') && !in.take(u't') && !in.take(u' '))
            return std::nullopt;
        const auto h = in.digits(2);
        if (!h || !in.take(u':'))
            return std::nullopt;
        const auto m = in.digits(2);
        if (!m)
            return std::nullopt;
        hour = *h;
        minute = *m;
        if (in.take(u':')) {
            const auto s = in.digits(2);
            if (!s)
                return std::nullopt;
            second = *s;
            if (in.take(u'.') || in.take(u',')) {
                const auto f = in.fraction();
                if (!f)
                    return std::nullopt;
                micros = *f;
            }
        }
        // 24:00 and a leap second written as 60 are refused here.
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        if (in.take(u'Z') || in.take(u'z')) {
            hasZone = true;
        } else if (in.peek() == u'+' || in.peek() == u'-') {
            const int sign = in.peek() == u'+' ? 1 : -1;
            in.take(in.peek());
            const auto oh = in.digits(2);
            if (!oh)
                return std::nullopt;
            int om = 0;
            if (!in.atEnd()) {
                // The result is ignored because the colon is optional: "+0530" and "+05:30" both
                // give 330 minutes.
                in.take(u':');
                const auto m2 = in.digits(2);
                if (!m2)
                    return std::nullopt;
                om = *m2;
            }
            if (*oh > 23 || om > 59)
                return std::nullopt;
            hasZone = true;
            offsetMinutes = sign * (*oh * 60 + om);
        }
        if (!in.atEnd())
            return std::nullopt;
    }

    if (hasZone) {
        const sys_days dayPoint{date};
        const Timestamp wall = dayPoint + hours{hour} + std::chrono::minutes{minute} +
                               seconds{second} + microseconds{micros};
        // Wall time with a positive offset is ahead of UTC, so the offset is subtracted:
        // 12:00+02:00 becomes 10:00 UTC.
        return wall - std::chrono::minutes{offsetMinutes};
    }
    // QTime stops at milliseconds, so the fraction stays out of it and is added after the
    // conversion.
    const QDateTime local(QDate(*year, *month, *day), QTime(hour, minute, second), Qt::LocalTime);
    if (!local.isValid())
        return std::nullopt;
    return Timestamp{milliseconds{local.toMSecsSinceEpoch()}} + microseconds{micros};
}

}  // namespace kestrand
