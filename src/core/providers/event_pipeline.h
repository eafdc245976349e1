#pragma once

#include <string>
#include <vector>

#include "async/event_stream.h"
#include "async/task.h"
#include "models/event_resolver.h"
#include "models/game_state.h"
#include "ports/scheduler.h"

namespace morvane {

// Resolves and handles the events of one round; the game controller owns it.
//
// A dispatch offers the event to every board piece, then to every effect on those
// pieces, then to the global resolver; attached sub-events are resolved the same
// way, depth first, before anything is applied. A top-level dispatch then handles
// the tree depth first: 50 ms pause, pre-events, the event itself (log line, event
// stream, achievements keeper, global handler, controller), post-events.
class EventPipeline {
 public:
  // What the owner of the pipeline provides.
  class Host {
   public:
    virtual ~Host() = default;
    virtual GameState& gameState() = 0;
    // The first dispatch started (true) or the last one ended (false).
    virtual void setRunning(bool running) = 0;
    virtual void notifyObservers() = 0;
    // The achievements keeper's look at an event, before the state changes.
    virtual void recordRoundEvent(const EventPtr& event) = 0;
    // The controller's own reaction, after the global handler; it may wait
    // (pauses, follow-up dispatches, the turn loop).
    virtual Task<void> handleOwnEvent(const EventPtr& event) = 0;
  };

  static constexpr std::int64_t kHandlePauseMs = 50;

  EventPipeline(Host& host, const EventResolver<GameState>& globalResolver,
                EventHandler<GameState>& globalHandler, Scheduler& scheduler,
                std::string logSource = "GameProvider");

  // Resolves `event` and its sub-events; handles the tree when `handle` is set.
  // Completes with the resolved event, which may be a replacement; the handling
  // still receives the event that was dispatched.
  Task<EventPtr> dispatch(EventPtr event, bool handle = true);
  // The same, handled, for a caller that only waits for its end: the
  // controller's follow-ups take no frame of their own to drop the result.
  Task<void> dispatchToEnd(EventPtr event);

  // The handling procedure for one event and its attached events.
  Task<void> handleEvent(const EventPtr& event);

  // Dispatches started and not finished, inner ones included.
  int runningCount() const { return runningCount_; }

  // A wait of the round on its clock, counted when it ends. Every wait of the
  // round (the pipeline's and the controller's) is one of these, so that the
  // count of ended waits tells the moments of a round apart even between two
  // handled events.
  struct Pause {
    Scheduler& scheduler;
    std::int64_t ms;
    std::uint64_t& ended;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { scheduler.schedule(ms, h); }
    void await_resume() const noexcept { ++ended; }
  };
  Pause pause(std::int64_t ms) { return {scheduler_, ms, waitsEnded_}; }
  std::uint64_t waitsEnded() const { return waitsEnded_; }
  // A round played again from its start counts its waits from nothing.
  void resetWaits() { waitsEnded_ = 0; }

  // Every handled event, in handling order, before the state changes by it.
  EventStream<EventPtr>& gameEvents() { return gameEvents_; }

 private:
  EventPtr resolve(const EventPtr& event);
  // Resolving a tree never waits: sub-events are resolved depth first by plain
  // recursion, each counted as a running dispatch like the top-level one.
  EventPtr resolveTree(const EventPtr& event);
  // The event and then its sub-events, without counting it as a dispatch.
  EventPtr resolveWithSubEvents(const EventPtr& event);
  void begin();
  void end();

  Host& host_;
  const EventResolver<GameState>& globalResolver_;
  EventHandler<GameState>& globalHandler_;
  Scheduler& scheduler_;
  std::string logSource_;
  int runningCount_ = 0;
  std::uint64_t waitsEnded_ = 0;
  EventStream<EventPtr> gameEvents_;
};

}  // namespace morvane
