/*
 * Turns a stored explanation, a list of clause ids with string arguments, into one sentence in the
 * interface language. Each id is looked up in a static table, whose function reads the arguments
 * through an Args object and hands them to a catalogue message; the clauses are then joined from
 * left to right. Bad arguments do not throw: Args lowers a flag, and explanationText checks it
 * after each clause and gives up the whole sentence. The other functions word single pieces, such
 * as error texts, setting names and stored values.
 */
#include "ui/l10n/explanation_text.h"

#include <chrono>
#include <functional>
#include <string_view>
#include <unordered_map>

#include <QDateTime>

#include "domain/decimal/decimal.h"
#include "support/iso_time.h"
#include "ui/format/formatters.h"

namespace kestrand::ui {
namespace {

constexpr char16_t kNarrowNoBreakSpace = u'\u202F';
constexpr char16_t kNoBreakSpace = u'\u00A0';

// Reads the arguments of one clause; the first that is missing or malformed spoils it.
class Args {
public:
    Args(const L& l, const ExplanationPart& part) : _l(l), _part(part) {}

    // Has meaning only after the clause has run. The readers can lower the flag but none raises it
    // again, so one bad argument among several is enough.
    bool ok() const { return _ok; }

    // An error or a reason, with the program's own part of it translated.
    QString error(std::string_view name) { return programErrorText(_l, text(name)); }
    // Text as written: a contract symbol, an error or a reason.
    QString text(std::string_view name) {
        // Only an absent argument counts as an error here; an empty string is passed on as text.
        const std::string* value = _part.arg(name);
        if (value == nullptr) {
            _ok = false;
            return {};
        }
        return QString::fromStdString(*value);
    }
    // An amount in USDT, as every money value on screen: "1 500.00 USDT". In running text
    // neither its groups nor its unit may wrap onto another line.
    QString money(std::string_view name) {
        // When the number is bad the flag is already down, so the empty string returned here does
        // not reach the screen. Otherwise the thin spaces between groups become U+202F and the
        // unit is attached with U+00A0, which keeps the amount on one line.
        const std::optional<Decimal> value = number(name);
        return value ? formatMoney(*value).replace(kThinSpace, kNarrowNoBreakSpace) +
                           kNoBreakSpace + _l.usdt()
                     : QString();
    }
    // A quantity with its asset: "0.033 BTC".
    QString qty(std::string_view name) {
        // The unit comes from the clause's single "asset" argument, whatever the quantity is
        // called. A clause with two quantities, such as "minLot" and "open", therefore shows both
        // in the same asset, and one without "asset" is rejected even if its numbers are good.
        const std::optional<Decimal> value = number(name);
        const QString asset = text("asset");
        return value ? formatQty(*value) + kNoBreakSpace + asset : QString();
    }

