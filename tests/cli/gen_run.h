// Runs quillon-gen in the test's own process, with its streams caught.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace quillon::cli {

struct GenRun {
    int status;
    std::string out;
    std::string err;
};

inline GenRun gen(std::vector<std::string> arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runQuillonGen(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace quillon::cli
