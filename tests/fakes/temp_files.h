// A fresh folder per test and small file helpers for tests that write files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillon::testing {

// A new, empty folder under the system's temporary folder, named after the process and a
// counter so parallel test processes never share one; removed with its content at the end.
class TempDirectory {
public:
    explicit TempDirectory(const std::string& stem = "quillon-test");
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// The names of the folder's entries, sorted.
std::vector<std::string> filesIn(const std::filesystem::path& directory);

}  // namespace quillon::testing
