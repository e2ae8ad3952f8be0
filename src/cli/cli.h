// quillon-gen: generates an effect's code from a JSON settings file, as its editor's Done would.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace quillon::cli {

// The largest settings input read; anything larger is refused unread.
inline constexpr std::size_t MaxSettingsBytes = std::size_t{1} << 30;

// Exit statuses: 0 code written, 1 the settings were refused, 2 usage error.
// `maxSettingsBytes` is the input limit, MaxSettingsBytes but for tests.
int runQuillonGen(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err,
                  std::size_t maxSettingsBytes = MaxSettingsBytes);

}  // namespace quillon::cli
