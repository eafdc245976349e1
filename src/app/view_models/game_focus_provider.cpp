/*
 * Keeps the player's pick, hover and drop tile, and answers from them or from the acting piece,
 * depending on whether the round is running. Setters write the stored values and then call
 * publish, as does the round's feed; publish compares a full set of answers with the last one and
 * signals only on a difference. Stored board pieces are checked against the current board at each
 * read, so the fields themselves may still hold a piece that is gone.
 */
#include "view_models/game_focus_provider.h"

#include <QPoint>
#include <algorithm>

#include "game_headers.h"
#include "services/game_service.h"
#include "utils/logger.h"
#include "view_models/round_context.h"

namespace morvane::app {

namespace {
constexpr const char* kLogSource = "GameFocusProvider";

QVariant pointOf(const std::optional<Coord>& c) {
  // An invalid QVariant reaches QML as undefined, which is how a missing tile is told from tile
  // (0, 0).
  return c ? QVariant(QPoint(static_cast<int>(c->x), static_cast<int>(c->y))) : QVariant();
}
bool runningRound(const GameMetaProvider* meta) { return meta->state() == GameMetaState::running; }
}  // namespace

GameFocusProvider::GameFocusProvider(GameProvider& game, GameMetaProvider& meta, RoundFeed& feed,
                                     PieceRegistry& pieces, QObject* parent)
    : QObject(parent), pieces_(pieces), meta_(&meta), game_(&game) {
  // Taken before the feed is connected, so the first change is measured against the real starting
  // answers and not against empty ones.
  published_ = answers();
  connect(&feed, &RoundFeed::changed, this, &GameFocusProvider::publish);
}

GameFocusProvider::Answers GameFocusProvider::answers() const {
  // Fills Answers by position: pieces first, then tiles. Several neighbours share a type, so a
  // swapped pair would still compile.
  return {selectedPiece(),      focusedPiece(),      pickedPiece(), hoveredPiece(),
          selectedPieceCoord(), focusedPieceCoord(), dropCoord_};
}

void GameFocusProvider::publish() {
  Answers now = answers();
  if (now == published_) return;
  // Stored before the signal goes out, so a handler that sets something and comes back into
  // publish compares with the new answers.
  published_ = std::move(now);
  emit changed();
}

BoardPiecePtr GameFocusProvider::actingPiece() const {
  if (!runningRound(meta_)) return nullptr;
  return game_->gameState().actingPiece;
}

bool GameFocusProvider::leftTheBoard(const PiecePtr& piece) const {
  auto board = asBoardPiece(piece);
  // A shop or inventory piece was not on the board, so it does not count as having left it.
  if (!board) return false;
  const auto& pieces = game_->gameState().board.pieces;
  return std::find(pieces.begin(), pieces.end(), board) == pieces.end();
}

// A board piece that was picked is followed where it goes (the boss walks
// between two planning phases), and forgotten once it has left the board.
PiecePtr GameFocusProvider::stored(const PiecePtr& piece) const {
  return leftTheBoard(piece) ? nullptr : piece;
}

std::optional<Coord> GameFocusProvider::storedCoord(const PiecePtr& piece,
                                                    const std::optional<Coord>& coord) const {
  if (auto board = asBoardPiece(piece)) {
    if (leftTheBoard(piece)) return std::nullopt;
    // Read from the piece and not from the stored tile: a piece picked on (2, 3) that has walked
    // to (2, 4) answers (2, 4).
    return board->coord;
  }
  return coord;
}

PiecePtr GameFocusProvider::selectedPiece() const {
  // While the round runs but no piece acts, the answer is none; the player's pick shows again once
  // the running state ends.
  return runningRound(meta_) ? actingPiece() : stored(selectedPiece_);
}

PiecePtr GameFocusProvider::focusedPiece() const {
  return runningRound(meta_) ? actingPiece() : stored(focusedPiece_);
}

std::optional<Coord> GameFocusProvider::selectedPieceCoord() const {
  if (!runningRound(meta_)) return storedCoord(selectedPiece_, selectedCoord_);
  auto acting = actingPiece();
  return acting ? std::optional<Coord>(acting->coord) : std::nullopt;
}

std::optional<Coord> GameFocusProvider::focusedPieceCoord() const {
  if (!runningRound(meta_)) return storedCoord(focusedPiece_, focusedCoord_);
  auto acting = actingPiece();
  return acting ? std::optional<Coord>(acting->coord) : std::nullopt;
}

PiecePtr GameFocusProvider::activePiece() const {
  auto selected = selectedPiece();
  return selected ? selected : focusedPiece();
}

// Piece and tile fall back separately: a shop piece selected without a tile is previewed from the
// focused tile, if there is one.
std::optional<Coord> GameFocusProvider::activePieceCoord() const {
  auto selected = selectedPieceCoord();
  return selected ? selected : focusedPieceCoord();
}

std::vector<Move> GameFocusProvider::activePieceMoves() const {
  // Asks the game state and not the running check, so a piece in the middle of its action also
  // yields no moves when the round is in another state.
  if (game_->gameState().actingPiece) return {};
  auto piece = activePiece();
  auto coord = activePieceCoord();
  if (!piece || !coord) return {};
  return GameService::instance().getPieceMoves(game_->gameState().board, *piece->data, *coord);
}

std::vector<std::vector<Move>> GameFocusProvider::activePieceMoveChains() const {
  if (game_->gameState().actingPiece) return {};
  auto piece = activePiece();
  auto coord = activePieceCoord();
  if (!piece || !coord) return {};
  return GameService::instance().getPieceMoveChains(game_->gameState().board, *piece->data, *coord);
}

namespace {
// None clears the piece and its tile; a board piece brings its tile; any
// other piece keeps the tile there was, so a piece picked in the shop or the
// inventory is previewed where the last board piece stood.
void store(const PiecePtr& piece, PiecePtr& storedPiece, std::optional<Coord>& storedCoord) {
  storedPiece = piece;
  if (!piece) {
    storedCoord.reset();
  } else if (auto board = asBoardPiece(piece)) {
    storedCoord = board->coord;
  }
}
}  // namespace

void GameFocusProvider::setSelectedPiece(const PiecePtr& piece) {
  store(piece, selectedPiece_, selectedCoord_);
  Logger::log("setSelectedPiece", kLogSource);
  publish();
}

void GameFocusProvider::setFocusedPiece(const PiecePtr& piece) {
  store(piece, focusedPiece_, focusedCoord_);
  Logger::log("setFocusedPiece", kLogSource);
  publish();
}

// Shows only when the focused piece is not on the board, since a board piece answers with its own
// tile.
void GameFocusProvider::setFocusedPieceCoord(std::optional<Coord> coord) {
  focusedCoord_ = coord;
  Logger::log("setFocusedPieceCoord", kLogSource);
  publish();
}

void GameFocusProvider::setDropCoord(std::optional<Coord> coord) {
  dropCoord_ = coord;
  publish();
}

void GameFocusProvider::setSelectedPiece(PieceModel* piece) {
  // The conditional yields a PiecePtr, so this calls the other overload and not itself; a null
  // model clears the selection.
  setSelectedPiece(piece ? piece->piece() : nullptr);
}

void GameFocusProvider::setFocusedPiece(PieceModel* piece) {
  setFocusedPiece(piece ? piece->piece() : nullptr);
}

QVariant GameFocusProvider::selectedPieceCoordValue() const {
  return pointOf(selectedPieceCoord());
}
QVariant GameFocusProvider::focusedPieceCoordValue() const { return pointOf(focusedPieceCoord()); }

}  // namespace morvane::app
