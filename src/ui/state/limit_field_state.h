#pragma once

#include <optional>

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QValidator>

#include "domain/decimal/decimal.h"
#include "ui/format/limit_input_validator.h"

namespace kestrand::ui {

// One limit input of the protection section. The text lives in the view's field; this
// object decides what a typed text means (reported to the section once per changed value)
// and when a value from outside (the draft) may replace the text: never under the user's
// fingers while the field has the focus and holds an unapplied value.
class LimitFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the protection form")
    Q_PROPERTY(QString text READ text NOTIFY textReplaced)
    Q_PROPERTY(bool focused READ focused WRITE setFocused NOTIFY focusedChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged)
    Q_PROPERTY(bool unapplied READ unapplied NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(QString statusTone READ statusTone NOTIFY stateChanged)
    Q_PROPERTY(QString statusIcon READ statusIcon NOTIFY stateChanged)
    Q_PROPERTY(QValidator* validator READ validator CONSTANT)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)

public:
    static constexpr int kMaxLength = 15;

    explicit LimitFieldState(QObject* parent = nullptr);

    QString text() const { return _text; }
    bool focused() const { return _focused; }
    void setFocused(bool focused);
    bool enabled() const { return _enabled; }
    bool unapplied() const { return _value != _applied; }
    QString statusText() const;
    QString statusTone() const;
    QString statusIcon() const;
    QValidator* validator() { return &_validator; }
    int maxLength() const { return kMaxLength; }

    // The user changed the text.
    Q_INVOKABLE void edit(const QString& text);

    // A fresh field showing `value` (another account, or the first view).
    void reset(const std::optional<Decimal>& value, const std::optional<Decimal>& applied,
               bool enabled);
    // The draft's value for this field and the applied one, after any change of either.
    void take(const std::optional<Decimal>& value, const std::optional<Decimal>& applied,
              bool enabled);

    // Last value reported to or taken from the section.
    const std::optional<Decimal>& reported() const { return _reported; }

Q_SIGNALS:
    // The typed text now means another value (none: no limit).
    void changed(const std::optional<Decimal>& value);
    // The view must show `text` in the field.
    void textReplaced();
    void focusedChanged();
    void stateChanged();

private:
    void _replaceText(const QString& text);

    QString _text;
    std::optional<Decimal> _reported;
    std::optional<Decimal> _value;
    std::optional<Decimal> _applied;
    bool _focused = false;
    bool _enabled = true;
    LimitInputValidator _validator;
};

}  // namespace kestrand::ui
