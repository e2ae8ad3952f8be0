// What a generator gives: the code text, or the problem that refuses the settings (with the
// control to focus after the refusal, if any).
#pragma once

#include <string>
#include <vector>

#include "core/base/result.h"

namespace quillon {

using BuildResult = Result<std::string>;

// What an editor's Done produces: the build, the notice shown after a successful one, and the
// messages Done shows on its way without stopping (in the order shown, before the notice).
struct [[nodiscard]] Generated {
    BuildResult built;
    std::string notice;
    std::vector<std::string> messages;
};

}  // namespace quillon
