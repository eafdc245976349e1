#include "view_models/game_screen_state.h"

#include "async/spawn.h"
#include "game_headers.h"
#include "models/piece_search.h"
#include "providers/game_focus_provider.h"
#include "root_route.h"
#include "routes/game_route_state.h"
#include "utils/environment.h"

namespace morvane::app {

namespace {
constexpr const char* kLogSource = "GameScreen";

PiecePtr pieceOf(const PieceModel* model) { return model ? model->piece() : nullptr; }
}  // namespace

GameScreenState::GameScreenState(GameRouteState& round, PieceRegistry& pieces, QObject* parent)
    : QObject(parent),
      round_(round),
      pieces_(pieces),
      showCarouselSlideTutorial_(Environment::isMobile()) {}

bool GameScreenState::running() const { return round_.meta().state() == GameMetaState::running; }
bool GameScreenState::canPlace() const { return round_.game().gameState().canPlace; }
bool GameScreenState::canRerollShop() const { return round_.game().canRerollShop(); }
bool GameScreenState::canUpgradeShop() const { return round_.game().canUpgradeShop(); }
bool GameScreenState::canUpgradeInventory() const { return round_.game().canUpgradeInventory(); }
bool GameScreenState::canBeginTurn() const { return round_.game().canBeginTurn(); }
bool GameScreenState::canExit() const { return round_.meta().state() == GameMetaState::idle; }

PieceModel* GameScreenState::detailPiece() const {
  return running() ? nullptr : round_.focus()->selectedPieceModel();
}

// The selected piece when it sits in `place` and no drag is on: a dragged
// piece is not drawn selected in its slot.
PieceModel* GameScreenState::selectedPieceIn(Piece::Place place) const {
  const bool dragging = RootRoute::current() && RootRoute::current()->dragDrop()->isDragging();
  if (dragging || !selectedPiece_ || selectedPiece_->place() != place) return nullptr;
  return pieces_.get(selectedPiece_);
}

PieceModel* GameScreenState::selectedShopPiece() const {
  return selectedPieceIn(Piece::Place::shop);
}

PieceModel* GameScreenState::selectedInventoryPiece() const {
  return selectedPieceIn(Piece::Place::inventory);
}

void GameScreenState::selectCoord(std::optional<Coord> coord) {
  GameProvider& game = round_.game();
  BoardPiecePtr onTile = coord ? firstAtCoord(game.gameState().board.pieces, *coord) : nullptr;
  if (coord && !onTile && game.canMoveKing(*coord)) spawn(game.moveKing(*coord), kLogSource);
  selectedPiece_ = samePiece(selectedPiece_, onTile) ? nullptr : PiecePtr(onTile);
  emit changed();
  round_.focus()->setSelectedPiece(selectedPiece_);
}

void GameScreenState::hoverPiece(const PiecePtr& piece) {
  const bool same = piece ? samePiece(piece, hoveredPiece_) : !hoveredPiece_;
  if (same) return;
  hoveredPiece_ = piece;
  emit changed();
  round_.focus()->setFocusedPiece(piece);
}

void GameScreenState::hoverPiece(PieceModel* piece) { hoverPiece(pieceOf(piece)); }

void GameScreenState::selectPiece(PieceModel* model) {
  const PiecePtr piece = pieceOf(model);
  selectedPiece_ = samePiece(selectedPiece_, piece) ? nullptr : piece;
  emit changed();
  round_.focus()->setSelectedPiece(selectedPiece_);
}

bool GameScreenState::choosePiece(const BoardPiecePtr& piece) {
  if (!piece || running()) return false;
  selectedPiece_ = piece;
  emit changed();
  round_.focus()->setSelectedPiece(selectedPiece_);
  return true;
}

bool GameScreenState::canBuyPiece(PieceModel* model) const {
  const PiecePtr piece = pieceOf(model);
  if (!piece || piece->place() != Piece::Place::shop) return false;
  return round_.game().canBuyPiece(std::static_pointer_cast<ShopPiece>(piece)->slot);
}

bool GameScreenState::canPlacePiece(int x, int y, PieceModel* piece) const {
  return round_.game().canPlacePiece(Coord{x, y}, pieceOf(piece));
}

void GameScreenState::placePiece(int x, int y, PieceModel* piece) {
  spawn(round_.game().placePiece(Coord{x, y}, pieceOf(piece)), kLogSource);
}

bool GameScreenState::canAddPieceToInventory(int slot, PieceModel* piece) const {
  return round_.game().canAddPieceToInventory(slot, pieceOf(piece));
}

void GameScreenState::addPieceToInventory(int slot, PieceModel* piece) {
  spawn(round_.game().addPieceToInventory(slot, pieceOf(piece)), kLogSource);
}

void GameScreenState::rerollShop() { spawn(round_.game().rerollShop(), kLogSource); }
void GameScreenState::upgradeShop() { spawn(round_.game().upgradeShop(), kLogSource); }
void GameScreenState::upgradeInventory() { spawn(round_.game().upgradeInventory(), kLogSource); }

void GameScreenState::beginTurn() {
  // Pressed twice before the first press was handled: the second finds the
  // round running and does nothing.
  if (!round_.game().canBeginTurn()) return;
  spawn(round_.game().beginTurn(), kLogSource);
}

void GameScreenState::exitPressed() {
  if (canExit()) round_.pause();
}

void GameScreenState::carouselPageChanged() {
  if (!showCarouselSlideTutorial_) return;
  showCarouselSlideTutorial_ = false;
  emit changed();
}

}  // namespace morvane::app
