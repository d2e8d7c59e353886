#pragma once

#include <optional>

#include <QObject>
#include <QString>

namespace kestrand {

// Which account the interface shows; none at start. Not stored.
class SelectedAccountIdNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<QString>& selectedId() const { return _id; }
    // Publishes only a real change.
    void select(std::optional<QString> id);

Q_SIGNALS:
    void selectedIdChanged(const std::optional<QString>& id);

private:
    std::optional<QString> _id;
};

}  // namespace kestrand
