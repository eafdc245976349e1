#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <unordered_map>
#include <vector>

#include "models/piece.h"
#include "view_models/keyed_list_model.h"
#include "view_models/piece_kind_model.h"

namespace morvane {
class GameState;
class EffectData;
}  // namespace morvane

namespace morvane::app {

// One persistent effect on a piece; one of a kind stands on a piece at a
// time, so the kind's name is the key.
struct PieceEffectRow {
  QString key;
  QString name;
  QString color;
  QVariantMap icon;
  int strength = 0;
  static constexpr std::tuple kRoles{
      Role{"key", &PieceEffectRow::key}, Role{"name", &PieceEffectRow::name},
      Role{"color", &PieceEffectRow::color}, Role{"icon", &PieceEffectRow::icon},
      Role{"strength", &PieceEffectRow::strength}};
};

// One piece of the round as QML sees it. The object stays the same for the
// piece's whole life, so a view bound to it repaints only for what changed.
// It is also what the screen hands back to the controller's commands and what
// a drag carries.
class PieceModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(GamePiece)
  QML_UNCREATABLE("Pieces come from the round's models")
  Q_PROPERTY(QString id READ id CONSTANT)
  Q_PROPERTY(PieceKindModel* kind READ kind NOTIFY changed)
  Q_PROPERTY(Place place READ place CONSTANT)
  // Shop and inventory pieces: their slot; -1 on the board.
  Q_PROPERTY(int slot READ slot NOTIFY changed)
  // Board pieces: their tile.
  Q_PROPERTY(int coordX READ coordX NOTIFY changed)
  Q_PROPERTY(int coordY READ coordY NOTIFY changed)
  Q_PROPERTY(int hp READ hp NOTIFY changed)
  Q_PROPERTY(int maxHp READ maxHp NOTIFY changed)
  Q_PROPERTY(int shield READ shield NOTIFY changed)
  Q_PROPERTY(int xp READ xp NOTIFY changed)
  // Its persistent effects (PieceEffectRow), oldest first; instant ones never
  // show.
  Q_PROPERTY(KeyedListModel* effects READ effects CONSTANT)

 public:
  enum class Place { Board, Inventory, Shop };
  Q_ENUM(Place)

  PieceModel(PiecePtr piece, QObject* parent);

  const PiecePtr& piece() const { return piece_; }
  QString id() const { return id_; }
  PieceKindModel* kind() const { return kind_; }
  Place place() const;
  int slot() const { return slot_; }
  int coordX() const { return coordX_; }
  int coordY() const { return coordY_; }
  int hp() const { return hp_; }
  int maxHp() const { return maxHp_; }
  int shield() const { return shield_; }
  int xp() const { return xp_; }
  KeyedListModel* effects() const { return effects_; }

  // Reads the piece again; signals `changed` only when something differs.
  void refresh();

 signals:
  void changed();
  // A momentary reaction to a handled event: the tile flashes in `color`.
  void flashed(QColor color);
  // An effect landed on or grew on the piece: {name, color, icon}.
  void effectPopped(QVariantMap effect);

 private:
  PiecePtr piece_;
  QString id_;
  PieceKindModel* kind_ = nullptr;
  int slot_ = -1;
  int coordX_ = 0;
  int coordY_ = 0;
  int hp_ = 0;
  int maxHp_ = 0;
  int shield_ = 0;
  int xp_ = 0;
  KeyedListModel* effects_;
  // What the effect rows were last made from: a piece is read again after
  // every handled event, and its effects seldom change.
  std::vector<std::pair<const EffectData*, int>> effectInputs_;
};

// The round's piece objects by piece id. They live as long as the round, so
// anything QML still holds (a drag, a selection) stays valid.
class PieceRegistry {
 public:
  explicit PieceRegistry(QObject* owner) : owner_(owner) {}

  // The object for `piece`, made (and read) on first sight; null for null.
  PieceModel* get(const PiecePtr& piece);
  // Reads every piece on the board, in the shop and in the inventory again,
  // each once; the models then only look their objects up.
  void refresh(const GameState& state);
  // The object of the piece with this id, if it was ever seen.
  PieceModel* find(const Uuid& id) const;

 private:
  QObject* owner_;
  std::unordered_map<Uuid, PieceModel*, UuidHash> pieces_;
};

}  // namespace morvane::app
