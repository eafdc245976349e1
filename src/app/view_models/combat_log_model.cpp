/*
 * Turns game events into log lines and serves them as a flat list model. An event enters through
 * record, which asks describe for a line, stamps the turn on it and hands it to append, where the
 * log is trimmed to its bound. Each entry keeps the ids of pieces rather than pointers, so select
 * can later look for them on the current board. Colours are stored in the standard palette and
 * translated only when data is read.
 */
#include "view_models/combat_log_model.h"

#include "game_headers.h"
#include "models/effect.h"
#include "models/effect_data.h"
#include "models/events.h"
#include "models/piece.h"
#include "view_models/game_screen_state.h"
#include "view_models/palette.h"
#include "view_models/round_context.h"

namespace morvane::app {

namespace {

// A missing piece still leaves a readable sentence, with a question mark in place of its name.
QString nameOf(const PiecePtr& piece) {
  return piece ? QString::fromStdString(piece->data->name) : QStringLiteral("?");
}

// The ids of the named pieces, skipping the absent ones.
QStringList keysOf(std::initializer_list<PiecePtr> pieces) {
  // The order given is kept, because select tries the keys from first to last.
  QStringList keys;
  for (const PiecePtr& piece : pieces) {
    if (piece) keys.append(QString::fromStdString(piece->idText()));
  }
  return keys;
}

using Kind = CombatLogModel::EntryKind;
using Entry = CombatLogModel::Entry;

// The turn stays 0 here, since describe knows only the event; record fills it in afterwards.
Entry line(Kind kind, QString text, QStringList keys = {}) {
  return Entry{std::move(text), 0, kind, CombatLogModel::colorOf(kind), std::move(keys)};
}

// Effect lines wear the effect's colour, as its chips do.
Entry effectLine(const EffectData& data, QString text, QStringList keys) {
  Entry entry = line(Kind::Effect, std::move(text), std::move(keys));
  // Replaces the muted colour that colorOf gives for the Effect kind.
  entry.color = QColor::fromRgba(data.color);
  return entry;
}

QString effectName(const EffectData& data) { return QString::fromStdString(data.name); }

// "1 pawn", "3 pawns".
QString pawns(int count) {
  // Only exactly one takes the singular, so zero reads "0 pawns".
  return count == 1 ? QStringLiteral("1 pawn") : QStringLiteral("%1 pawns").arg(count);
}

}  // namespace

CombatLogModel::CombatLogModel(const RoundContext& round, GameScreenState& screen, QObject* parent)
    : QAbstractListModel(parent), round_(round), screen_(screen) {
  PaletteModel::onChange(this, [this] {
    // The stored entries need no change, only a fresh read of their colour. An empty log is
    // skipped because it has no first or last row to name.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {ColorRole});
  });
}

QString CombatLogModel::turnLabel(int turn) { return QStringLiteral("Turn %1").arg(turn); }

// Kinds that break out of the switch take the plain ink colour, as would a value outside the enum.
QColor CombatLogModel::colorOf(EntryKind kind) {
  switch (kind) {
    case EntryKind::Damage:
    case EntryKind::Wave:
      return QColor::fromRgba(palette::kDamage);
    case EntryKind::Heal:
      return QColor::fromRgba(palette::kHeal);
    case EntryKind::Shield:
      return QColor::fromRgba(palette::kShield);
    case EntryKind::Move:
      return QColor::fromRgba(palette::kAccent);
    case EntryKind::Shop:
    case EntryKind::Pawns:
      return QColor::fromRgba(palette::kPawns);
    case EntryKind::Action:
    case EntryKind::Effect:
      return QColor::fromRgba(palette::kInkMuted);
    case EntryKind::Turn:
    case EntryKind::Kill:
    case EntryKind::Piece:
    case EntryKind::Outcome:
      break;
  }
  return QColor::fromRgba(palette::kInk);
}

std::optional<CombatLogModel::Entry> CombatLogModel::describe(const Event& event) {
  // The kind decides which type the event is cast to. The casts are unchecked, so each case must
  // name the class that belongs to its kind.
  switch (event.kind()) {
    case EventKind::BeginTurnEvent:
      return line(Kind::Turn, QStringLiteral("The turn begins"));
    case EventKind::EndTurnEvent:
      return line(Kind::Turn, QStringLiteral("The turn ends"));
    case EventKind::ExecutePieceTurnEvent: {
      const auto& e = static_cast<const ExecutePieceTurnEvent&>(event);
      // A piece removed before its turn came does nothing.
      if (!e.piece || !e.piece->active) return std::nullopt;
      return line(Kind::Action, nameOf(e.piece) + QStringLiteral(" acts"), keysOf({e.piece}));
    }
    case EventKind::DamagePieceEvent: {
      const auto& e = static_cast<const DamagePieceEvent&>(event);
      // Damage without a source is told from the target's side, and then only the target can be
      // selected from the row.
      if (e.source) {
        return line(Kind::Damage,
                    QStringLiteral("%1 hits %2 for %3")
                        .arg(nameOf(e.source), nameOf(e.target))
                        .arg(e.damage),
                    keysOf({e.source, e.target}));
      }
      return line(Kind::Damage,
                  QStringLiteral("%1 takes %2 damage").arg(nameOf(e.target)).arg(e.damage),
                  keysOf({e.target}));
    }
    case EventKind::HealPieceEvent: {
      const auto& e = static_cast<const HealPieceEvent&>(event);
      return line(Kind::Heal, QStringLiteral("%1 heals %2").arg(nameOf(e.piece)).arg(e.amount),
                  keysOf({e.piece}));
    }
    case EventKind::ShieldPieceEvent: {
      const auto& e = static_cast<const ShieldPieceEvent&>(event);
      return line(Kind::Shield,
                  QStringLiteral("%1 gains %2 shield").arg(nameOf(e.piece)).arg(e.amount),
                  keysOf({e.piece}));
    }
    case EventKind::AddEffectEvent: {
      const auto& e = static_cast<const AddEffectEvent&>(event);
      // Instant effects show as what they do (a hit, a heal, a step).
      if (!e.data->persistent) return std::nullopt;
      const QString effect = QStringLiteral("%1 %2").arg(effectName(*e.data)).arg(e.strength);
      // An effect that a piece puts on itself reads as a gain, in the same words as one with no
      // source.
      if (e.source && e.source != e.target) {
        return effectLine(
            *e.data,
            QStringLiteral("%1 puts %2 on %3").arg(nameOf(e.source), effect, nameOf(e.target)),
            keysOf({e.source, e.target}));
      }
      return effectLine(*e.data, QStringLiteral("%1 gains %2").arg(nameOf(e.target), effect),
                        keysOf({e.target}));
    }
    case EventKind::IncrementEffectStrengthEvent:
    case EventKind::DecrementEffectStrengthEvent: {
      // Both events share one sentence and differ only in the verb, so the flag picks the cast
      // here and the word below.
      const bool up = event.kind() == EventKind::IncrementEffectStrengthEvent;
      const AppliedEffectPtr& effect =
          up ? static_cast<const IncrementEffectStrengthEvent&>(event).effect
             : static_cast<const DecrementEffectStrengthEvent&>(event).effect;
      if (!effect || !effect->data->persistent) return std::nullopt;
      // Should the target come back null, the line still appears with a question mark and carries
      // no key.
      const PiecePtr target = effect->target();
      return effectLine(*effect->data,
                        QStringLiteral("%1 on %2 %3")
                            .arg(effectName(*effect->data), nameOf(target),
                                 up ? QStringLiteral("grows") : QStringLiteral("weakens")),
                        keysOf({target}));
    }
    case EventKind::RemoveEffectEvent: {
      const auto& e = static_cast<const RemoveEffectEvent&>(event);
      // Mirrors the rule for added effects: an effect whose arrival was not logged does not get a
      // line for wearing off.
      if (!e.effect || !e.effect->data->persistent) return std::nullopt;
      const PiecePtr target = e.effect->target();
      return effectLine(
          *e.effect->data,
          QStringLiteral("%1 wears off %2").arg(effectName(*e.effect->data), nameOf(target)),
          keysOf({target}));
    }
    case EventKind::ChangePieceSpeedEvent: {
      const auto& e = static_cast<const ChangePieceSpeedEvent&>(event);
      // Only the sign of the speed matters: above zero is up the queue, anything else is down.
      return line(Kind::Effect,
                  nameOf(e.piece) + (e.speed > 0 ? QStringLiteral(" moves up the queue")
                                                 : QStringLiteral(" moves down the queue")),
                  keysOf({e.piece}));
    }
    case EventKind::KillPieceEvent: {
      const auto& e = static_cast<const KillPieceEvent&>(event);
      // The killer comes first in text and keys, so a press on the row tries the killer before the
      // piece it killed.
      if (e.killer) {
        return line(Kind::Kill,
                    QStringLiteral("%1 kills %2").arg(nameOf(e.killer), nameOf(e.piece)),
                    keysOf({e.killer, e.piece}));
      }
      return line(Kind::Kill, nameOf(e.piece) + QStringLiteral(" dies"), keysOf({e.piece}));
    }
    case EventKind::BoardAddPieceEvent: {
      const auto& e = static_cast<const BoardAddPieceEvent&>(event);
      return line(Kind::Piece, nameOf(e.piece) + QStringLiteral(" enters the board"),
                  keysOf({e.piece}));
    }
    case EventKind::BoardMovePieceEvent: {
      const auto& e = static_cast<const BoardMovePieceEvent&>(event);
      return line(Kind::Move, nameOf(e.piece) + QStringLiteral(" moves"), keysOf({e.piece}));
    }
    case EventKind::RecallPieceEvent: {
      const auto& e = static_cast<const RecallPieceEvent&>(event);
      return line(Kind::Piece, nameOf(e.piece) + QStringLiteral(" is recalled to the inventory"),
                  keysOf({e.piece}));
    }
    case EventKind::SpawnEnemyWaveEvent: {
      const auto& e = static_cast<const SpawnEnemyWaveEvent&>(event);
      // Converted to int for the text. One piece gives "An enemy arrives", three give "A wave of 3
      // enemies arrives".
      const auto size = static_cast<int>(e.pieces.size());
      return line(Kind::Wave, size == 1 ? QStringLiteral("An enemy arrives")
                                        : QStringLiteral("A wave of %1 enemies arrives").arg(size));
    }
    case EventKind::BuyPieceEvent: {
      const auto& e = static_cast<const BuyPieceEvent&>(event);
      // Carries no piece ids, like the two inventory lines below, so select finds nothing to pick
      // from such a row.
      return line(Kind::Shop, QStringLiteral("Bought ") + nameOf(e.piece));
    }
    case EventKind::InventoryAddPieceEvent: {
      const auto& e = static_cast<const InventoryAddPieceEvent&>(event);
      return line(Kind::Piece, nameOf(e.piece) + QStringLiteral(" goes to the inventory"));
    }
    case EventKind::InventoryMergePiecesEvent: {
      const auto& e = static_cast<const InventoryMergePiecesEvent&>(event);
      return line(Kind::Piece,
                  QStringLiteral("%1 merges into %2").arg(nameOf(e.mergedPiece), nameOf(e.piece)));
    }
    case EventKind::AddXpEvent: {
      const auto& e = static_cast<const AddXpEvent&>(event);
      return line(Kind::Piece,
                  QStringLiteral("%1 gains %2 experience").arg(nameOf(e.piece)).arg(e.amount),
                  keysOf({e.piece}));
    }
    case EventKind::RankUpEvent: {
      const auto& e = static_cast<const RankUpEvent&>(event);
      return line(Kind::Piece, nameOf(e.piece) + QStringLiteral(" ranks up"), keysOf({e.piece}));
    }
    case EventKind::FillShopEvent:
      return line(Kind::Shop, QStringLiteral("New pieces in the shop"));
    case EventKind::UpgradeShopEvent:
      return line(Kind::Shop, QStringLiteral("The shop is upgraded"));
    case EventKind::UpgradeInventoryEvent:
      return line(Kind::Shop, QStringLiteral("The inventory is upgraded"));
    case EventKind::GainPawnsEvent: {
      const int amount = static_cast<const GainPawnsEvent&>(event).amount;
      return line(Kind::Pawns, QStringLiteral("Gained ") + pawns(amount));
    }
    case EventKind::SpendPawnsEvent: {
      const int amount = static_cast<const SpendPawnsEvent&>(event).amount;
      return line(Kind::Pawns, QStringLiteral("Spent ") + pawns(amount));
    }
    case EventKind::GameWinEvent:
      return line(Kind::Outcome, QStringLiteral("The round is won"));
    case EventKind::GameLoseEvent:
      return line(Kind::Outcome, QStringLiteral("The king has fallen: the round is lost"));
    default:
      // The engine's own steps: coordinates resolved into pieces, the turn
      // loop, instant effects and updates, placements whose result is logged,
      // cancelled events.
      return std::nullopt;
  }
}

void CombatLogModel::record(const Event& event, int turn) {
  // Events without a line stop here, before any row signal is sent.
  std::optional<Entry> entry = describe(event);
  if (!entry) return;
  entry->turn = turn;
  append(std::move(*entry));
}

void CombatLogModel::append(Entry entry) {
  // The oldest go first, so the log never holds more than its bound.
  if (count() >= kMaxEntries) {
    // The excess makes room for the row about to come: with 5000 entries it is 1, and the range
    // removed is row 0 to row 0, as Qt counts both ends.
    const int excess = count() - kMaxEntries + 1;
    // Views must hear of the removal before the entries go, and the matching end call must follow
    // at once; otherwise their row indexes no longer fit the data.
    beginRemoveRows({}, 0, excess - 1);
    entries_.erase(entries_.begin(), entries_.begin() + excess);
    endRemoveRows();
  }
  // The count is read before the push, so it is the index of the new row: with 3 entries the new
  // one is row 3.
  beginInsertRows({}, count(), count());
  entries_.push_back(std::move(entry));
  endInsertRows();
  // Sent for every append, even at the bound, where one row left and one came and the count is the
  // same as before.
  emit countChanged();
}

void CombatLogModel::clear() {
  // An empty log has no rows to announce: the last index below would be -1.
  if (entries_.empty()) return;
  beginRemoveRows({}, 0, count() - 1);
  entries_.clear();
  endRemoveRows();
  emit countChanged();
}

void CombatLogModel::setShown(bool shown) {
  // Stays silent when nothing changes, so a binding that writes the same value back causes no
  // further updates.
  if (shown == shown_) return;
  shown_ = shown;
  emit shownChanged();
}

bool CombatLogModel::select(int row) {
  // Rows shift down as old ones are dropped, so an index held by a view may be out of range by
  // now.
  if (row < 0 || row >= count()) return false;
  const auto& pieces = round_.game.gameState().board.pieces;
  // The keys form the outer loop, so the order in the text wins over the order on the board. For
  // "A hits B" with A gone from the board, the search moves on to B.
  for (const QString& key : at(row).pieceKeys) {
    const std::string id = key.toStdString();
    for (const BoardPiecePtr& piece : pieces) {
      // The first piece found settles the answer: if the screen refuses it, the later keys are not
      // tried.
      if (piece->idText() == id) return screen_.choosePiece(piece);
    }
  }
  return false;
}

int CombatLogModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a row, and rows of a flat list have no children.
  return parent.isValid() ? 0 : count();
}

QVariant CombatLogModel::data(const QModelIndex& index, int role) const {
  // Must come before at(), which indexes the deque without a bounds check.
  if (!index.isValid() || index.row() >= count()) return {};
  const Entry& entry = at(index.row());
  switch (role) {
    case TextRole:
      return entry.text;
    case TurnRole:
      return entry.turn;
    case TurnLabelRole:
      // Worked out on each read, so an entry stores only the turn number.
      return turnLabel(entry.turn);
    case KindRole:
      return QVariant::fromValue(entry.kind);
    case ColorRole:
      // Kept in the standard palette, drawn in the one in effect.
      return QColor::fromRgba(palette::content(entry.color.rgba()));
    case PieceKeysRole:
      return entry.pieceKeys;
    default:
      return {};
  }
}

QHash<int, QByteArray> CombatLogModel::roleNames() const {
  // These are the names by which QML delegates read the roles, so renaming one here breaks the
  // views that use it.
  return {{TextRole, "text"}, {TurnRole, "turn"},   {TurnLabelRole, "turnLabel"},
          {KindRole, "kind"}, {ColorRole, "color"}, {PieceKeysRole, "pieceKeys"}};
}

}  // namespace morvane::app
