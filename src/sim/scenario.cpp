#include "scenario.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "kind_registry.h"
#include "models/piece_search.h"
#include "round_runner.h"
#include "services/game_event_handler_service.h"
#include "snapshot.h"
#include "utils/logger.h"
#include "utils/rng.h"

namespace morvane::sim {

namespace {

using Json = nlohmann::json;

// --- reading ----------------------------------------------------------------

const Json& member(const Json& obj, const char* name, const std::string& path) {
  auto it = obj.find(name);
  if (it == obj.end()) throw ScenarioError(path + "." + name + ": missing");
  return *it;
}

// Bounds of what a document may set. They are wide of anything play produces,
// yet narrow enough that no sum or difference the rules make of them overflows.
// A king steps at most one tile a turn and a board (at most 13 x 13) reaches
// six tiles past it.
constexpr std::int64_t kCoordLimit = 1000;
constexpr std::int64_t kMaxBoardSize = 13;
// Pawns, shields, experience, effect strengths and event amounts: play deals
// in single and double figures.
constexpr std::int64_t kAmountLimit = 10000;

std::string rangeText(std::int64_t lo, std::int64_t hi) {
  return std::to_string(lo) + ".." + std::to_string(hi);
}

// The integer at `j`, refused unless lo <= it <= hi. Read as a signed number
// a large unsigned one would wrap round to a small one.
std::int64_t asInt(const Json& j, const std::string& path, std::int64_t lo, std::int64_t hi) {
  if (!j.is_number_integer()) throw ScenarioError(path + ": expected an integer");
  const bool fits = j.is_number_unsigned()
                        ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi) &&
                              static_cast<std::int64_t>(j.get<std::uint64_t>()) >= lo
                        : j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
  if (!fits) throw ScenarioError(path + ": " + j.dump() + " is out of range " + rangeText(lo, hi));
  return j.get<std::int64_t>();
}

int asAmount(const Json& j, const std::string& path) {
  return static_cast<int>(asInt(j, path, 0, kAmountLimit));
}

bool asBool(const Json& j, const std::string& path) {
  if (!j.is_boolean()) throw ScenarioError(path + ": expected true or false");
  return j.get<bool>();
}

std::string asString(const Json& j, const std::string& path) {
  if (!j.is_string()) throw ScenarioError(path + ": expected a string");
  return j.get<std::string>();
}

Coord asCoord(const Json& j, const std::string& path) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) {
    throw ScenarioError(path + ": expected a coordinate pair [x, y] of integers");
  }
  for (const Json& c : j) {
    const bool within =
        c.is_number_unsigned()
            ? c.get<std::uint64_t>() <= std::uint64_t{kCoordLimit}
            : c.get<std::int64_t>() >= -kCoordLimit && c.get<std::int64_t>() <= kCoordLimit;
    if (!within) {
      throw ScenarioError(path + ": " + j.dump() + " is off the grid a round can reach (" +
                          rangeText(-kCoordLimit, kCoordLimit) + " each way)");
    }
  }
  return {j[0].get<std::int64_t>(), j[1].get<std::int64_t>()};
}

const Json& asObject(const Json& j, const std::string& path) {
  if (!j.is_object()) throw ScenarioError(path + ": expected an object");
  return j;
}

PieceDataPtr pieceKind(const Json& j, const std::string& path) {
  auto name = asString(j, path);
  auto kind = KindRegistry::instance().piece(name);
  if (!kind) throw ScenarioError(path + ": unknown piece class \"" + name + "\"");
  return kind;
}

EffectDataPtr effectKind(const Json& j, const std::string& path) {
  auto name = asString(j, path);
  auto kind = KindRegistry::instance().effect(name);
  if (!kind) throw ScenarioError(path + ": unknown effect class \"" + name + "\"");
  return kind;
}

int slotIndex(const Json& j, const std::string& path, int limit) {
  return static_cast<int>(asInt(j, path, 0, limit - 1));
}

struct ListedPiece {
  PieceDataPtr kind;
  Coord coord;
  std::optional<int> hp;
  int shield = 0, xp = 0;
  bool hasActed = false;
  struct ListedEffect {
    EffectDataPtr kind;
    int strength;
    std::optional<Coord> source;
  };
  std::vector<ListedEffect> effects;
};

