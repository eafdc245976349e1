#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "async/frame_pool.h"

namespace morvane {

// Every event kind, in alphabetical order. The resolver and handler interfaces,
// the kind enumeration and the class names are generated from this list.
#define MORVANE_EVENT_KINDS(X)    \
  X(AddEffectAtCoordEvent)        \
  X(AddEffectEvent)               \
  X(AddXpEvent)                   \
  X(BeginTurnEvent)               \
  X(BoardAddPieceEvent)           \
  X(BoardMovePieceEvent)          \
  X(BoardPlacePieceEvent)         \
  X(BoardRemovePieceEvent)        \
  X(BuyPieceEvent)                \
  X(ChangePieceSpeedEvent)        \
  X(DamagePieceAtCoordEvent)      \
  X(DamagePieceEvent)             \
  X(DecrementEffectStrengthEvent) \
  X(EndTurnEvent)                 \
  X(ExecuteNextPieceTurnEvent)    \
  X(ExecutePieceTurnEvent)        \
  X(FillShopEvent)                \
  X(GainPawnsEvent)               \
  X(GameLoseEvent)                \
  X(GameWinEvent)                 \
  X(HealPieceEvent)               \
  X(IncrementEffectStrengthEvent) \
  X(IncrementXpEvent)             \
  X(InstantBoardPieceEvent)       \
  X(InstantEffectEvent)           \
  X(InventoryAddPieceEvent)       \
  X(InventoryMergePiecesEvent)    \
  X(InventoryPlacePieceEvent)     \
  X(InventoryRemovePieceEvent)    \
  X(KillPieceEvent)               \
  X(RankUpEvent)                  \
  X(RecallPieceEvent)             \
  X(RemoveEffectEvent)            \
  X(RerollShopEvent)              \
  X(RollShopEvent)                \
  X(ShieldPieceEvent)             \
  X(SpawnEnemyWaveEvent)          \
  X(SpendPawnsEvent)              \
  X(TurnEvent)                    \
  X(UpdateEffectEvent)            \
  X(UpgradeInventoryEvent)        \
  X(UpgradeShopEvent)             \
  X(VoidEvent)

#define MORVANE_DECLARE_EVENT_CLASS(Name) class Name;
MORVANE_EVENT_KINDS(MORVANE_DECLARE_EVENT_CLASS)
#undef MORVANE_DECLARE_EVENT_CLASS

enum class EventKind {
#define MORVANE_EVENT_ENUM(Name) Name,
  MORVANE_EVENT_KINDS(MORVANE_EVENT_ENUM)
#undef MORVANE_EVENT_ENUM
};

inline constexpr int kEventKindCount = 0
#define MORVANE_EVENT_COUNT(Name) +1
    MORVANE_EVENT_KINDS(MORVANE_EVENT_COUNT)
#undef MORVANE_EVENT_COUNT
    ;

std::string_view eventClassName(EventKind kind);

// A set of event kinds.
class EventKindSet {
 public:
  static_assert(kEventKindCount <= 64, "one bit per kind");
  static constexpr EventKindSet all() { return EventKindSet(~std::uint64_t{0}); }
  constexpr EventKindSet() = default;
  static constexpr EventKindSet of(EventKind kind) {
    EventKindSet kinds;
    kinds.add(kind);
    return kinds;
  }
  constexpr void add(EventKind kind) { bits_ |= bit(kind); }
  constexpr bool contains(EventKind kind) const { return (bits_ & bit(kind)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool operator==(const EventKindSet&) const = default;
  constexpr EventKindSet operator|(EventKindSet other) const {
    return EventKindSet(bits_ | other.bits_);
  }
  // One bit per kind, by the kind's place in the list.
  constexpr std::uint64_t bits() const { return bits_; }
  static constexpr EventKindSet fromBits(std::uint64_t bits) { return EventKindSet(bits); }

 private:
  constexpr explicit EventKindSet(std::uint64_t bits) : bits_(bits) {}
  static constexpr std::uint64_t bit(EventKind kind) {
    return std::uint64_t{1} << static_cast<unsigned>(kind);
  }
  std::uint64_t bits_ = 0;
};

// Where an event writes its text, piece by piece: the log line's string, or a
// hash that takes the same bytes without gathering them first.
class EventTextWriter {
 public:
  virtual void write(std::string_view text) = 0;
  // The class name of `kind`; a writer that knows these texts ahead may take
  // it whole.
  virtual void writeClassName(EventKind kind) { write(eventClassName(kind)); }

 protected:
  ~EventTextWriter() = default;
};

class Event;
using EventPtr = std::shared_ptr<Event>;
using EventList = std::vector<EventPtr>;

// Events come and go by the thousand in a turn: they are recycled through the
// pool of the coroutine frames that handle them.
template <class T>
struct PooledAllocator {
  using value_type = T;
  PooledAllocator() = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(framePoolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { framePoolFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PooledAllocator<U>&) const noexcept {
    return true;
  }
};

// An event's own lists of attached events: most hold one or two events and die
// with their event, so they come from the same pool.
using SubEventList = std::vector<EventPtr, PooledAllocator<EventPtr>>;

// One change of a round. Resolvers may attach events to be handled before it
// (pre-events) or after it (post-events); events are compared by identity.
class Event {
 public:
  virtual ~Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Kept in the event rather than asked of its class: the pipeline, the
  // controller and the achievements keeper ask it many times per event.
  EventKind kind() const { return kind_; }
  std::string_view className() const { return eventClassName(kind()); }
  // The text of the handling log line; the class name unless a kind says more.
  std::string toString() const {
    std::string text;
    appendText(text);
    return text;
  }
  // The same, appended to `out` (a caller writing many reuses one buffer).
  void appendText(std::string& out) const {
    struct Append final : EventTextWriter {
      std::string& out;
      explicit Append(std::string& out) : out(out) {}
      void write(std::string_view text) override { out += text; }
    } append(out);
    writeText(append);
  }
  // The same text, to any writer.
  virtual void writeText(EventTextWriter& out) const { out.writeClassName(kind()); }

  // Snapshots: later attachments do not show in a list already taken.
  EventList preEvents() const { return {pre_.begin(), pre_.end()}; }
  EventList postEvents() const { return {post_.begin(), post_.end()}; }
  EventList subEvents() const;
  bool hasSubEvents() const { return !pre_.empty() || !post_.empty(); }
  // The lists themselves, for walking them by index without a snapshot.
  const SubEventList& preEventList() const { return pre_; }
  const SubEventList& postEventList() const { return post_; }

  void addPreEvents(const EventList& events) {
    pre_.insert(pre_.end(), events.begin(), events.end());
  }
  void addPostEvents(const EventList& events) {
    post_.insert(post_.end(), events.begin(), events.end());
  }
  // The rules attach their events as a braced list: taken as it stands, with
  // no list built on the heap to be copied and dropped.
  void addPreEvents(std::initializer_list<EventPtr> events) {
    pre_.insert(pre_.end(), events.begin(), events.end());
  }
  void addPostEvents(std::initializer_list<EventPtr> events) {
    post_.insert(post_.end(), events.begin(), events.end());
  }
  void addPreEvent(EventPtr e) { pre_.push_back(std::move(e)); }
  void addPostEvent(EventPtr e) { post_.push_back(std::move(e)); }

  // Puts `replacement` where `old` stands, looking in the pre-events first. It is
  // a programming error (std::logic_error) when `old` is in neither list.
  EventPtr replaceSubEvent(const EventPtr& old, EventPtr replacement);

 protected:
  explicit Event(EventKind kind) : kind_(kind) {}

 private:
  EventKind kind_;
  SubEventList pre_;
  SubEventList post_;
};

// The base of every event kind: gives the event its kind, `Self::kKind`.
template <class Self>
class EventOf : public Event {
 protected:
  EventOf() : Event(Self::kKind) {}
};

template <class E, class... Args>
std::shared_ptr<E> makeEvent(Args&&... args) {
  return std::allocate_shared<E>(PooledAllocator<E>(), std::forward<Args>(args)...);
}

}  // namespace morvane
