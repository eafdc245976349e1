/*
 * Merges the notices of the controller and the meta state into one signal, and tells which piece
 * is being dragged. A notice that comes while holding() is true is dropped, not queued, so views
 * catch up at the next one that passes.
 */
#include "view_models/round_context.h"

#include "game_headers.h"
#include "ports/playback_scheduler.h"
#include "providers/drag_drop_provider.h"
#include "view_models/piece_model.h"

namespace morvane::app {

RoundFeed::RoundFeed(GameProvider& game, GameMetaProvider& meta,
                     std::shared_ptr<const PlaybackScheduler> clock, QObject* parent)
    : QObject(parent), meta_(meta), clock_(std::move(clock)) {
  game_ = game.listen([this] { notify(); });
  metaSubscription_ = meta.listen([this] { notify(); });
}

// Both listeners capture this, so they are cancelled before it goes.
RoundFeed::~RoundFeed() {
  game_.cancel();
  metaSubscription_.cancel();
}

// Skip speed alone does not hold the views: once the round is idle, notices pass again.
bool RoundFeed::holding() const {
  return fastForwarding() ||
         (clock_->speed() == PlaybackSpeed::skip && meta_.state() == GameMetaState::running);
}

bool RoundFeed::fastForwarding() const { return clock_->diverted(); }

void RoundFeed::notify() {
  if (!holding()) emit changed();
}

bool RoundContext::dragging() const { return drag && drag->isDragging(); }

PieceModel* RoundContext::draggedPiece() const {
  return drag ? qobject_cast<PieceModel*>(drag->draggedQObject()) : nullptr;
}

}  // namespace morvane::app
