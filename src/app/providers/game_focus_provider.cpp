/*
 * Answers which piece the interface is concerned with and which moves it has. While the round is
 * running, selection and focus both give way to the acting piece; otherwise they are what the
 * setters stored. The active piece is the selected one, or the focused one when nothing is
 * selected, and the move queries start from it. Every setter emits changed, so readers ask again.
 */
#include "providers/game_focus_provider.h"

#include <QPoint>

#include "game_headers.h"
#include "services/game_service.h"
#include "utils/logger.h"

namespace morvane::app {

namespace {
constexpr const char* kLogSource = "GameFocusProvider";

// No coordinate becomes an invalid QVariant, which QML sees as undefined.
QVariant pointOf(const std::optional<Coord>& c) {
  return c ? QVariant(QPoint(static_cast<int>(c->x), static_cast<int>(c->y))) : QVariant();
}
bool runningRound(const GameMetaProvider* meta) {
  return meta && meta->state() == GameMetaState::running;
}
}  // namespace

GameFocusProvider::GameFocusProvider(PieceRegistry& pieces, QObject* parent)
    : QObject(parent), pieces_(pieces) {}

void GameFocusProvider::update(GameMetaProvider* meta, GameProvider* game) {
  meta_ = meta;
  game_ = game;
  emit changed();
}

BoardPiecePtr GameFocusProvider::actingPiece() const {
  if (!game_ || !runningRound(meta_)) return nullptr;
  return game_->gameState().actingPiece;
}

// The stored choice is only masked during a running round, not cleared, so it shows again once the
// round stops running.
PiecePtr GameFocusProvider::selectedPiece() const {
  return runningRound(meta_) ? actingPiece() : selectedPiece_;
}

PiecePtr GameFocusProvider::focusedPiece() const {
  return runningRound(meta_) ? actingPiece() : focusedPiece_;
}

std::optional<Coord> GameFocusProvider::selectedPieceCoord() const {
  if (!runningRound(meta_)) return selectedCoord_;
  auto acting = actingPiece();
  return acting ? std::optional<Coord>(acting->coord) : std::nullopt;
}

std::optional<Coord> GameFocusProvider::focusedPieceCoord() const {
  if (!runningRound(meta_)) return focusedCoord_;
  auto acting = actingPiece();
  return acting ? std::optional<Coord>(acting->coord) : std::nullopt;
}

PiecePtr GameFocusProvider::activePiece() const {
  auto selected = selectedPiece();
  return selected ? selected : focusedPiece();
}

// Falls back on its own, separately from activePiece: a selected piece with no stored coordinate
// is paired with the focused coordinate.
std::optional<Coord> GameFocusProvider::activePieceCoord() const {
  auto selected = selectedPieceCoord();
  return selected ? selected : focusedPieceCoord();
}

std::vector<Move> GameFocusProvider::activePieceMoves() const {
  // A running round thus always gives no moves: either a piece is acting and this returns, or none
  // is and activePiece() is null below.
  if (!game_ || game_->gameState().actingPiece) return {};
  auto piece = activePiece();
  auto coord = activePieceCoord();
  if (!piece || !coord) return {};
  return GameService::instance().getPieceMoves(game_->gameState().board, *piece->data, *coord);
}

std::vector<std::vector<Move>> GameFocusProvider::activePieceMoveChains() const {
  if (!game_ || game_->gameState().actingPiece) return {};
  auto piece = activePiece();
  auto coord = activePieceCoord();
  if (!piece || !coord) return {};
  return GameService::instance().getPieceMoveChains(game_->gameState().board, *piece->data, *coord);
}

void GameFocusProvider::setSelectedPiece(const PiecePtr& piece) {
  selectedPiece_ = piece;
  if (!piece) {
    selectedCoord_.reset();
  } else if (auto board = asBoardPiece(piece)) {
    selectedCoord_ = board->coord;
  }
  emit changed();
  Logger::log("setSelectedPiece", kLogSource);
}

void GameFocusProvider::setFocusedPiece(const PiecePtr& piece) {
  focusedPiece_ = piece;
  if (!piece) {
    // A piece that is not on the board leaves the coordinate as it was. Null and board pieces
    // overwrite it, so a coordinate given through setFocusedPieceCoord must be set after the piece
    // to last.
    focusedCoord_.reset();
  } else if (auto board = asBoardPiece(piece)) {
    focusedCoord_ = board->coord;
  }
  emit changed();
  Logger::log("setFocusedPiece", kLogSource);
}

void GameFocusProvider::setFocusedPieceCoord(std::optional<Coord> coord) {
  focusedCoord_ = coord;
  emit changed();
  Logger::log("setFocusedPieceCoord", kLogSource);
}

void GameFocusProvider::setSelectedPiece(PieceModel* piece) {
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
