#include "providers/achievements_provider.h"
#include "services/achievement_data_service.h"

#include <algorithm>

namespace morvane {

AchievementsProvider::AchievementsProvider()
    : achievements_(std::make_shared<Achievements>(AchievementDataService::instance())) {}

void AchievementsProvider::addRoundGameEvent(const EventPtr& event) {
  roundGameEvents_.push_back(event);
  notifyListeners();
}

void AchievementsProvider::clearRoundGameEvents() {
  roundGameEvents_.clear();
  notifyListeners();
}

void AchievementsProvider::markAllAchievementsAsSeen() {
  for (auto& achievement : achievements_->achievements) achievement.isNew = false;
  notifyListeners();
}

void AchievementsProvider::updateRoundAchievementsProgress() {
  // Each kind reads an event kind or two out of the hundreds of events of a
  // round: they all get the round's events of the kinds any of them reads,
  // gathered in one pass, instead of each scanning the whole round.
  EventKindSet read;
  for (const auto& achievement : achievements_->achievements) {
    if (!achievement.isComplete()) read = read | achievement.data->reads();
  }
  std::vector<EventPtr> readEvents;
  for (const auto& event : roundGameEvents_) {
    if (event && read.contains(event->kind())) readEvents.push_back(event);
  }
  for (auto& achievement : achievements_->achievements) {
    // A completed achievement never changes again, so it is not flagged twice.
    if (achievement.isComplete()) continue;
    const std::int64_t gained = achievement.data->computeRoundProgress(readEvents);
    if (gained > 0) {
      achievement.progress = std::min(achievement.progress + gained, achievement.data->goal);
    }
    if (achievement.isComplete()) achievement.isNew = true;
  }
  notifyListeners();
}

void AchievementsProvider::markAchievementAsSeen(const Achievement& seen) {
  for (auto& achievement : achievements_->achievements) {
    if (*achievement.data == *seen.data) {
      achievement.isNew = false;
      break;
    }
  }
  notifyListeners();
}

void AchievementsProvider::updateAchievements(const Achievements& loaded) {
  for (auto& achievement : achievements_->achievements) {
    auto match = std::find_if(
        loaded.achievements.begin(), loaded.achievements.end(),
        [&](const Achievement& a) { return a.data->title == achievement.data->title; });
    if (match != loaded.achievements.end()) achievement.progress = match->progress;
  }
  notifyListeners();
}

}  // namespace morvane