    // A moment as the trader's local time of day: "02:00".
    QString time(std::string_view name) {
        const std::optional<Timestamp> at = parseIsoDateTime(text(name));
        if (!at) {
            _ok = false;
            return {};
        }
        // QDateTime counts in milliseconds, so the timestamp's own tick is converted first. Only
        // hours and minutes are shown, so the date of the moment is not visible in the text.
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(at->time_since_epoch()).count();
        return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("HH:mm"));
    }

private:
    // Absent and unparsable values are treated alike: both lower the flag and give an empty
    // optional, so callers need only test the result before formatting it.
    std::optional<Decimal> number(std::string_view name) {
        const std::string* value = _part.arg(name);
        std::optional<Decimal> parsed = value ? Decimal::parse(*value) : std::nullopt;
        if (!parsed) {
            _ok = false;
        }
        return parsed;
    }

public:
    // The setting a delayed change concerns.
    ChangeField field() {
        const auto field = changeFieldByName(text("field").toStdString());
        if (!field) {
            _ok = false;
        }
        // The fallback only lets the clause function run to its end. With the flag down its text
        // is thrown away, so an unknown field is not shown as protection.
        return field.value_or(ChangeField::protection);
    }
    // A value of that setting.
    QString changeValue(ChangeField field, std::string_view name) {
        // Absent and empty differ here: an absent value spoils the clause, while an empty one is
        // legitimate and shows as a dash. A value that changeValueText does not recognise is no
        // error either, as it comes back as stored.
        const std::string* value = _part.arg(name);
        if (value == nullptr) {
            _ok = false;
            return {};
        }
        return value->empty() ? QStringLiteral("—") : changeValueText(_l, field, *value);
    }
    // A UTC time as local date and time.
    QString when(std::string_view name) {
        const std::string* value = _part.arg(name);
        // A missing argument and an unreadable time end in the same empty optional, so one check
        // covers both.
        const std::optional<Timestamp> at = value ? parseUtc(*value) : std::nullopt;
        if (!at) {
            _ok = false;
            return {};
        }
        return formatDateTime(*at);
    }

private:
    // Both are references, so an Args must not outlive the catalogue and the part it reads.
    // explanationText makes a new one for each clause, which also starts the flag afresh.
    const L& _l;
    const ExplanationPart& _part;
    bool _ok = true;
};

using Clause = std::function<QString(const L&, Args&)>;

// Built once, on first use. The keys are views of string literals, which last as long as the
// program, so they need no owned copies. C++ does not fix the order in which the arguments of one
// message are evaluated; this does no harm because the readers share only the flag and can only
// lower it. A new clause needs an entry here, or explanations that contain it are not translated
// at all.
const std::unordered_map<std::string_view, Clause>& clauses() {
    static const std::unordered_map<std::string_view, Clause> table = {
        // What protection found.
        {"orderOverEntry",
         [](const L& l, Args& a) {
             return l.explainOrderOverEntry(a.text("symbol"), a.money("value"), a.money("limit"));
         }},
        {"orderRaisesPosition",
         [](const L& l, Args& a) {
             return l.explainOrderRaisesPosition(a.text("symbol"), a.money("value"),
                                                 a.money("resulting"), a.money("limit"));
         }},
        {"orderOpensPosition",
         [](const L& l, Args& a) {
             return l.explainOrderOpensPosition(a.text("symbol"), a.money("value"),
                                                a.money("limit"));
         }},
        {"positionOverLimit",
         [](const L& l, Args& a) {
             return l.explainPositionOverLimit(a.text("symbol"), a.money("value"),
                                               a.money("limit"));
         }},
        {"positionOverLimitEntryToo",
         [](const L& l, Args& a) {
             return l.explainPositionOverLimitEntryToo(a.text("symbol"), a.money("value"),
                                                       a.money("limit"), a.money("entryLimit"));
         }},
        {"entryOverLimit",
         [](const L& l, Args& a) {
             return l.explainEntryOverLimit(a.text("symbol"), a.money("value"), a.money("limit"));
         }},
        {"entryOverLimitPositionToo",
         [](const L& l, Args& a) {
             return l.explainEntryOverLimitPositionToo(a.text("symbol"), a.money("value"),
                                                       a.money("limit"), a.money("positionLimit"));
         }},
        // What it did.
        {"cancelBelowMinLot",
         [](const L& l, Args& a) {
             return l.explainCancelBelowMinLot(a.qty("minLot"), a.qty("open"));
         }},
        {"cancelOrder", [](const L& l, Args& a) { return l.explainCancelOrder(a.qty("open")); }},
        {"orderDuringLockout",
         [](const L& l, Args& a) {
             return l.explainOrderDuringLockout(a.text("symbol"), a.money("value"));
         }},
        {"entryDuringLockout",
         [](const L& l, Args& a) {
             return l.explainEntryDuringLockout(a.text("symbol"), a.money("value"));
         }},
        {"lossLimitReached",
         [](const L& l, Args& a) {
             return l.explainLossLimitReached(a.money("result"), a.money("limit"));
         }},
        {"lockedUntil", [](const L& l, Args& a) { return l.explainLockedUntil(a.time("until")); }},
        {"lockoutEnded", [](const L& l, Args&) { return l.explainLockoutEnded(); }},
        {"cancelUnfilledRest",
         [](const L& l, Args& a) {
             return l.explainCancelUnfilledRest(a.qty("filled"), a.qty("open"));
         }},
        {"shrinkOrder",
         [](const L& l, Args& a) {
             // The message takes its arguments by position and all of them are strings, so
             // exchanging the two quantities would still compile but state the wrong sizes.
             return l.explainShrinkOrder(a.money("value"), a.qty("newQty"), a.qty("qty"));
         }},
        {"closeWholePosition",
         [](const L& l, Args& a) {
             return l.explainCloseWholePosition(a.qty("minLot"), a.money("value"), a.qty("qty"));
         }},
        {"reducePosition",
         [](const L& l, Args& a) {
             return l.explainReducePosition(a.money("value"), a.qty("qty"));
         }},
        {"reducePositionMinLot",
         [](const L& l, Args& a) {
             return l.explainReducePositionMinLot(a.money("value"), a.qty("qty"));
         }},
        // How it ended.
        {"outcomeFailed",
         [](const L& l, Args& a) { return l.explainOutcomeFailed(a.error("reason")); }},
        {"outcomeUnknown",
         [](const L& l, Args& a) { return l.explainOutcomeUnknown(a.error("reason")); }},
        {"outcomeFilledFirst", [](const L& l, Args&) { return l.explainOutcomeFilledFirst(); }},
        {"outcomeStopped", [](const L& l, Args&) { return l.explainOutcomeStopped(); }},
        // Runtime errors.
        {"connectFailed",
         [](const L& l, Args& a) { return l.explainConnectFailed(a.error("error")); }},
        {"positionStreamFailed",
         [](const L& l, Args& a) { return l.explainPositionStreamFailed(a.error("error")); }},
        {"orderStreamFailed",
         [](const L& l, Args& a) { return l.explainOrderStreamFailed(a.error("error")); }},
        {"statusStreamFailed",
         [](const L& l, Args& a) { return l.explainStatusStreamFailed(a.error("error")); }},
        {"pollFailed", [](const L& l, Args& a) { return l.explainPollFailed(a.error("error")); }},
        {"engineFailed",
         [](const L& l, Args& a) { return l.explainEngineFailed(a.error("error")); }},
        {"actionFailed",
         [](const L& l, Args& a) {
             // The symbol is shown as stored, while the error passes through programErrorText so
             // that the program's own wording in it is translated.
             return l.explainActionFailed(a.text("symbol"), a.error("error"));
         }},
        {"saveKeysFailed",
         [](const L& l, Args& a) { return l.explainSaveKeysFailed(a.error("error")); }},
        // Delayed changes of the settings.
        {"changeScheduled",
         [](const L& l, Args& a) {
             // Read first because the field decides how the stored values are worded: "none"
             // becomes a phrase for maxDailyLoss but stays "none" for protection.
             const ChangeField field = a.field();
             return l.explainChangeScheduled(changeFieldText(l, field),
                                             a.changeValue(field, "from"),
                                             a.changeValue(field, "to"), a.when("dueAt"));
         }},
        {"changeApplied",
         [](const L& l, Args& a) {
             // Only "to" is read, so this clause is valid without "from" or "dueAt".
             const ChangeField field = a.field();
             return l.explainChangeApplied(changeFieldText(l, field), a.changeValue(field, "to"));
         }},
        {"changeCancelled",
         [](const L& l, Args& a) {
             const ChangeField field = a.field();
             return l.explainChangeCancelled(changeFieldText(l, field), a.changeValue(field, "to"));
         }},
    };
    return table;
}

}  // namespace

