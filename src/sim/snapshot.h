#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "models/event.h"

#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"

namespace morvane::sim {

// The round as the result document shows it.
nlohmann::ordered_json snapshotState(const GameProvider& game, const GameMetaProvider& meta);

// The signature of a run: an FNV-1a hash of the text form of every handled
// event, each followed by a line break, in handling order, so that two runs
// that handle the same events in the same order have the same one.
class EventSignature final : private EventTextWriter {
 public:
  static constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
  static constexpr std::uint64_t kPrime = 1099511628211ull;

  void add(const Event& event);
  std::uint64_t value() const { return hash_; }
  // Sixteen lower-case hexadecimal digits.
  std::string hex() const;

  // FNV-1a over a fixed text, from any hash, in one step. A byte is xor-ed into
  // the low eight bits only, and the low eight bits of a product depend only on
  // those of its factors, so the text's whole effect is to multiply by
  // kPrime^length and add a term chosen by the low byte the hash had before it.
  class Text {
   public:
    explicit Text(std::string_view text);
    std::uint64_t after(std::uint64_t hash) const { return hash * factor_ + terms_[hash & 0xff]; }

   private:
    std::uint64_t factor_ = 1;
    std::array<std::uint64_t, 256> terms_{};
  };

 private:
  void write(std::string_view text) override;
  void writeClassName(EventKind kind) override;

  std::uint64_t hash_ = kOffsetBasis;
  // Every event's text begins with its class name: each is taken in one step,
  // once it has been seen.
  std::array<std::shared_ptr<const Text>, kEventKindCount> classNames_;
};

}  // namespace morvane::sim
