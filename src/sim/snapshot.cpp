/*
 * Renders the round's state as an ordered JSON document and folds handled events into a running
 * hash. The snapshot only reads the providers passed to it. For the signature, add() hands this
 * object to the event as its text writer, and the event's calls to write() and writeClassName()
 * update the shared hash_, so the order of those calls is part of the result.
 */
#include "snapshot.h"

#include <cstdio>

#include "kind_registry.h"

namespace morvane::sim {

namespace {

nlohmann::ordered_json coordJson(const Coord& c) {
  return nlohmann::ordered_json::array({c.x, c.y});
}

template <class Bar>
nlohmann::ordered_json barJson(const Bar& bar) {
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  // An empty slot becomes null rather than being skipped, so an entry's index in the array is
  // still its slot number.
  for (const auto& p : bar.slots) {
    if (p)
      slots.push_back(KindRegistry::className(*p->data));
    else
      slots.push_back(nullptr);
  }
  return {{"level", bar.level}, {"count", bar.count}, {"slots", slots}};
}

}  // namespace

nlohmann::ordered_json snapshotState(const GameProvider& game, const GameMetaProvider& meta) {
  const GameState& s = game.gameState();
  nlohmann::ordered_json out;
  out["pawns"] = s.pawns;
  out["turnIndex"] = s.turnIndex;
  out["canPlace"] = s.canPlace;
  out["canMoveKing"] = s.canMoveKing;
  out["boardSize"] = s.board.size;
  out["center"] = coordJson(s.board.center);
  out["meta"] = toString(meta.state());
  nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
  for (const auto& p : s.board.pieces) {
    nlohmann::ordered_json effects = nlohmann::ordered_json::array();
    for (const auto& e : p->effects) {
      effects.push_back({{"kind", KindRegistry::className(*e->data)},
                         {"name", e->data->name},
                         {"strength", e->strength}});
    }
    pieces.push_back({{"kind", KindRegistry::className(*p->data)},
                      {"name", p->data->name},
                      {"coord", coordJson(p->coord)},
                      {"hp", p->hp},
                      {"maxHp", p->maxHp},
                      {"shield", p->shield},
                      {"xp", p->xp},
                      {"hasActed", p->hasActed},
                      {"effects", effects}});
  }
  out["pieces"] = pieces;
  nlohmann::ordered_json order = nlohmann::ordered_json::array();
  for (const auto& p : s.turnOrder) order.push_back(coordJson(p->coord));
  out["turnOrder"] = order;
  out["shop"] = barJson(s.shop);
  out["inventory"] = barJson(s.inventory);
  return out;
}

namespace {
// Bytes are read as unsigned char: a sign-extended byte above 127 would flip the upper bits of the
// hash too.
std::uint64_t fnv1a(std::uint64_t hash, std::string_view text) {
  for (unsigned char c : text) {
    hash ^= c;
    hash *= EventSignature::kPrime;
  }
  return hash;
}
}  // namespace

// For the text "a" (97), factor_ is kPrime and terms_[1] is (1 ^ 97) - 1 = 95 times kPrime. From
// hash 257, after() gives 257 + 95 = 352 times kPrime, the same as (257 ^ 97) * kPrime. Unsigned
// wrap-around keeps this exact when products overflow.
EventSignature::Text::Text(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) factor_ *= kPrime;
  // From a hash that is its own low byte, what the text adds is the result
  // less that byte times the factor.
  for (std::uint64_t low = 0; low < terms_.size(); ++low)
    terms_[low] = fnv1a(low, text) - low * factor_;
}

void EventSignature::add(const Event& event) {
  event.writeText(*this);
  hash_ = fnv1a(hash_, "\n");
}

void EventSignature::write(std::string_view text) { hash_ = fnv1a(hash_, text); }

void EventSignature::writeClassName(EventKind kind) {
  auto& name = classNames_[static_cast<std::size_t>(kind)];
  if (!name) name = std::make_shared<const Text>(eventClassName(kind));
  hash_ = name->after(hash_);
}

std::string EventSignature::hex() const {
  // Sixteen digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
  return text;
}

}  // namespace morvane::sim
