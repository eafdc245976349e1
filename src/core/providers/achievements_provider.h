#pragma once

#include <memory>
#include <vector>

#include "models/achievements.h"
#include "models/event.h"
#include "providers/base_provider.h"

namespace morvane {

// Collects the events handled in the round and turns them into achievement
// progress when the round ends. Every operation notifies the observers once
// done.
class AchievementsProvider final : public BaseProvider {
 public:
  AchievementsProvider();

  const std::vector<EventPtr>& roundGameEvents() const { return roundGameEvents_; }
  // Always every catalogue kind in catalogue order: loading copies progress into
  // this list and never replaces it, so the object can be shared with the profile.
  const Achievements& achievements() const { return *achievements_; }
  std::shared_ptr<const Achievements> sharedAchievements() const { return achievements_; }

  // Called for every handled event, so it only appends.
  void addRoundGameEvent(const EventPtr& event);
  void clearRoundGameEvents();
  void markAllAchievementsAsSeen();
  // Adds the round's progress, capped at the goal, to each incomplete
  // achievement and flags those it completes as new.
  void updateRoundAchievementsProgress();
  void markAchievementAsSeen(const Achievement& achievement);
  // Copies the loaded progress, uncapped, by title; kinds the document lacks keep
  // theirs, and the new flags stay as they are.
  void updateAchievements(const Achievements& loaded);

 private:
  std::vector<EventPtr> roundGameEvents_;
  std::shared_ptr<Achievements> achievements_;
};

}  // namespace morvane
