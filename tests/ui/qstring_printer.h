#pragma once

#include <optional>
#include <ostream>

#include <QString>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

template <typename T>
void PrintTo(const std::optional<T>& v, std::ostream* os) {
    if (v) {
        PrintTo(*v, os);
    } else {
        *os << "none";
    }
}
