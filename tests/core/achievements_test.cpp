/*
 * Exercises the achievement system from its fixed catalogue of kinds up to the provider that adds
 * up progress over rounds. Event lists built by the helpers are first given straight to each kind,
 * which turns one round of events into a number. The provider tests then replay whole rounds
 * through the fixture, where those numbers are added to stored progress, capped at the goal and
 * flagged as new on completion. The remaining tests cover the JSON form and the overall completion
 * share. The catalogue comes from one shared service instance, and its order matters because
 * several tests address entries by index.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>

#include "data/achievements/achievements.h"
#include "data/pieces/enemy_pieces/enemy_boss_piece_data.h"
#include "data/pieces/enemy_pieces/enemy_frog_piece_data.h"
#include "data/pieces/player_pieces/player_king_piece_data.h"
#include "data/pieces/player_pieces/player_rook1_piece_data.h"
#include "models/achievements.h"
#include "models/events.h"
#include "models/json_read.h"
#include "models/piece.h"
#include "ports/virtual_scheduler.h"
#include "providers/achievements_provider.h"
#include "services/achievement_data_service.h"
#include "test_support.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;
using Progress = std::map<std::string, std::int64_t>;

// Each call makes a separate board piece, and all of them stand on square 0,0, so no expectation
// here may depend on where a piece is.
BoardPiecePtr pieceOf(PieceDataPtr data) {
  return std::make_shared<BoardPiece>(std::move(data), Coord{0, 0});
}

// Two player pieces and two enemy pieces, enough to build kills and damage in either direction.
// The same pieces appear in many events of a test.
struct Cast {
  BoardPiecePtr king = pieceOf(std::make_shared<PlayerKingPieceData>());
  BoardPiecePtr rook = pieceOf(std::make_shared<PlayerRook1PieceData>());
  BoardPiecePtr frog = pieceOf(std::make_shared<EnemyFrogPieceData>());
  BoardPiecePtr boss = pieceOf(std::make_shared<EnemyBossPieceData>());
};

// Calls make once per element, so the list holds n separately made events and not one event n
// times. An n of zero gives an empty list.
EventList repeat(int n, const std::function<EventPtr()>& make) {
  EventList events;
  for (int i = 0; i < n; ++i) events.push_back(make());
  return events;
}

// Joins the lists in argument order, which lets a test mix single events in braces with the output
// of repeat.
EventList concat(std::initializer_list<EventList> parts) {
  EventList all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The non-zero round progress of every catalogue kind, by title.
Progress roundProgress(const EventList& events) {
  Progress result;
  for (const auto& data : AchievementDataService::instance().achievements) {
    // Zero results are left out so that an expected map names only the kinds that react. Titles
    // serve as keys, so two kinds with one title would overwrite each other here.
    if (auto r = data->computeRoundProgress(events); r != 0) result[data->title] = r;
  }
  return result;
}

// "Lose" *1* "round", with <King> for a piece span.
std::string render(const Spans& spans) {
  std::string out;
  for (const auto& span : spans) {
    // The separator goes in before every span but the first, so the result has no leading or
    // trailing space.
    if (!out.empty()) out += " ";
    if (const auto* t = std::get_if<TextSpanData>(&span)) {
      out += t->bold ? "*" + t->text + "*" : "\"" + t->text + "\"";
    } else if (const auto* p = std::get_if<PieceSpanData>(&span)) {
      out += "<" + p->piece->name + ">";
    } else {
      // A span that is neither text nor piece becomes a question mark, which matches no expected
      // description and so makes the comparison fail.
      out += "?";
    }
  }
  return out;
}

TEST(AchievementCatalogueTest, KindsTitlesGoalsAndIconsInCatalogueOrder) {
  struct Row {
    std::type_index kind;
    const char* title;
    const char* label;
    std::int64_t goal;
    char32_t icon;
    const char* description;
  };
  // For most rows the goal equals the number in the description. The King rows differ: "Hunter
  // king" shows 2 but has goal 1, because the 2 kills must fall within one round and the goal
  // counts such rounds.
  const Row rows[] = {
      {typeid(Lose1AchievementData), "Get up again", "", 1, 0xF728, R"("Lose" *1* "round")"},
      {typeid(Win1AchievementData), "Novice", "1", 1, 0xF091, R"("Win" *1* "round")"},
      {typeid(Win3AchievementData), "Master", "3", 3, 0xF091, R"("Win" *3* "rounds")"},
      {typeid(Win10AchievementData), "Grandmaster", "10", 10, 0xF091, R"("Win" *10* "rounds")"},
      {typeid(Survive20AchievementData), "Survivalist", "20", 20, 0xF6BB,
       R"("Survive a total of" *20* "turns")"},
      {typeid(Survive100AchievementData), "Here to stay", "100", 100, 0xF6BB,
       R"("Survive a total of" *100* "turns")"},
      {typeid(Survive1000AchievementData), "Call me Winston", "1000", 1000, 0xF6BB,
       R"("Survive a total of" *1000* "turns")"},
      {typeid(Deal300DamageAchievementData), "Peashooter", "300", 300, 0xE4DC,
       R"("Deal a total of" *300* "damage to enemy pieces")"},
      {typeid(Deal1000DamageAchievementData), "Hand cannon", "1000", 1000, 0xE4DC,
       R"("Deal a total of" *1000* "damage to enemy pieces")"},
      {typeid(Deal5000DamageAchievementData), "Body cannon", "5000", 5000, 0xE4DC,
       R"("Deal a total of" *5000* "damage to enemy pieces")"},
      {typeid(Kill100AchievementData), "Local brawler", "100", 100, 0xF255,
       R"("Kill a total of" *100* "enemy pieces")"},
      {typeid(Kill300AchievementData), "Strongman", "300", 300, 0xF255,
       R"("Kill a total of" *300* "enemy pieces")"},
      {typeid(Kill1000AchievementData), "Armstrong", "1000", 1000, 0xF255,
       R"("Kill a total of" *1000* "enemy pieces")"},
      {typeid(KingKill2AchievementData), "Hunter king", "2", 1, 0xF521,
       R"("Kill" *2* "enemy pieces with the" <King> "in one round")"},
      {typeid(KingKill5AchievementData), "Warrior king", "5", 1, 0xF521,
       R"("Kill" *5* "enemy pieces with the" <King> "in one round")"},
      {typeid(KingKill20AchievementData), "Warmonger king", "20", 1, 0xF521,
       R"("Kill" *20* "enemy pieces with the" <King> "in one round")"},
      {typeid(Spend100AchievementData), "Just spare change", "100", 100, 0xF443,
       R"("Spend a total of" *100* "pawns")"},
      {typeid(Spend500AchievementData), "Deep pockets", "500", 500, 0xF443,
       R"("Spend a total of" *500* "pawns")"},
      {typeid(Spend2500AchievementData), "Use my credit", "2500", 2500, 0xF443,
       R"("Spend a total of" *2500* "pawns")"},
  };
  const auto& catalogue = AchievementDataService::instance().achievements;
  // Must stop the test on a mismatch, since the loop below uses the catalogue's index to read
  // rows.
  ASSERT_EQ(catalogue.size(), std::size(rows));
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    // Bound as a reference to the base type, so that typeid below yields the kind of the actual
    // object.
    const auto& data = *catalogue[i];
    const Row& row = rows[i];
    SCOPED_TRACE(row.title);
    EXPECT_EQ(std::type_index(typeid(data)), row.kind);
    EXPECT_EQ(data.title, row.title);
    EXPECT_EQ(data.label, row.label);
    EXPECT_EQ(data.goal, row.goal);
    EXPECT_EQ(render(data.description), row.description);
    // Without an argument the graphic carries no colour of its own; the next check passes one and
    // expects it back unchanged.
    EXPECT_EQ(data.buildGraphic(), (AchievementGraphic{IconGlyph{fonts::kSolid, row.icon}, {}}));
    EXPECT_EQ(data.buildGraphic(0xFFFF0000).color, Color{0xFFFF0000});
  }
}

TEST(AchievementCatalogueTest, LookupEqualityAndHashGoByTitle) {
  const auto& service = AchievementDataService::instance();
  const auto& master = service.getAchievementData("Master");
  // Compares the pointers, so the lookup has to return the catalogue's own object and not an equal
  // copy.
  EXPECT_EQ(master, service.achievements[2]);
  // Titles are matched with case, and an unknown title throws instead of giving an empty result.
  EXPECT_THROW(service.getAchievementData("master"), std::invalid_argument);

  const Win3AchievementData another;  // a second object of the same kind
  EXPECT_TRUE(another == *master);
  EXPECT_FALSE(*service.getAchievementData("Novice") == *master);
  // The hash is that of the title alone, in step with equality; objects that compare equal must
  // hash alike to work in hashed containers.
  EXPECT_EQ(AchievementDataHash{}(*master), std::hash<std::string>{}("Master"));
}

TEST(AchievementRoundProgressTest, EachKindCountsOnlyWhatItShould) {
  Cast c;
  // The source may be null, which stands for damage that no piece dealt.
  auto damage = [](PiecePtr source, PiecePtr target, int amount) -> EventPtr {
    return makeEvent<DamagePieceEvent>(std::move(source), std::move(target), amount);
  };
  auto kill = [](PiecePtr killer, PiecePtr victim) -> EventPtr {
    return makeEvent<KillPieceEvent>(std::move(killer), std::move(victim));
  };
  struct Case {
    const char* name;
    EventList events;
    Progress expected;  // every title not listed expects 0
  };
  // Worked sums: damage of 5 to the frog and 7 to the boss gives 12, while the 4 and 1 taken by
  // player pieces are left out. In the case of two King kills, all four enemy deaths count for the
  // totals, but only the King's two count for "Hunter king", which then reports 1 for the round
  // and not 2.
  const Case cases[] = {
      {"nothing happened", {}, {}},
      {"unrelated events",
       {makeEvent<BeginTurnEvent>(), makeEvent<GainPawnsEvent>(9), makeEvent<TurnEvent>(),
        makeEvent<HealPieceEvent>(c.rook, 3)},
       {}},
      {"lost round",
       {makeEvent<EndTurnEvent>(), makeEvent<GameLoseEvent>()},
       {{"Get up again", 1}, {"Survivalist", 1}, {"Here to stay", 1}, {"Call me Winston", 1}}},
      {"two win events are one won round",
       {makeEvent<GameWinEvent>(), makeEvent<GameWinEvent>()},
       {{"Novice", 1}, {"Master", 1}, {"Grandmaster", 1}}},
      {"ended turns",
       repeat(3, [] { return makeEvent<EndTurnEvent>(); }),
       {{"Survivalist", 3}, {"Here to stay", 3}, {"Call me Winston", 3}}},
      {"damage to enemies and the boss, with or without source",
       {damage(c.king, c.frog, 5), damage(nullptr, c.boss, 7), damage(c.frog, c.rook, 4),
        damage(c.frog, c.king, 1)},
       {{"Peashooter", 12}, {"Hand cannon", 12}, {"Body cannon", 12}}},
      {"kills of player pieces never count",
       {kill(c.frog, c.rook), kill(c.king, c.rook), kill(nullptr, c.king)},
       {}},
      {"two King kills and a kill without a killer",
       {kill(c.king, c.frog), kill(c.king, c.boss), kill(nullptr, c.frog), kill(c.rook, c.frog)},
       {{"Local brawler", 4}, {"Strongman", 4}, {"Armstrong", 4}, {"Hunter king", 1}}},
      {"one King kill short of five",
       repeat(4, [&] { return kill(c.king, c.frog); }),
       {{"Local brawler", 4}, {"Strongman", 4}, {"Armstrong", 4}, {"Hunter king", 1}}},
      {"twenty King kills",
       repeat(20, [&] { return kill(c.king, c.frog); }),
       {{"Local brawler", 20},
        {"Strongman", 20},
        {"Armstrong", 20},
        {"Hunter king", 1},
        {"Warrior king", 1},
        {"Warmonger king", 1}}},
      {"spending",
       {makeEvent<SpendPawnsEvent>(3), makeEvent<SpendPawnsEvent>(10)},
       {{"Just spare change", 13}, {"Deep pockets", 13}, {"Use my credit", 13}}},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.name);
    // Whole maps are compared, so a kind that counts when it should not fails the case just as a
    // kind that stays silent does.
    EXPECT_EQ(roundProgress(cs.events), cs.expected);
    // The keeper gives each kind only the events of the kinds it says it reads.
    for (const auto& data : AchievementDataService::instance().achievements) {
      // Rebuilds the list with only the event kinds that reads() declares. If a kind used an event
      // it does not declare, its result would change between the two lists.
      EventList read;
      for (const auto& e : cs.events) {
        if (data->reads().contains(e->kind())) read.push_back(e);
      }
      EXPECT_EQ(data->computeRoundProgress(read), data->computeRoundProgress(cs.events))
          << data->title;
    }
  }
}

// Gives each test a fresh provider with zero progress, and drives it one round at a time.
class AchievementsProviderTest : public ::testing::Test {
 protected:
  void run(Task<void> task) { runTask(scheduler, std::move(task)); }

  // What the round meta state does from the beginning to the end of a round.
  void playRound(const EventList& events) {
    // The order matters. Events of the last round go first, or they would be counted a second
    // time; old flags are cleared next, so that isNew afterwards speaks of this round only; the
    // update comes last because it works on the events collected by then.
    provider.clearRoundGameEvents();
    provider.markAllAchievementsAsSeen();
    for (const auto& e : events) provider.addRoundGameEvent(e);
    provider.updateRoundAchievementsProgress();
  }

  // Returns a reference into the provider's list, so later calls on the provider can change what
  // it shows. A mistyped title throws and fails the test instead of passing as zero progress.
  const Achievement& get(const std::string& title) const {
    for (const auto& a : provider.achievements().achievements) {
      if (a.data->title == title) return a;
    }
    throw std::invalid_argument(title);
  }

  EventList kingKills(int n) {
    return repeat(n, [&] { return makeEvent<KillPieceEvent>(cast.king, cast.frog); });
  }

  // Members are built in declaration order and destroyed in reverse. The scheduler has to exist
  // before the scope that takes it, and the provider lives entirely within that scope.
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  Cast cast;
  AchievementsProvider provider;
};

TEST_F(AchievementsProviderTest, LossCompletesGetUpAgainAndIsFlaggedNewOnlyOnce) {
  playRound({makeEvent<EndTurnEvent>(), makeEvent<GameLoseEvent>()});
  EXPECT_EQ(get("Get up again").progress, 1);
  EXPECT_TRUE(get("Get up again").isNew);
  EXPECT_EQ(get("Novice").progress, 0);
  EXPECT_FALSE(get("Novice").isNew);

  // The goal is 1, so a second loss must neither raise the progress to 2 nor set the flag again.
  playRound({makeEvent<GameLoseEvent>()});
  EXPECT_EQ(get("Get up again").progress, 1);
  EXPECT_FALSE(get("Get up again").isNew);  // complete before the round: skipped
}

TEST_F(AchievementsProviderTest, RoundLeftFromPauseIsNoLossButStillCounts) {
  // No GameLoseEvent is in the list, so "Get up again" stays at 0, while 2 ended turns and 4 spent
  // pawns are still added to the totals. With 2 of 20 turns, "Survivalist" is not complete and so
  // not new.
  playRound({makeEvent<EndTurnEvent>(), makeEvent<EndTurnEvent>(), makeEvent<SpendPawnsEvent>(4)});
  EXPECT_EQ(get("Get up again").progress, 0);
  EXPECT_EQ(get("Survivalist").progress, 2);
  EXPECT_EQ(get("Just spare change").progress, 4);
  EXPECT_FALSE(get("Survivalist").isNew);
}

TEST_F(AchievementsProviderTest, WinKindsGainOnePerWonRound) {
  // Maps the round number to the titles that become complete in it; round 2 completes nothing, as
  // "Master" needs 3 wins.
  const std::map<int, std::vector<std::string>> completedAt = {
      {1, {"Novice"}}, {2, {}}, {3, {"Master"}}};
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    // Two win events in one round still add only 1, so three rounds give 3 wins and not 6.
    playRound({makeEvent<GameWinEvent>(), makeEvent<GameWinEvent>()});
    std::vector<std::string> fresh;
    for (const auto& a : provider.achievements().achievements) {
      if (a.isNew) fresh.push_back(a.data->title);
    }
    EXPECT_EQ(fresh, completedAt.at(round));
  }
  // After three wins "Novice" is held at its goal of 1, "Master" has just reached 3, and
  // "Grandmaster" stands at 3 of 10.
  EXPECT_EQ(get("Novice").progress, 1);
  EXPECT_EQ(get("Master").progress, 3);
  EXPECT_EQ(get("Grandmaster").progress, 3);
}

TEST_F(AchievementsProviderTest, KingKindsNeedTheirCountWithinOneRound) {
  // Four kills pass the 2 needed for "Hunter king" but fall one short of the 5 for "Warrior king",
  // which must not keep them for the next round.
  playRound(kingKills(4));
  EXPECT_TRUE(get("Hunter king").isNew);
  EXPECT_EQ(get("Warrior king").progress, 0);

  playRound(kingKills(7));
  EXPECT_FALSE(get("Hunter king").isNew);
  EXPECT_EQ(get("Warrior king").progress, 1);
  EXPECT_TRUE(get("Warrior king").isNew);
  EXPECT_EQ(get("Warmonger king").progress, 0);  // 4 + 7 over two rounds is not 20 in one
  // Unlike the King kinds, the plain kill totals do carry over: 4 + 7 = 11.
  EXPECT_EQ(get("Local brawler").progress, 11);
}

TEST_F(AchievementsProviderTest, ProgressIsCappedAtTheGoalAndCompletedKindsStayPut) {
  EventList hits = repeat(9, [&] { return makeEvent<DamagePieceEvent>(cast.rook, cast.frog, 50); });
  playRound(hits);  // 450 damage
  // The 450 is cut to the goal of 300 here, while the kinds with higher goals take the full amount
  // from the same events.
  EXPECT_EQ(get("Peashooter").progress, 300);
  EXPECT_TRUE(get("Peashooter").isNew);
  EXPECT_EQ(get("Hand cannon").progress, 450);
  EXPECT_FALSE(get("Hand cannon").isNew);
  EXPECT_EQ(get("Body cannon").progress, 450);

  // Adds 2 x 300 = 600 to the stored 450, making 1050: "Hand cannon" is capped at 1000 and becomes
  // new, "Body cannon" keeps all 1050. The 999 dealt to the rook must add nothing.
  playRound(
      concat({repeat(2, [&] { return makeEvent<DamagePieceEvent>(cast.king, cast.boss, 300); }),
              {makeEvent<DamagePieceEvent>(cast.frog, cast.rook, 999)}}));
  EXPECT_EQ(get("Peashooter").progress, 300);
  EXPECT_FALSE(get("Peashooter").isNew);
  EXPECT_EQ(get("Hand cannon").progress, 1000);
  EXPECT_TRUE(get("Hand cannon").isNew);
  EXPECT_EQ(get("Body cannon").progress, 1050);
}

TEST_F(AchievementsProviderTest, SeenFlagsAndRoundEventsAreClearedOnRequest) {
  playRound(concat({{makeEvent<GameWinEvent>()}, kingKills(2)}));
  ASSERT_TRUE(get("Novice").isNew);
  ASSERT_TRUE(get("Hunter king").isNew);
  // One win and two kills. Updating the progress does not empty the event list; only the explicit
  // clear below does.
  EXPECT_EQ(provider.roundGameEvents().size(), 3u);

  // Passes a newly made object with progress 0, so the provider cannot rely on object identity or
  // on matching progress to find its entry. The other new flag has to survive this call.
  provider.markAchievementAsSeen(Achievement{std::make_shared<Win1AchievementData>(), 0, true});
  EXPECT_FALSE(get("Novice").isNew);
  EXPECT_TRUE(get("Hunter king").isNew);

  provider.clearRoundGameEvents();
  EXPECT_TRUE(provider.roundGameEvents().empty());
  provider.markAllAchievementsAsSeen();
  EXPECT_FALSE(get("Hunter king").isNew);
}

TEST_F(AchievementsProviderTest, EveryOperationNotifiesOnceAndEventsKeepTheirOrder) {
  int notifications = 0;
  auto subscription = provider.listen([&] { ++notifications; });
  EventPtr first = makeEvent<BeginTurnEvent>(), second = makeEvent<EndTurnEvent>();
  provider.addRoundGameEvent(first);
  // Compares event pointers, so the very events that were added must be returned, in the order
  // they were added.
  EXPECT_EQ(provider.roundGameEvents(), EventList{first});
  provider.addRoundGameEvent(second);
  EXPECT_EQ(provider.roundGameEvents(), (EventList{first, second}));
  provider.updateRoundAchievementsProgress();
  // Nothing is flagged as new at this point, so this call and the next change no flag, yet each
  // still has to notify.
  provider.markAchievementAsSeen(provider.achievements().achievements[0]);
  provider.markAllAchievementsAsSeen();
  provider.clearRoundGameEvents();
  provider.updateAchievements(Achievements(AchievementDataService::instance()));
  // Two adds, one progress update, two kinds of marking as seen, one clear and one replacement
  // make 7.
  EXPECT_EQ(notifications, 7);
}

TEST_F(AchievementsProviderTest, LoadedProgressIsMergedByTitleIntoTheFullCatalogue) {
  // Leaves "Get up again" complete and new, and "Survivalist" at 3, so the merge below has both a
  // flag and a progress value to preserve.
  playRound(
      concat({{makeEvent<GameLoseEvent>()}, repeat(3, [] { return makeEvent<EndTurnEvent>(); })}));
  const auto& service = AchievementDataService::instance();
  // A document from elsewhere: other order, most titles missing, progress beyond the goal.
  const Achievements loaded({Achievement{service.getAchievementData("Master"), 2, false},
                             Achievement{service.getAchievementData("Novice"), 5, false},
                             Achievement{service.getAchievementData("Get up again"), 0, false}});
  // The address is kept to show that the merge changes the existing object in place, so references
  // handed out earlier still refer to the current state.
  const Achievements* before = &provider.achievements();
  provider.updateAchievements(loaded);

  const auto& list = provider.achievements().achievements;
  EXPECT_EQ(&provider.achievements(), before);
  ASSERT_EQ(list.size(), 19u);
  // The merged list keeps the catalogue's order and its own data objects, whatever order the
  // loaded entries came in.
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].data, service.achievements[i]);
  EXPECT_EQ(get("Novice").progress, 5);  // as loaded, not capped
  EXPECT_EQ(get("Master").progress, 2);
  // The loaded 0 replaces the 1 earned in the round: a title present in the document overwrites
  // the current value, even with a lower one.
  EXPECT_EQ(get("Get up again").progress, 0);
  EXPECT_TRUE(get("Get up again").isNew);     // flags are not touched
  EXPECT_EQ(get("Survivalist").progress, 3);  // absent from the document: kept
  EXPECT_EQ(get("Grandmaster").progress, 0);
  EXPECT_EQ(provider.achievements().toJson()["achievements"].size(), 19u);
}

TEST(AchievementsTest, JsonFormAndRoundTrip) {
  Achievements fresh(AchievementDataService::instance());
  const std::string text = fresh.toJson().dump();
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. It fixes the member order too, "data" before "progress", which the ordered JSON type
  // preserves.
  EXPECT_EQ(text.rfind(R"({"achievements":[{"data":"Get up again","progress":0},)"
                       R"({"data":"Novice","progress":0},)",
                       0),
            0u)
      << text;
  EXPECT_EQ(fresh.toJson()["achievements"].size(), 19u);

  fresh.achievements[4].progress = 17;
  fresh.achievements[1].progress = 1;
  fresh.achievements[1].isNew = true;  // never saved
  // Goes through text and back, so the parser is covered as well as the conversion to and from
  // JSON values.
  const Achievements back = Achievements::fromJson(Json::parse(fresh.toJson().dump()),
                                                   AchievementDataService::instance());
  ASSERT_EQ(back.achievements.size(), 19u);
  EXPECT_EQ(back.achievements[4].progress, 17);
  EXPECT_FALSE(back.achievements[1].isNew);
  // Compares the JSON forms because the objects differ in isNew, which was set on one side and is
  // absent from the document.
  EXPECT_EQ(back.toJson(), fresh.toJson());
}

TEST(AchievementsTest, MalformedDocumentsNameTheMemberAtFault) {
  struct Case {
    const char* name;
    Json json;
    const char* expected;
  };
  // Each expected text is a part of the message, not all of it. The unknown title sits in the
  // second element so that the index [1] can be checked, and 1.0 shows that a real number is
  // refused even when its value is whole.
  const Case cases[] = {
      {"no list", Json::object(), "\"achievements\" is missing"},
      {"list not an array", Json{{"achievements", Json::object()}},
       "\"achievements\" is not an array"},
      {"unknown title",
       Json::parse(
           R"({"achievements":[{"data":"Novice","progress":1},{"data":"Pacifist","progress":0}]})"),
       "[1]: member \"data\": Unknown achievement: \"Pacifist\""},
      {"title not a string", Json::parse(R"({"achievements":[{"data":3,"progress":0}]})"),
       "\"data\" is not a string"},
      {"real progress", Json::parse(R"({"achievements":[{"data":"Novice","progress":1.0}]})"),
       "\"progress\" is not an integer"},
      {"missing progress", Json::parse(R"({"achievements":[{"data":"Novice"}]})"),
       "\"progress\" is missing"},
      {"element not an object", Json::parse(R"({"achievements":["Novice"]})"), "not a JSON object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Achievements::fromJson(c.json, AchievementDataService::instance());
      // Reached only if reading did not throw; without it a document accepted by mistake would
      // pass unnoticed.
      ADD_FAILURE() << "read without error";
    } catch (const JsonReadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(AchievementsTest, CompletionProgressIsTheShareOfCompleteAchievements) {
  Achievements achievements(AchievementDataService::instance());
  EXPECT_DOUBLE_EQ(achievements.progress(), 0.0);
  // Index 7 has goal 300, so 299 adds nothing: partial progress does not count towards the share.
  // Index 13, "Hunter king", is complete at 1, which gives 1 of 19.
  achievements.achievements[7].progress = 299;  // one short of "Peashooter"
  achievements.achievements[13].progress = 1;
  EXPECT_DOUBLE_EQ(achievements.progress(), 1.0 / 19.0);
  for (auto& a : achievements.achievements) a.progress = a.data->goal;
  EXPECT_DOUBLE_EQ(achievements.progress(), 1.0);
  // An empty list must give 0 and not the undefined result of dividing zero by zero.
  EXPECT_DOUBLE_EQ(Achievements(std::vector<Achievement>{}).progress(), 0.0);
}

}  // namespace
}  // namespace morvane
