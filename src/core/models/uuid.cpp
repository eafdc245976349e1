#include "models/uuid.h"

#include <random>

namespace morvane {

Uuid Uuid::v4() {
  // Identities only: they never decide a rule, so they need not be reproducible.
  thread_local std::mt19937_64 gen([] {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
    return std::mt19937_64(seq);
  }());
  Uuid u{gen(), gen()};
  u.hi = (u.hi & ~0xF000ull) | 0x4000ull;                  // version 4
  u.lo = (u.lo & ~(0xC000ull << 48)) | (0x8000ull << 48);  // RFC 4122 variant
  return u;
}

std::string Uuid::toString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s(36, '-');
  int pos = 0;
  auto put = [&](std::uint64_t v, int bits) {
    for (int shift = bits - 4; shift >= 0; shift -= 4) {
      if (pos == 8 || pos == 13 || pos == 18 || pos == 23) ++pos;
      s[pos++] = kHex[(v >> shift) & 0xF];
    }
  };
  put(hi, 64);
  put(lo, 64);
  return s;
}

}  // namespace morvane
