#pragma once

#include <memory>
#include <vector>

#include "models/coord.h"
#include "models/effect_data.h"

namespace morvane {

class Piece;
class GameState;

// The common base of a pattern step and an effect standing on a piece.
class Effect {
 public:
  explicit Effect(EffectDataPtr data) : data(std::move(data)) {}
  EffectDataPtr data;
};

// One step of a move chain: apply `data` with `strength` at `offset` from the
// moving piece. Values, fixed in the catalogue.
class MoveEffect : public Effect {
 public:
  MoveEffect(EffectDataPtr data, Coord offset, int strength)
      : Effect(std::move(data)), offset(offset), strength(strength) {}
  Coord offset;
  int strength;
  // Equal steps: same effect kind, offset and strength.
  bool operator==(const MoveEffect& o) const {
    return offset == o.offset && strength == o.strength && data->sameKind(*o.data);
  }
};

using MoveChain = std::vector<MoveEffect>;

// An effect standing on a piece (its target), applied by `source`. The pieces are
// held weakly: the target owns this object through its `effects` list, and a
// strong link back would keep both alive for ever. The round keeps every piece
// that has been in play alive until it ends, so both links hold within a round.
class AppliedEffect : public Effect,
                      public EventResolver<GameState>,
                      public std::enable_shared_from_this<AppliedEffect> {
 public:
  AppliedEffect(EffectDataPtr data, const std::shared_ptr<Piece>& source,
                const std::shared_ptr<Piece>& target, int strength)
      : Effect(std::move(data)), source_(source), target_(target), strength(strength) {}

  std::shared_ptr<Piece> source() const { return source_.lock(); }
  std::shared_ptr<Piece> target() const { return target_.lock(); }

  // Combines a newer application of the same kind into this one by the kind's
  // merge type. Only the strength changes; this effect keeps its source.
  void mergeWith(const AppliedEffect& newer);

  // Passes the event to the data's hook with this effect as context.
  // Its data's answer (the carrier itself takes every event to pass it on).
  bool mayResolve(EventKind kind) const { return data->mayResolve(kind); }
  EventPtr resolveEvent(const EventPtr& event, GameState& state) const override;

 private:
  std::weak_ptr<Piece> source_;
  std::weak_ptr<Piece> target_;

 public:
  int strength;
};

using AppliedEffectPtr = std::shared_ptr<AppliedEffect>;

}  // namespace morvane
