/*
 * Checks how the event pipeline resolves an event with its pre- and post-events, then handles them
 * in order, on a virtual clock that makes the 50 ms pauses exact. The fixture acts as the
 * pipeline's host and collects what happens as lines of text, which the tests compare with whole
 * expected lists. Small piece, effect and resolver classes with scripted or tracing hooks stand in
 * for game rules. Later tests cover which event kinds are offered to which rules, overlapping
 * dispatches, errors during resolution and dispatches started by a handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/round_start.h"
#include "models/effect_data.h"
#include "models/events.h"
#include "models/piece.h"
#include "providers/event_pipeline.h"
#include "test_support.h"

namespace morvane {
namespace {

// Resolver hooks for the tests are plain functions so that each test states its
// own rules in place.
using ResolveFn = std::function<EventPtr(const EventPtr&)>;

// An empty fn passes the event through unchanged, so tests without rules of their own need no
// setup.
class ScriptedResolver final : public EventResolver<GameState> {
 public:
  ResolveFn fn;
  EventPtr resolveEvent(const EventPtr& e, GameState&) const override { return fn ? fn(e) : e; }
};

// A piece kind and an effect kind whose hooks note that they saw an event.
class TracingPieceData final : public PlayerPieceData {
 public:
  // The trace is borrowed, not owned, and must outlive the piece kind. As the kinds are not
  // narrowed here, the hook is offered events of every kind.
  explicit TracingPieceData(std::vector<std::string>* trace, std::string tag) : trace_(trace) {
    name = std::move(tag);
  }
  PieceGraphic buildGraphic() const override { return {}; }
  EventPtr resolveEvent(const EventPtr& e, Piece&) const override {
    trace_->push_back("piece " + name);
    return e;
  }

 private:
  std::vector<std::string>* trace_;
};

class TracingEffectData final : public EffectData {
 public:
  explicit TracingEffectData(std::vector<std::string>* trace) : trace_(trace) { name = "Trace"; }
  EventPtr resolveEvent(const EventPtr& e, AppliedEffect& applied) const override {
    // Names the piece that carries the effect, so one shared effect kind can be told apart on
    // several pieces.
    trace_->push_back("effect on " + applied.target()->data->name);
    return e;
  }

 private:
  std::vector<std::string>* trace_;
};

// The hook can be swapped or set to nullptr in mid-test; with none set, handled events leave no
// line.
class RecordingHandler final : public EventHandler<GameState> {
 public:
  std::function<void(const Event&)> onHandle;
  void handleEvent(const Event& e, GameState&) override {
    if (onHandle) onHandle(e);
  }
};

// Member order matters. The pipeline is given references to the resolver, the handler and the
// scheduler, so they are declared before it, and streamSub comes last so that it is destroyed
// before the pipeline and the lists its callback writes to.
struct PipelineTest : ::testing::Test, EventPipeline::Host {
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  RecordingLogSink log;
  GameState state = newGameState();
  ScriptedResolver resolver;
  RecordingHandler global;
  EventPipeline pipeline{*this, resolver, global, scheduler};

  std::vector<std::string> trace;    // "text@ms" of every event the global handler saw
  std::vector<std::string> running;  // meta-state hand-overs
  std::vector<std::string> steps;    // stream / keeper / global / own, per handled event
  int notifications = 0;
  int maxRunning = 0;
  Subscription streamSub;

  // Both callbacks write to steps, which together with the host methods below gives the order of
  // the four stages an event passes through when handled.
  PipelineTest() {
    global.onHandle = [this](const Event& e) {
      trace.push_back(e.toString() + "@" + std::to_string(scheduler.now()));
      steps.push_back("global");
    };
    streamSub =
        pipeline.gameEvents().listen([this](const EventPtr&) { steps.push_back("stream"); });
  }

  GameState& gameState() override { return state; }
  void setRunning(bool r) override {
    running.push_back((r ? "running@" : "idle@") + std::to_string(scheduler.now()));
  }
  // The highest count is sampled only when the pipeline notifies, so maxRunning is a lower bound
  // on the true peak.
  void notifyObservers() override {
    ++notifications;
    maxRunning = std::max(maxRunning, pipeline.runningCount());
  }
  void recordRoundEvent(const EventPtr&) override { steps.push_back("keeper"); }
  Task<void> handleOwnEvent(const EventPtr&) override {
    steps.push_back("own");
    return {};
  }

  // Drives the virtual scheduler until the dispatch ends and gives back the resolved event; an
  // exception thrown while resolving comes out here too.
  EventPtr dispatch(EventPtr e) { return runTask(scheduler, pipeline.dispatch(std::move(e))); }
};

TEST_F(PipelineTest, AnEventWithNothingAttachedIsHandledOnceAfter50Ms) {
  auto e = makeEvent<BeginTurnEvent>();
  EXPECT_EQ(dispatch(e), e);
  EXPECT_EQ(trace, (std::vector<std::string>{"BeginTurnEvent@50"}));
  // The order is part of the contract: stream listeners and the round record get the event before
  // the global handler changes the state, and the host's own handling comes last.
  EXPECT_EQ(steps, (std::vector<std::string>{"stream", "keeper", "global", "own"}));
  ASSERT_EQ(log.records.size(), 1u);
  EXPECT_EQ(log.records[0].message, "handleEvent [BeginTurnEvent]");
  EXPECT_EQ(log.records[0].source, "GameProvider");
  EXPECT_EQ(running, (std::vector<std::string>{"running@0", "idle@50"}));
  EXPECT_EQ(pipeline.runningCount(), 0);
  EXPECT_EQ(scheduler.now(), 50);
}

TEST_F(PipelineTest, HandlingIsDepthFirstWithAPausePerEvent) {
  // E has pre-events P1 (which carries its own pre X and post Y) and P2, and
  // post-events Q1 and Q2; every event waits 50 ms before it is handled.
  resolver.fn = [](const EventPtr& e) {
    if (e->kind() == EventKind::BeginTurnEvent) {
      e->addPreEvents({makeEvent<GainPawnsEvent>(1), makeEvent<GainPawnsEvent>(2)});
      e->addPostEvents({makeEvent<SpendPawnsEvent>(1), makeEvent<SpendPawnsEvent>(2)});
    }
    // Only the first pre-event gets children. The events added here match neither condition, so
    // resolution comes to an end.
    if (auto gain = as<GainPawnsEvent>(e); gain && gain->amount == 1) {
      gain->addPreEvent(makeEvent<TurnEvent>());
      gain->addPostEvent(makeEvent<EndTurnEvent>());
    }
    return e;
  };
  dispatch(makeEvent<BeginTurnEvent>());
  // An event's pause comes before its pre-events. E waits until 50, P1 until 100 and X until 150;
  // X and P1 are then handled at once, Y follows at 200, P2 at 250 and E right after it, then Q1
  // at 300 and Q2 at 350. Seven events make seven pauses.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"TurnEvent@150", "GainPawnsEvent@150", "EndTurnEvent@200",
                                      "GainPawnsEvent@250", "BeginTurnEvent@250",
                                      "SpendPawnsEvent@300", "SpendPawnsEvent@350"}));
  EXPECT_EQ(log.records.size(), 7u);
  EXPECT_GE(maxRunning, 3) << "sub-event dispatches count as running";
  // Nested dispatches raise the count but give no further hand-overs: the host hears once at the
  // start and once at the end.
  EXPECT_EQ(running, (std::vector<std::string>{"running@0", "idle@350"}));
}

TEST_F(PipelineTest, AReplacedSubEventIsHandledInPlaceOfTheOriginal) {
  EventPtr root = makeEvent<BeginTurnEvent>();
  EventPtr original = makeEvent<TurnEvent>();
  EventPtr replacement;
  // Compares identities, not kinds, so the replacement and its own post-event pass through
  // untouched.
  resolver.fn = [&](const EventPtr& e) -> EventPtr {
    if (e == root) e->addPostEvent(original);
    if (e == original) {
      replacement = makeEvent<VoidEvent>();
      replacement->addPostEvent(makeEvent<GainPawnsEvent>(3));
      return replacement;
    }
    return e;
  };
  dispatch(root);
  ASSERT_EQ(root->postEvents().size(), 1u);
  // The replacement takes the original's slot in the parent's list, and its own attachment is
  // resolved and handled as well, at 150.
  EXPECT_EQ(root->postEvents()[0], replacement);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"BeginTurnEvent@50", "VoidEvent@100", "GainPawnsEvent@150"}));
}

TEST_F(PipelineTest, AReplacedTopLevelEventIsReturnedButTheDispatchedOneIsHandled) {
  EventPtr dispatched = makeEvent<ExecuteNextPieceTurnEvent>();
  resolver.fn = [&](const EventPtr& e) -> EventPtr {
    if (e != dispatched) return e;
    auto v = makeEvent<VoidEvent>();
    v->addPostEvent(makeEvent<GainPawnsEvent>(1));  // resolved, but nobody handles it
    return v;
  };
  // The caller and the handlers see different events here: the result is the void event, while the
  // trace holds only the dispatched one.
  EventPtr result = dispatch(dispatched);
  EXPECT_EQ(result->kind(), EventKind::VoidEvent);
  EXPECT_EQ(trace, (std::vector<std::string>{"ExecuteNextPieceTurnEvent@50"}));
}

TEST_F(PipelineTest, ResolversRunPiecesThenTheirEffectsThenTheGlobalResolver) {
  auto a =
      std::make_shared<BoardPiece>(std::make_shared<TracingPieceData>(&trace, "A"), Coord{1, 0});
  auto b =
      std::make_shared<BoardPiece>(std::make_shared<TracingPieceData>(&trace, "B"), Coord{2, 0});
  state.board.pieces.clear();
  state.board.addPiece(a);
  state.board.addPiece(b);
  auto traceEffect = std::make_shared<TracingEffectData>(&trace);
  // B gets its effect before A does, yet A's is expected first: effects are visited in the order
  // of the pieces on the board, not in the order they were given.
  b->effects.push_back(std::make_shared<AppliedEffect>(traceEffect, a, b, 1));
  a->effects.push_back(std::make_shared<AppliedEffect>(traceEffect, b, a, 1));
  resolver.fn = [&](const EventPtr& e) {
    trace.push_back("global");
    return e;
  };
  // Silences handled events so that the trace holds resolver calls alone.
  global.onHandle = nullptr;
  dispatch(makeEvent<RollShopEvent>());
  EXPECT_EQ(trace, (std::vector<std::string>{"piece A", "piece B", "effect on A", "effect on B",
                                             "global"}));
}

// A piece kind that hooks no event, and one whose hook gives its piece a traced
// effect while the event is being resolved.
class QuietPieceData final : public PlayerPieceData {
 public:
  QuietPieceData() {
    name = "Quiet";
    // Narrows the offered kinds to those the class hooks, which here is none, so this piece adds
    // nothing to an event's resolution.
    offerOnlyHookedKinds<QuietPieceData>();
  }
  PieceGraphic buildGraphic() const override { return {}; }
};

class GiftingPieceData final : public PlayerPieceData {
 public:
  explicit GiftingPieceData(EffectDataPtr gift) : gift_(std::move(gift)) { name = "Gifting"; }
  PieceGraphic buildGraphic() const override { return {}; }
  // Adds one effect per event offered, so a single dispatch without attachments leaves exactly
  // one. The effects list grows while the pipeline is still walking the board.
  EventPtr resolveEvent(const EventPtr& e, Piece& piece) const override {
    piece.effects.push_back(std::make_shared<AppliedEffect>(gift_, piece.self(), piece.self(), 1));
    return e;
  }

 private:
  EffectDataPtr gift_;
};

TEST_F(PipelineTest, EveryEffectOnTheBoardIsOfferedTheEventWhereverItStands) {
  auto traceEffect = std::make_shared<TracingEffectData>(&trace);
  struct Case {
    const char* board;
    bool firstGifts;  // the first piece's hook gives it an effect during the walk
    std::vector<std::string> expected;
  };
  // In the first case the walk must go on past a piece without effects. In the second, an effect
  // given during the walk over the pieces must still be offered the same event, because effects
  // are visited after the pieces.
  for (const Case& c : {
           Case{"no effect on the first piece", false, {"effect on Quiet"}},
           Case{"an effect given to the first piece by its hook",
                true,
                {"effect on Gifting", "effect on Quiet"}},
       }) {
    SCOPED_TRACE(c.board);
    // The cases share one fixture, so the trace and the board are emptied for each.
    trace.clear();
    state.board.pieces.clear();
    // One branch is wrapped in PieceDataPtr because the conditional operator needs a common type,
    // and the two shared pointers are otherwise unrelated.
    PieceDataPtr firstKind = c.firstGifts
                                 ? PieceDataPtr(std::make_shared<GiftingPieceData>(traceEffect))
                                 : std::make_shared<QuietPieceData>();
    auto first = std::make_shared<BoardPiece>(firstKind, Coord{1, 0});
    auto second = std::make_shared<BoardPiece>(std::make_shared<QuietPieceData>(), Coord{2, 0});
    state.board.addPiece(first);
    state.board.addPiece(second);
    second->effects.push_back(std::make_shared<AppliedEffect>(traceEffect, first, second, 1));
    global.onHandle = nullptr;
    dispatch(makeEvent<RollShopEvent>());
    EXPECT_EQ(trace, c.expected);
  }
}

// An effect kind that hooks only heals, which no kind of the game hooks.
class HealWatchData final : public EffectData {
 public:
  explicit HealWatchData(std::vector<std::string>* trace) : trace_(trace) {
    name = "Heal watch";
    offerOnlyHookedKinds<HealWatchData>();
  }
  // Being the only hook overridden, it leaves heals as the one kind this effect is offered.
  EventPtr resolveHealPieceEvent(const std::shared_ptr<HealPieceEvent>& e,
                                 AppliedEffect& applied) const override {
    trace_->push_back("heal seen on " + applied.target()->data->name);
    return e;
  }

 private:
  std::vector<std::string>* trace_;
};

TEST_F(PipelineTest, ARuleThatCameLaterIsOfferedTheKindsNobodyHookedBefore) {
  // Heals are resolved while nothing on the board hooks them; then a rule that
  // hooks them is made and put on a piece, and the next heal reaches it.
  auto piece = std::make_shared<BoardPiece>(std::make_shared<QuietPieceData>(), Coord{1, 0});
  state.board.addPiece(piece);
  global.onHandle = nullptr;
  // This first heal matters: a set of hooked kinds remembered from this moment would lack heals
  // and hide the watch made afterwards.
  dispatch(makeEvent<HealPieceEvent>(piece, 1));
  EXPECT_TRUE(trace.empty());
  auto watch = std::make_shared<HealWatchData>(&trace);
  piece->effects.push_back(std::make_shared<AppliedEffect>(watch, piece, piece, 1));
  dispatch(makeEvent<HealPieceEvent>(piece, 1));
  // An event of another kind must add no line, so the trace stays at the one heal.
  dispatch(makeEvent<GainPawnsEvent>(1));
  EXPECT_EQ(trace, (std::vector<std::string>{"heal seen on Quiet"}));
}

// The set depends on the rules alive at the moment of the call, so the scopes below are part of
// the test.
TEST(EventResolverKinds, TheKindsAnyRuleMayResolveCoverEveryRuleAlive) {
  std::vector<std::string> trace;
  const HealWatchData narrowed(&trace);
  EXPECT_TRUE(
      EventResolver<AppliedEffect>::kindsAnyMayResolve().contains(EventKind::HealPieceEvent));
  {
    // A rule that takes every kind, or a copy of one, makes every kind count.
    const TracingEffectData takesAll(&trace);
    EXPECT_EQ(EventResolver<AppliedEffect>::kindsAnyMayResolve(), EventKindSet::all());
    // The copy has to be counted like the original. When the block ends both are destroyed, and
    // the checks after it fail if either still counts.
    const TracingEffectData copy(takesAll);
    EXPECT_EQ(EventResolver<AppliedEffect>::kindsAnyMayResolve(), EventKindSet::all());
  }
  // Each kind of the game narrows its kinds: with the rules above gone, some
  // kind is hooked by none.
  EXPECT_NE(EventResolver<AppliedEffect>::kindsAnyMayResolve(), EventKindSet::all());
  // Holds only while no piece kind that takes every event is alive; the tracing pieces of other
  // tests are gone once those tests end.
  EXPECT_NE(EventResolver<Piece>::kindsAnyMayResolve(), EventKindSet::all());
}

TEST_F(PipelineTest, AttachmentsOfEarlierResolversStayAndKeepTheirOrder) {
  // Traces into steps, which this test never compares, to keep the hook's lines away from the
  // handled events.
  auto first =
      std::make_shared<BoardPiece>(std::make_shared<TracingPieceData>(&steps, "P"), Coord{1, 1});
  state.board.addPiece(first);
  // The piece's hook only traces; the global resolver attaches after an earlier
  // attachment made before dispatch.
  auto e = makeEvent<BeginTurnEvent>();
  // Attached before dispatch, so it must stay ahead of the one the global resolver adds: amounts
  // 1, then 2.
  e->addPreEvent(makeEvent<GainPawnsEvent>(1));
  resolver.fn = [](const EventPtr& ev) {
    if (ev->kind() == EventKind::BeginTurnEvent) ev->addPreEvent(makeEvent<GainPawnsEvent>(2));
    return ev;
  };
  dispatch(e);
  ASSERT_EQ(e->preEvents().size(), 2u);
  EXPECT_EQ(as<GainPawnsEvent>(e->preEvents()[0])->amount, 1);
  EXPECT_EQ(as<GainPawnsEvent>(e->preEvents()[1])->amount, 2);
}

TEST_F(PipelineTest, TwoUnawaitedDispatchesInterleaveAndGoIdleOnlyWhenBothEnd) {
  resolver.fn = [](const EventPtr& e) {
    if (e->kind() == EventKind::BeginTurnEvent) e->addPostEvent(makeEvent<TurnEvent>());
    return e;
  };
  // The lambda captures nothing because a coroutine copies its parameters into its frame but not
  // the captures of its closure. The event is owned by the frame; the pipeline is held by
  // reference and must outlive it.
  auto start = [](EventPipeline& p, EventPtr e) -> Task<void> {
    co_await p.dispatch(std::move(e));
  };
  spawn(start(pipeline, makeEvent<BeginTurnEvent>()));
  spawn(start(pipeline, makeEvent<RollShopEvent>()));
  // Both dispatches have already begun before the scheduler runs, since spawn carries each one to
  // its first wait.
  EXPECT_EQ(pipeline.runningCount(), 2);
  scheduler.run();
  // The two pauses run side by side, so both events are handled at 50. The second dispatch ends
  // there, but the host hears of idle only at 100, when the count falls to zero.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"BeginTurnEvent@50", "RollShopEvent@50", "TurnEvent@100"}));
  EXPECT_EQ(running, (std::vector<std::string>{"running@0", "idle@100"}));
  EXPECT_EQ(pipeline.runningCount(), 0);
}

TEST_F(PipelineTest, AResolverErrorReachesTheAwaiterAndTheRoundGoesIdle) {
  resolver.fn = [](const EventPtr& e) -> EventPtr {
    // Thrown for a post-event, which is resolved before its parent is handled. The failure
    // therefore comes before the first pause: idle is reported at 0 and the trace stays empty.
    if (e->kind() == EventKind::TurnEvent) throw std::logic_error("broken rule");
    if (e->kind() == EventKind::BeginTurnEvent) e->addPostEvent(makeEvent<TurnEvent>());
    return e;
  };
  EXPECT_THROW(dispatch(makeEvent<BeginTurnEvent>()), std::logic_error);
  EXPECT_EQ(pipeline.runningCount(), 0);
  EXPECT_EQ(running.back(), "idle@0");
  EXPECT_TRUE(trace.empty()) << "nothing is handled when resolution fails";
}

TEST_F(PipelineTest, AHandlerMayStartADispatchThatIsHandledInsideTheCurrentOne) {
  global.onHandle = [this](const Event& e) {
    trace.push_back(e.toString() + "@" + std::to_string(scheduler.now()));
    if (e.kind() == EventKind::BeginTurnEvent) {
      // Started without waiting, because the handler is a plain function. The pipeline is passed
      // as an argument since this temporary closure is gone before the coroutine resumes.
      spawn([](EventPipeline& p) -> Task<void> {
        co_await p.dispatch(makeEvent<TurnEvent>());
      }(pipeline));
    }
  };
  resolver.fn = [](const EventPtr& e) {
    if (e->kind() == EventKind::BeginTurnEvent) e->addPostEvent(makeEvent<EndTurnEvent>());
    return e;
  };
  dispatch(makeEvent<BeginTurnEvent>());
  scheduler.run();
  // The inner dispatch starts its pause at 50, just before the outer one moves on to its
  // post-event. Both waits end at 100, and the one begun first is handled first.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"BeginTurnEvent@50", "TurnEvent@100", "EndTurnEvent@100"}));
  // The count never falls to zero between the two dispatches, so the host sees one running period.
  EXPECT_EQ(running, (std::vector<std::string>{"running@0", "idle@100"}));
}

}  // namespace
}  // namespace morvane
