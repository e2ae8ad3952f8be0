/*
 * Gives each test its own folder and reads, writes and lists files as raw bytes, so CR LF survives
 * unchanged.
 */
#include "fakes/temp_files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace quillon::testing {

namespace fs = std::filesystem;

TempDirectory::TempDirectory(const std::string& stem) {
    static std::atomic<int> counter{0};
    path_ = fs::temp_directory_path() /
            (stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // A test may have taken away write permission, which would block the removal. Errors are
    // ignored because a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

// A file that cannot be opened reads as empty.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> filesIn(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quillon::testing