struct BarSpec {
  int level = 0;
  std::vector<PieceDataPtr> slots;
};

struct Setup {
  std::optional<std::int64_t> seed;
  std::optional<int> pawns, turnIndex, boardSize;
  std::optional<std::vector<ListedPiece>> pieces;
  std::optional<BarSpec> shop, inventory;
};

BarSpec readBar(const Json& j, const std::string& path, std::size_t slots, int maxLevel) {
  asObject(j, path);
  BarSpec bar;
  if (j.contains("level")) {
    bar.level = static_cast<int>(asInt(j["level"], path + ".level", 0, maxLevel));
  }
  if (j.contains("slots")) {
    const Json& list = j["slots"];
    if (!list.is_array() || list.size() > slots) {
      throw ScenarioError(path + ".slots: expected a list of at most " + std::to_string(slots) +
                          " entries");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string p = path + ".slots[" + std::to_string(i) + "]";
      bar.slots.push_back(list[i].is_null() ? nullptr : pieceKind(list[i], p));
    }
  }
  return bar;
}

Setup readSetup(const Json& doc) {
  Setup setup;
  // Every round's own seed is one that the game can draw.
  if (doc.contains("seed")) setup.seed = asInt(doc["seed"], "seed", 0, Rng::kSeedLimit - 1);
  if (!doc.contains("state")) return setup;
  const Json& st = asObject(doc["state"], "state");
  if (st.contains("pawns")) setup.pawns = asAmount(st["pawns"], "state.pawns");
  if (st.contains("turnIndex"))
    setup.turnIndex = static_cast<int>(asInt(st["turnIndex"], "state.turnIndex", 0, 25));
  if (st.contains("boardSize"))
    setup.boardSize = static_cast<int>(asInt(st["boardSize"], "state.boardSize", 1, kMaxBoardSize));
  if (st.contains("pieces")) {
    const Json& list = st["pieces"];
    if (!list.is_array()) throw ScenarioError("state.pieces: expected a list");
    std::vector<ListedPiece> listed;
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string p = "state.pieces[" + std::to_string(i) + "]";
      const Json& pj = asObject(list[i], p);
      ListedPiece entry;
      entry.kind = pieceKind(member(pj, "kind", p), p + ".kind");
      entry.coord = asCoord(member(pj, "coord", p), p + ".coord");
      for (const auto& other : listed) {
        if (other.coord == entry.coord)
          throw ScenarioError(p + ".coord: another listed piece stands there");
      }
      // A listed piece is alive, and no healthier than its kind can be.
      if (pj.contains("hp"))
        entry.hp = static_cast<int>(asInt(pj["hp"], p + ".hp", 1, entry.kind->maxHp));
      if (pj.contains("shield")) entry.shield = asAmount(pj["shield"], p + ".shield");
      if (pj.contains("xp")) entry.xp = asAmount(pj["xp"], p + ".xp");
      if (pj.contains("hasActed")) entry.hasActed = asBool(pj["hasActed"], p + ".hasActed");
      if (pj.contains("effects")) {
        const Json& effects = pj["effects"];
        if (!effects.is_array()) throw ScenarioError(p + ".effects: expected a list");
        for (std::size_t k = 0; k < effects.size(); ++k) {
          std::string ep = p + ".effects[" + std::to_string(k) + "]";
          const Json& ej = asObject(effects[k], ep);
          ListedPiece::ListedEffect e{effectKind(member(ej, "kind", ep), ep + ".kind"),
                                      asAmount(member(ej, "strength", ep), ep + ".strength"),
                                      std::nullopt};
          if (ej.contains("source")) e.source = asCoord(ej["source"], ep + ".source");
          entry.effects.push_back(e);
        }
      }
      listed.push_back(std::move(entry));
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
      for (std::size_t k = 0; k < listed[i].effects.size(); ++k) {
        const auto& src = listed[i].effects[k].source;
        bool found = !src;
        for (const auto& other : listed) found = found || other.coord == *src;
        if (!found) {
          throw ScenarioError("state.pieces[" + std::to_string(i) + "].effects[" +
                              std::to_string(k) + "].source: no listed piece stands there");
        }
      }
    }
    setup.pieces = std::move(listed);
  }
  if (st.contains("shop")) setup.shop = readBar(st["shop"], "state.shop", Shop::kSlots, 3);
  if (st.contains("inventory"))
    setup.inventory = readBar(st["inventory"], "state.inventory", Inventory::kSlots, 4);
  return setup;
}

