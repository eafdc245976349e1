#include "providers/round_keeper.h"

#include <exception>

#include "ports/virtual_scheduler.h"
#include "providers/command_replay.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"
#include "providers/statistics_provider.h"
#include "services/kept_round_service.h"
#include "utils/logger.h"
#include "utils/version.h"

namespace morvane {

namespace {
constexpr std::string_view kLogName = "RoundKeeper";
}

RoundKeeper::RoundKeeper(GameProvider& game, KeptRoundService& files,
                         std::optional<std::string> daily)
    : game_(game), files_(files), daily_(std::move(daily)) {}

RoundKeeper::~RoundKeeper() { subscription_.cancel(); }

void RoundKeeper::start() {
  subscription_ = game_.listen([this] { update(); });
  update();
}

RoundRecord RoundKeeper::record(RoundRecord::Outcome outcome) const {
  const GameState& state = game_.gameState();
  RoundRecord r;
  r.version = std::string(gameVersion());
  r.seed = state.roundSeed().value_or(0);
  r.daily = daily_;
  // While a turn plays, the round comes back after it.
  r.turnNumber = game_.comebackTurnIndex() + 1;
  r.outcome = outcome;
  r.log = game_.commandLog();
  return r;
}

void RoundKeeper::setHeld(bool held) {
  held_ = held;
  if (!held_) update();
}

void RoundKeeper::update() {
  if (finished_ || held_ || !game_.gameState().hasRngs()) return;
  const std::size_t commands = game_.commandLog().size();
  const int turn = game_.comebackTurnIndex();
  // A write that failed (a full disk) is tried again at the next change, not
  // at every event in between.
  if (commands == writtenCommands_ && turn == writtenTurn_) return;
  writtenCommands_ = commands;
  writtenTurn_ = turn;
  try {
    files_.keepRound(record());
    writeError_.reset();
  } catch (const std::exception& e) {
    if (!writeError_)
      Logger::log(std::string("The round could not be kept: ") + e.what(), kLogName);
    writeError_ = e.what();
  }
}

std::string RoundKeeper::finish(RoundRecord::Outcome outcome, LocalDateTime when) {
  if (finished_) return {};
  finished_ = true;
  subscription_.cancel();
  return files_.retireKeptRound(record(outcome), when);
}

Statistics abandonKeptRound(const RoundRecord& record, StatisticsProvider& statistics,
                            AchievementsProvider& achievements) {
  VirtualScheduler clock;
  ScopedScheduler scope(clock);
  GameMetaProvider meta;
  GameProvider game;
  meta.update(&achievements, &statistics);
  game.update(&meta, &achievements, &statistics);
  struct Dispose {
    GameProvider& game;
    GameMetaProvider& meta;
    ~Dispose() {
      game.dispose();
      meta.dispose();
    }
  } dispose{game, meta};
  playRoundAgain(game, clock, record.seed, record.log);
  if (!meta.finished()) {
    meta.pause();
    meta.unpause();
    meta.lose();
  }
  return *statistics.roundStatistics();
}

}  // namespace morvane
