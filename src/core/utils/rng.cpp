/*
 * Draws bounded random integers from a 64-bit generator seeded by entropy or a given number, and
 * counts them; a sealed source throws before counting or advancing.
 */
#include "utils/rng.h"

#include <stdexcept>

namespace morvane {

Rng::Rng() {
  std::random_device rd;
  std::seed_seq seq{rd(), rd(), rd(), rd()};
  random_.seed(seq);
}

Rng::Rng(std::int64_t seed) : seed_(seed), random_(static_cast<std::uint64_t>(seed)) {}

Rng Rng::sealed() {
  Rng rng(0);
  rng.sealed_ = true;
  rng.seed_.reset();
  return rng;
}

std::int64_t Rng::nextInt(std::int64_t n) {
  if (sealed_) throw Sealed{};
  if (n < 1 || n > (std::int64_t{1} << 32))
    throw std::invalid_argument("nextInt: bound out of range");
  ++draws_;
  // Lemire's multiply-and-reject on the top 32 bits of a 64-bit draw.
  const auto bound = static_cast<std::uint64_t>(n);
  for (;;) {
    std::uint64_t x = random_() >> 32;  // 32 uniform bits
    std::uint64_t m = x * bound;        // < 2^64 since bound <= 2^32
    std::uint64_t low = m & 0xFFFFFFFFull;
    // Low halves under 2^32 mod bound are redrawn, leaving every result equally likely: for bound
    // 6 that is 0 to 3.
    if (low >= (((std::uint64_t{1} << 32) - bound) % bound))
      return static_cast<std::int64_t>(m >> 32);
  }
}

}  // namespace morvane