// A command as read; run later, once the whole document has been checked.
struct SlotRef {
  bool shop;
  int slot;
};
struct PlacePiece {
  SlotRef from;
  Coord coord;
};
struct AddToInventory {
  SlotRef from;
  int toSlot;
};
struct MoveKing {
  Coord coord;
};
struct Simple {
  std::string name;
};
struct Dispatch {
  Json entry;  // checked as read, built when it runs
  std::string path;
};
using Command = std::variant<PlacePiece, AddToInventory, MoveKing, Simple, Dispatch>;

SlotRef readSlotRef(const Json& j, const std::string& path) {
  auto from = asString(member(j, "from", path), path + ".from");
  if (from != "shop" && from != "inventory")
    throw ScenarioError(path + ".from: expected \"shop\" or \"inventory\"");
  bool shop = from == "shop";
  return {shop, slotIndex(member(j, "slot", path), path + ".slot", shop ? 5 : 6)};
}

void checkDispatch(const Json& j, const std::string& path) {
  asObject(j, path);
  auto kind = asString(member(j, "event", path), path + ".event");
  // No negative amounts: a heal of -5 would be damage that kills nothing, a
  // damage of -5 a heal past the piece's health.
  auto intMember = [&](const char* name) { asAmount(member(j, name, path), path + "." + name); };
  auto coordMember = [&](const char* name) { asCoord(member(j, name, path), path + "." + name); };
  if (kind == "DamagePieceEvent") {
    if (j.contains("source")) coordMember("source");
    coordMember("target");
    intMember("damage");
  } else if (kind == "HealPieceEvent" || kind == "ShieldPieceEvent") {
    coordMember("target");
    intMember("amount");
  } else if (kind == "AddEffectEvent") {
    effectKind(member(j, "effect", path), path + ".effect");
    coordMember("source");
    coordMember("target");
    intMember("strength");
  } else if (kind == "KillPieceEvent") {
    if (j.contains("killer")) coordMember("killer");
    coordMember("target");
  } else if (kind != "BeginTurnEvent" && kind != "EndTurnEvent") {
    throw ScenarioError(path + ".event: unsupported event \"" + kind + "\"");
  }
}

std::vector<Command> readCommands(const Json& doc) {
  std::vector<Command> commands;
  if (!doc.contains("commands")) return commands;
  const Json& list = doc["commands"];
  if (!list.is_array()) throw ScenarioError("commands: expected a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string p = "commands[" + std::to_string(i) + "]";
    const Json& c = asObject(list[i], p);
    if (c.size() != 1) throw ScenarioError(p + ": expected an object with exactly one command");
    const std::string name = c.begin().key();
    const Json& arg = c.begin().value();
    std::string ap = p + "." + name;
    if (name == "placePiece") {
      asObject(arg, ap);
      commands.push_back(
          PlacePiece{readSlotRef(arg, ap), asCoord(member(arg, "coord", ap), ap + ".coord")});
    } else if (name == "addPieceToInventory") {
      asObject(arg, ap);
      commands.push_back(AddToInventory{readSlotRef(arg, ap),
                                        slotIndex(member(arg, "toSlot", ap), ap + ".toSlot", 6)});
    } else if (name == "moveKing") {
      commands.push_back(MoveKing{asCoord(arg, ap)});
    } else if (name == "upgradeShop" || name == "upgradeInventory" || name == "rerollShop" ||
               name == "beginTurn") {
      commands.push_back(Simple{name});
    } else if (name == "dispatch") {
      checkDispatch(arg, ap);
      commands.push_back(Dispatch{arg, ap});
    } else {
      throw ScenarioError(p + ": unknown command \"" + name + "\"");
    }
  }
  return commands;
}

// --- running ----------------------------------------------------------------

struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void applySetup(GameProvider& game, const Setup& setup) {
  GameState& s = game.gameState();
  if (setup.pawns) s.pawns = *setup.pawns;
  if (setup.turnIndex) s.turnIndex = *setup.turnIndex;
  if (setup.boardSize) s.board.size = *setup.boardSize;
  if (setup.pieces) {
    s.board.pieces.clear();
    std::vector<BoardPiecePtr> made;
    for (const auto& entry : *setup.pieces) {
      auto p = std::make_shared<BoardPiece>(entry.kind, entry.coord);
      if (entry.hp) p->hp = *entry.hp;
      p->shield = entry.shield;
      p->xp = entry.xp;
      p->hasActed = entry.hasActed;
      s.board.pieces.push_back(p);
      made.push_back(p);
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
      for (const auto& e : (*setup.pieces)[i].effects) {
        PiecePtr source = made[i];
        if (e.source) source = firstAtCoord(made, *e.source);
        auto existing = firstDataType(made[i]->effects, *e.kind);
        auto applied = std::make_shared<AppliedEffect>(e.kind, source, made[i], e.strength);
        if (existing)
          existing->mergeWith(*applied);
        else
          made[i]->effects.push_back(applied);
      }
    }
    s.turnOrder.clear();
    for (const auto& p : made) {
      if (p->isPlayer()) s.turnOrder.push_back(p);
    }
    for (const auto& p : made) {
      if (!p->isPlayer()) s.turnOrder.push_back(p);
    }
    if (auto king = firstKing(s.board.pieces)) s.board.center = king->coord;
  }
  if (setup.shop) {
    s.shop.level = setup.shop->level;
    s.shop.count = 2 + setup.shop->level;
    s.shop.slots = {};
    for (std::size_t i = 0; i < setup.shop->slots.size(); ++i) {
      if (setup.shop->slots[i])
        s.shop.slots[i] = std::make_shared<ShopPiece>(setup.shop->slots[i], static_cast<int>(i));
    }
  }
  if (setup.inventory) {
    s.inventory.level = setup.inventory->level;
    s.inventory.count = 2 + setup.inventory->level;
    s.inventory.slots = {};
    for (std::size_t i = 0; i < setup.inventory->slots.size(); ++i) {
      if (setup.inventory->slots[i]) {
        s.inventory.slots[i] =
            std::make_shared<InventoryPiece>(setup.inventory->slots[i], static_cast<int>(i));
      }
    }
  }
  game.recomputePieceMoves();
  game.notifyListeners();
}

PiecePtr slotPiece(GameState& s, const SlotRef& ref) {
  PiecePtr p = ref.shop ? PiecePtr(s.shop.slots[static_cast<std::size_t>(ref.slot)])
                        : PiecePtr(s.inventory.slots[static_cast<std::size_t>(ref.slot)]);
  if (!p)
    throw Refused(std::string(ref.shop ? "Shop" : "Inventory") + " slot " +
                  std::to_string(ref.slot) + " is empty");
  return p;
}

BoardPiecePtr boardPieceAt(GameState& s, Coord c) {
  auto p = firstAtCoord(s.board.pieces, c);
  if (!p) throw Refused("No piece stands on " + c.toString());
  return p;
}

EventPtr buildEvent(GameState& s, const Json& j) {
  auto kind = j["event"].get<std::string>();
  auto coord = [&](const char* name) { return asCoord(j[name], name); };
  if (kind == "DamagePieceEvent") {
    PiecePtr source = j.contains("source") ? boardPieceAt(s, coord("source")) : nullptr;
    return makeEvent<DamagePieceEvent>(source, boardPieceAt(s, coord("target")),
                                       j["damage"].get<int>());
  }
  if (kind == "HealPieceEvent")
    return makeEvent<HealPieceEvent>(boardPieceAt(s, coord("target")), j["amount"].get<int>());
  if (kind == "ShieldPieceEvent")
    return makeEvent<ShieldPieceEvent>(boardPieceAt(s, coord("target")), j["amount"].get<int>());
  if (kind == "AddEffectEvent") {
    return makeEvent<AddEffectEvent>(
        KindRegistry::instance().effect(j["effect"].get<std::string>()),
        boardPieceAt(s, coord("source")), boardPieceAt(s, coord("target")),
        j["strength"].get<int>());
  }
  if (kind == "KillPieceEvent") {
    PiecePtr killer = j.contains("killer") ? boardPieceAt(s, coord("killer")) : nullptr;
    return makeEvent<KillPieceEvent>(killer, boardPieceAt(s, coord("target")));
  }
  if (kind == "BeginTurnEvent") return makeEvent<BeginTurnEvent>();
  return makeEvent<EndTurnEvent>();
}

