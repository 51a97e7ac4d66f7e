#include "engine/render/gl/page_reader.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// While set, any one allocation of at least this many bytes fails, on whichever thread asks.
std::atomic<std::size_t> failingSize{0};

} // namespace

// This program's allocations go through here, so that a test can run a thread out of memory. Every plain,
// array and non-throwing form is replaced together, so that whatever one of them allocates another frees.
void* operator new(std::size_t size) {
    if (const std::size_t limit = failingSize.load(std::memory_order_relaxed); limit != 0 && size >= limit) {
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

namespace brumvale::engine {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 512;
/// Less than a band of the page above, far more than anything else that the test allocates meanwhile.
constexpr std::size_t kTooLarge = std::size_t(kWidth) * 64 * sizeof(Rgba);

TEST_F(EngineTest, APageReaderThatRunsOutOfMemoryFailsThatPage) {
    const std::string file = (homeFolder.path() / "page.png").string();
    ASSERT_TRUE(Pixels(kWidth, kHeight).SavePng(file));

    {
        failingSize = kTooLarge;
        PageReader reader(file, kWidth, kHeight);
        while (!reader.ended()) {
            EXPECT_TRUE(reader.Take(true).empty());
        }
        failingSize = 0;
        EXPECT_TRUE(reader.failed());
    }
    // The thread has ended with the reader, and said why.
    EXPECT_EQ(log.TakeWarnings("page.png"), 1);
}

} // namespace
} // namespace brumvale::engine
