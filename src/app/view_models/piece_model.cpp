/*
 * Turns the round's pieces into objects QML can bind to. The registry makes one model per piece id
 * on first sight; the model reads its piece in the constructor and again on each refresh. A
 * refresh copies the piece's values into the model's fields and signals only when one of them
 * differs. Effect rows sit in a list model of their own and are rebuilt only when their inputs
 * differ.
 */
#include "view_models/piece_model.h"

#include "game_headers.h"
#include "models/effect.h"
#include "models/effect_data.h"
#include "view_models/content_models.h"
#include "view_models/palette.h"

// The shop's `slots` member meets Qt's macro of that name; this file declares
// no Qt slots.
#undef slots

namespace morvane::app {

PieceModel::PieceModel(PiecePtr piece, QObject* parent)
    : QObject(parent),
      piece_(std::move(piece)),
      id_(QString::fromStdString(piece_->idText())),
      effects_(new KeyedListModel(RowsOf<PieceEffectRow>{}, this)) {
  // The rows hold colours as text, but effectInputs_ records only kind and strength. Without the
  // clear, a palette change would find equal inputs and leave the old colours in place.
  PaletteModel::onChange(this, [this] {
    effectInputs_.clear();
    refresh();
  });
  refresh();
}

PieceModel::Place PieceModel::place() const {
  switch (piece_->place()) {
    case Piece::Place::board:
      return Place::Board;
    case Piece::Place::inventory:
      return Place::Inventory;
    case Piece::Place::shop:
      return Place::Shop;
  }
  return Place::Board;
}

void PieceModel::refresh() {
  const Piece& p = *piece_;
  int slot = -1;
  int x = 0, y = 0;
  switch (p.place()) {
    case Piece::Place::board: {
      const auto& board = static_cast<const BoardPiece&>(p);
      x = static_cast<int>(board.coord.x);
      y = static_cast<int>(board.coord.y);
      break;
    }
    case Piece::Place::inventory:
      slot = static_cast<const InventoryPiece&>(p).slot;
      break;
    case Piece::Place::shop:
      slot = static_cast<const ShopPiece&>(p).slot;
      break;
  }
  PieceKindModel* kind = PieceKindModel::of(p.data);
  // Must be worked out before the fields below are overwritten. Comparing kind pointers is enough
  // because there is one PieceKindModel per kind.
  const bool differs = kind != kind_ || slot != slot_ || x != coordX_ || y != coordY_ ||
                       p.hp != hp_ || p.maxHp != maxHp_ || p.shield != shield_ || p.xp != xp_;
  kind_ = kind;
  slot_ = slot;
  coordX_ = x;
  coordY_ = y;
  hp_ = p.hp;
  maxHp_ = p.maxHp;
  shield_ = p.shield;
  xp_ = p.xp;

  std::vector<std::pair<const EffectData*, int>> inputs;
  for (const auto& effect : p.effects) {
    if (effect->data->persistent) inputs.emplace_back(effect->data.get(), effect->strength);
  }
  // Order counts too: the same effects in another order, or a strength going from 2 to 3, rebuild
  // the rows.
  if (inputs != effectInputs_) {
    QList<PieceEffectRow> rows;
    for (const auto& effect : p.effects) {
      if (!effect->data->persistent) continue;
      const QString name = QString::fromStdString(effect->data->name);
      rows.append({.key = name,
                   .name = name,
                   .color = colorText(palette::content(effect->data->color)),
                   .icon = glyphToMap(effect->data->icon),
                   .strength = effect->strength});
    }
    effects_->setRows(rows);
    effectInputs_ = std::move(inputs);
  }
  // Comes last, so that handlers already read the new fields and effect rows. A change in the
  // effects alone does not emit it.
  if (differs) emit changed();
}

PieceModel* PieceRegistry::get(const PiecePtr& piece) {
  if (!piece) return nullptr;
  auto [it, inserted] = pieces_.try_emplace(piece->id, nullptr);
  if (inserted) it->second = new PieceModel(piece, owner_);
  return it->second;
}

void PieceRegistry::refresh(const GameState& state) {
  auto read = [this](const PiecePtr& piece) {
    if (!piece) return;
    auto [it, inserted] = pieces_.try_emplace(piece->id, nullptr);
    // The constructor has just read the piece, so only models already known need a refresh.
    if (inserted)
      it->second = new PieceModel(piece, owner_);
    else
      it->second->refresh();
  };
  for (const auto& piece : state.board.pieces) read(piece);
  for (const auto& piece : state.shop.slots) read(piece);
  for (const auto& piece : state.inventory.slots) read(piece);
}

PieceModel* PieceRegistry::find(const Uuid& id) const {
  auto it = pieces_.find(id);
  return it == pieces_.end() ? nullptr : it->second;
}

}  // namespace morvane::app
