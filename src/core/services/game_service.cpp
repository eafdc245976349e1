/*
 * Classifies the steps of a kind's pattern against the pieces on the board and keeps the resulting
 * moves current. The move methods all end in classifyChain and differ in how they look up a tile
 * (a scan of the pieces, or an Occupancy grid) and in where they put the results. A list can be
 * built afresh, rewritten in place when its steps still match, or corrected only in the chains
 * that a ChainIndex finds through changed tiles. Occupancy borrows per-thread storage and cleans
 * it in its destructor, so one must be gone before the next is built on the same thread.
 */
#include "services/game_service.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace morvane {

const GameService& GameService::instance() {
  static const GameService service;
  return service;
}

namespace {

// firstAtCoord without the reference-count traffic: this runs for every step of
// every pattern after every change.
const BoardPiece* pieceAt(const Board& board, Coord t) {
  // Pieces sharing a tile are settled by list order: the first wins. Occupancy keeps the same
  // rule, so both lookups classify alike.
  for (const auto& p : board.pieces) {
    if (p->coord == t) return p.get();
  }
  return nullptr;
}

// `emit` gets each step, its tile and its type, and builds the move where it
// keeps it.
template <class Lookup, class Emit>
void classifyChain(const Lookup& pieceAtTile, bool moverIsPlayer, Coord coord,
                   const MoveChain& chain, Emit&& emit) {
  // True until the first piece is met. For a step that affects opponents only, a chain over an
  // empty tile, an opponent and another empty tile gives blank, valid, invalid.
  bool open = true;
  for (const MoveEffect& step : chain) {
    Coord t = coord + step.offset;
    MoveTargetType type = open ? MoveTargetType::blank : MoveTargetType::invalid;
    if (open) {
      // Asked only while the chain is open, so the steps behind a piece cost no lookup and stay
      // invalid whoever stands there.
      if (const BoardPiece* q = pieceAtTile(t)) {
        bool same = moverIsPlayer == q->data->isPlayer();
        if (same) {
          type = step.data->affectsAllies ? MoveTargetType::valid : MoveTargetType::invalid;
        } else {
          type = step.data->affectsOpponents ? MoveTargetType::valid : MoveTargetType::invalid;
        }
      }
    }
    // A piece closes the chain whether the step is valid on it or not, so nothing passes through
    // an ally the effect does not apply to.
    if (type != MoveTargetType::blank) open = false;
    emit(step, t, type);
  }
}

}  // namespace

