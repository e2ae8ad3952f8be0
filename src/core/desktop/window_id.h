// Windows are named by an id. Only core/editor/kinds.h defines the
// ids, so the desktop's interfaces, and everything that only passes ids on, do not depend on it.
#pragma once

#include <cstdint>

namespace quillon {

enum class WindowId : std::int16_t;

}  // namespace quillon
