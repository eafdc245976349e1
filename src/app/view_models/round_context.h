#pragma once

#include <QObject>
#include <memory>

#include "async/listener_list.h"
#include "enums/game_meta_state.h"

namespace morvane {
class GameMetaProvider;
class GameProvider;
class PlaybackScheduler;
}  // namespace morvane

namespace morvane::app {

class DragDropProvider;
class GameFocusProvider;
class PieceModel;
class PieceRegistry;

// The round's controller and meta state as one Qt signal for its views. While
// a skipped stretch plays the views hold still: they are read again once the
// round is idle, not after each event it handles, each of which would cost
// the screen an update and a frame.
class RoundFeed : public QObject {
  Q_OBJECT

 public:
  RoundFeed(GameProvider& game, GameMetaProvider& meta,
            std::shared_ptr<const PlaybackScheduler> clock, QObject* parent);
  ~RoundFeed() override;

  bool holding() const;
  // The round is being played again in an instant (a continued round, an
  // undo): the views hold still and show where it ends.
  bool fastForwarding() const;
  // Tells the views to read the round again (after a fast-forward).
  void refresh() { notify(); }

 signals:
  // The controller or the meta state changed (and the views are not held).
  void changed();

 private:
  void notify();

  GameMetaProvider& meta_;
  std::shared_ptr<const PlaybackScheduler> clock_;
  Subscription game_;
  Subscription metaSubscription_;
};

// Whether the game screen is the page on top in this meta state: the loading,
// pause and game-over pages cover it otherwise.
constexpr bool gameScreenOnTop(GameMetaState state) {
  return state == GameMetaState::idle || state == GameMetaState::running;
}

// What the round's view models read, given to each when it is made: the
// controller and its meta state (and their feed), the one store of the
// selection and the hover, the round's piece objects, and the drag (none
// without the application root). A view model listens to the stores it reads
// and never reaches for the route that owns it.
struct RoundContext {
  GameProvider& game;
  GameMetaProvider& meta;
  RoundFeed& feed;
  GameFocusProvider& focus;
  PieceRegistry& pieces;
  DragDropProvider* drag = nullptr;

  bool dragging() const;
  // The dragged object when a drag is on and it is one of this round's
  // pieces, else null.
  PieceModel* draggedPiece() const;
};

}  // namespace morvane::app
