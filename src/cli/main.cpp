#include <exception>
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return quillon::cli::runQuillonGen(arguments, std::cin, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "quillon-gen: " << error.what() << '\n';
        return 2;
    }
}
