/*
 * Stands between the game screen and the round: it turns taps, drops and buttons into selections
 * or game commands, and tells the screen what it may offer. Input goes through issue, which shows
 * a refusal at once or starts the command; picks and hovers go to the focus provider. Changes come
 * back through the round's feed, the focus and the drag, each of which leads to publish, where one
 * signal covers the whole set of answers.
 */
#include "view_models/game_screen_state.h"

#include <QPointer>

#include "async/spawn.h"
#include "data/pieces/king_and_boss.h"
#include "game_headers.h"
#include "models/piece_search.h"
#include "providers/drag_drop_provider.h"
#include "utils/environment.h"
#include "view_models/game_focus_provider.h"
#include "view_models/round_context.h"
#include "view_models/slot_command.h"

namespace morvane::app {

namespace {
constexpr const char* kLogSource = "GameScreen";

PiecePtr pieceOf(const PieceModel* model) { return model ? model->piece() : nullptr; }

std::optional<Command> placing(const GameProvider& game, int x, int y, const PiecePtr& piece) {
  // Shop slot 0 is written in whatever the piece is; the piece itself goes to namingSlotOf.
  // Without a resulting command the callers do nothing.
  return namingSlotOf(game, Command::placePiece(Command::Bar::shop, 0, Coord{x, y}), piece);
}

std::optional<Command> storing(const GameProvider& game, int slot, const PiecePtr& piece) {
  return namingSlotOf(game, Command::addPieceToInventory(Command::Bar::shop, 0, slot), piece);
}
}  // namespace

GameScreenState::GameScreenState(const RoundContext& round, QObject* parent)
    : QObject(parent), round_(round), showCarouselSlideTutorial_(Environment::isMobile()) {
  published_ = answers();
  connect(&round.feed, &RoundFeed::changed, this, &GameScreenState::publish);
  connect(&round.focus, &GameFocusProvider::changed, this, &GameScreenState::publish);
  // A drag changes which slot is drawn selected, so it has to trigger a comparison too. A round
  // may come without a drag provider.
  if (round.drag) connect(round.drag, &DragDropProvider::changed, this, &GameScreenState::publish);
  // The round may outlive the screen (its last dispatches run out after the
  // route is gone), and the screen the round's context.
  round.game.commandRefused = [self = QPointer<GameScreenState>(this)](const Command&,
                                                                       const std::string& why) {
    if (self) emit self->commandRefused(QString::fromStdString(why));
  };
}

void GameScreenState::issue(const Command& command, std::optional<QPointF> at) {
  GameProvider& game = round_.game;
  // While another command is under way the check is left out, as the state it would judge may be
  // about to change. A refusal that then comes from the game arrives through the commandRefused
  // callback, without a place on the screen.
  if (!game.commandInFlight()) {
    if (const auto why = game.refusal(command)) {
      refuse(*why, at);
      return;
    }
  }
  spawn(game.issue(command), kLogSource);
}

// Sends exactly one of two signals: with a position the reason can be shown where the piece was
// dropped, without one it is a general message.
void GameScreenState::refuse(const std::string& why, std::optional<QPointF> at) {
  if (at)
    emit refusedAt(QString::fromStdString(why), *at);
  else
    emit commandRefused(QString::fromStdString(why));
}

GameScreenState::Answers GameScreenState::answers() const {
  // A getter bound to `changed` must have its value in this list, or it could change without the
  // screen being told.
  return {selectedPiece(),
          hoveredPiece(),
          detailPiece(),
          selectedShopPiece(),
          selectedInventoryPiece(),
          running(),
          canPlace(),
          offersTurn(),
          canRerollShop(),
          canUpgradeShop(),
          canUpgradeInventory(),
          canBeginTurn(),
          canExit(),
          showCarouselSlideTutorial_,
          detailIsCard()};
}

void GameScreenState::publish() {
  const Answers now = answers();
  if (now == published_) return;
  published_ = now;
  emit changed();
}

PieceModel* GameScreenState::selectedPiece() const {
  // The player's own pick, not the focus's selectedPiece, which would be the acting piece while a
  // turn plays.
  return round_.pieces.get(round_.focus.pickedPiece());
}
PieceModel* GameScreenState::hoveredPiece() const {
  return round_.pieces.get(round_.focus.hoveredPiece());
}

bool GameScreenState::running() const { return round_.meta.state() == GameMetaState::running; }
bool GameScreenState::canPlace() const { return round_.game.gameState().canPlace; }
bool GameScreenState::offersTurn() const { return canPlace() && !round_.game.watching(); }
bool GameScreenState::canRerollShop() const { return round_.game.canIssue(Command::rerollShop()); }
bool GameScreenState::canUpgradeShop() const {
  return round_.game.canIssue(Command::upgradeShop());
}
bool GameScreenState::canUpgradeInventory() const {
  return round_.game.canIssue(Command::upgradeInventory());
}
bool GameScreenState::canBeginTurn() const { return round_.game.canIssue(Command::beginTurn()); }
bool GameScreenState::canExit() const { return round_.meta.state() == GameMetaState::idle; }

PieceModel* GameScreenState::detailPiece() const {
  // Comes first because the focus would report the acting piece as selected during a running turn,
  // and the card would follow it.
  if (running()) return nullptr;
  if (PieceModel* selected = round_.focus.selectedPieceModel()) return selected;
  // With nothing selected, a piece on offer or in hand shows its card while
  // the pointer rests on it, whether or not it can be paid for.
  const PiecePtr hovered = round_.focus.hoveredPiece();
  // A hovered board piece shows no detail; it has to be selected for that.
  if (hovered && hovered->place() != Piece::Place::board) return round_.pieces.get(hovered);
  return nullptr;
}

bool GameScreenState::detailIsCard() const {
  const PieceModel* detail = detailPiece();
  return detail && detail->place() != PieceModel::Place::Board;
}

// The selected piece when it sits in `place` and no drag is on: a dragged
// piece is not drawn selected in its slot.
PieceModel* GameScreenState::selectedPieceIn(Piece::Place place) const {
  const PiecePtr picked = round_.focus.pickedPiece();
  if (round_.dragging() || !picked || picked->place() != place) return nullptr;
  return round_.pieces.get(picked);
}

PieceModel* GameScreenState::selectedShopPiece() const {
  return selectedPieceIn(Piece::Place::shop);
}

PieceModel* GameScreenState::selectedInventoryPiece() const {
  return selectedPieceIn(Piece::Place::inventory);
}

// A tap on an empty tile can do two things: move the king there, if that command is allowed now,
// and clear the selection in either case. A tap on a piece selects it, or deselects it if it was
// the pick. A king's step that is not allowed gives no message, since the tap may only have meant
// to deselect.
void GameScreenState::selectCoord(std::optional<Coord> coord) {
  GameProvider& game = round_.game;
  BoardPiecePtr onTile = coord ? firstAtCoord(game.gameState().board.pieces, *coord) : nullptr;
  if (coord && !onTile && game.canIssue(Command::moveKing(*coord)))
    issue(Command::moveKing(*coord));
  const PiecePtr picked = round_.focus.pickedPiece();
  round_.focus.setSelectedPiece(samePiece(picked, onTile) ? nullptr : PiecePtr(onTile));
}

void GameScreenState::hoverPiece(const PiecePtr& piece) {
  // Repeated reports for one piece change nothing: a hover that stays keeps
  // the tile a drag previewed.
  const PiecePtr hovered = round_.focus.hoveredPiece();
  // With no piece given, a repeat means that nothing was hovered before either.
  if (piece ? samePiece(piece, hovered) : !hovered) return;
  round_.focus.setFocusedPiece(piece);
}

void GameScreenState::hoverPiece(PieceModel* piece) { hoverPiece(pieceOf(piece)); }

void GameScreenState::selectPiece(PieceModel* model) { selectPiece(pieceOf(model)); }

void GameScreenState::selectPiece(const PiecePtr& piece) {
  const PiecePtr picked = round_.focus.pickedPiece();
  // Selecting what is already picked clears it, which is what makes a second tap deselect.
  round_.focus.setSelectedPiece(samePiece(picked, piece) ? nullptr : piece);
}

// Unlike selectPiece this does not toggle, so keys that step through pieces can land on the
// current one. Refused while the round runs, when the displayed selection belongs to the acting
// piece.
bool GameScreenState::choosePiece(const BoardPiecePtr& piece) {
  if (!piece || running()) return false;
  round_.focus.setSelectedPiece(piece);
  return true;
}

bool GameScreenState::canBuyPiece(PieceModel* model) const {
  const PiecePtr piece = pieceOf(model);
  if (!piece || piece->place() != Piece::Place::shop) return false;
  // The cast rests on the place check above: a piece whose place is the shop is taken to be a
  // ShopPiece.
  return round_.game.canBuyPiece(std::static_pointer_cast<ShopPiece>(piece)->slot);
}

bool GameScreenState::canPlacePiece(int x, int y, PieceModel* piece) const {
  // Built by the same helper as in placePiece, so the question and the act are about the same
  // command.
  const auto command = placing(round_.game, x, y, pieceOf(piece));
  return command && round_.game.canIssue(*command);
}

void GameScreenState::placePiece(int x, int y, PieceModel* piece) {
  if (const auto command = placing(round_.game, x, y, pieceOf(piece))) issue(*command);
}

bool GameScreenState::canAddPieceToInventory(int slot, PieceModel* piece) const {
  const auto command = storing(round_.game, slot, pieceOf(piece));
  return command && round_.game.canIssue(*command);
}

void GameScreenState::addPieceToInventory(int slot, PieceModel* piece) {
  if (const auto command = storing(round_.game, slot, pieceOf(piece))) issue(*command);
}

void GameScreenState::dropPiece(int x, int y, PieceModel* model, QPointF at) {
  const PiecePtr piece = pieceOf(model);
  if (!piece) return;
  const Coord coord{x, y};
  if (const BoardPiecePtr onBoard = asBoardPiece(piece)) {
    // Only the king is dragged on the board, onto its steps.
    if (onBoard->coord == coord) return;
    // Another board piece dropped somewhere is ignored without a message, and so is a king put
    // back on his own tile.
    if (samePiece(onBoard, firstKing(round_.game.gameState().board.pieces)))
      issue(Command::moveKing(coord), at);
    return;
  }
  if (const auto command = placing(round_.game, x, y, piece)) issue(*command, at);
}

void GameScreenState::dropIntoInventory(int slot, PieceModel* model, QPointF at) {
  const PiecePtr piece = pieceOf(model);
  // Dropping a piece back on its own slot is no command. The place is tested before the cast,
  // which is only valid for an inventory piece.
  if (piece && piece->place() == Piece::Place::inventory &&
      std::static_pointer_cast<InventoryPiece>(piece)->slot == slot)
    return;
  if (const auto command = storing(round_.game, slot, piece)) issue(*command, at);
}

// Issues nothing: it only looks up why the slot's piece cannot be bought, and stays silent when
// there is no reason.
void GameScreenState::explainPurchase(PieceModel* model, QPointF at) {
  const PiecePtr piece = pieceOf(model);
  if (!piece || piece->place() != Piece::Place::shop) return;
  if (const auto why =
          round_.game.purchaseRefusal(std::static_pointer_cast<ShopPiece>(piece)->slot))
    refuse(*why, at);
}

void GameScreenState::rerollShop() { issue(Command::rerollShop()); }
void GameScreenState::upgradeShop() { issue(Command::upgradeShop()); }
void GameScreenState::upgradeInventory() { issue(Command::upgradeInventory()); }

void GameScreenState::beginTurn() {
  // Pressed again while the turn it began plays: that press is no command.
  if (round_.game.gameState().canPlace || round_.game.commandInFlight())
    issue(Command::beginTurn());
}

void GameScreenState::exitPressed() {
  // Pausing is possible only from the idle state, so a press during a running turn does nothing.
  if (canExit()) round_.meta.pause();
}

void GameScreenState::carouselPageChanged() {
  // The hint starts out shown on mobile only and goes away for good at the first page change. No
  // other source reports this flag, so publish is called here.
  if (!showCarouselSlideTutorial_) return;
  showCarouselSlideTutorial_ = false;
  publish();
}

}  // namespace morvane::app
