#include "app/heap_pages.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;
constexpr std::size_t HeapReserve = std::size_t(64) << 20;

} // namespace

// The window, its pictures and the preview's layers touch some 25 MB at start-up. In small
// pages each 4 KiB costs the system a fault of its own, which on a virtual machine added
// up to half the start-up; large pages cost one fault per 2 MiB. The pictures are also made
// and freed again and again, so freed memory stays in the heap rather than going back to
// the system and faulting in anew.
void KeepHeapInLargePages() {
    // Pictures come from the heap, not from mappings of their own.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 2 * HeapReserve);
    mallopt(M_TOP_PAD, HeapReserve);
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // One block taken and given back grows the heap by the whole reserve at once.
    void* volatile grow = std::malloc(LargePage);
    std::free(grow);
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t start = (before + LargePage - 1) & ~(LargePage - 1);
    // Where the system offers no large pages this changes nothing.
    if (after > start) madvise(reinterpret_cast<void*>(start), after - start, MADV_HUGEPAGE);
}
