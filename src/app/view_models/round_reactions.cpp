/*
 * Turns the events a round handles into log lines and passing signals for the views. The
 * constructor listens to the game's event stream, and each event is first recorded in the combat
 * log. Unless the round is fast-forwarding, a few kinds then make a piece's model flash or pop an
 * effect, or announce a change in pawns. The round context and the log are held by reference, so
 * both must outlive this object.
 */
#include "view_models/round_reactions.h"

#include "game_headers.h"
#include "models/effect.h"
#include "models/effect_data.h"
#include "models/events.h"
#include "view_models/combat_log_model.h"
#include "view_models/content_models.h"
#include "view_models/palette.h"
#include "view_models/piece_model.h"
#include "view_models/round_context.h"

namespace morvane::app {

RoundReactions::RoundReactions(const RoundContext& round, CombatLogModel& log, QObject* parent)
    : QObject(parent), round_(round), log_(log) {
  subscription_ =
      round.game.gameEventStream().listen([this](const EventPtr& event) { react(event); });
}

// The listener holds a bare `this`, so it must not be called once this object is gone.
RoundReactions::~RoundReactions() { subscription_.cancel(); }

// Momentary reactions of the views: tile flashes, effect pops, pawn notes.
void RoundReactions::react(const EventPtr& event) {
  log_.record(*event, round_.game.gameState().turnIndex);
  // A round played again in an instant keeps its log but flashes nothing.
  if (round_.feed.fastForwarding()) return;
  // A null piece, or one that has no model in the round, is passed over silently: the event is
  // still logged, but there is nothing on screen to flash.
  auto flash = [this](const PiecePtr& piece, QRgb color) {
    if (PieceModel* model = piece ? round_.pieces.find(piece->id) : nullptr)
      emit model->flashed(QColor::fromRgba(palette::content(color)));
  };
  auto pop = [this](const PiecePtr& piece, const EffectData& data) {
    if (PieceModel* model = piece ? round_.pieces.find(piece->id) : nullptr) {
      emit model->effectPopped({{QStringLiteral("name"), QString::fromStdString(data.name)},
                                {QStringLiteral("color"), colorText(palette::content(data.color))},
                                {QStringLiteral("icon"), glyphToMap(data.icon)}});
    }
  };
  switch (event->kind()) {
    // The kind decides which class the event is cast to, and the cast is unchecked, so each case
    // must name the class that belongs to its kind.
    case EventKind::DamagePieceEvent:
      flash(std::static_pointer_cast<DamagePieceEvent>(event)->target, palette::kDamage);
      break;
    case EventKind::HealPieceEvent:
      flash(std::static_pointer_cast<HealPieceEvent>(event)->piece, palette::kHeal);
      break;
    case EventKind::ShieldPieceEvent:
      flash(std::static_pointer_cast<ShieldPieceEvent>(event)->piece, palette::kShield);
      break;
    case EventKind::AddEffectEvent: {
      auto e = std::static_pointer_cast<AddEffectEvent>(event);
      pop(e->target, *e->data);
      break;
    }
    case EventKind::IncrementEffectStrengthEvent: {
      auto e = std::static_pointer_cast<IncrementEffectStrengthEvent>(event);
      if (e->effect) pop(e->effect->target(), *e->effect->data);
      break;
    }
    case EventKind::GainPawnsEvent:
      emit pawnsChange(std::static_pointer_cast<GainPawnsEvent>(event)->amount);
      break;
    case EventKind::SpendPawnsEvent:
      // Spending shares the signal with gaining and is told apart by sign: an amount of 3 goes out
      // as -3.
      emit pawnsChange(-std::static_pointer_cast<SpendPawnsEvent>(event)->amount);
      break;
    default:
      break;
  }
}

}  // namespace morvane::app
