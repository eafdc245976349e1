#include "providers/round_keeper.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <variant>

#include "models/run_history.h"
#include "ports/virtual_scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/command_replay.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"
#include "providers/player_save_provider.h"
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

void RoundKeeper::retry() {
  writtenCommands_ = static_cast<std::size_t>(-1);
  update();
}

void RoundKeeper::stop() {
  finished_ = true;
  subscription_.cancel();
}

PlayedRound playKeptRoundAgain(const RoundRecord& record, StatisticsProvider& statistics,
                               AchievementsProvider& achievements, bool abandon) {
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
  PlayedRound played;
  played.turnNumber = game.comebackTurnIndex() + 1;
  if (abandon && !meta.finished()) {
    meta.pause();
    meta.unpause();
    meta.lose();
  }
  played.finished = meta.finished();
  played.won = meta.state() == GameMetaState::won;
  played.figures = *statistics.roundStatistics();
  return played;
}

namespace {

// The last step of a round's end, once the profile on disk counts it: the
// replay is written and the kept file goes, even when the replay could not be
// written (the kept file says the round has ended, so it could only be retired
// again).
// `forgetFile`: the kept file is this round's (not another round's kept
// since).
std::optional<std::string> retireRecordedRound(KeptRoundService& files, const RoundRecord& ended,
                                               bool forgetFile = true) {
  std::optional<std::string> replayError;
  try {
    files.keepReplayAs(ended.replay, ended);
  } catch (const std::exception& e) {
    replayError = e.what();
    Logger::log(std::string("The replay could not be kept: ") + e.what(), kLogName);
  }
  if (!forgetFile) return replayError;
  try {
    files.forgetKeptRound();
  } catch (const std::exception& e) {
    Logger::log(std::string("The kept round could not be removed: ") + e.what(), kLogName);
  }
  return replayError;
}

}  // namespace

Task<RoundEnd> recordRoundEnd(RoundRecord ended, Statistics figures, StatisticsProvider& statistics,
                              PlayerSaveProvider& profile, KeptRoundService* files,
                              LocalDateTime when) {
  RoundEnd end;
  if (files) {
    if (ended.replay.empty()) {
      try {
        ended.replay = files->newReplayName(ended, when);
      } catch (const std::exception& e) {
        // A name all the same: the run must be told apart from the kept file.
        ended.replay = fileStamp(when) + "-" + std::to_string(ended.seed);
        Logger::log(std::string("The replays could not be listed: ") + e.what(), kLogName);
      }
    }
    end.replay = ended.replay;
    files->noteEnded(ended);
    try {
      // From here a kill leaves a kept round that says it has ended.
      files->keepRound(ended);
    } catch (const std::exception& e) {
      Logger::log(std::string("The ended round could not be marked as ended: ") + e.what(),
                  kLogName);
    }
  }
  statistics.mergeIntoBestRoundStatistics();
  RunRecord run =
      RunRecord::ofRound(figures, ended.seed, ended.outcome == RoundRecord::Outcome::won, when,
                         ended.outcome == RoundRecord::Outcome::abandoned);
  run.daily = ended.daily;
  run.replay = end.replay;
  profile.recordRun(std::move(run));
  end.recorded = co_await profile.saveNow();
  if (end.recorded && files) {
    end.replayError = retireRecordedRound(*files, ended);
    files->clearEnded();
  }
  co_return end;
}

std::optional<RoundEnd> completeRoundEnd(KeptRoundService& files,
                                         const PlayerSaveProvider& profile) {
  const auto& pending = files.endedRound();
  if (!pending || !profile.hasWrittenRun(pending->replay)) return std::nullopt;
  const RoundRecord ended = *pending;
  // Another round may have been kept since: its file stays.
  RoundEnd end{ended.replay, true, retireRecordedRound(files, ended, files.keptFileIsOf(ended))};
  files.clearEnded();
  return end;
}

Subscription completeRoundEndsOnWrite(PlayerSaveProvider& profile, KeptRoundService& files) {
  profile.beforeWrite = [&files] { files.remarkEnded(); };
  Subscription written = profile.listen([&profile, &files] { completeRoundEnd(files, profile); });
  return Subscription([&profile, written = std::make_shared<Subscription>(std::move(written))] {
    profile.beforeWrite = nullptr;
    written->cancel();
  });
}

Task<KeptRoundLoad> loadKeptRound(KeptRoundService& files, StatisticsProvider& statistics,
                                  AchievementsProvider& achievements, PlayerSaveProvider& profile,
                                  LocalDateTime when) {
  KeptRoundLoad load;
  auto found = files.loadKeptRound();
  // A round of this session that ended while its writes failed: the kept file
  // holds it (or an earlier state of it), and the profile in memory counts it.
  if (const auto& ended = files.endedRound()) {
    if ((load.recorded = completeRoundEnd(files, profile))) co_return load;
    // Counted in memory, waiting for the profile to be written: never offered.
    if (files.keptFileIsOf(*ended)) co_return load;
  }
  if (auto* unreadable = std::get_if<UnreadableRound>(&found)) load.unusable = *unreadable;
  auto* kept = std::get_if<RoundRecord>(&found);
  if (!kept) co_return load;
  RoundRecord record = std::move(*kept);

  const bool ended = record.outcome != RoundRecord::Outcome::inProgress;
  if (ended && record.replay.empty()) {
    // Only the end of a round writes an outcome here, always with its name.
    load.unusable =
        files.setAsideKeptRound("it is a finished round's replay, not a round in progress");
    co_return load;
  }
  if (ended && profile.hasWrittenRun(record.replay)) {
    // Counted before the game stopped; only its retirement was cut short.
    load.recorded = RoundEnd{record.replay, true, retireRecordedRound(files, record)};
    co_return load;
  }

  // Played first with stores of its own: a log that does not play counts
  // nowhere.
  PlayedRound trial;
  try {
    StatisticsProvider ownStatistics;
    AchievementsProvider ownAchievements;
    trial = playKeptRoundAgain(record, ownStatistics, ownAchievements, false);
  } catch (const std::exception& e) {
    load.unusable = files.setAsideKeptRound(std::string("it does not play: ") + e.what());
    co_return load;
  }
  if (!ended && !trial.finished) {
    record.turnNumber = trial.turnNumber;
    load.playable = std::move(record);
    co_return load;
  }
  if (ended && !trial.finished && record.outcome != RoundRecord::Outcome::abandoned) {
    load.unusable =
        files.setAsideKeptRound("it says the round was " + std::string(toString(record.outcome)) +
                                ", but its commands do not end it");
    co_return load;
  }
  // It ended (in its log, or abandoned) and no profile on disk counts it yet.
  const bool abandon = record.outcome == RoundRecord::Outcome::abandoned;
  const PlayedRound counted = playKeptRoundAgain(record, statistics, achievements, abandon);
  record.outcome = abandon       ? RoundRecord::Outcome::abandoned
                   : counted.won ? RoundRecord::Outcome::won
                                 : RoundRecord::Outcome::lost;
  load.recorded =
      co_await recordRoundEnd(record, counted.figures, statistics, profile, &files, when);
  co_return load;
}

}  // namespace morvane
