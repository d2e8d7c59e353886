#pragma once

#include <string_view>

namespace kestrand {

// Health of an account's connection to its exchange, as the exchange client and its
// private stream report it.
enum class ConnectionState { disconnected, connecting, connected, error };

constexpr std::string_view nameOf(ConnectionState s) {
    switch (s) {
        case ConnectionState::disconnected:
            return "disconnected";
        case ConnectionState::connecting:
            return "connecting";
        case ConnectionState::connected:
            return "connected";
        case ConnectionState::error:
            return "error";
    }
    return "disconnected";
}

}  // namespace kestrand
