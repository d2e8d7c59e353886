#pragma once

// Shared pieces of every fuzz target: a failing check that names the broken promise,
// quoting of inputs in its message, and a reader of structured inputs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kestrand::fuzz {

// A broken promise is a finding: print what was expected and abort, so libFuzzer keeps
// the input as a crash artifact.
[[noreturn]] inline void fail(const char* file, int line, const char* condition,
                              const std::string& detail) {
    std::fprintf(stderr, "\nFUZZ CHECK FAILED at %s:%d: %s\n", file, line, condition);
    if (!detail.empty()) {
        std::fprintf(stderr, "  %s\n", detail.c_str());
    }
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                         \
    do {                                                                      \
        if (!(condition)) {                                                   \
            ::kestrand::fuzz::fail(__FILE__, __LINE__, #condition, (detail)); \
        }                                                                     \
    } while (false)

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::string printable(std::string_view text, std::size_t limit = 300) {
    std::string out = "\"";
    for (const char c : text.substr(0, limit)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    out += text.size() > limit ? "\"..." : "\"";
    return out;
}

// Reads the input as a sequence of choices: each call takes bytes from the front, and an
// exhausted input gives zeros. The rest can be taken as text.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}

    std::uint8_t byte() { return _pos < _size ? _data[_pos++] : 0; }
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            v = (v << 8) | byte();
        }
        return v;
    }
    std::uint64_t u64() { return (static_cast<std::uint64_t>(u32()) << 32) | u32(); }
    bool flag() { return (byte() & 1) != 0; }
    // Up to `max` bytes, ended early by a 0xFF byte (which is consumed).
    std::string chunk(std::size_t max) {
        std::string out;
        while (_pos < _size && out.size() < max) {
            const std::uint8_t b = _data[_pos++];
            if (b == 0xFF) {
                break;
            }
            out.push_back(static_cast<char>(b));
        }
        return out;
    }
    std::string rest() {
        std::string out(reinterpret_cast<const char*>(_data + _pos), _size - _pos);
        _pos = _size;
        return out;
    }
    bool empty() const { return _pos >= _size; }

private:
    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos = 0;
};

}  // namespace kestrand::fuzz
