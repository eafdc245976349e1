#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <optional>

#include "models/command.h"
#include "models/coord.h"
#include "view_models/piece_model.h"

namespace morvane::app {

struct RoundContext;

// The game screen's own state and the handlers it gives its panels. Every
// command is a Command issued through the controller (canIssue, issue), its
// piece named by the slot the piece sits in: a handler whose check fails is
// offered as absent (the `can...` properties), and the drop targets ask the
// check before accepting. Picks and hovers go to the round's focus store;
// `changed` is signalled when one of the properties' answers changed.
class GameScreenState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("One per round, held by GameRouteState")
  Q_PROPERTY(morvane::app::PieceModel* selectedPiece READ selectedPiece NOTIFY changed)
  Q_PROPERTY(morvane::app::PieceModel* hoveredPiece READ hoveredPiece NOTIFY changed)
  Q_PROPERTY(bool showCarouselSlideTutorial READ showCarouselSlideTutorial NOTIFY changed)
  Q_PROPERTY(bool running READ running NOTIFY changed)
  Q_PROPERTY(bool canPlace READ canPlace NOTIFY changed)
  Q_PROPERTY(bool canRerollShop READ canRerollShop NOTIFY changed)
  Q_PROPERTY(bool canUpgradeShop READ canUpgradeShop NOTIFY changed)
  Q_PROPERTY(bool canUpgradeInventory READ canUpgradeInventory NOTIFY changed)
  Q_PROPERTY(bool canBeginTurn READ canBeginTurn NOTIFY changed)
  // The begin-turn button is offered: the whole planning phase of a round
  // the player plays (never in a replay, which begins its own turns).
  Q_PROPERTY(bool offersTurn READ offersTurn NOTIFY changed)
  Q_PROPERTY(bool canExit READ canExit NOTIFY changed)
  // The piece of the detail panel, or null while a turn plays: the focus
  // store's selected piece, or with none selected the hovered shop or
  // inventory piece.
  Q_PROPERTY(morvane::app::PieceModel* detailPiece READ detailPiece NOTIFY changed)
  // The detail panel shows a full card (description, quote and move pattern):
  // its piece is on offer or in hand rather than on the board.
  Q_PROPERTY(bool detailIsCard READ detailIsCard NOTIFY changed)
  // The selected piece when it sits in the shop (or the inventory) and no drag
  // is on, else null.
  Q_PROPERTY(morvane::app::PieceModel* selectedShopPiece READ selectedShopPiece NOTIFY changed)
  Q_PROPERTY(
      morvane::app::PieceModel* selectedInventoryPiece READ selectedInventoryPiece NOTIFY changed)

 public:
  GameScreenState(const RoundContext& round, QObject* parent);

  PieceModel* selectedPiece() const;
  PieceModel* hoveredPiece() const;
  bool showCarouselSlideTutorial() const { return showCarouselSlideTutorial_; }
  bool running() const;
  bool canPlace() const;
  bool offersTurn() const;
  bool canRerollShop() const;
  bool canUpgradeShop() const;
  bool canUpgradeInventory() const;
  bool canBeginTurn() const;
  bool canExit() const;
  PieceModel* detailPiece() const;
  bool detailIsCard() const;
  PieceModel* selectedShopPiece() const;
  PieceModel* selectedInventoryPiece() const;

  // A tap on a board tile: steps the king there when it may, then selects the
  // piece on the tile, or deselects it when it was the selected one.
  void selectCoord(std::optional<Coord> coord);
  Q_INVOKABLE void selectCoord(int x, int y) { selectCoord(Coord{x, y}); }
  // Hover reports; only a change reaches the focus store.
  void hoverPiece(const PiecePtr& piece);
  Q_INVOKABLE void hoverPiece(morvane::app::PieceModel* piece);
  // Selects the piece, or deselects it when it was the selected one.
  void selectPiece(const PiecePtr& piece);
  Q_INVOKABLE void selectPiece(morvane::app::PieceModel* piece);
  // Selects a board piece outright (the keyboard, the combat log), never
  // toggling. Refused while a turn plays, when the board and the queue take
  // no selection either.
  bool choosePiece(const BoardPiecePtr& piece);

  Q_INVOKABLE bool canBuyPiece(morvane::app::PieceModel* piece) const;
  Q_INVOKABLE bool canPlacePiece(int x, int y, morvane::app::PieceModel* piece) const;
  Q_INVOKABLE void placePiece(int x, int y, morvane::app::PieceModel* piece);
  Q_INVOKABLE bool canAddPieceToInventory(int slot, morvane::app::PieceModel* piece) const;
  Q_INVOKABLE void addPieceToInventory(int slot, morvane::app::PieceModel* piece);
  // Drops, released at `at` (window coordinates): over board tile (x, y) a
  // placement, or the king's step when the king is dragged; into inventory
  // place `slot` a purchase or a move. Each goes to the controller as what
  // it means, wherever it lands; refused, its reason is told at the point
  // (refusedAt). A piece put back where it was taken from is no command.
  Q_INVOKABLE void dropPiece(int x, int y, morvane::app::PieceModel* piece, QPointF at);
  Q_INVOKABLE void dropIntoInventory(int slot, morvane::app::PieceModel* piece, QPointF at);
  // A press on a shop piece the player cannot buy: why not, told at `at`.
  Q_INVOKABLE void explainPurchase(morvane::app::PieceModel* piece, QPointF at);
  Q_INVOKABLE void rerollShop();
  Q_INVOKABLE void upgradeShop();
  Q_INVOKABLE void upgradeInventory();
  Q_INVOKABLE void beginTurn();
  Q_INVOKABLE void exitPressed();
  // The touch carousel's first page change ends the swipe hint for good.
  Q_INVOKABLE void carouselPageChanged();

 signals:
  void changed();
  // A command of the player was refused, here or when its turn came after
  // the one before it: the reason, in the controller's words.
  void commandRefused(const QString& reason);
  // A command the pointer gave at `at` (window coordinates) was refused
  // there and then: the reason, in the controller's words, to be shown where
  // the player acted. Such a refusal is not signalled as commandRefused too.
  void refusedAt(const QString& reason, QPointF at);

 private:
  PieceModel* selectedPieceIn(Piece::Place place) const;
  struct Answers {
    PieceModel *selected, *hovered, *detail, *selectedShop, *selectedInventory;
    bool running, canPlace, offersTurn, canRerollShop, canUpgradeShop, canUpgradeInventory,
        canBeginTurn, canExit, showCarouselSlideTutorial, detailIsCard;
    bool operator==(const Answers&) const = default;
  };
  Answers answers() const;
  void publish();
  // Every command of the screen goes through here: while another command is
  // being carried out it waits for it (the controller checks it then);
  // otherwise it is checked now and, refused, says why.
  void issue(const Command& command, std::optional<QPointF> at = std::nullopt);
  void refuse(const std::string& why, std::optional<QPointF> at);

  const RoundContext& round_;
  bool showCarouselSlideTutorial_;
  Answers published_{};
};

}  // namespace morvane::app
