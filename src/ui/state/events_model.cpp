/*
 * Turns an account's enforcement events into ready-to-show rows for a QML list. setAccount builds
 * a fresh list with key, look, texts and spoken sentence already worked out and hands it to
 * replaceRows, which matches it by key against the current rows and signals only the differences;
 * data then just reads finished fields. Since keys come from the stored event and not from the
 * translated text, calling setAccount again after a language change keeps the rows and updates
 * their texts.
 */
#include "ui/state/events_model.h"

#include "ui/format/formatters.h"
#include "ui/l10n/explanation_text.h"
#include "ui/l10n/l.h"
#include "ui/state/card_rules.h"

namespace kestrand::ui {
namespace {

// The outcome is shown by the icon's colour only; a screen reader hears it as a word.
QString spokenEventText(const L& l, const EventRow& row) {
    // A tone other than "ok" and "danger", "warn" included, is spoken as the attention word.
    const QString outcome = row.tone == u"ok"       ? l.eventDone()
                            : row.tone == u"danger" ? l.eventFailed()
                                                    : l.eventAttention();
    QStringList parts{row.dateTimeText};
    if (!row.symbol.isEmpty()) {
        parts << row.symbol;
    }
    parts << outcome + QStringLiteral(": ") + row.message;
    return parts.join(QStringLiteral(", "));
}

}  // namespace

EventsModel::EventsModel(QObject* parent) : KeyedListModel(parent) {}

QVariant EventsModel::data(const QModelIndex& index, int role) const {
    const EventRow* row = rowAt(index);
    if (row == nullptr) {
        return {};
    }
    switch (role) {
        case KeyRole:
            return row->key;
        case IconRole:
            return row->icon;
        case ToneRole:
            return row->tone;
        case DateTimeTextRole:
            return row->dateTimeText;
        case TimeTextRole:
            return row->timeText;
        case SymbolRole:
            return row->symbol;
        case MessageRole:
        case Qt::DisplayRole:
            return row->message;
        case SpokenTextRole:
            return row->spokenText;
        default:
            return {};
    }
}

QHash<int, QByteArray> EventsModel::roleNames() const {
    return {{KeyRole, "key"},           {IconRole, "icon"},
            {ToneRole, "tone"},         {DateTimeTextRole, "dateTimeText"},
            {TimeTextRole, "timeText"}, {SymbolRole, "symbol"},
            {MessageRole, "message"},   {SpokenTextRole, "spokenText"}};
}

void EventsModel::setAccount(const AccountView& account) {
    const qsizetype shown = std::min<qsizetype>(account.events.size(), kMaxRows);
    std::vector<EventRow> next;
    next.reserve(static_cast<size_t>(shown));
    std::unordered_set<QString> seen;
    for (qsizetype i = 0; i < shown; ++i) {
        const EnforcementEvent& event = account.events[i];
        // A string_view need not end in a null character, so the key below passes its length
        // along.
        const std::string_view kind = nameOf(event.kind);
        EventRow row;
        // Events carry no id; time, kind, symbol and text tell them apart.
        row.key = QString::number(event.at.time_since_epoch().count()) + u'|' +
                  QLatin1String(kind.data(), static_cast<qsizetype>(kind.size())) + u'|' +
                  event.symbol + u'|' + event.message;
        // replaceRows needs unique keys, so a second identical event gets the key with one plus
        // sign, a third with two.
        while (!seen.insert(row.key).second) {
            row.key += u'+';
        }
        const EventLook look = eventLook(event.kind, event.success);
        row.icon = QString::fromLatin1(look.icon);
        row.tone = QString::fromLatin1(look.tone);
        row.dateTimeText = formatDateTime(event.at);
        row.timeText = formatTime(event.at);
        row.symbol = event.symbol;
        // The stored sentence is the program's fixed Russian; its clauses, where the event
        // has them, say the same in the interface language.
        row.message = event.kind == EnforcementKind::accountChanged
                          ? L::of().eventAccountChanged()
                          : explanationText(L::of(), event.explanation).value_or(event.message);
        // Reads the tone, date, symbol and message of this row, so it must come after they are
        // set.
        row.spokenText = spokenEventText(L::of(), row);
        next.push_back(std::move(row));
    }
    if (replaceRows(std::move(next))) {
        Q_EMIT countChanged();
    }
    // Compared apart from the row count: going from 25 to 26 events leaves 20 rows, so only
    // totalChanged is sent.
    const int total = static_cast<int>(account.events.size());
    if (total != _total) {
        _total = total;
        Q_EMIT totalChanged();
    }
}

}  // namespace kestrand::ui
