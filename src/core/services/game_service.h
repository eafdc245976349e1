#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "models/board.h"
#include "models/move.h"

namespace morvane {

// Which piece stands on a tile, answered from a grid around the board's centre
// (with a list for the rare pieces far outside it). Built once when every move
// is recomputed, instead of scanning the pieces for each pattern step.
class Occupancy {
 public:
  explicit Occupancy(const Board& board);
  ~Occupancy();
  Occupancy(const Occupancy&) = delete;
  Occupancy& operator=(const Occupancy&) = delete;
  const BoardPiece* at(Coord c) const;

 private:
  static constexpr std::int64_t kHalf = 32;
  static constexpr std::int64_t kSide = 2 * kHalf;
  Coord origin_;
  // The grid (kSide * kSide cells) and the list of its filled cells are kept
  // between builds, per thread: one occupancy is alive at a time.
  std::vector<const BoardPiece*>& grid_;
  std::vector<std::size_t>& used_;
  std::vector<const BoardPiece*> far_;
};

// Which chains of a kind's pattern name each offset, and where each chain's
// moves start in the kind's list: a tile that changed hands finds the chains
// to classify again without a search through every move.
class ChainIndex {
 public:
  explicit ChainIndex(const PieceData& kind);
  // The index of `kind`'s pattern, kept per thread for the rest of the run by
  // the kind's class: kinds compare by class, and most classes lay the same
  // pattern out whenever one is made. The data it was last asked for is
  // held; another data object of the class has its pattern's offsets
  // compared first, and gets an index of its own when they differ.
  static const ChainIndex& of(const PieceDataPtr& kind);
  // The chains naming `offset`, by their place in the pattern.
  std::span<const std::uint32_t> chainsAt(Coord offset) const;
  // Where the moves of chain `chain` start.
  std::size_t start(std::size_t chain) const { return starts_[chain]; }

 private:
  Coord min_{0, 0};
  std::int64_t width_ = 0, height_ = 0;
  std::vector<std::uint32_t> cellStarts_;  // per offset, its first entry in chains_; then the end
  std::vector<std::uint32_t> chains_;
  std::vector<std::size_t> starts_;
};

// Turns a kind's pattern and a position into classified moves.
class GameService {
 public:
  static const GameService& instance();

  // One list per chain, in chain order: free tiles are blank until the first
  // piece, which is valid when the step's effect applies to its side and invalid
  // otherwise; every later step of the chain is invalid.
  std::vector<std::vector<Move>> getPieceMoveChains(const Board& board, const PieceData& kind,
                                                    Coord coord) const;
  // The chains' moves, concatenated in order.
  std::vector<Move> getPieceMoves(const Board& board, const PieceData& kind, Coord coord) const;
  // The same, appended to `out` (the controller reuses its buffers).
  void appendPieceMoves(const Board& board, const PieceData& kind, Coord coord,
                        std::vector<Move>& out) const;
  void appendPieceMoves(const Occupancy& occupancy, const PieceData& kind, Coord coord,
                        std::vector<Move>& out) const;
  // Makes `moves` what appendPieceMoves would give into an empty list. When it
  // holds the moves of the same steps (an earlier computation of this kind),
  // only their tiles and types are written again.
  void refreshPieceMoves(const Occupancy& occupancy, const PieceData& kind, Coord coord,
                         std::vector<Move>& moves) const;
  // The same for a piece that stands where it stood, of the same kind, when
  // only the tiles in `changed` may have changed hands since `moves` were
  // made: a chain's moves depend only on the tiles it names, so only the
  // chains through one of them (`index` is the kind's) are classified again,
  // in place. `occupancy` is built from `board` the first time one is.
  void refreshChainsThrough(std::optional<Occupancy>& occupancy, const Board& board,
                            const PieceData& kind, const ChainIndex& index, Coord coord,
                            const std::vector<Coord>& changed, std::vector<Move>& moves) const;
};

}  // namespace morvane
