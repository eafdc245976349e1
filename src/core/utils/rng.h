#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace morvane {

// A round's seeded random source. The generator is the standard library's 64-bit
// Mersenne Twister; draws below a bound are exact (no modulo bias), so a seed
// gives the same sequence on every platform.
class Rng {
 public:
  // Unseeded: seeded from the operating system's entropy.
  Rng();
  explicit Rng(std::int64_t seed);

  // A source that refuses to draw: a round played forward on a copy stops
  // where it would first need luck, so it never stands in for the real draws.
  // Every draw throws Rng::Sealed.
  static Rng sealed();
  struct Sealed : std::exception {
    const char* what() const noexcept override { return "a sealed random source was drawn from"; }
  };
  bool isSealed() const { return sealed_; }

  std::optional<std::int64_t> seed() const { return seed_; }
  // How many draws the source has given: what tells whether a command's
  // handling drew from it (such a command cannot be taken back).
  std::uint64_t draws() const { return draws_; }

  // Uniform in 0 ... n - 1, for 1 <= n <= 2^32. Every call advances the generator.
  std::int64_t nextInt(std::int64_t n);
  // Every seed nextSeed draws, and so every round's own seed, is below this.
  static constexpr std::int64_t kSeedLimit = std::int64_t{1} << 31;

  // A new seed in 0 ... 2^31 - 1.
  std::int64_t nextSeed() { return nextInt(kSeedLimit); }

  // Fisher-Yates from the end: for i = size down to 2, swap i - 1 with nextInt(i).
  template <class T>
  void shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i >= 2; --i) {
      auto j = static_cast<std::size_t>(nextInt(static_cast<std::int64_t>(i)));
      std::swap(list[i - 1], list[j]);
    }
  }

 private:
  std::optional<std::int64_t> seed_;
  std::mt19937_64 random_;
  std::uint64_t draws_ = 0;
  bool sealed_ = false;
};

}  // namespace morvane
