/*
 * Checks that a clock which shortens a round's waits changes how long the round takes and not what
 * happens in it. Everything runs in virtual time: coroutines wait on a PlaybackScheduler laid over
 * a platform scheduler, and running the platform resumes them so that the tests can compare the
 * times recorded. The clock is tried alone, then over a platform that resumes late, then under a
 * GameProvider, where events, final state and statistics are compared between speeds. A
 * ScopedScheduler has to be in place before anything is spawned, since sleep() and the services
 * wait on whichever scheduler is current.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/pieces/king_and_boss.h"
#include "ports/log_sink.h"
#include "ports/playback_scheduler.h"
#include "providers/achievements_provider.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"
#include "providers/statistics_provider.h"
#include "test_support.h"

namespace morvane {
namespace {

using Times = std::vector<std::int64_t>;

// ---- the round's clock alone

struct PlaybackClock : ::testing::Test {
  VirtualScheduler platform;
  ScopedScheduler scope{platform};
  std::shared_ptr<PlaybackScheduler> round = PlaybackScheduler::create(platform);
};

// The lengths come by value because the coroutine goes on after the call that spawned it has
// returned. The scheduler and endedAt are references, so both have to live until the last wait has
// ended or the coroutine has been destroyed.
Task<void> waitsOn(Scheduler& s, std::vector<std::int64_t> lengths, Times& endedAt) {
  for (std::int64_t ms : lengths) {
    co_await SleepAwaiter{s, ms};
    endedAt.push_back(s.now());
  }
}

TEST_F(PlaybackClock, AWaitLastsItsLengthDividedByTheSpeed) {
  struct Case {
    PlaybackSpeed speed;
    std::int64_t ms;
    std::int64_t lasts;
  };
  // Halves go up: 50 / 4 = 12.5 lasts 13, and 6 / 4 = 1.5 lasts 2. The cases share one clock, yet
  // no fraction passes from one to the next. The 50 ms case at x4 starts at 551, is due at 563.5
  // and ends at 564; the 6 ms case counts from 564, is due at 565.5 and ends at 566. Carrying the
  // half over would end it at 565.
  for (const Case& c : {Case{PlaybackSpeed::x1, 301, 301}, Case{PlaybackSpeed::x2, 300, 150},
                        Case{PlaybackSpeed::x2, 50, 25}, Case{PlaybackSpeed::x4, 300, 75},
                        Case{PlaybackSpeed::x4, 50, 13}, Case{PlaybackSpeed::x4, 6, 2},
                        Case{PlaybackSpeed::skip, 1000, 0}, Case{PlaybackSpeed::x2, -8, 0}}) {
    SCOPED_TRACE(toString(c.speed) + " " + std::to_string(c.ms));
    round->setSpeed(c.speed);
    const std::int64_t start = platform.now();
    Times ended;
    spawn(waitsOn(*round, {c.ms}, ended));
    platform.run();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0] - start, c.lasts);
  }
}

TEST_F(PlaybackClock, AChangeOfSpeedHoldsFromTheNextWaitOn) {
  Times ended;
  // The first wait began at x1, so it ends at 100 although the speed doubles at 50. The second
  // takes 100 / 2 = 50 and ends at 150, untouched by the skip set at 120. The third starts under
  // skip and ends at 150 too.
  spawn(waitsOn(*round, {100, 100, 100}, ended));
  platform.runUntil(50);
  round->setSpeed(PlaybackSpeed::x2);
  platform.runUntil(120);
  round->setSpeed(PlaybackSpeed::skip);
  platform.run();
  EXPECT_EQ(ended, (Times{100, 150, 150}));
}

// The controller waits on the clock it was made with; the services it calls
// wait on the current scheduler, and notes for the player on the platform's.
Task<void> likeTheRound(Scheduler& controllerClock, Times& at) {
  co_await SleepAwaiter{controllerClock, 100};
  at.push_back(currentScheduler().now());
  co_await sleep(100);
  at.push_back(currentScheduler().now());
  co_await SleepAwaiter{platformScheduler(), 1000};
  at.push_back(currentScheduler().now());
}

TEST_F(PlaybackClock, WhatItResumesWaitsOnItUnlessItAsksForThePlatform) {
  round->setSpeed(PlaybackSpeed::x4);
  Times at;
  // At x4 the controller's 100 ms end at 25. The plain sleep(100) that follows is shortened as
  // well, to 50, because the round's clock is current while it resumes a coroutine. The 1000 ms
  // asked of the platform run in full, to 1050.
  spawn(likeTheRound(*round, at));
  platform.run();
  EXPECT_EQ(at, (Times{25, 50, 1050}));
  EXPECT_EQ(&currentScheduler(), &platform) << "the platform's is current again between waits";
}

TEST_F(PlaybackClock, AWaitPendingWhenItGoesAwayIsNeverResumed) {
  Times ended;
  spawn(waitsOn(*round, {100}, ended));
  // Drops the fixture's pointer while the wait is pending, so the platform runs on without the
  // round's clock.
  round.reset();
  platform.run();
  EXPECT_TRUE(ended.empty());
  // The coroutine is still suspended in its first wait and will not reach its end, so it has to be
  // destroyed explicitly.
  destroySpawnedTasks();
}

// A platform clock that resumes the waits it holds in order, each when due,
// except that the resumptions named in `stalls` come that many milliseconds
// late, as when a frame being drawn holds up the thread.
struct StallingScheduler final : Scheduler {
  std::int64_t clock = 0;
  // Keyed by due time. A multimap keeps equal keys in the order of insertion, so waits due at the
  // same moment resume in the order they were scheduled.
  std::multimap<std::int64_t, std::coroutine_handle<>> waits;
  std::map<int, std::int64_t> stalls;  // resumption number (from 0) -> ms late

  std::int64_t now() const override { return clock; }
  void schedule(std::int64_t delayMs, std::coroutine_handle<> h) override {
    waits.emplace(clock + std::max<std::int64_t>(delayMs, 0), h);
  }
  void run() {
    for (int n = 0; !waits.empty(); ++n) {
      // The entry is copied and erased before the resume, because the resumed coroutine may
      // schedule its next wait into this same map.
      const auto [due, h] = *waits.begin();
      waits.erase(waits.begin());
      // Time does not go back: a wait already overdue resumes at the current clock. Numbering
      // starts at 0 again with each call of run().
      clock = std::max(clock, due) + (stalls.count(n) ? stalls[n] : 0);
      h.resume();
    }
  }
};

TEST(PlaybackTimeline, AHoldUpIsTakenOutOfTheNextWaitsNotAddedToTheTurn) {
  struct Case {
    const char* what;
    PlaybackSpeed speed;
    std::map<int, std::int64_t> stalls;
    std::int64_t endsAt;
  };
  // Forty waits of 50 ms, as forty handled events; resumption n ends wait n.
  for (const Case& c : {
           // A late resumption leaves the due times of later waits where they were. With the 90 ms
           // hold-up at x2, wait 3 is due at 100 and ends at 190; the waits due at 125, 150 and
           // 175 then end at once, and the one due at 200 is on time again, so the total stays 40
           // × 25 = 1000. A delay beyond kMaxCatchUpMs is made up only to that limit, and the rest
           // moves the end.
           Case{"no hold-up: 12.5 ms waits, not 13", PlaybackSpeed::x4, {}, 500},
           Case{"a 20 ms frame after each of three waits",
                PlaybackSpeed::x4,
                {{1, 20}, {20, 20}, {30, 20}},
                500},
           Case{"one held up longer than a wait", PlaybackSpeed::x2, {{3, 90}}, 1000},
           Case{"a stall past the catch-up is not rushed through",
                PlaybackSpeed::x4,
                {{5, 1000}},
                500 + 1000 - PlaybackScheduler::kMaxCatchUpMs},
           Case{"the last wait held up ends late", PlaybackSpeed::x1, {{39, 30}}, 2030},
       }) {
    SCOPED_TRACE(c.what);
    StallingScheduler platform;
    ScopedScheduler scope(platform);
    auto round = PlaybackScheduler::create(platform, c.speed);
    platform.stalls = c.stalls;
    Times ended;
    spawn(waitsOn(*round, std::vector<std::int64_t>(40, 50), ended));
    platform.run();
    ASSERT_EQ(ended.size(), 40u);
    EXPECT_EQ(ended.back(), c.endsAt);
  }
}

TEST(PlaybackTimeline, AWaitThePlayerStartsCountsFromNow) {
  StallingScheduler platform;
  ScopedScheduler scope(platform);
  auto round = PlaybackScheduler::create(platform, PlaybackSpeed::x4);
  Times ended;
  spawn(waitsOn(*round, {50, 50}, ended));
  platform.run();
  // The clock stands at 25, so it moves to 1025. The new wait is due at 1025 + 12.5 and ends at
  // 1038; had it been counted from the old timeline, it would have been long overdue and ended at
  // 1025.
  platform.clock += 1000;  // the player thinks
  spawn(waitsOn(*round, {50}, ended));
  platform.run();
  EXPECT_EQ(ended, (Times{13, 25, 1038}));
}

// ---- whole rounds on it

// A round whose controller waits on a playback clock, with real keepers.
struct PlaybackRound {
  VirtualScheduler platform;
  ScopedScheduler scope{platform};
  std::shared_ptr<PlaybackScheduler> clock;
  NullLogSink quiet;
  // Initialised before the constructor body installs the quiet sink, so it holds the sink that the
  // destructor has to put back before `quiet` is gone.
  LogSink* previousSink = &Logger::sink();
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  GameMetaProvider meta;
  std::unique_ptr<GameProvider> game;
  std::vector<std::string> handled;
  Subscription sub;

  PlaybackRound(PlaybackSpeed speed, std::int64_t seed)
      : clock(PlaybackScheduler::create(platform, speed)) {
    Logger::setSink(&quiet);
    {
      // The game takes the clock that is current while it is constructed. The scope ends right
      // after, so the commands given later start with the platform's clock current.
      ScopedScheduler current(*clock);
      game = std::make_unique<GameProvider>();
    }
    meta.update(&achievements, &statistics);
    game->update(&meta, &achievements, &statistics);
    // Listening starts before initialize(), so events handled while the round is set up are
    // recorded and compared too.
    sub = game->gameEventStream().listen(
        [this](const EventPtr& e) { handled.push_back(e->toString()); });
    run(game->initialize(seed));
  }
  ~PlaybackRound() {
    sub.cancel();
    Logger::setSink(previousSink);
  }

  GameState& state() { return game->gameState(); }
  void run(Task<void> command) {
    runTask(platform, std::move(command));
    platform.run();
  }
};

struct Outcome {
  std::vector<std::string> handled;
  std::vector<std::string> end;  // the state at the end, as text
  std::string statistics;
  std::int64_t virtualMs = 0;
};

// The same commands at any speed: buy what is affordable onto the first tile
// it may go to, then play the turn. The king is kept standing, so the waves
// keep coming and the board fills.
Outcome playTurns(PlaybackSpeed speed, int turns) {
  PlaybackRound r(speed, 5);
  for (int t = 0; t < turns && !r.meta.finished(); ++t) {
    if (auto king = firstKing(r.state().board.pieces)) king->hp = 100;
    for (int slot = 0; slot < static_cast<int>(Shop::kSlots); ++slot) {
      // Held as a pointer of its own, so the piece stays valid whatever placing it does to the
      // shop slot.
      const PiecePtr piece = r.state().shop.slots[static_cast<std::size_t>(slot)];
      if (!piece || !r.game->canBuyPiece(slot)) continue;
      const auto tiles = r.game->getPiecePlacementCoords();
      const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                     [&](Coord c) { return r.game->canPlacePiece(c, piece); });
      if (tile != tiles.end()) r.run(r.game->placePiece(*tile, piece));
    }
    r.run(r.game->beginTurn());
  }
  Outcome out;
  out.handled = r.handled;
  const GameState& s = r.state();
  out.end.push_back(toString(r.meta.state()) + " turn " + std::to_string(s.turnIndex) + " pawns " +
                    std::to_string(s.pawns));
  for (const auto& p : s.board.pieces) {
    out.end.push_back(p->data->name + p->coord.toString() + " hp " + std::to_string(p->hp) +
                      " effects " + std::to_string(p->effects.size()));
  }
  for (const auto& p : s.shop.slots) out.end.push_back(p ? p->data->name : "-");
  out.statistics = r.statistics.roundStatistics()->toJson().dump();
  out.virtualMs = r.platform.now();
  return out;
}

TEST(PlaybackRound, EverySpeedPlaysTheSameRoundInTheSameOrder) {
  const Outcome normal = playTurns(PlaybackSpeed::x1, 12);
  // Without a minimum, two rounds that ended early or handled nothing would compare equal and
  // prove little.
  ASSERT_GT(normal.handled.size(), 1000u) << "a round long enough to tell";
  for (PlaybackSpeed speed : {PlaybackSpeed::x2, PlaybackSpeed::x4, PlaybackSpeed::skip}) {
    SCOPED_TRACE(toString(speed));
    const Outcome faster = playTurns(speed, 12);
    EXPECT_EQ(faster.handled, normal.handled);
    EXPECT_EQ(faster.end, normal.end);
    EXPECT_EQ(faster.statistics, normal.statistics);
    if (speed == PlaybackSpeed::x2) {
      EXPECT_EQ(faster.virtualMs * 2, normal.virtualMs);
    }
    if (speed == PlaybackSpeed::skip) {
      EXPECT_EQ(faster.virtualMs, 0);
    }
  }
}

TEST(PlaybackRound, AKingOnlyTurnTakesItsTimeDividedByTheSpeed) {
  struct Case {
    PlaybackSpeed speed;
    std::int64_t ms;
  };
  // 1400 ms at 1×: eight handled events of 50 ms, two steps of 300 and the
  // two end-of-turn pauses of 200. At 4× the 12.5 ms waits keep their half
  // millisecond on the round's timeline.
  for (const Case& c : {Case{PlaybackSpeed::x1, 1400}, Case{PlaybackSpeed::x2, 700},
                        Case{PlaybackSpeed::x4, 350}, Case{PlaybackSpeed::skip, 0}}) {
    SCOPED_TRACE(toString(c.speed));
    PlaybackRound r(c.speed, 1);
    r.state().turnIndex = 1;
    const std::int64_t start = r.platform.now();
    r.run(r.game->beginTurn());
    EXPECT_EQ(r.platform.now() - start, c.ms);
    EXPECT_EQ(r.state().turnIndex, 2);
    EXPECT_EQ(r.state().pawns, 6);
    EXPECT_EQ(r.meta.state(), GameMetaState::idle);
  }
}

}  // namespace
}  // namespace morvane
