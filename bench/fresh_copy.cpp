// The floor for quillon-gen's end-to-end figures: reads a file with one read, copies its bytes
// into fresh memory as a generator builds its output, and writes them with one write. Linked with
// quillon-gen's memory policy (large_page_allocation.cpp), so both fill memory the same way.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fresh_copy FILE\n");
        return 2;
    }
    std::error_code error;
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(argv[1], error));
    if (error) return 2;
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) return 2;
    std::unique_ptr<char[]> input(new char[size]);
    const std::size_t read = std::fread(input.get(), 1, size, file);
    std::fclose(file);
    std::unique_ptr<char[]> output(new char[read]);
    std::memcpy(output.get(), input.get(), read);
    return std::fwrite(output.get(), 1, read, stdout) == read ? 0 : 1;
}
