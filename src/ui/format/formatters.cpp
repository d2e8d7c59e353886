/*
 * Builds the on-screen text for amounts, ratios and times, and filters and reads what is typed
 * into limit fields. Money and prices are rounded as decimals first and grouped afterwards as
 * text, so grouping cannot alter a digit. The Timestamp overloads convert to a local QDateTime and
 * reuse the QDateTime versions. For limits, filterLimitEdit narrows an edited text, while
 * parseLimitInput makes its own checks and does not rely on that filter.
 */
#include "ui/format/formatters.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace kestrand::ui {
namespace {

// Inserts the thin-space group separator into the integer part of a fixed-point text.
QString regroup(const std::string& fixed) {
    const bool negative = !fixed.empty() && fixed.front() == '-';
    const size_t intStart = negative ? 1 : 0;
    size_t intEnd = fixed.find('.');
    if (intEnd == std::string::npos) {
        intEnd = fixed.size();
    }
    QString out;
    out.reserve(static_cast<qsizetype>(fixed.size() + fixed.size() / 3));
    if (negative) {
        out += u'-';
    }
    for (size_t i = intStart; i < intEnd; ++i) {
        // Counts the digits left up to the point: in "1234567.89" separators go before the 2 and
        // the 5, with 6 and 3 digits left. The first test keeps one from leading a text such as
        // "123".
        if (i > intStart && (intEnd - i) % 3 == 0) {
            out += QChar(kThinSpace);
        }
        out += QLatin1Char(fixed[i]);
    }
    out += QLatin1String(fixed.data() + intEnd, static_cast<qsizetype>(fixed.size() - intEnd));
    return out;
}

QDateTime toDateTime(Timestamp time) {
    // Rounds toward the past before 1970 too, where truncation would move a time forward.
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
}

bool isSeparator(QChar c) {
    return c == u'.' || c == u',';
}

}  // namespace

QString formatMoney(const Decimal& value) {
    // Rounded exactly: binary floating point would turn 1.005 into 1.00 and lose digits
    // of large amounts.
    return regroup(value.toFixed(2));
}

QString formatPrice(const Decimal& value) {
    // Going through the text makes scale() count the digits toString prints: 0.0001234 has 7,
    // while 64250.5 has 1 and is raised to 2.
    const Decimal exact = Decimal::fromString(value.toString());
    return regroup(value.toFixed(std::max(2, exact.scale())));
}

QString formatQty(const Decimal& value) {
    return QString::fromStdString(value.toString());
}

QString formatSigned(const Decimal& value) {
    const QString money = formatMoney(value.abs());
    if (value.isPositive()) {
        return u'+' + money;
    }
    if (value.isNegative()) {
        return u'-' + money;
    }
    return money;
}

QString formatPercent(double ratio) {
    const double percent = ratio * 100.0;
    // NaN and infinity are answered first because QString::number would print them as words.
    if (std::isnan(percent)) {
        return QStringLiteral("NaN%");
    }
    if (std::isinf(percent)) {
        return percent > 0 ? QStringLiteral("\u221E%") : QStringLiteral("-\u221E%");
    }
    // The choice looks at the unrounded percentage, so 99.96 still gets one decimal.
    const int decimals = percent >= 100.0 ? 0 : 1;
    return QString::number(percent, 'f', decimals) + u'%';
}

QString formatLeverage(const Decimal& value) {
    return u'x' + formatQty(value);
}

QString formatDate(const QDateTime& time) {
    return time.toLocalTime().toString(u"dd.MM.yyyy");
}

QString formatTime(const QDateTime& time) {
    return time.toLocalTime().toString(u"HH:mm:ss");
}

QString formatDateTime(const QDateTime& time) {
    return formatDate(time) + u' ' + formatTime(time);
}

QString formatDate(Timestamp time) {
    return formatDate(toDateTime(time));
}

QString formatTime(Timestamp time) {
    return formatTime(toDateTime(time));
}

QString formatDateTime(Timestamp time) {
    return formatDateTime(toDateTime(time));
}

QString displayLabel(QStringView label) {
    return label.toString().simplified();
}

QString limitToInput(const std::optional<Decimal>& limit) {
    return limit ? formatQty(*limit) : QString();
}

std::optional<Decimal> parseLimitInput(QStringView text) {
    std::string plain;
    plain.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        // Thin spaces count as blanks too, so a grouped text from formatMoney can be read back.
        if (c.isSpace()) {
            continue;
        }
        // Must come before the narrowing to char, which would cut a wider character down to an
        // unrelated one.
        if (c.unicode() > 0x7f) {
            return std::nullopt;
        }
        plain += c == u',' ? '.' : static_cast<char>(c.unicode());
    }
    if (plain.empty()) {
        return std::nullopt;
    }
    auto value = Decimal::parse(plain);
    if (!value || !value->isPositive()) {
        return std::nullopt;
    }
    return value;
}

QString keepLimitInputChars(QStringView text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || isSeparator(c)) {
            kept += c;
        }
    }
    return kept;
}

bool singleSeparatorAccepts(QStringView text) {
    int separators = 0;
    for (const QChar c : text) {
        if (isSeparator(c)) {
            ++separators;
        }
    }
    return separators <= 1;
}

std::optional<QString> filterLimitEdit(QStringView proposed) {
    QString kept = keepLimitInputChars(proposed);
    // Tested after the cleaning, and both separators count together: "1a.5" becomes "1.5", while
    // "1,234.5" is rejected.
    if (!singleSeparatorAccepts(kept)) {
        return std::nullopt;
    }
    return kept;
}

}  // namespace kestrand::ui
