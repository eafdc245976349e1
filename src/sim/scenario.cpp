#include "scenario.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "data/pieces/king_and_boss.h"
#include "kind_registry.h"
#include "models/piece_search.h"
#include "models/round_record.h"
#include "providers/command_replay.h"
#include "providers/round_runner.h"
#include "services/game_event_handler_service.h"
#include "snapshot.h"
#include "utils/logger.h"
#include "utils/rng.h"

namespace morvane::sim {

namespace {

using Json = nlohmann::json;

// --- reading ----------------------------------------------------------------

using namespace document_read;

// Bounds of what a document may set besides coordinates (document_read), as
// wide of anything play produces.
constexpr std::int64_t kMaxBoardSize = 13;
// Pawns, shields, experience, effect strengths and event amounts: play deals
// in single and double figures.
constexpr std::int64_t kAmountLimit = 10000;

int asAmount(const Json& j, const std::string& path) {
  return static_cast<int>(asInt(j, path, 0, kAmountLimit));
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

// A command as read; run later, once the whole document has been checked. The
// player's commands are the game's own; `dispatch` is the runner's.
struct Dispatch {
  Json entry;  // checked as read, built when it runs
  std::string path;
};
using ScenarioCommand = std::variant<Command, Dispatch>;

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

std::vector<ScenarioCommand> readCommands(const Json& doc) {
  std::vector<ScenarioCommand> commands;
  if (!doc.contains("commands")) return commands;
  const Json& list = doc["commands"];
  if (!list.is_array()) throw ScenarioError("commands: expected a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string p = "commands[" + std::to_string(i) + "]";
    const Json& c = asObject(list[i], p);
    if (c.size() == 1 && c.begin().key() == "dispatch") {
      checkDispatch(c.begin().value(), p + ".dispatch");
      commands.push_back(Dispatch{c.begin().value(), p + ".dispatch"});
    } else {
      commands.push_back(Command::fromJson(c, p));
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

// The result document's words for a command the controller refuses.
// Runs one command; throws Refused when a check fails.
void runCommand(RoundRunner& round, const ScenarioCommand& command) {
  if (const auto* c = std::get_if<Command>(&command)) {
    if (const auto why = round.game().refusal(*c)) throw Refused(*why);
    round.issue(*c);
  } else if (const auto* c = std::get_if<Dispatch>(&command)) {
    auto event = buildEvent(round.state(), c->entry);
    round.run([](GameProvider& g, EventPtr e) -> Task<void> { co_await g.dispatch(std::move(e)); }(
                                                  round.game(), event));
  }
}

}  // namespace

std::optional<std::int64_t> scenarioSeed(const Json& doc) { return readSetup(doc).seed; }

void applyScenarioState(GameProvider& game, const Json& doc) { applySetup(game, readSetup(doc)); }

namespace {

// A round set up for a scenario, with the keepers and the event list the result
// document reports.
struct ScenarioRound {
  // First in, last out: the round is quiet from its making to its end.
  QuietLog log;
  StatisticsProvider statistics;
  AchievementsProvider achievements;
  RoundRunner round;
  std::vector<std::string> events;
  Subscription sub;
  std::int64_t start = 0;
  nlohmann::ordered_json results = nlohmann::ordered_json::array();

  explicit ScenarioRound(std::optional<std::int64_t> seed, const Setup* setup = nullptr)
      : round(statistics, achievements, seed) {
    if (setup) applySetup(round.game(), *setup);
    round.settle();
    statistics.clearRoundStatistics();
    sub = round.game().gameEventStream().listen(
        [this](const EventPtr& e) { events.push_back(e->toString()); });
    start = round.scheduler().now();
  }
  ~ScenarioRound() { sub.cancel(); }

  nlohmann::ordered_json document() {
    nlohmann::ordered_json out;
    out["results"] = results;
    out["state"] = snapshotState(round.game(), round.meta());
    out["events"] = events;
    out["statistics"] = statistics.roundStatistics()->toJson();
    out["virtualMs"] = round.scheduler().now() - start;
    return out;
  }
};

// A recorded round plays its commands at their moments on a fresh round of its
// seed, as the round itself had them, mid-turn ones included.
nlohmann::ordered_json runRecording(const RoundRecord& record) {
  ScenarioRound run(record.seed);
  const GameProvider& game = run.round.game();
  try {
    replayCommands(run.round.game(), run.round.scheduler(), record.log);
  } catch (const ReplayError& e) {
    // The controller logs what it accepts, so its log ends where the
    // recording stopped fitting the round; what was started plays out.
    const std::size_t played = game.commandLog().size();
    run.round.settle();
    for (std::size_t i = 0; i < record.log.size(); ++i) {
      run.results.push_back(i < played ? nlohmann::ordered_json{{"ok", true}}
                                       : nlohmann::ordered_json{{"refused", e.what()}});
    }
    return run.document();
  } catch (const std::exception& e) {
    for (std::size_t i = 0; i < game.commandLog().size(); ++i)
      run.results.push_back({{"ok", true}});
    throw EngineError(e.what(), run.document());
  }
  for (std::size_t i = 0; i < record.log.size(); ++i) run.results.push_back({{"ok", true}});
  return run.document();
}

}  // namespace

nlohmann::ordered_json runScenario(const Json& doc) {
  if (!doc.is_object()) throw ScenarioError("scenario: expected a JSON object");
  if (doc.contains("recording")) return runRecording(RoundRecord::fromJson(doc));
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "seed" && it.key() != "state" && it.key() != "commands") {
      throw ScenarioError(it.key() + ": unknown member");
    }
  }
  Setup setup = readSetup(doc);
  std::vector<ScenarioCommand> commands = readCommands(doc);

  ScenarioRound run(setup.seed, &setup);
  for (const auto& command : commands) {
    try {
      runCommand(run.round, command);
      run.results.push_back({{"ok", true}});
    } catch (const Refused& r) {
      run.results.push_back({{"refused", r.what()}});
    } catch (const std::exception& e) {
      throw EngineError(e.what(), run.document());
    }
  }
  return run.document();
}

}  // namespace morvane::sim
