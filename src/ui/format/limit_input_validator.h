#pragma once

#include <QValidator>

namespace kestrand::ui {

// The limit fields' input filters as a validator for text inputs: characters other than
// ASCII digits, "." and "," are dropped from an edit, and an edit that would leave more than
// one "." or "," in the field is rejected, so the field keeps its previous text.
class LimitInputValidator : public QValidator {
    Q_OBJECT
public:
    explicit LimitInputValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

}  // namespace kestrand::ui
