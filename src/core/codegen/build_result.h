// What a generator gives: the code text, or the message that refuses the settings.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quillon {

struct [[nodiscard]] BuildResult {
    std::string code;
    std::string message;  // non-empty when the settings were refused
    std::string focus;    // the control to focus after a refusal ("Text10"), empty for none

    bool ok() const { return message.empty(); }

    static BuildResult success(std::string code) { return {std::move(code), {}, {}}; }
    static BuildResult failure(std::string message, std::string focus = {}) {
        return {{}, std::move(message), std::move(focus)};
    }
};

// What an editor's Done produces: the build, the notice shown after a successful one, and the
// messages Done shows on its way without stopping (in the order shown, before the notice).
struct [[nodiscard]] Generated {
    BuildResult built;
    std::string notice;
    std::vector<std::string> messages;
};

}  // namespace quillon
