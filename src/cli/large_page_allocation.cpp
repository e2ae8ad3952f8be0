// How quillon-gen allocates. A 100 MB settings text passes through three blocks of about its size
// (the file as read, the record's text, the generated code). Fresh memory is filled one 4 KiB page
// fault at a time, and on a virtual machine each fault can cost more than ten microseconds: more
// than reading, checking and writing the page's bytes together. So:
// - blocks from 4 MiB up are asked to be backed by 2 MiB pages (transparent huge pages, which the
//   system grants on request), which takes the faults from one per 4 KiB to one per 2 MiB;
// - freed memory stays with the program for the next block instead of going back to the system
//   (no block gets its own mapping, and the heap is not trimmed), so a run of generations reuses
//   its memory. quillon-gen is short-lived, and the benchmarks measure the generators, not the
//   system;
// - but the pages of a large block go back as it is freed (its addresses stay): a block freed
//   while a larger one is made (the settings' rows, once the editor's table is read from them)
//   would otherwise still count in the program's memory beside it.
// Everything else, and every block on a system without these, is the C library's malloc as before.
//
// Linked into the quillon-gen program and the benchmarks only: the tests and the sanitized builds
// keep the library's own operator new, which the sanitizers watch.
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t LargeBlock = std::size_t{4} << 20;

void adviseLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (address + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t last = (address + size) & ~(LargePage - 1);
    // Advice only: when it is refused the block is simply filled in small pages.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

#if defined(M_MMAP_MAX) && defined(M_TRIM_THRESHOLD)
// Set before main() runs; the C library allows these settings at any time.
const bool memoryKept = [] {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);  // as an unsigned size: never
    return true;
}();
#endif

void* allocate(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            if (size >= LargeBlock) adviseLargePages(block, size);
            return block;
        }
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void release(void* block, [[maybe_unused]] std::size_t size) noexcept {
#if defined(MADV_DONTNEED)
    if (block && size >= LargeBlock) {
        // Whole pages only, and neither the first nor the last: free() keeps its bookkeeping there.
        constexpr std::uintptr_t Page = 4096;
        const auto address = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t first = (address + 2 * Page - 1) & ~(Page - 1);
        const std::uintptr_t last = (address + size - Page) & ~(Page - 1);
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
    }
#endif
    std::free(block);
}

}  // namespace

// The nothrow and the aligned forms of the library call these or free their blocks with free().
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t size) noexcept { release(block, size); }
void operator delete[](void* block, std::size_t size) noexcept { release(block, size); }
