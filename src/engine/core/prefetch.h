#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace brumvale::engine {

/// The size of the lines in which memory reaches the cache.
inline constexpr std::size_t kCacheLine = 64;

/// Asks the memory for the lines that hold `size` bytes from `start`, without waiting for them. It is a hint
/// that reads nothing, so the bytes may belong to something that is gone, or to nothing.
inline void PrefetchBytes(const void* start, std::size_t size) {
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~std::uintptr_t{kCacheLine - 1};
    const auto last = reinterpret_cast<std::uintptr_t>(start) + size;
    for (std::uintptr_t line = first; line < last; line += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line)); // NOLINT(performance-no-int-to-ptr)
        // A prefetch is no effect that the compiler must keep, and without this it drops a loop of them, and
        // the prefetches around the loop with it.
        asm volatile("" : : "r"(line));
    }
}

/// The same for a size known at compile time, with no loop.
template <std::size_t Size>
inline void PrefetchBytes(const void* start) {
    static_assert(Size > 0);
    const auto* bytes = static_cast<const char*>(start);
    // A line begins at most a line's length after each of these points.
    [bytes]<std::size_t... Line>(std::index_sequence<Line...>) {
        (__builtin_prefetch(bytes + Line * kCacheLine), ...);
    }
    (std::make_index_sequence<(Size - 1) / kCacheLine + 1>{});
    __builtin_prefetch(bytes + Size - 1);
}

} // namespace brumvale::engine
