// quillon-gen: generates an effect's code from a JSON settings file, as its editor's Done would.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quillon::cli {

// Exit statuses: 0 code written, 1 the settings were refused, 2 usage error.
int runQuillonGen(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                  std::ostream& err);

}  // namespace quillon::cli
