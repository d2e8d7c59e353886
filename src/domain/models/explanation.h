#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrand {

// One clause of a sentence the program writes itself (an engine explanation, a runtime
// error), kept as a template id and named arguments so the interface can say it in its own
// language. Amounts are the engine's own rounding as plain digits ("1500.00"), quantities
// are written in their step's decimals ("0.033") with the asset as its own argument.
struct ExplanationPart {
    std::string id;
    std::vector<std::pair<std::string, std::string>> args;

    // The argument's value, or nullptr when the part has none of that name.
    const std::string* arg(std::string_view name) const {
        for (const auto& [key, value] : args) {
            if (key == name) {
                return &value;
            }
        }
        return nullptr;
    }

    friend bool operator==(const ExplanationPart&, const ExplanationPart&) = default;
};

// The clauses of one sentence in reading order ("what was found", "what was done", "how it
// ended"); empty when the sentence has no structured form.
using Explanation = std::vector<ExplanationPart>;

}  // namespace kestrand
