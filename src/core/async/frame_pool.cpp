#include "async/frame_pool.h"

#include <array>
#include <new>

namespace morvane {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB are pooled
// Each class keeps up to this many bytes of free blocks. A round's events all
// die together when the next round clears the achievements keeper's list, and
// the next round makes as many again: a cap by count (it was 256 blocks) sent
// the small classes back to the heap for hundreds of blocks per round.
constexpr std::size_t kMaxFreeBytesPerClass = 256 * 1024;

struct FreeNode {
  FreeNode* next;
};

// Trivially destructible, so that reaching it costs no check of whether this
// thread has set it up yet: every frame and event goes through it.
struct Pool {
  std::array<FreeNode*, kClasses> heads{};
  std::array<std::size_t, kClasses> counts{};
};

thread_local constinit Pool pool;

// Gives the thread's free blocks back when the thread ends. Only the path that
// takes a new block from the heap touches it, so only that path pays for the
// check that it is set up.
struct PoolRelease {
  bool armed = false;
  ~PoolRelease() {
    for (auto*& head : pool.heads) {
      while (head) {
        FreeNode* n = head;
        head = n->next;
        ::operator delete(n);
      }
    }
    pool.counts = {};
  }
};

thread_local PoolRelease poolRelease;

std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
constexpr std::size_t maxFree(std::size_t c) {
  return kMaxFreeBytesPerClass / ((c + 1) * kGranule);
}

}  // namespace

void* framePoolAllocate(std::size_t size) {
#ifdef MORVANE_NO_FRAME_POOL
  return ::operator new(size);
#endif
  std::size_t c = classOf(size);
  if (c < kClasses) {
    if (FreeNode* n = pool.heads[c]) {
      pool.heads[c] = n->next;
      --pool.counts[c];
      return n;
    }
    poolRelease.armed = true;
    return ::operator new((c + 1) * kGranule);
  }
  return ::operator new(size);
}

void framePoolFree(void* p, std::size_t size) noexcept {
#ifdef MORVANE_NO_FRAME_POOL
  ::operator delete(p);
  return;
#endif
  std::size_t c = classOf(size);
  if (c < kClasses && pool.counts[c] < maxFree(c)) {
    auto* n = static_cast<FreeNode*>(p);
    n->next = pool.heads[c];
    pool.heads[c] = n;
    ++pool.counts[c];
    return;
  }
  ::operator delete(p);
}

}  // namespace morvane