// Runs one command; throws Refused when a check fails.
void runCommand(RoundRunner& round, const Command& command) {
  GameProvider& game = round.game();
  GameState& s = round.state();
  if (auto* c = std::get_if<PlacePiece>(&command)) {
    auto piece = slotPiece(s, c->from);
    if (!game.canPlacePiece(c->coord, piece))
      throw Refused("The piece cannot be placed on " + c->coord.toString());
    round.run(game.placePiece(c->coord, piece));
  } else if (auto* c = std::get_if<AddToInventory>(&command)) {
    auto piece = slotPiece(s, c->from);
    if (!game.canAddPieceToInventory(c->toSlot, piece)) {
      throw Refused("The piece cannot be added to inventory slot " + std::to_string(c->toSlot));
    }
    round.run(game.addPieceToInventory(c->toSlot, piece));
  } else if (auto* c = std::get_if<MoveKing>(&command)) {
    if (!game.canMoveKing(c->coord)) {
      // The check decides; the flags only choose the words.
      throw Refused(s.canPlace && s.canMoveKing ? "The king cannot move to " + c->coord.toString()
                                                : std::string("The king cannot move now"));
    }
    round.run(game.moveKing(c->coord));
  } else if (auto* c = std::get_if<Simple>(&command)) {
    if (c->name == "upgradeShop") {
      if (!game.canUpgradeShop()) throw Refused("The shop cannot be upgraded");
      round.run(game.upgradeShop());
    } else if (c->name == "upgradeInventory") {
      if (!game.canUpgradeInventory()) throw Refused("The inventory cannot be upgraded");
      round.run(game.upgradeInventory());
    } else if (c->name == "rerollShop") {
      if (!game.canRerollShop()) throw Refused("The shop cannot be rerolled");
      round.run(game.rerollShop());
    } else {
      if (!game.canBeginTurn()) {
        throw Refused("A turn can only begin in the planning phase of an idle round (" +
                      toString(round.meta().state()) + ")");
      }
      round.run(game.beginTurn());
    }
  } else if (auto* c = std::get_if<Dispatch>(&command)) {
    auto event = buildEvent(s, c->entry);
    round.run([](GameProvider& g, EventPtr e) -> Task<void> { co_await g.dispatch(std::move(e)); }(
                                                  game, event));
  }
}

}  // namespace

std::optional<std::int64_t> scenarioSeed(const Json& doc) { return readSetup(doc).seed; }

void applyScenarioState(GameProvider& game, const Json& doc) { applySetup(game, readSetup(doc)); }

nlohmann::ordered_json runScenario(const Json& doc) {
  if (!doc.is_object()) throw ScenarioError("scenario: expected a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "seed" && it.key() != "state" && it.key() != "commands") {
      throw ScenarioError(it.key() + ": unknown member");
    }
  }
  Setup setup = readSetup(doc);
  std::vector<Command> commands = readCommands(doc);

  NullLogSink quiet;
  LogSink* previous = &Logger::sink();
  Logger::setSink(&quiet);
  struct RestoreSink {
    LogSink* previous;
    ~RestoreSink() { Logger::setSink(previous); }
  } restore{previous};

  StatisticsProvider statistics;
  AchievementsProvider achievements;
  RoundRunner round(statistics, achievements, setup.seed);
  applySetup(round.game(), setup);
  round.settle();
  statistics.clearRoundStatistics();

  std::vector<std::string> events;
  auto sub = round.game().gameEventStream().listen(
      [&](const EventPtr& e) { events.push_back(e->toString()); });
  const std::int64_t start = round.scheduler().now();

  nlohmann::ordered_json results = nlohmann::ordered_json::array();
  auto document = [&] {
    nlohmann::ordered_json out;
    out["results"] = results;
    out["state"] = snapshotState(round.game(), round.meta());
    out["events"] = events;
    out["statistics"] = statistics.roundStatistics()->toJson();
    out["virtualMs"] = round.scheduler().now() - start;
    return out;
  };
  for (const auto& command : commands) {
    try {
      runCommand(round, command);
      results.push_back({{"ok", true}});
    } catch (const Refused& r) {
      results.push_back({{"refused", r.what()}});
    } catch (const std::exception& e) {
      throw EngineError(e.what(), document());
    }
  }
  return document();
}

}  // namespace morvane::sim
