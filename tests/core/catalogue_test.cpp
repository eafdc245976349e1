/*
 * Compares the game's catalogue of effects and pieces with tables written out by hand, so that a
 * changed value, order or wording shows up as a failed row. Most tests fetch the shared data
 * services, walk a list next to its table and compare entry by entry; others look a piece up by
 * name. Descriptions, traits and move chains are structured data, so they are first rendered to a
 * compact string and compared as one. Table order is part of the contract, since rows are matched
 * to catalogue entries by index. The last tests cover the enemies, the boss and the glyphs that
 * tell the kinds apart.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "data/effects/effects.h"
#include "data/pieces/enemy_pieces/enemy_pieces.h"
#include "data/pieces/player_pieces/player_pieces.h"
#include "services/effect_data_service.h"
#include "services/piece_data_service.h"

namespace morvane {
namespace {

// Spans in the catalogue's own notation, so that a whole description compares
// as one string: "text", *bold*, <s>, <br>, <Name n>, <piece Name>.
std::string render(const Spans& spans) {
  std::string out;
  for (const auto& span : spans) {
    // An empty result marks the first span. This holds because even a span with empty text renders
    // its quotes or stars, so out is not empty after the first round. An empty span list gives an
    // empty string, which the traits table uses for pieces without traits.
    if (!out.empty()) out += " / ";
    // The lambda is compiled once for each type the variant can hold, and if constexpr keeps just
    // the branch for that type. The last branch has no test of its own: a new kind of span without
    // a branch ends up there and fails to compile unless it has a piece with a name.
    std::visit(
        [&](const auto& s) {
          using S = std::decay_t<decltype(s)>;
          if constexpr (std::is_same_v<S, TextSpanData>) {
            out += s.bold ? "*" + s.text + "*" : "\"" + s.text + "\"";
          } else if constexpr (std::is_same_v<S, StrengthSpanData>) {
            out += "<s>";
          } else if constexpr (std::is_same_v<S, LineBreakSpanData>) {
            out += "<br>";
          } else if constexpr (std::is_same_v<S, EffectSpanData>) {
            out += "<" + s.effect->name;
            // The strength is optional. An effect that carries 1 renders as <Damage 1>, one
            // without a strength as the bare name in brackets.
            if (s.strength) out += " " + std::to_string(*s.strength);
            out += ">";
          } else {
            out += "<piece " + s.piece->name + ">";
          }
        },
        span);
  }
  return out;
}

// "Damage 2 (0, -2), Damage 2 (0, -3)": every step of one chain.
std::string render(const MoveChain& chain) {
  // The strength is printed even when it is 0, so a movement step reads "Movement 0 (0, -1)". An
  // empty chain gives an empty string.
  std::string out;
  for (const auto& step : chain) {
    if (!out.empty()) out += ", ";
    out += step.data->name + " " + std::to_string(step.strength) + " " + step.offset.toString();
  }
  return out;
}

// A template because the lists hold pointers to different piece classes, which convert to the
// common pointer type on return. The name has to match exactly; the first match wins and null
// means there is none.
template <class Kinds>
PieceDataPtr findKind(const Kinds& kinds, const std::string& name) {
  for (const auto& kind : kinds) {
    if (kind->name == name) return kind;
  }
  return nullptr;
}

// Looks through the player pieces, then the enemies, then the bosses. If a name appeared in two
// lists, the earlier list would hide the later one. An unknown name gives null.
PieceDataPtr anyKind(const std::string& name) {
  const auto& service = PieceDataService::instance();
  if (auto kind = findKind(service.playerPieces(), name)) return kind;
  if (auto kind = findKind(service.enemyPieces, name)) return kind;
  return findKind(service.bossPieces, name);
}

// ---------------------------------------------------------------- effects

struct EffectRow {
  // A std::type_index can be stored and copied in a table row, which a std::type_info cannot.
  std::type_index kind;
  const char* name;
  bool persistent;
  EffectMergeType mergeType;
  bool affectsOpponents;
  bool affectsAllies;
};

constexpr auto kStack = EffectMergeType::stack;
constexpr auto kMax = EffectMergeType::max;

// Row i is compared with effect i, so a new effect goes in at the same position here as in the
// service. Leech is the one row that affects both sides, and Recall, Income and Vault are the
// three that merge by maximum and not by stacking.
const EffectRow kEffects[] = {
    {typeid(MovementEffectData), "Movement", false, kStack, false, false},
    {typeid(SpawnEffectData), "Spawn", false, kStack, false, false},
    {typeid(InstantDamageEffectData), "Damage", false, kStack, true, false},
    {typeid(InstantHealEffectData), "Heal", false, kStack, false, true},
    {typeid(InstantShieldEffectData), "Shield", false, kStack, false, true},
    {typeid(InstantLeechEffectData), "Leech", false, kStack, true, true},
    {typeid(EmpowerEffectData), "Empower", true, kStack, false, true},
    {typeid(WeakEffectData), "Weak", true, kStack, true, false},
    {typeid(ResilientEffectData), "Resilient", true, kStack, true, false},
    {typeid(VulnerableEffectData), "Vulnerable", true, kStack, true, false},
    {typeid(ProtectedEffectData), "Protected", true, kStack, false, true},
    {typeid(ThornedEffectData), "Thorned", true, kStack, false, true},
    {typeid(InstantHasteEffectData), "Haste", false, kStack, false, true},
    {typeid(InstantSlownessEffectData), "Slowness", false, kStack, false, true},
    {typeid(RegrowthEffectData), "Regrowth", true, kStack, false, true},
    {typeid(PoisonEffectData), "Poison", true, kStack, true, false},
    {typeid(CurseEffectData), "Curse", true, kStack, true, false},
    {typeid(RecallEffectData), "Recall", false, kMax, false, true},
    {typeid(IncomeEffectData), "Income", true, kMax, false, true},
    {typeid(VaultEffectData), "Vault", true, kMax, false, true},
};

TEST(EffectCatalogue, ListsTheTwentyKindsInDisplayOrderWithTheirFlags) {
  const auto& effects = EffectDataService::instance().effects;
  // ASSERT and not EXPECT: with unequal sizes the loop below would read past the end of the table.
  ASSERT_EQ(effects.size(), std::size(kEffects));
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const EffectRow& row = kEffects[i];
    SCOPED_TRACE(row.name);
    // Bound to a reference first, so that typeid looks through the base class and reports the real
    // class of the object.
    const EffectData& effect = *effects[i];
    EXPECT_EQ(std::type_index(typeid(effect)), row.kind);
    EXPECT_EQ(effect.name, row.name);
    EXPECT_EQ(effect.persistent, row.persistent);
    EXPECT_EQ(effect.mergeType, row.mergeType);
    EXPECT_EQ(effect.affectsOpponents, row.affectsOpponents);
    EXPECT_EQ(effect.affectsAllies, row.affectsAllies);
  }
}

TEST(EffectCatalogue, EveryKindHasOneSharedObjectWithItsOwnIconAndColour) {
  const auto& service = EffectDataService::instance();
  EXPECT_EQ(service.effects[15], PoisonEffectData::instance());
  EXPECT_EQ(PoisonEffectData::instance(), PoisonEffectData::instance());

  // Sets drop duplicates, so two effects with the same icon or colour would leave fewer entries
  // than there are effects. The font family is part of the key because one code point can be a
  // different glyph in another font.
  std::set<std::pair<std::string, char32_t>> icons;
  std::set<Color> colors;
  for (const auto& effect : service.effects) {
    icons.emplace(effect->icon.family, effect->icon.codePoint);
    colors.insert(effect->color);
  }
  EXPECT_EQ(icons.size(), service.effects.size());
  EXPECT_EQ(colors.size(), service.effects.size());

  // The three icon sets are all in use; a wrong family draws the wrong glyph.
  EXPECT_EQ(InstantSlownessEffectData::instance()->icon, (IconGlyph{fonts::kRegular, 0xF254}));
  EXPECT_EQ(WeakEffectData::instance()->icon, (IconGlyph{fonts::kRpg, 0xEA6A}));
  EXPECT_EQ(InstantLeechEffectData::instance()->icon, (IconGlyph{fonts::kSolid, 0xF043}));
  EXPECT_EQ(CurseEffectData::instance()->color, 0xFF222222u);
  EXPECT_EQ(VaultEffectData::instance()->color, 0xFF744E44u);
}

TEST(EffectCatalogue, FindsAKindByItsName) {
  const auto& service = EffectDataService::instance();
  // The result is compared as a pointer: the lookup has to return the shared object itself, not an
  // equal copy. Case matters, so "poison" finds nothing.
  EXPECT_EQ(service.findByName("Poison"), PoisonEffectData::instance());
  EXPECT_EQ(service.findByName("Damage"), InstantDamageEffectData::instance());
  EXPECT_EQ(service.findByName("poison"), nullptr);
  EXPECT_EQ(service.findByName(""), nullptr);
}

TEST(EffectCatalogue, DescriptionsKeepTheirExactSpans) {
  // Neighbouring string literals are joined by the compiler, so a long description can be split
  // anywhere, even inside a quoted span. The " / " separators belong to the expected text, and a
  // literal that ends with one needs its trailing space. In Curse the comma is part of the bold
  // span, hence *5,*.
  const std::pair<const char*, const char*> cases[] = {
      {"Haste", R"("Instantly increases the affected piece's speed by " / <s>)"},
      {"Slowness", R"("Instantly decreases the affected piece's speed by " / <s>)"},
      {"Weak", R"("Weakens all effects applied by this piece by" / <s> / <br> / )"
               R"("Strength cannot fall below" / *1*)"},
      {"Curse",
       R"("Effect strength increases each turn by" / *1* / <br> / "Once the strength reaches" / )"
       R"(*5,* / "the affected piece instantly dies")"},
      {"Leech", R"("Instantly damages the affected piece by" / <s> / )"
                R"("and heals the piece that applied the effect by" / <s>)"},
      {"Protected",
       R"("When the affected piece would take damage, the piece that applied this effect takes )"
       R"(it instead" / <br> / "Loses" / *1* / "strength each time the effect triggers")"},
      {"Recall", R"("The affected piece returns the player's inventory" / <br> / )"
                 R"("If there is no more space, the piece disappears" / <br> / )"
                 R"("Does not affect the king piece")"},
      {"Movement", R"("Allows the piece to move to free tiles")"},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    auto effect = EffectDataService::instance().findByName(name);
    // Stops the whole test, not just this case, because the next line dereferences the pointer.
    // The trace above names the entry that was not found.
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(render(effect->description), expected);
  }
}

// ---------------------------------------------------------------- player pieces

struct PlayerRow {
  // One expected piece. chains is the number of move chains, not of single steps: the Cannon has 4
  // chains, and the one listed further down has 4 steps.
  const char* name;
  std::size_t chains;
  int maxHp;
  int tier;
  int cost;
  bool isStatic;
  const char* quote;  // null: none
};

// The first 30 rows are ten lines of three tiers, 0 to 2, in which the first tier costs 3 and the
// two upgrades cost 0. The eight rows from King on stand outside those lines; they have tier 3,
// except Tentacle with 0. Rows are matched by index, so a piece inserted in the middle shifts all
// those after it.
const PlayerRow kPlayers[] = {
    {"Scout", 4, 2, 0, 3, false, nullptr},
    {"Archer", 4, 2, 1, 0, false, nullptr},
    {"Cannon", 4, 2, 2, 0, false, "Embrace modernity"},
    {"Duchess", 8, 2, 0, 3, false, "They won't let her say yes"},
    {"Princess", 8, 2, 1, 0, false, "With her shackles removed, we are capable of so much more"},
    {"Queen", 8, 2, 2, 0, false,
     "Once this is all over my love, we will soar above the clouds... and the world will be "
     "ours..."},
    {"Snake", 8, 3, 0, 3, false, nullptr},
    {"Wyvern", 8, 5, 1, 0, false, nullptr},
    {"Hydra", 8, 7, 2, 0, false, nullptr},
    {"Rook", 4, 4, 0, 3, false, nullptr},
    {"Castle", 4, 6, 1, 0, false, nullptr},
    {"Stronghold", 4, 10, 2, 0, false,
     "Virtually impenetrable through direct combat, only a fool would dare attack it."},
    {"Squire", 8, 1, 0, 3, false, nullptr},
    {"Knight", 16, 2, 1, 0, false, "There is nothing he wouldn't do for his king"},
    {"Commander", 28, 3, 2, 0, false,
     "Once part of the false king's inner circle, he knows every trick up the tyrant's sleeve"},
    {"Bishop", 8, 3, 0, 3, false, nullptr},
    {"Cardinal", 8, 3, 1, 0, false, nullptr},
    {"Patriarch", 8, 3, 2, 0, false,
     "There is nothing in this kingdom that garners more respect than gaining support from the "
     "church"},
    {"Minstrel", 8, 1, 0, 3, false, nullptr},
    {"Bard", 8, 1, 1, 0, false, nullptr},
    {"Muse", 8, 1, 2, 0, false, "Simply divine"},
    {"Herbalist", 16, 3, 0, 3, false, nullptr},
    {"Apothecary", 16, 2, 1, 0, false, nullptr},
    {"Witch", 20, 1, 2, 0, false, "Nothing is off limits"},
    {"Shell", 4, 1, 0, 3, false, nullptr},
    {"Snail", 16, 2, 1, 0, false, nullptr},
    {"Octopus", 28, 3, 2, 0, false, nullptr},
    {"Grain", 0, 1, 0, 3, true, "Food for the family"},
    {"Fish", 0, 1, 1, 0, true, "Food for the village"},
    {"Cow", 0, 1, 2, 0, true, "Food for the kingdom"},
    {"King", 24, 1, 3, 0, false, "Under his rule, we will once again be truly free"},
    {"Flag", 12, 1, 3, 3, true, "The flag is a symbol of the army, and a symbol of the people"},
    {"Lasso Spell", 4, 1, 3, 3, false, "Get over here!"},
    {"Tornado Spell", 4, 1, 3, 3, false, "We're not in Kansas anymore!"},
    {"Moat", 0, 1, 3, 3, false, nullptr},
    {"Wall", 0, 1, 3, 3, false, nullptr},
    {"Obstacle", 0, 5, 3, 0, true, nullptr},
    {"Tentacle", 4, 1, 0, 0, false, nullptr},
};

TEST(PlayerPieceCatalogue, ListsTheThirtyEightKindsInOrderWithTheirValues) {
  const auto pieces = PieceDataService::instance().playerPieces();
  ASSERT_EQ(pieces.size(), std::size(kPlayers));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const PlayerRow& row = kPlayers[i];
    SCOPED_TRACE(row.name);
    const PlayerPieceData& piece = *pieces[i];
    EXPECT_EQ(piece.name, row.name);
    EXPECT_EQ(piece.moves.size(), row.chains);
    EXPECT_EQ(piece.maxHp, row.maxHp);
    EXPECT_EQ(piece.tier, row.tier);
    EXPECT_EQ(piece.cost, row.cost);
    EXPECT_EQ(piece.isStatic, row.isStatic);
    // A row without a quote demands that the piece has none at all; an empty string would not do.
    if (row.quote) {
      EXPECT_EQ(piece.quote, row.quote);
    } else {
      EXPECT_FALSE(piece.quote.has_value());
    }
  }
  // Ten lines of three fill the indices 0 to 29, which puts the King first among the rest, at 30.
  // The class is checked here, since the loop above compares values and not types.
  EXPECT_EQ(typeid(*pieces[30]), typeid(PlayerKingPieceData));
}

TEST(PlayerPieceCatalogue, TiersOfALineShareItsDescription) {
  const char* const lines[] = {
      "Ranged heavy damage dealer",
      "Flexible damage dealer",
      "Close combat piece with decent survivability",
      "Protective piece with a lot of health",
      "Supporting piece with border damage",
      "Supporting piece that boosts allies and weakens enemies",
      "Fragile support piece that boosts allies",
      "Powerful piece that can hurt nearby allies",
      "Ranged occult summoner",
      "Economy piece that boosts piece income",
  };
  const auto& pieceLines = PieceDataService::instance().pieceLines;
  ASSERT_EQ(pieceLines.size(), std::size(lines));
  // Line i of the table describes three pieces at once, so a tier with wording of its own fails
  // here. The size check keeps a line with a missing tier from passing unnoticed.
  for (std::size_t i = 0; i < pieceLines.size(); ++i) {
    ASSERT_EQ(pieceLines[i].size(), 3u);
    for (const auto& tier : pieceLines[i]) EXPECT_EQ(tier->description, lines[i]) << tier->name;
  }
  const std::pair<const char*, const char*> specials[] = {
      {"King", "The army leader"},
      {"Lasso Spell", "Spell that returns adjacent pieces to the inventory"},
      {"Moat", "Terrain that raises a horizontal line of obstacles"},
      {"Wall", "Terrain that raises a vertical line of obstacles"},
      {"Obstacle", "Solid obstacle, only placeable by moats and walls"},
      {"Tentacle", "Self-sacrificial piece with on-death effects"},
  };
  for (const auto& [name, description] : specials) {
    EXPECT_EQ(anyKind(name)->description, description) << name;
  }
  // Every card a player can read says what its piece is for.
  const auto& service = PieceDataService::instance();
  // Player pieces need some text and no leftover "Lorem" filler. Enemies are searched for the
  // filler alone, as their exact descriptions are compared in a later test.
  for (const auto& kind : service.playerPieces()) {
    EXPECT_FALSE(kind->description.empty()) << kind->name;
    EXPECT_EQ(kind->description.find("Lorem"), std::string::npos) << kind->name;
  }
  for (const auto& kind : service.enemyPieces) {
    EXPECT_EQ(kind->description.find("Lorem"), std::string::npos) << kind->name;
  }
}

// An upgrade has the same class as the next catalogue entry but is a separate object. Code that
// wants to know whether two pieces are of one kind therefore has to compare classes and not
// pointers.
TEST(PlayerPieceCatalogue, UpgradesAreFreshObjectsOfTheNextTier) {
  for (const auto& line : PieceDataService::instance().pieceLines) {
    SCOPED_TRACE(line[0]->name);
    auto tier1 = line[0]->upgrade;
    ASSERT_NE(tier1, nullptr);
    EXPECT_EQ(typeid(*tier1), typeid(*line[1]));
    EXPECT_NE(tier1, line[1]);
    // Followed from the fresh tier 1 object and not from the catalogue's, so the chain is checked
    // through the upgrades themselves. It ends with null after tier 2.
    auto tier2 = tier1->upgrade;
    ASSERT_NE(tier2, nullptr);
    EXPECT_EQ(typeid(*tier2), typeid(*line[2]));
    EXPECT_EQ(tier2->upgrade, nullptr);
    EXPECT_EQ(line[2]->upgrade, nullptr);
  }
  for (const auto& special : PieceDataService::instance().specialPieces) {
    EXPECT_EQ(special->upgrade, nullptr) << special->name;
  }
}

TEST(PlayerPieceCatalogue, TraitsKeepTheirExactSpans) {
  // The numbers inside the brackets are part of the contract. Grain, Fish and Cow double from tier
  // to tier: income 1, 2, 4 and vault 8, 16, 32. An empty string expects a piece without traits.
  const std::pair<const char*, const char*> cases[] = {
      {"King", R"("If this piece is removed from the board, the player instantly loses")"},
      {"Scout",
       R"("Attacks splinter, applying" / <Damage 1> / "to all enemies adjacent to the target")"},
      {"Cannon",
       R"("Attacks splinter, applying" / <Damage 3> / "to all enemies adjacent to the target")"},
      {"Wyvern", R"("Applies" / <Heal 2> / "to itself each turn")"},
      {"Stronghold", R"("Gains" / <Regrowth 3> / "whenever it takes damage")"},
      {"Octopus", R"("Places a" / <piece Tentacle> / "in the place of killed enemies")"},
      {"Grain", R"("Gains" / <Income 1> / "and" / <Vault 8> / "when placed on the board")"},
      {"Fish", R"("Gains" / <Income 2> / "and" / <Vault 16> / "when placed on the board")"},
      {"Cow", R"("Gains" / <Income 4> / "and" / <Vault 32> / "when placed on the board")"},
      {"Tornado Spell",
       R"("Applies its move effects when placed on the board and then disappears")"},
      {"Moat",
       R"("When placed on the board, this piece is replaced by a horizontal line of" / *3* / )"
       R"(<piece Obstacle>)"},
      {"Wall",
       R"("When placed on the board, this piece is replaced by a vertical line of" / *3* / )"
       R"(<piece Obstacle>)"},
      {"Tentacle",
       R"("Gains" / <Curse 1> / "when placed on the board" / <br> / "Applies" / <Poison 2> / )"
       R"("to adjacent enemy pieces on death")"},
      {"Bishop", ""},
      {"Flag", ""},
      {"Obstacle", ""},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    auto kind = anyKind(name);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(render(kind->traits), expected);
  }
}

TEST(PlayerPieceCatalogue, PieceChipsShowTheirKindByClass) {
  auto shell = std::make_shared<const PlayerShell1PieceData>();
  // std::get throws if the span at this index is of another type, so the index has to follow any
  // change to the wording. chip refers into the shell's own list, which is why shell is kept in a
  // local.
  const auto& chip = std::get<PieceSpanData>(shell->traits[1]);
  EXPECT_NE(dynamic_cast<const PlayerTentaclePieceData*>(chip.piece.get()), nullptr);
  const PlayerTentaclePieceData tentacle;
  // Index 5 is the sixth span of the Tentacle's traits: "Gains", Curse, "when placed on the
  // board", the line break, "Applies" and then Poison.
  const auto& spell = std::get<EffectSpanData>(tentacle.traits[5]);
  EXPECT_EQ(spell.effect, PoisonEffectData::instance());
}

// ---------------------------------------------------------------- move patterns

struct ChainRow {
  // One chain of one piece: index is its position in the piece's moves, and chain its steps in the
  // form that render gives.
  const char* kind;
  std::size_t index;
  const char* chain;
};

// Samples, not the full list; several rows take the last chain of a piece to pin down the end of
// its order. Chains that repeat effects by direction keep the effects together: the King has 8
// directions with 3 effects, so index 3 is Damage in the second direction and index 23, or 7 * 3 +
// 2, is Spawn in the eighth. A chain may also start away from the piece: the Scout's first step
// lies two tiles off.
const ChainRow kChains[] = {
    {"King", 0, "Damage 1 (0, -1)"},
    {"King", 1, "Movement 0 (0, -1)"},
    {"King", 2, "Spawn 0 (0, -1)"},
    {"King", 3, "Damage 1 (1, 0)"},
    {"King", 23, "Spawn 0 (-1, -1)"},
    {"Scout", 0, "Damage 2 (0, -2), Damage 2 (0, -3)"},
    {"Scout", 3, "Damage 2 (2, 0), Damage 2 (3, 0)"},
    {"Cannon", 1, "Damage 6 (0, 2), Damage 6 (0, 3), Damage 6 (0, 4), Damage 6 (0, 5)"},
    {"Duchess", 4, "Damage 1 (1, -1), Damage 1 (2, -2)"},
    {"Princess", 1,
     "Damage 2 (1, 0), Damage 2 (2, 0), Damage 2 (3, 0), Damage 2 (4, 0), "
     "Damage 2 (5, 0)"},
    {"Queen", 4,
     "Damage 3 (1, -1), Damage 3 (2, -2), Damage 3 (3, -3), Damage 3 (4, -4), "
     "Damage 3 (5, -5)"},
    {"Hydra", 0, "Damage 4 (0, 2)"},
    {"Hydra", 7, "Damage 4 (-1, 1)"},
    {"Castle", 2, "Protected 2 (-1, 0), Protected 2 (-2, 0)"},
    {"Squire", 0, "Damage 1 (1, -1)"},
    {"Squire", 4, "Shield 1 (0, -1)"},
    {"Knight", 7, "Damage 2 (-2, 1)"},
    {"Knight", 15, "Shield 2 (-1, -1)"},
    {"Commander", 12, "Shield 3 (0, -1)"},
    {"Commander", 27, "Shield 3 (-2, 1)"},
    {"Bishop", 0, "Vulnerable 1 (1, -1), Vulnerable 1 (2, -2)"},
    {"Bishop", 3, "Weak 1 (-1, 1), Weak 1 (-2, 2)"},
    {"Patriarch", 7, "Thorned 3 (1, 1), Thorned 3 (2, 2), Thorned 3 (3, 3), Thorned 3 (4, 4)"},
    {"Muse", 0, "Empower 3 (0, -1)"},
    {"Muse", 1, "Protected 1 (0, -1)"},
    {"Herbalist", 4, "Poison 1 (1, 2)"},
    {"Apothecary", 15, "Poison 2 (-2, -1)"},
    {"Witch", 3, "Leech 3 (1, 0)"},
    {"Witch", 17, "Curse 1 (-1, -1)"},
    {"Shell", 1, "Damage 2 (0, 2)"},
    {"Snail", 4, "Damage 3 (0, -3)"},
    {"Octopus", 27, "Damage 4 (4, 1)"},
    {"Flag", 4, "Spawn 0 (0, -2)"},
    {"Flag", 11, "Spawn 0 (-1, -1)"},
    {"Lasso Spell", 0, "Recall 1 (0, -1)"},
    {"Tornado Spell", 1, "Haste 2 (0, 1)"},
    {"Tornado Spell", 2, "Slowness 2 (-1, 0)"},
    {"Tentacle", 1, "Damage 1 (-1, -1)"},
    {"Frog", 1, "Movement 0 (1, 0)"},
    {"Frog", 5, "Damage 1 (-1, -1)"},
    {"Lance", 0, "Movement 0 (0, -1), Movement 0 (0, -2)"},
    {"Lance", 1, "Damage 1 (0, -1), Damage 1 (0, -2)"},
    {"Lance", 7, "Damage 1 (-1, 0), Damage 1 (-2, 0)"},
    {"Sling", 0, "Movement 0 (1, -1)"},
    {"Sling", 5, "Damage 2 (2, 0)"},
    {"Crab", 1, "Movement 0 (0, 1)"},
    {"Crab", 2, "Movement 0 (-1, 0), Movement 0 (-2, 0)"},
    {"Crab", 5, "Damage 1 (-1, -2)"},
    {"Crab", 9, "Damage 1 (1, 2)"},
    {"False King", 0, "Damage 4 (0, -1), Damage 4 (0, -2)"},
    {"False King", 1, "Movement 0 (0, -1)"},
    {"False King", 10, "Damage 4 (1, -1), Damage 4 (2, -2)"},
    {"False King", 15, "Movement 0 (1, 1)"},
};

TEST(MovePatterns, ChainsHoldTheirStepsInOrder) {
  for (const auto& row : kChains) {
    SCOPED_TRACE(std::string(row.kind) + " chain " + std::to_string(row.index));
    auto kind = anyKind(row.kind);
    ASSERT_NE(kind, nullptr);
    // Guards the access below, so a piece with too few chains is reported as a failure and does
    // not read out of range.
    ASSERT_LT(row.index, kind->moves.size());
    EXPECT_EQ(render(kind->moves[row.index]), row.chain);
  }
}

// The Bishop has eight chains but four different effects. uniqueMoves has to reduce them to one
// step for each effect, and the order of the result is checked too: Vulnerable comes from chain 0
// and Weak appears by chain 3.
TEST(MovePatterns, BishopListsItsFourEffectsOnce) {
  std::vector<std::string> names;
  for (const auto& move : PlayerBishop1PieceData().uniqueMoves()) names.push_back(move.data->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Vulnerable", "Weak", "Heal", "Thorned"}));
}

TEST(MovePatterns, MarkerStepsCarryNoStrength) {
  const auto& service = PieceDataService::instance();
  // Gathers enemies, boss and player pieces under their common base pointer, so that one loop can
  // check them all. With the sizes asserted in the other tests, that makes 4 + 1 + 38 = 43 kinds.
  std::vector<PieceDataPtr> kinds(service.enemyPieces.begin(), service.enemyPieces.end());
  kinds.push_back(service.bossPieces.front());
  for (const auto& kind : service.playerPieces()) kinds.push_back(kind);
  for (const auto& kind : kinds) {
    for (const auto& step : kind->flatMoves()) {
      // The rule the move table relies on when it writes "Movement 0" and "Spawn 0". Steps that
      // are not markers may have any strength here.
      if (step.data->isMarker()) {
        EXPECT_EQ(step.strength, 0) << kind->name;
      }
    }
  }
}

// ---------------------------------------------------------------- enemies and graphics

struct EnemyRow {
  // Holds what differs between the regular enemies. What they have in common, such as the reward,
  // the font and the colour of the glyph, is written straight into the test.
  std::type_index kind;
  const char* name;
  const char* description;
  int maxHp;
  int waveCost;
  std::size_t chains;
  char32_t glyph;
};

TEST(EnemyCatalogue, RegularKindsCarryTheirValues) {
  // Again matched by position, and by class as well as by name, so two enemies that swap places in
  // the service fail even if their numbers agree: Lance and Crab, for example, have the same wave
  // cost.
  const EnemyRow rows[] = {
      {typeid(EnemyFrogPieceData), "Frog", "Simple piece with low offensive power", 2, 1, 8,
       0xF52E},
      {typeid(EnemyLancePieceData), "Lance", "Straight forward attacker with high mobility", 3, 3,
       8, 0xF5A1},
      {typeid(EnemySlingPieceData), "Sling", "Ranged damage dealer", 2, 3, 8, 0xF433},
      {typeid(EnemyCrabPieceData), "Crab", "Vertical damage, horizontal mobility", 2, 3, 10,
       0xF337},
  };
  const auto& enemies = PieceDataService::instance().enemyPieces;
  ASSERT_EQ(enemies.size(), std::size(rows));
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    const EnemyRow& row = rows[i];
    SCOPED_TRACE(row.name);
    const EnemyPieceData& enemy = *enemies[i];
    EXPECT_EQ(std::type_index(typeid(enemy)), row.kind);
    EXPECT_EQ(enemy.name, row.name);
    EXPECT_EQ(enemy.description, row.description);
    EXPECT_EQ(enemy.maxHp, row.maxHp);
    EXPECT_EQ(enemy.waveCost, row.waveCost);
    EXPECT_EQ(enemy.pawnReward, 2);
    EXPECT_EQ(enemy.moves.size(), row.chains);
    EXPECT_FALSE(enemy.isStatic);
    EXPECT_FALSE(enemy.quote.has_value());
    EXPECT_TRUE(enemy.traits.empty());
    EXPECT_FALSE(enemy.isPlayer());
    // The whole graphic is compared, so an extra layer or another colour fails as surely as a
    // wrong glyph.
    EXPECT_EQ(enemy.buildGraphic(),
              (PieceGraphic{{GlyphLayer{IconGlyph{fonts::kSolid, row.glyph}, 0xFFFF4F4F}}}));
  }
}

TEST(EnemyCatalogue, TheBossStandsAloneWithItsTraitsAndCrownedGraphic) {
  const auto& bosses = PieceDataService::instance().bossPieces;
  ASSERT_EQ(bosses.size(), 1u);
  const EnemyPieceData& boss = *bosses[0];
  EXPECT_EQ(typeid(boss), typeid(EnemyBossPieceData));
  EXPECT_EQ(boss.name, "False King");
  EXPECT_EQ(boss.maxHp, 10);
  EXPECT_EQ(boss.waveCost, 0);
  EXPECT_EQ(boss.pawnReward, 2);
  // Eight directions with two chains each, damage before movement. In the move table the boss's
  // even indices 0 and 10 are therefore damage and the odd ones 1 and 15 movement.
  EXPECT_EQ(boss.moves.size(), 16u);
  EXPECT_EQ(render(boss.traits),
            R"("Negates half of all incoming damage" / <br> / "Gains" / <Regrowth 5> / )"
            R"("when placed on the board")");

  const auto graphic = boss.buildGraphic();
  // The two layers are read by index next, so their number has to be certain first. Layer 0 is the
  // piece's own glyph in the enemies' colour and layer 1 the mark that goes with it. The glyph
  // test below reads layer 0 as well, so this order has to stay.
  ASSERT_EQ(graphic.layers.size(), 2u);
  EXPECT_EQ(graphic.layers[0], (GlyphLayer{IconGlyph{fonts::kSolid, 0xF521}, 0xFFFF4F4F}));
  const GlyphLayer& mark = graphic.layers[1];
  EXPECT_EQ(mark.icon, (IconGlyph{fonts::kSolid, 0xF54C}));
  EXPECT_EQ(mark.color, 0xFF2A2A2Au);
  EXPECT_EQ(mark.size, 10.0);
  EXPECT_EQ(mark.topInset, 6.0);
  EXPECT_EQ(mark.shadowColor, 0xFFFFFFFFu);
  EXPECT_EQ(mark.shadowOffset, (Coord{1, 0}));
}

TEST(PieceGraphics, EveryKindDrawsItsOwnGlyph) {
  const auto& service = PieceDataService::instance();
  // Family and code point together make the key, as with the effect icons. All kinds go into one
  // set, so a player piece may not share a glyph with an enemy either.
  std::set<std::pair<std::string, char32_t>> glyphs;
  std::size_t kinds = 0;
  for (const auto& piece : service.playerPieces()) {
    SCOPED_TRACE(piece->name);
    auto graphic = piece->buildGraphic();
    ASSERT_EQ(graphic.layers.size(), 1u);
    // All player pieces share one colour, different from the enemies', so the glyph alone has to
    // tell them apart.
    EXPECT_EQ(graphic.layers[0].color, 0xFF2A2A2Au);
    glyphs.emplace(graphic.layers[0].icon.family, graphic.layers[0].icon.codePoint);
    ++kinds;
  }
  for (const auto& enemy : service.enemyPieces) {
    // The graphic is a temporary that ends with this statement, so the icon is copied out of it
    // and not held by reference. at(0) throws if a kind has no layer at all.
    auto icon = enemy->buildGraphic().layers.at(0).icon;
    glyphs.emplace(icon.family, icon.codePoint);
    ++kinds;
  }
  // Just the first layer counts for the boss; the mark in its second layer is left out of the
  // comparison.
  auto bossIcon = service.bossPieces[0]->buildGraphic().layers.at(0).icon;
  glyphs.emplace(bossIcon.family, bossIcon.codePoint);
  ++kinds;
  // kinds went up once for each glyph offered to the set, so the two numbers differ as soon as one
  // glyph is used twice.
  EXPECT_EQ(glyphs.size(), kinds);

  // Spot checks across the three families the player kinds draw from.
  EXPECT_EQ(PlayerRook3PieceData().buildGraphic().layers[0].icon,
            (IconGlyph{fonts::kBrands, 0xF286}));
  EXPECT_EQ(PlayerScout1PieceData().buildGraphic().layers[0].icon,
            (IconGlyph{fonts::kRpg, 0xE99D}));
  EXPECT_EQ(PlayerDuchess3PieceData().buildGraphic().layers[0].icon,
            (IconGlyph{fonts::kSolid, 0xF445}));
}

}  // namespace
}  // namespace morvane
