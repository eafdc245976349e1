/*
 * Holds the guide wording as three lists of sections, each section having a key, a title and a run
 * of spans that mixes text, bold text, line breaks and effect references. The three accessors
 * share one pattern: the first call builds the list, and later calls return a reference to the
 * same object. Keys are unique within a list but not across lists, since "effects" occurs in both
 * the help and the catalogue.
 */
#include "data/spans/guide_texts.h"

#include "data/effects/curse_effect_data.h"
#include "data/effects/instant_damage_effect_data.h"
#include "data/effects/instant_haste_effect_data.h"
#include "data/effects/instant_heal_effect_data.h"
#include "data/effects/instant_shield_effect_data.h"
#include "data/effects/instant_slowness_effect_data.h"
#include "data/effects/movement_effect_data.h"
#include "data/effects/poison_effect_data.h"
#include "data/effects/protected_effect_data.h"
#include "data/effects/thorned_effect_data.h"

namespace morvane {

namespace {

// The help names effect kinds, never an amount of them.
SpanData effect(EffectDataPtr kind) { return EffectSpanData{std::move(kind), std::nullopt}; }

}  // namespace

// The texts on either side of the bold "ALL" carry no space at the join, so whoever lays out the
// spans has to separate them. A literal split over two source lines is different: the language
// joins the halves directly, so the first half needs its own trailing space, as in "shop or
// inventory ".
const std::vector<GuideText>& helpSections() {
  // A local static is initialised once, even if several threads make the first call together. It
  // also delays the requests for effect instances until this function is first called.
  static const std::vector<GuideText> sections{
      {"king",
       "Defend the king",
       {text("There is no kingdom without a king, so protect him at all cost"), lineBreak(),
        text("As a king you are allowed to move one tile each turn")}},
      {"ranks",
       "Bolster your ranks",
       {text("You can upgrade most things you own, ranging from pieces to the shop or inventory "
             "themselves"),
        lineBreak(),
        text("You can merge multiple pieces of the same type in the inventory to obtain better "
             "variants")}},
      {"effects",
       "Afflict and Support",
       {text("Instead of physically moving, pieces apply effects to"), bold("ALL"),
        text("enemy or allied pieces in range"), lineBreak(),
        text("These effects range from simple ones such as:"),
        effect(InstantDamageEffectData::instance()), effect(InstantHealEffectData::instance()),
        effect(InstantShieldEffectData::instance()), lineBreak(), text("to others more complex:"),
        effect(ProtectedEffectData::instance()), effect(PoisonEffectData::instance()),
        effect(ThornedEffectData::instance()), effect(CurseEffectData::instance()), lineBreak(),
        text("Only enemy pieces and the player king are capable of"),
        effect(MovementEffectData::instance()), lineBreak(),
        text("Think outside the box and outsmart your enemies by combining effects in "
             "advantageous ways")}},
      {"board",
       "Race the board",
       {text("The board expands periodically, and so does the enemy's army, so spend your "
             "resources wisely")}},
  };
  return sections;
}

// This list holds text and line breaks alone, so building it requests no effect instance. The
// returned reference stays valid until static objects are destroyed at exit.
const std::vector<GuideText>& catalogSections() {
  static const std::vector<GuideText> sections{
      {"effects",
       "Effects",
       {text("Effects can be applied by pieces during their turn"), lineBreak(),
        text("An effect can target allies, enemies, or tiles")}},
      {"playerPieces",
       "Player Pieces",
       {text("During the game, pieces can be acquired from the shop or through summoning effects"),
        lineBreak(),
        text("Pieces of the same type can be merged, eventually promoting the piece into one of "
             "the following rank")}},
      {"specialPieces",
       "Special Pieces",
       {text("Player pieces that with special behaviors that cannot be merged"), lineBreak(),
        text("Only one special piece may appear in the shop at a time")}},
      {"enemyPieces",
       "Enemy Pieces",
       {text("Every several turns, enemy pieces are summoned in a wave around the board")}},
  };
  return sections;
}

// The queue note names haste and slowness through effect(), which leaves the amount empty, so it
// speaks of the kinds in general. The list is const and shared by all callers, so wording is
// changed here.
const std::vector<GuideText>& gameScreenNotes() {
  static const std::vector<GuideText> notes{
      {"shop",
       "Shop",
       {text("Pieces or shop rerolls can be bought using pawns during the player's turn"),
        lineBreak(), text("Shop size can be increased through upgrades")}},
      {"inventory",
       "Inventory",
       {text("Bought pieces can be temporarily stored in the inventory"), lineBreak(),
        text("Pieces can only be merged inside the inventory"), lineBreak(),
        text("Inventory size can be increased through upgrades")}},
      {"pieceQueue",
       "Piece Queue",
       {text("Pieces execute their moves based on their position in the queue"), lineBreak(),
        text("The order of pieces can be influenced by effects such as"),
        effect(InstantHasteEffectData::instance()), text("and"),
        effect(InstantSlownessEffectData::instance()), lineBreak(),
        text("Player pieces always execute their moves first")}},
      {"pawns",
       "Pawns",
       {text("The primary game currency"), lineBreak(),
        text("Pawns are gained at the start of each turn and when killing an enemy piece"),
        lineBreak(),
        text("Pawns can be spent on buying pieces or upgrading the player's shop and "
             "inventory")}},
  };
  return notes;
}

}  // namespace morvane
