#include <csignal>
#include <exception>
#include <iostream>
#include <new>

#include "cli/cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // A reader that goes away (quillon-gen ... | head -c1) makes a write fail, which is reported,
    // instead of ending the program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        return quillon::cli::runQuillonGen(arguments, std::cin, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "quillon-gen: out of memory\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "quillon-gen: " << error.what() << '\n';
        return 2;
    }
}
