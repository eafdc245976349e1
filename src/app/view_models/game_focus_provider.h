#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <optional>
#include <vector>

#include "models/coord.h"
#include "models/move.h"
#include "models/piece.h"
#include "view_models/piece_model.h"

namespace morvane {
class GameMetaProvider;
class GameProvider;
}  // namespace morvane

namespace morvane::app {

class RoundFeed;

// The selected and the hovered piece and tile of one round: the one place the
// screen's picks and hovers are kept. While a turn plays, the selected and
// focused getters report the acting piece instead, so whatever highlights the
// selection follows the piece that acts; `pickedPiece` and `hoveredPiece` are
// the player's own, as the bars show them. `changed` is signalled when any
// getter's answer changed, by a pick, a hover, or the round moving on.
class GameFocusProvider : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("One per round, held by GameRouteState")
  Q_PROPERTY(morvane::app::PieceModel* selectedPiece READ selectedPieceModel NOTIFY changed)
  Q_PROPERTY(morvane::app::PieceModel* focusedPiece READ focusedPieceModel NOTIFY changed)
  Q_PROPERTY(morvane::app::PieceModel* activePiece READ activePieceModel NOTIFY changed)
  // A point, or undefined when there is none.
  Q_PROPERTY(QVariant selectedPieceCoord READ selectedPieceCoordValue NOTIFY changed)
  Q_PROPERTY(QVariant focusedPieceCoord READ focusedPieceCoordValue NOTIFY changed)

 public:
  GameFocusProvider(GameProvider& game, GameMetaProvider& meta, RoundFeed& feed,
                    PieceRegistry& pieces, QObject* parent);

  // The player's pick and hover, whatever plays (a board piece that has left
  // the board is forgotten).
  PiecePtr pickedPiece() const { return stored(selectedPiece_); }
  PiecePtr hoveredPiece() const { return stored(focusedPiece_); }

  PiecePtr selectedPiece() const;
  PiecePtr focusedPiece() const;
  std::optional<Coord> selectedPieceCoord() const;
  std::optional<Coord> focusedPieceCoord() const;
  PiecePtr activePiece() const;
  std::optional<Coord> activePieceCoord() const;
  // What the active piece would do from the active tile: empty while a piece
  // acts, or without an active piece or tile.
  std::vector<Move> activePieceMoves() const;
  std::vector<std::vector<Move>> activePieceMoveChains() const;

  // The tile a dragged piece is over, where it would be placed: its preview
  // stands there and nowhere else while the drag lasts (see BoardModel).
  // Entering and leaving drop tiles set it; none once it left them all.
  std::optional<Coord> dropCoord() const { return dropCoord_; }

  // Each changes nothing, and signals nothing, when it asks for what there is.
  void setSelectedPiece(const PiecePtr& piece);
  void setFocusedPiece(const PiecePtr& piece);
  void setFocusedPieceCoord(std::optional<Coord> coord);
  void setDropCoord(std::optional<Coord> coord);

  Q_INVOKABLE void setSelectedPiece(morvane::app::PieceModel* piece);
  Q_INVOKABLE void setFocusedPiece(morvane::app::PieceModel* piece);

  PieceModel* selectedPieceModel() const { return pieces_.get(selectedPiece()); }
  PieceModel* focusedPieceModel() const { return pieces_.get(focusedPiece()); }
  PieceModel* activePieceModel() const { return pieces_.get(activePiece()); }
  QVariant selectedPieceCoordValue() const;
  QVariant focusedPieceCoordValue() const;

 signals:
  void changed();

 private:
  struct Answers {
    PiecePtr selected, focused, picked, hovered;
    std::optional<Coord> selectedCoord, focusedCoord, dropCoord;
    bool operator==(const Answers&) const = default;
  };
  Answers answers() const;
  // Signals `changed` when an answer differs from the last one signalled.
  void publish();

  BoardPiecePtr actingPiece() const;
  bool leftTheBoard(const PiecePtr& piece) const;
  PiecePtr stored(const PiecePtr& piece) const;
  std::optional<Coord> storedCoord(const PiecePtr& piece, const std::optional<Coord>& coord) const;

  PieceRegistry& pieces_;
  GameMetaProvider* meta_;
  GameProvider* game_;
  Answers published_;
  PiecePtr selectedPiece_;
  std::optional<Coord> selectedCoord_;
  PiecePtr focusedPiece_;
  std::optional<Coord> focusedCoord_;
  std::optional<Coord> dropCoord_;
};

}  // namespace morvane::app
