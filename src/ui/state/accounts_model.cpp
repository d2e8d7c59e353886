/*
 * Turns account views into display-ready rows and publishes them to list views as small model
 * changes. Both setAccounts and retranslate go through _setAccounts, which builds the wanted rows,
 * reusing those of unchanged accounts and formatting the others with rowOf. _apply then edits the
 * live rows until they match, wrapping each structural edit in Qt's begin and end calls. Views
 * read _rows through data(), while _accounts remembers the list behind those rows, so the next
 * update can compare against it and a language change can rebuild from it.
 */
#include "ui/state/accounts_model.h"

#include <algorithm>
#include <unordered_set>

#include <QHash>

#include "ui/format/formatters.h"
#include "ui/l10n/l.h"
#include "ui/state/account_status.h"

namespace kestrand::ui {

AccountsModel::AccountsModel(QObject* parent) : QAbstractListModel(parent) {}

int AccountsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent asks for the children of a row, and a flat list has none.
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant AccountsModel::data(const QModelIndex& index, int role) const {
    // Rejects rows out of range as well as invalid indexes, which keeps the unchecked subscript
    // below in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Row& row = _rows[static_cast<size_t>(index.row())];
    switch (role) {
        case AccountIdRole:
            return row.id;
        case LabelRole:
        case Qt::DisplayRole:
            return row.label;
        case InitialsRole:
            return row.initials;
        case IsDemoRole:
            return row.isDemo;
        case StatusRole:
            return row.status;
        case StatusColorRole:
            return row.statusColor;
        case StatusTextRole:
            return row.statusText;
        case EquityTextRole:
            return row.equityText;
        case HasStreakRole:
            return row.hasStreak;
        case StreakTextRole:
            return row.streakText;
        case StreakColorRole:
            return row.streakColor;
        case StreakTooltipRole:
            return row.streakTooltip;
        case CompactTooltipRole:
            return row.compactTooltip;
        case MenuNameRole:
            return row.menuName;
        case DetailsRole:
            return row.details;
        default:
            return {};
    }
}

QHash<int, QByteArray> AccountsModel::roleNames() const {
    return {{AccountIdRole, "accountId"},
            {LabelRole, "label"},
            {InitialsRole, "initials"},
            {IsDemoRole, "isDemo"},
            {StatusRole, "status"},
            {StatusColorRole, "statusColor"},
            {StatusTextRole, "statusText"},
            {EquityTextRole, "equityText"},
            {HasStreakRole, "hasStreak"},
            {StreakTextRole, "streakText"},
            {StreakColorRole, "streakColor"},
            {StreakTooltipRole, "streakTooltip"},
            {CompactTooltipRole, "compactTooltip"},
            {MenuNameRole, "menuName"},
            {DetailsRole, "details"}};
}

// Builds the row from the account and the current language alone. The reuse in _setAccounts rests
// on this: an input added here that AccountView does not carry would leave reused rows out of
// date.
AccountsModel::Row AccountsModel::rowOf(const AccountView& account) {
    const L& l = L::of();
    Row row;
    row.id = account.id;
    row.label = displayLabel(account.label);
    // Takes the raw label, not row.label, so a blank one gives "?".
    row.initials = accountInitials(account.label);
    row.isDemo = account.isDemo;
    const ProtectionStatusInfo status = protectionStatusOf(l, account);
    row.status = statusName(status.status);
    row.statusColor = colorName(status.color);
    row.statusText = status.text;
    row.compactTooltip = row.label;
    // Tests for presence, not for the amount: an equity of zero is still shown, and only a missing
    // one leaves the text empty.
    if (account.equity) {
        row.equityText = formatMoney(*account.equity) + u' ' + l.usdt();
        row.compactTooltip += u'\n' + l.equityLine(row.equityText);
    }
    if (account.streak) {
        const StreakBanner& streak = *account.streak;
        row.hasStreak = true;
        row.streakText = l.streakDaysShort(static_cast<int>(streak.streakDays));
        const bool quiet = streak.tone == StreakTone::broken || streak.tone == StreakTone::paused;
        row.streakColor = colorName(quiet ? SemanticColor::muted : SemanticColor::ok);
        row.streakTooltip = streakTooltip(l, streak);
    }
    row.menuName = l.accountMenuFor(row.label);
    // Hover-only texts reach a screen reader here; the tooltip's lines become sentences.
    QStringList details{row.statusText};
    if (!row.equityText.isEmpty()) {
        details << l.equityLine(row.equityText);
    }
    if (row.hasStreak) {
        // Dropping empty lines keeps a blank line in the tooltip from becoming a stray ". " in the
        // joined text.
        details << row.streakTooltip.split(u'\n', Qt::SkipEmptyParts);
    }
    row.details = details.join(QStringLiteral(". "));
    return row;
}

void AccountsModel::retranslate() {
    const QList<AccountView> accounts = _accounts;
    // The accounts are unchanged here, so reuse would keep each row in the old language; false
    // sends them all through rowOf.
    _setAccounts(accounts, false);
}

void AccountsModel::setAccounts(const QList<AccountView>& accounts) {
    _setAccounts(accounts, true);
}

void AccountsModel::_setAccounts(const QList<AccountView>& accounts, bool reuse) {
    // The store publishes every account when one changes: the others keep their rows.
    QHash<QString, const AccountView*> before;
    // Both maps point into _accounts and _rows, so neither container may change before the loop
    // over the new accounts is done.
    QHash<QString, const Row*> rowsBefore;
    if (reuse) {
        for (const AccountView& account : _accounts) {
            if (!before.contains(account.id)) {  // the row was made from the first
                before.insert(account.id, &account);
            }
        }
        for (const Row& row : _rows) {
            rowsBefore.insert(row.id, &row);
        }
    }
    std::vector<Row> next;
    next.reserve(accounts.size());
    std::unordered_set<QString> wanted;
    for (const AccountView& account : accounts) {
        // A duplicate id would make the rows ambiguous; the first one wins.
        if (!wanted.insert(account.id).second) {
            continue;
        }
        const AccountView* old = before.value(account.id);
        const Row* oldRow = rowsBefore.value(account.id);
        // Without reuse both maps are empty and the lookups give null, so the account is formatted
        // anew.
        if (old != nullptr && oldRow != nullptr && *old == account) {
            next.push_back(*oldRow);
        } else {
            next.push_back(rowOf(account));
        }
    }
    // Kept as given, duplicates included; a later pass drops them again by the same rule. The
    // assignment must follow the loop, because it ends the life of the accounts that the first map
    // points to.
    _accounts = accounts;
    _apply(std::move(next));
}

// Needs unique ids in `next`, which _setAccounts ensures. For example, A B C becoming C A D first
// loses B, then C moves up to 0, A is already at 1, and D is inserted at 2.
void AccountsModel::_apply(std::vector<Row> next) {
    std::unordered_set<QString> wanted;
    for (const Row& row : next) {
        wanted.insert(row.id);
    }
    const int before = static_cast<int>(_rows.size());

    // Rows whose account is gone, from the back so indexes stay valid.
    for (int i = static_cast<int>(_rows.size()) - 1; i >= 0; --i) {
        if (!wanted.contains(_rows[static_cast<size_t>(i)].id)) {
            beginRemoveRows({}, i, i);
            _rows.erase(_rows.begin() + i);
            endRemoveRows();
        }
    }
    // Then walk the new order: keep, move up, or insert each row in its place.
    for (size_t i = 0; i < next.size(); ++i) {
        const Row& want = next[i];
        // Rows before i already match the new order, so the search starts at i. A match therefore
        // lies at i or further down, and rows only ever move up.
        const auto found = std::find_if(_rows.begin() + static_cast<std::ptrdiff_t>(i), _rows.end(),
                                        [&](const Row& r) { return r.id == want.id; });
        const int at = static_cast<int>(i);
        if (found == _rows.end()) {
            beginInsertRows({}, at, at);
            _rows.insert(_rows.begin() + at, want);
            endInsertRows();
            continue;
        }
        const int from = static_cast<int>(found - _rows.begin());
        if (from != at) {
            // Qt takes the destination as the row to insert before, counted before the move. For
            // an upward move that is simply the target index; a downward move would need one more.
            beginMoveRows({}, from, from, {}, at);
            // Copied before the erase, which invalidates `found`.
            Row moved = *found;
            _rows.erase(found);
            _rows.insert(_rows.begin() + at, std::move(moved));
            endMoveRows();
        }
        // Reached by kept and moved rows, since inserted ones already carry the new content. The
        // signal names no roles, so views reread them all.
        if (!(_rows[i] == want)) {
            _rows[i] = want;
            const QModelIndex changed = index(at);
            Q_EMIT dataChanged(changed, changed);
        }
    }
    // Compares the net size only: swapping one account for another removes and inserts a row but
    // leaves the count as it was.
    if (static_cast<int>(_rows.size()) != before) {
        Q_EMIT countChanged();
    }
}

}  // namespace kestrand::ui
