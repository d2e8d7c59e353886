#pragma once

// Small helpers shared by the account runtime's source files.

#include <exception>
#include <string>

#include <QString>

namespace kestrand::runtime_detail {

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

inline QString textOf(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

inline const QString kUnknownFailure = QStringLiteral("неизвестная ошибка");

}  // namespace kestrand::runtime_detail