std::vector<std::vector<Move>> GameService::getPieceMoveChains(const Board& board,
                                                               const PieceData& kind,
                                                               Coord coord) const {
  std::vector<std::vector<Move>> chains;
  chains.reserve(kind.moves.size());
  const bool player = kind.isPlayer();
  for (const auto& chain : kind.moves) {
    auto& list = chains.emplace_back();
    classifyChain([&](Coord t) { return pieceAt(board, t); }, player, coord, chain,
                  [&](const MoveEffect& step, Coord t, MoveTargetType type) {
                    list.push_back(Move{step, t, type});
                  });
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
  const bool player = kind.isPlayer();  // asked once, not once per chain
  for (const auto& chain : kind.moves) {
    classifyChain([&](Coord t) { return pieceAt(board, t); }, player, coord, chain,
                  [&](const MoveEffect& step, Coord t, MoveTargetType type) {
                    out.emplace_back(step, t, type);
                  });
  }
}

void GameService::appendPieceMoves(const Occupancy& occupancy, const PieceData& kind, Coord coord,
                                   std::vector<Move>& out) const {
  // Grown once to its size rather than by doubling (each step moved copies
  // every move's effect pointer).
  std::size_t steps = out.size();
  // With 5 moves already in `out` and chains of 3 and 2 steps, room is made for 10. The existing
  // entries count because the new ones go after them.
  for (const auto& chain : kind.moves) steps += chain.size();
  out.reserve(steps);
  const bool player = kind.isPlayer();
  for (const auto& chain : kind.moves) {
    classifyChain([&](Coord t) { return occupancy.at(t); }, player, coord, chain,
                  [&](const MoveEffect& step, Coord t, MoveTargetType type) {
                    out.emplace_back(step, t, type);
                  });
  }
}

void GameService::refreshPieceMoves(const Occupancy& occupancy, const PieceData& kind, Coord coord,
                                    std::vector<Move>& moves) const {
  // A recomputed piece most often kept its kind (a neighbour came or went, or
  // it stepped): its moves are the same steps in the same order, and keeping
  // them spares dropping and copying every step's effect.
  std::size_t k = 0;
  // Starts true so that a pattern without steps matches an empty list and needs no rebuild.
  bool sameSteps = true;
  for (const auto& chain : kind.moves) {
    for (const MoveEffect& step : chain) {
      // The bound is tested first, so a list shorter than the pattern ends the comparison instead
      // of being read past its end. Tile and type are not compared, since the second pass writes
      // both anew.
      sameSteps = k < moves.size() && moves[k].effect.data == step.data &&
                  moves[k].effect.offset == step.offset &&
                  moves[k].effect.strength == step.strength;
      if (!sameSteps) break;
      ++k;
    }
    if (!sameSteps) break;
  }
  // The count catches a list that begins like the pattern but goes on: 4 matching steps against 6
  // held moves still means a rebuild.
  if (!sameSteps || k != moves.size()) {
    moves.clear();
    appendPieceMoves(occupancy, kind, coord, moves);
    return;
  }
  std::size_t i = 0;
  const bool player = kind.isPlayer();
  for (const auto& chain : kind.moves) {
    classifyChain([&](Coord t) { return occupancy.at(t); }, player, coord, chain,
                  [&](const MoveEffect&, Coord t, MoveTargetType type) {
                    // `i` runs on across the chains and is not reset, which fits because the list
                    // holds the chains' steps one after another in pattern order.
                    Move& m = moves[i++];
                    m.coord = t;
                    m.targetType = type;
                  });
  }
}

// Needs `moves` to hold one entry per step of `kind.moves` in pattern order, and `index` to
// describe that same pattern: entries are found by position and only their types are written.
void GameService::refreshChainsThrough(std::optional<Occupancy>& occupancy, const Board& board,
                                       const PieceData& kind, const ChainIndex& index, Coord coord,
                                       const std::vector<Coord>& changed,
                                       std::vector<Move>& moves) const {
  const bool player = kind.isPlayer();
  // A chain through two changed tiles is classified twice, to the same result.
  for (const Coord& c : changed) {
    // The difference turns a tile into a pattern offset: for a piece on (2,3), a change on (4,3)
    // concerns the chains naming (2,0).
    for (const std::uint32_t k : index.chainsAt(c - coord)) {
      // Not built if no chain names a changed tile. The caller's optional keeps it for later
      // calls, so the board must not change while it is reused.
      if (!occupancy) occupancy.emplace(board);
      std::size_t i = index.start(k);
      // The chain is classified from its first step, because a change on one tile can open or
      // close every step after it.
      classifyChain(
          [&](Coord t) { return occupancy->at(t); }, player, coord, kind.moves[k],
          [&](const MoveEffect&, Coord, MoveTargetType type) { moves[i++].targetType = type; });
    }
  }
}

// Lays the chain lists of all offsets end to end in one array, addressed through the box around
// the pattern. If chain 0 names (1,0) and (2,0) and chain 1 names (0,1), the box is 3 by 2, the
// offsets fall in cells 2, 4 and 1, cellStarts_ becomes 0,0,1,2,2,3,3 and chains_ becomes 1,0,0.
ChainIndex::ChainIndex(const PieceData& kind) {
  Coord max{0, 0};
  bool any = false;
  std::size_t start = 0;
  for (const auto& chain : kind.moves) {
    starts_.push_back(start);
    start += chain.size();
    for (const MoveEffect& step : chain) {
      const Coord o = step.offset;
      // The first offset sets both corners; starting from (0,0) would stretch the box to the
      // origin even for a pattern lying away from it.
      min_ = any ? Coord{std::min(min_.x, o.x), std::min(min_.y, o.y)} : o;
      max = any ? Coord{std::max(max.x, o.x), std::max(max.y, o.y)} : o;
      any = true;
    }
  }
  // Without steps the width and height stay 0, so chainsAt answers with an empty span before it
  // reads cellStarts_.
  if (!any) return;
  width_ = max.x - min_.x + 1;
  height_ = max.y - min_.y + 1;
  const auto cells = static_cast<std::size_t>(width_ * height_);
  auto cellOf = [&](Coord o) {
    return static_cast<std::size_t>((o.x - min_.x) * height_ + o.y - min_.y);
  };
  // Each (offset, chain) pair once, however often the chain names the offset.
  auto eachCellOfEachChain = [&](auto&& visit) {
    std::vector<std::uint32_t> last(cells, static_cast<std::uint32_t>(-1));
    for (std::uint32_t k = 0; k < kind.moves.size(); ++k) {
      for (const MoveEffect& step : kind.moves[k]) {
        const std::size_t cell = cellOf(step.offset);
        // One remembered chain per cell is enough because the chains are visited one at a time in
        // rising order.
        if (last[cell] == k) continue;
        last[cell] = k;
        visit(cell, k);
      }
    }
  };
  // Counted first, then laid out in place.
  cellStarts_.assign(cells + 1, 0);
  // Each count goes one place late, so that the running sum below leaves in every cell the place
  // where its own entries start.
  eachCellOfEachChain([&](std::size_t cell, std::uint32_t) { ++cellStarts_[cell + 1]; });
  for (std::size_t c = 0; c < cells; ++c) cellStarts_[c + 1] += cellStarts_[c];
  chains_.resize(cellStarts_[cells]);
  // Write positions that advance as entries are placed, copied so that cellStarts_ itself keeps
  // the starts.
  std::vector<std::uint32_t> fill(cellStarts_.begin(), cellStarts_.end() - 1);
  eachCellOfEachChain([&](std::size_t cell, std::uint32_t k) { chains_[fill[cell]++] = k; });
}

namespace {
// The same chains, of the same lengths, naming the same offsets in order.
bool sameOffsets(const std::vector<MoveChain>& a, const std::vector<MoveChain>& b) {
  auto sameChain = [](const MoveChain& x, const MoveChain& y) {
    return std::equal(
        x.begin(), x.end(), y.begin(), y.end(),
        [](const MoveEffect& s, const MoveEffect& t) { return s.offset == t.offset; });
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameChain);
}

// The data is kept with its index so that a later request can be compared with the pattern the
// index was built from.
struct KindChains {
  PieceDataPtr kind;
  ChainIndex index;
};
}  // namespace

// `kind` must not be null, as it is dereferenced for its class. The reference survives later
// insertions, but a later call on the thread with the same class and different offsets overwrites
// the index behind it.
const ChainIndex& ChainIndex::of(const PieceDataPtr& kind) {
  thread_local std::unordered_map<const std::type_info*, KindChains> indexes;
  const std::type_info* type = &typeid(*kind);
  auto found = indexes.find(type);
  if (found == indexes.end())
    return indexes.try_emplace(type, KindChains{kind, ChainIndex(*kind)}).first->second.index;
  KindChains& chains = found->second;
  if (chains.kind != kind) {
    if (!sameOffsets(chains.kind->moves, kind->moves)) chains.index = ChainIndex(*kind);
    // Taken over even when the offsets agree, so the next request with this object passes on the
    // pointer comparison alone.
    chains.kind = kind;
  }
  return chains.index;
}

std::span<const std::uint32_t> ChainIndex::chainsAt(Coord offset) const {
  const Coord r = offset - min_;
  // Both axes are checked before they are merged into one number: in a box of height 2, (0,2)
  // would otherwise become cell 2, which belongs to (1,0).
  if (r.x < 0 || r.y < 0 || r.x >= width_ || r.y >= height_) return {};
  const auto cell = static_cast<std::size_t>(r.x * height_ + r.y);
  return {chains_.data() + cellStarts_[cell], chains_.data() + cellStarts_[cell + 1]};
}

namespace {
std::vector<const BoardPiece*>& occupancyGrid() {
  thread_local std::vector<const BoardPiece*> grid;
  return grid;
}
std::vector<std::size_t>& occupancyUsed() {
  thread_local std::vector<std::size_t> used;
  return used;
}
}  // namespace

// Covers 32 tiles below the centre to 31 above it on each axis. Around (0,0), a piece on (31,-32)
// becomes (63,0) and goes to cell 4032, while one on (32,0) goes to far_. Only raw pointers are
// stored, so the board's pieces must outlive the object.
Occupancy::Occupancy(const Board& board)
    : origin_(board.center - Coord{kHalf, kHalf}), grid_(occupancyGrid()), used_(occupancyUsed()) {
  // Allocated once per thread; later builds rely on the destructor having emptied the cells.
  if (grid_.empty()) grid_.assign(static_cast<std::size_t>(kSide * kSide), nullptr);
  for (const auto& p : board.pieces) {
    Coord r = p->coord - origin_;
    if (r.x < 0 || r.y < 0 || r.x >= kSide || r.y >= kSide) {
      far_.push_back(p.get());
      continue;
    }
    auto i = static_cast<std::size_t>(r.x * kSide + r.y);
    if (!grid_[i]) {  // the first piece on a tile is the one a search finds
      grid_[i] = p.get();
      used_.push_back(i);
    }
  }
}

Occupancy::~Occupancy() {
  // Only the filled cells are reset, so the work follows the number of pieces rather than the 4096
  // cells.
  for (std::size_t i : used_) grid_[i] = nullptr;
  used_.clear();
}

const BoardPiece* Occupancy::at(Coord c) const {
  Coord r = c - origin_;
  // Inside the square an empty cell is the final answer, because far_ holds only pieces outside
  // it.
  if (r.x >= 0 && r.y >= 0 && r.x < kSide && r.y < kSide)
    return grid_[static_cast<std::size_t>(r.x * kSide + r.y)];
  for (const BoardPiece* p : far_) {
    if (p->coord == c) return p;
  }
  return nullptr;
}

}  // namespace morvane
