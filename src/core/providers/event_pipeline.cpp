#include "providers/event_pipeline.h"

#include "models/piece.h"
#include "utils/logger.h"

namespace morvane {

EventPipeline::EventPipeline(Host& host, const EventResolver<GameState>& globalResolver,
                             EventHandler<GameState>& globalHandler, Scheduler& scheduler,
                             std::string logSource)
    : host_(host),
      globalResolver_(globalResolver),
      globalHandler_(globalHandler),
      scheduler_(scheduler),
      logSource_(std::move(logSource)) {}

EventPtr EventPipeline::resolve(const EventPtr& event) {
  // The chain is walked anew for every dispatch, from the board as it is now:
  // pieces in board order, then their effects, then the global resolver.
  // Resolving never waits and hooks only attach or replace events, so the board
  // cannot change during the walk; the counts are still fixed at its start.
  GameState& state = host_.gameState();
  const auto& pieces = state.board.pieces;
  const std::size_t pieceCount = pieces.size();
  EventPtr current = event;
  // The kind is asked again only after a resolver ran: it may have replaced the
  // event. Each resolver is offered at its own type, so a piece or an effect
  // answers `mayResolve` from its data without a virtual call.
  EventKind kind = current->kind();
  bool resolverRan = false;
  auto offer = [&](const auto& resolver) {
    if (!resolver.mayResolve(kind)) return;
    current = resolver.resolveEvent(current, state);
    kind = current->kind();
    resolverRan = true;
  };
  // Most kinds are hooked by no rule a piece or an effect can carry, and many
  // of the others by the rules of only one of the two: a walk that no rule of
  // its kind can answer is skipped.
  const bool piecesMay = EventResolver<Piece>::kindsAnyMayResolve().contains(kind);
  // Few pieces carry effects: the first that does is noted on the way through
  // the pieces, and the effects are walked from it. Were a piece's hook to give
  // effects to an earlier piece, or the pieces not walked, the walk starts from
  // the first piece instead.
  std::size_t firstWithEffects = piecesMay ? pieceCount : 0;
  for (std::size_t i = 0; piecesMay && i < pieceCount; ++i) {
    const BoardPiece& piece = *pieces[i];
    if (firstWithEffects == pieceCount && !piece.effects.empty()) firstWithEffects = i;
    offer(piece);
  }
  // A piece's hook may have replaced the event by one of another kind.
  if (resolverRan || EventResolver<AppliedEffect>::kindsAnyMayResolve().contains(kind)) {
    for (std::size_t i = resolverRan ? 0 : firstWithEffects; i < pieceCount; ++i) {
      const auto& effects = pieces[i]->effects;
      for (std::size_t k = 0, n = effects.size(); k < n; ++k) offer(*effects[k]);
    }
  }
  offer(globalResolver_);
  return current;
}

void EventPipeline::begin() {
  if (runningCount_++ == 0) host_.setRunning(true);
  host_.notifyObservers();
}

void EventPipeline::end() {
  if (--runningCount_ == 0) host_.setRunning(false);
}

EventPtr EventPipeline::resolveWithSubEvents(const EventPtr& event) {
  EventPtr resolved = resolve(event);
  // The lists are walked by index up to their counts at the start, which is
  // what a snapshot would give: resolving a sub-event can only append to them
  // or put its replacement in its own place.
  const std::size_t preCount = resolved->preEventList().size();
  const std::size_t postCount = resolved->postEventList().size();
  auto resolveEntry = [&](const SubEventList& list, std::size_t i) {
    const EventPtr sub = list[i];
    EventPtr result = resolveTree(sub);
    if (result != sub) resolved->replaceSubEvent(sub, result);
  };
  for (std::size_t i = 0; i < preCount; ++i) resolveEntry(resolved->preEventList(), i);
  for (std::size_t i = 0; i < postCount; ++i) resolveEntry(resolved->postEventList(), i);
  return resolved;
}

EventPtr EventPipeline::resolveTree(const EventPtr& event) {
  begin();
  EventPtr resolved;
  try {
    resolved = resolveWithSubEvents(event);
  } catch (...) {
    // The count must still drop, or the round would stay "running" for good.
    end();
    throw;
  }
  end();
  host_.notifyObservers();
  return resolved;
}

Task<EventPtr> EventPipeline::dispatch(EventPtr event, bool handle) {
  // The top-level dispatch counts as running from its resolution to the end of
  // its handling, so the tree is resolved inside its own begin/end.
  begin();
  EventPtr resolved;
  try {
    resolved = resolveWithSubEvents(event);
    if (handle) co_await handleEvent(event);
  } catch (...) {
    end();
    throw;
  }
  end();
  host_.notifyObservers();
  co_return resolved;
}

Task<void> EventPipeline::dispatchToEnd(EventPtr event) {
  begin();
  try {
    resolveWithSubEvents(event);
    co_await handleEvent(event);
  } catch (...) {
    end();
    throw;
  }
  end();
  host_.notifyObservers();
}

Task<void> EventPipeline::handleEvent(const EventPtr& event) {
  // The caller keeps `event` alive: a parent's sub-event lists are not changed
  // while they are handled, and a dispatch holds its own event.
  co_await pause(kHandlePauseMs);
  // Attachments are walked by index up to the count at the start, which is what
  // a snapshot would give (nothing replaces or removes them once resolved),
  // without copying the list for every event.
  for (std::size_t i = 0, n = event->preEventList().size(); i < n; ++i) {
    const EventPtr pre = event->preEventList()[i];
    co_await handleEvent(pre);
  }
  if (Logger::enabled()) Logger::log("handleEvent [" + event->toString() + "]", logSource_);
  gameEvents_.add(event);
  host_.recordRoundEvent(event);
  if (const auto ms = globalHandler_.pauseBeforeMs(*event); ms > 0) co_await pause(ms);
  globalHandler_.handleEvent(*event, host_.gameState());
  co_await host_.handleOwnEvent(event);
  host_.notifyObservers();
  for (std::size_t i = 0, n = event->postEventList().size(); i < n; ++i) {
    const EventPtr post = event->postEventList()[i];
    co_await handleEvent(post);
  }
}

}  // namespace morvane
