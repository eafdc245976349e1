/*
 * Builds one shared catalogue of piece data and draws shop pieces from it. The constructor creates
 * one object per kind, then filters the player's kinds by cost and tier into two shop pools, which
 * the draw methods index with a number from the caller's Rng. The catalogue is handed out as
 * const, and the pools are not filtered again after construction.
 */
#include "services/piece_data_service.h"

#include <memory>

#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"

namespace morvane {

namespace {

template <class Tier0, class Tier1, class Tier2>
std::vector<PlayerPieceDataPtr> line() {
  return {std::make_shared<const Tier0>(), std::make_shared<const Tier1>(),
          std::make_shared<const Tier2>()};
}

}  // namespace

const PieceDataService& PieceDataService::instance() {
  // Created on the first call; the language makes that happen once even when several threads
  // arrive together.
  static const PieceDataService kInstance;
  return kInstance;
}

PieceDataService::PieceDataService()
    : pieceLines{
          line<PlayerScout1PieceData, PlayerScout2PieceData, PlayerScout3PieceData>(),
          line<PlayerDuchess1PieceData, PlayerDuchess2PieceData, PlayerDuchess3PieceData>(),
          line<PlayerSnake1PieceData, PlayerSnake2PieceData, PlayerSnake3PieceData>(),
          line<PlayerRook1PieceData, PlayerRook2PieceData, PlayerRook3PieceData>(),
          line<PlayerSquire1PieceData, PlayerSquire2PieceData, PlayerSquire3PieceData>(),
          line<PlayerBishop1PieceData, PlayerBishop2PieceData, PlayerBishop3PieceData>(),
          line<PlayerMinstrel1PieceData, PlayerMinstrel2PieceData, PlayerMinstrel3PieceData>(),
          line<PlayerHerbalist1PieceData, PlayerHerbalist2PieceData, PlayerHerbalist3PieceData>(),
          line<PlayerShell1PieceData, PlayerShell2PieceData, PlayerShell3PieceData>(),
          line<PlayerGrain1PieceData, PlayerGrain2PieceData, PlayerGrain3PieceData>(),
      },
      specialPieces{
          std::make_shared<const PlayerKingPieceData>(),
          std::make_shared<const PlayerFlagPieceData>(),
          std::make_shared<const PlayerLassoPieceData>(),
          std::make_shared<const PlayerTornadoPieceData>(),
          std::make_shared<const PlayerMoatPieceData>(),
          std::make_shared<const PlayerWallPieceData>(),
          std::make_shared<const PlayerObstaclePieceData>(),
          std::make_shared<const PlayerTentaclePieceData>(),
      },
      enemyPieces{
          std::make_shared<const EnemyFrogPieceData>(),
          std::make_shared<const EnemyLancePieceData>(),
          std::make_shared<const EnemySlingPieceData>(),
          std::make_shared<const EnemyCrabPieceData>(),
      },
      bossPieces{std::make_shared<const EnemyBossPieceData>()} {
  // Done in the body because both loops read the piece lists, which the initializers have to fill
  // first. A special piece that costs nothing stays out of the shop.
  for (const auto& k : specialPieces) {
    if (k->cost > 0) shopSpecialPieces_.push_back(k);
  }
  for (const auto& k : playerPieces()) {
    if (k->cost >= 1 && k->tier == 0) shopLinePieces_.push_back(k);
  }
}

std::vector<PlayerPieceDataPtr> PieceDataService::playerPieces() const {
  std::vector<PlayerPieceDataPtr> all;
  // Every line holds 3 tiers, so 10 lines and 8 special pieces make 38 entries. Each call builds a
  // new list, though the piece data in it is shared.
  all.reserve(pieceLines.size() * 3 + specialPieces.size());
  for (const auto& tiers : pieceLines) all.insert(all.end(), tiers.begin(), tiers.end());
  all.insert(all.end(), specialPieces.begin(), specialPieces.end());
  return all;
}

namespace {
PlayerPieceDataPtr draw(Rng& rng, const std::vector<PlayerPieceDataPtr>& kinds) {
  // The drawn number is used as an index without a check, so it must lie below the list's size,
  // and `kinds` must not be empty. Reordering the catalogue changes which piece a given number
  // picks.
  return kinds[static_cast<std::size_t>(rng.nextInt(static_cast<std::int64_t>(kinds.size())))];
}
}  // namespace

PlayerPieceDataPtr PieceDataService::drawShopSpecialPiece(Rng& rng) const {
  return draw(rng, shopSpecialPieces_);
}

PlayerPieceDataPtr PieceDataService::drawShopLinePiece(Rng& rng) const {
  return draw(rng, shopLinePieces_);
}

}  // namespace morvane