// Recognises the program's wording by exact comparison, so these literals must match the text
// where the errors are made; any difference leaves the error untranslated. The prefix is tested
// first and the remainder goes through the function again, so a key advice at the end of a
// keychain error is translated too. Each further call works on a shorter string, so the recursion
// ends.
QString programErrorText(const L& l, const QString& error) {
    // The exchange client's and the secret store's fixed wording (see bybit_error.cpp and
    // secure_store.h).
    static const QString keychainPrefix = QStringLiteral("Системное хранилище ключей недоступно: ");
    static const QString checkKeySuffix = QStringLiteral(" — проверьте API-ключ и его права");
    if (error.startsWith(keychainPrefix)) {
        return l.errorKeychainUnavailable(programErrorText(l, error.mid(keychainPrefix.size())));
    }
    if (error.endsWith(checkKeySuffix)) {
        // The suffix includes its leading dash, which is cut off with it and put back before the
        // translated advice. What stood before the dash is kept word for word.
        return error.chopped(checkKeySuffix.size()) + QStringLiteral(" — ") + l.errorCheckApiKey();
    }
    return error;
}

// There is no default label, so compilers that check enum switches can point out an enumerator
// without a case. A value outside the cases gives an empty string.
QString changeFieldText(const L& l, ChangeField field) {
    switch (field) {
        case ChangeField::protection:
            return l.protectionTitle();
        case ChangeField::maxPositionValue:
            return l.maxPositionValue();
        case ChangeField::maxEntryValue:
            return l.maxEntryValue();
        case ChangeField::entryPolicy:
            return l.changeFieldEntryPolicy();
        case ChangeField::maxDailyLoss:
            return l.changeFieldDailyLoss();
        case ChangeField::keys:
            return l.changeFieldKeys();
        case ChangeField::account:
            return l.changeFieldAccount();
        case ChangeField::delay:
            return l.changeFieldDelay();
    }
    return {};
}

