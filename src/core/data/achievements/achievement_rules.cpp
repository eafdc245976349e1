/*
 * Counts what the achievement kinds need from a round's events: one pass over the list per call,
 * with nothing kept between calls. The typed counts go through forEach, which hands on only events
 * of one kind, and isEnemy and isKing then pick the pieces that matter. The two description
 * builders put together the text shown with a goal.
 */
#include "data/achievements/achievement_rules.h"

#include <algorithm>
#include <memory>

#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "models/events.h"
#include "models/piece.h"

namespace morvane::achievement_rules {

namespace {

// The round's list is long and scanned by every kind: a static cast after the
// kind check avoids the reference counting of `as`.
template <class E, class F>
void forEach(const std::vector<EventPtr>& events, F&& f) {
  for (const auto& event : events) {
    // Null entries are skipped; the cast relies on a kind belonging to one event type.
    if (event && event->kind() == E::kKind) f(static_cast<const E&>(*event));
  }
}

// A missing piece, or one without data, is no enemy.
bool isEnemy(const PiecePtr& piece) { return piece && piece->data && !piece->isPlayer(); }

// The King is known by the type of its data; a null piece or null data gives false.
bool isKing(const PiecePtr& piece) {
  return piece && dynamic_cast<const PlayerKingPieceData*>(piece->data.get()) != nullptr;
}

}  // namespace

bool anyEventOfKind(const std::vector<EventPtr>& events, EventKind kind) {
  return std::any_of(events.begin(), events.end(),
                     [kind](const EventPtr& e) { return e && e->kind() == kind; });
}

std::int64_t countEventsOfKind(const std::vector<EventPtr>& events, EventKind kind) {
  return std::count_if(events.begin(), events.end(),
                       [kind](const EventPtr& e) { return e && e->kind() == kind; });
}

std::int64_t damageDealtToEnemies(const std::vector<EventPtr>& events) {
  std::int64_t total = 0;
  forEach<DamagePieceEvent>(events, [&](const DamagePieceEvent& e) {
    if (isEnemy(e.target)) total += e.damage;
  });
  // The floor applies to the sum, not to each event: 10 and -4 give 6, while 3 and -5 give 0.
  return std::max<std::int64_t>(total, 0);
}

std::int64_t enemiesKilled(const std::vector<EventPtr>& events) {
  std::int64_t count = 0;
  forEach<KillPieceEvent>(events, [&](const KillPieceEvent& e) {
    if (isEnemy(e.piece)) ++count;
  });
  return count;
}

std::int64_t enemiesKilledByKing(const std::vector<EventPtr>& events) {
  std::int64_t count = 0;
  forEach<KillPieceEvent>(events, [&](const KillPieceEvent& e) {
    // Both ends must match, so a player piece killed by the King adds nothing.
    if (isKing(e.killer) && isEnemy(e.piece)) ++count;
  });
  return count;
}

std::int64_t pawnsSpent(const std::vector<EventPtr>& events) {
  std::int64_t total = 0;
  forEach<SpendPawnsEvent>(events, [&](const SpendPawnsEvent& e) { total += e.amount; });
  return std::max<std::int64_t>(total, 0);
}

Spans countDescription(std::string verb, std::string count, std::string object) {
  return {text(std::move(verb)), bold(std::move(count)), text(std::move(object))};
}

Spans kingKillDescription(std::string count) {
  // The King's span gets its own new data object on each call.
  return {text("Kill"), bold(std::move(count)), text("enemy pieces with the"),
          PieceSpanData{std::make_shared<const PlayerKingPieceData>()}, text("in one round")};
}

}  // namespace morvane::achievement_rules
