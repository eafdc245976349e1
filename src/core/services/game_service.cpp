#include "services/game_service.h"

namespace morvane {

const GameService& GameService::instance() {
  static const GameService service;
  return service;
}

namespace {

// firstAtCoord without the reference-count traffic: this runs for every step of
// every pattern after every change.
const BoardPiece* pieceAt(const Board& board, Coord t) {
  for (const auto& p : board.pieces) {
    if (p->coord == t) return p.get();
  }
  return nullptr;
}

template <class Emit>
void classifyChain(const Board& board, bool moverIsPlayer, Coord coord, const MoveChain& chain,
                   Emit&& emit) {
  bool open = true;
  for (const MoveEffect& step : chain) {
    Coord t = coord + step.offset;
    MoveTargetType type = open ? MoveTargetType::blank : MoveTargetType::invalid;
    if (open) {
      if (const BoardPiece* q = pieceAt(board, t)) {
        bool same = moverIsPlayer == q->data->isPlayer();
        if (same) {
          type = step.data->affectsAllies ? MoveTargetType::valid : MoveTargetType::invalid;
        } else {
          type = step.data->affectsOpponents ? MoveTargetType::valid : MoveTargetType::invalid;
        }
      }
    }
    if (type != MoveTargetType::blank) open = false;
    emit(Move{step, t, type});
  }
}

}  // namespace

std::vector<std::vector<Move>> GameService::getPieceMoveChains(const Board& board,
                                                               const PieceData& kind,
                                                               Coord coord) const {
  std::vector<std::vector<Move>> chains;
  chains.reserve(kind.moves.size());
  for (const auto& chain : kind.moves) {
    auto& list = chains.emplace_back();
    classifyChain(board, kind.isPlayer(), coord, chain,
                  [&](Move m) { list.push_back(std::move(m)); });
  }
  return chains;
}

std::vector<Move> GameService::getPieceMoves(const Board& board, const PieceData& kind,
                                             Coord coord) const {
  std::vector<Move> moves;
  appendPieceMoves(board, kind, coord, moves);
  return moves;
}

void GameService::appendPieceMoves(const Board& board, const PieceData& kind, Coord coord,
                                   std::vector<Move>& out) const {
  for (const auto& chain : kind.moves) {
    classifyChain(board, kind.isPlayer(), coord, chain,
                  [&](Move m) { out.push_back(std::move(m)); });
  }
}

}  // namespace morvane