QString changeDelayText(const L& l, ChangeDelay delay) {
    switch (delay) {
        case ChangeDelay::off:
            return l.changeDelayOff();
        case ChangeDelay::fiveMinutes:
            // The two choices in minutes share one message that takes the number; the longer ones
            // have messages of their own.
            return l.minutesShort(5);
        case ChangeDelay::fifteenMinutes:
            return l.minutesShort(15);
        case ChangeDelay::oneHour:
            return l.changeDelayOneHour();
        case ChangeDelay::fourHours:
            return l.changeDelayFourHours();
        case ChangeDelay::nextReset:
            return l.changeDelayReset();
    }
    return {};
}

QString changeValueText(const L& l, ChangeField field, std::string_view value) {
    // A string_view need not end in a NUL, so the size is passed explicitly.
    const QString raw = QString::fromUtf8(value.data(), qsizetype(value.size()));
    switch (field) {
        case ChangeField::maxPositionValue:
        case ChangeField::maxEntryValue:
        case ChangeField::maxDailyLoss: {
            // Tested before parsing because "none" is a word for the absence of a ceiling, not an
            // amount. Text that is neither "none" nor a number falls back to the stored form.
            if (value == "none") {
                return l.changeValueNone();
            }
            const std::optional<Decimal> amount = Decimal::parse(value);
            return amount ? formatMoney(*amount).replace(kThinSpace, kNarrowNoBreakSpace) +
                                kNoBreakSpace + l.usdt()
                          : raw;
        }
        case ChangeField::protection:
            // The match is exact, so "On" or "true" would be shown as stored.
            return value == "on" ? l.changeValueOn() : value == "off" ? l.changeValueOff() : raw;
        case ChangeField::entryPolicy:
            return value == "shrink"   ? l.changeValueShrink()
                   : value == "cancel" ? l.changeValueCancel()
                                       : raw;
        case ChangeField::keys:
        case ChangeField::account:
            // Only "removed" has a phrase of its own; any other stored value for keys or an
            // account is shown unchanged.
            return value == "removed" ? l.changeValueRemoved() : raw;
        case ChangeField::delay: {
            const auto delay = changeDelayByName(value);
            return delay ? changeDelayText(l, *delay) : raw;
        }
    }
    // Every case above returns, so this is reached only when the field holds a value outside them.
    return raw;
}

// All or nothing: one unknown id or one bad argument discards the clauses already built, so a
// sentence is not shown with a part left out. Clauses A, B and C become join(join(A, B), C).
std::optional<QString> explanationText(const L& l, const Explanation& explanation) {
    std::optional<QString> sentence;
    for (const ExplanationPart& part : explanation) {
        const auto it = clauses().find(part.id);
        if (it == clauses().end()) {
            return std::nullopt;
        }
        Args args(l, part);
        const QString clause = it->second(l, args);
        // The check has to follow the call, since the arguments are read only while the clause
        // function runs.
        if (!args.ok()) {
            return std::nullopt;
        }
        // The first clause is taken as it is, without a join. With no parts the loop does not run
        // and the optional stays empty.
        sentence = sentence ? l.explainJoin(*sentence, clause) : clause;
    }
    return sentence;
}

}  // namespace kestrand::ui
