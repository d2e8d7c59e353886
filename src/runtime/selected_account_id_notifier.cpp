/*
 * Stores the new id before emitting, so slots calling selectedId() already see it.
 */
#include "runtime/selected_account_id_notifier.h"

namespace kestrand {

void SelectedAccountIdNotifier::select(std::optional<QString> id) {
    if (id == _id) {
        return;
    }
    _id = std::move(id);
    Q_EMIT selectedIdChanged(_id);
}

}  // namespace kestrand
