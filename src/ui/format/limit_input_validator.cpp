#include "ui/format/limit_input_validator.h"

#include "ui/format/formatters.h"

namespace kestrand::ui {

LimitInputValidator::LimitInputValidator(QObject* parent) : QValidator(parent) {}

QValidator::State LimitInputValidator::validate(QString& input, int& pos) const {
    auto filtered = filterLimitEdit(input);
    if (!filtered) {
        return Invalid;
    }
    // The cursor moves left by the characters dropped in front of it.
    const int before = static_cast<int>(keepLimitInputChars(QStringView(input).left(pos)).size());
    input = *filtered;
    pos = before;
    return Acceptable;
}

}  // namespace kestrand::ui
