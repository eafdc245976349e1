#pragma once

#include <cstddef>

namespace morvane {

// Size-class free lists for coroutine frames. The game runs on one thread; the
// pool is thread-local so that tests or tools running rounds on several threads
// stay correct.
void* framePoolAllocate(std::size_t size);
void framePoolFree(void* p, std::size_t size) noexcept;

}  // namespace morvane
