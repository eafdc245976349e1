#pragma once

// Piece kinds and effect kinds as QML sees them: one object per kind, made on
// first use and kept for the life of the program (kinds never change).

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "models/piece_data.h"

namespace morvane::app {

// The immutable description of one piece kind.
class PieceKindModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(PieceKind)
  QML_UNCREATABLE("Kinds come from Content.pieceKind or a piece's kind")
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(QString description READ description CONSTANT)
  // Empty when the kind has no quote.
  Q_PROPERTY(QString quote READ quote CONSTANT)
  // The traits as span maps (see spansToList); empty when there are none.
  Q_PROPERTY(QVariantList traits READ traits NOTIFY looksChanged)
  Q_PROPERTY(int maxHp READ maxHp CONSTANT)
  Q_PROPERTY(bool isPlayer READ isPlayer CONSTANT)
  Q_PROPERTY(bool isEnemy READ isEnemy CONSTANT)
  Q_PROPERTY(bool isStatic READ isStatic CONSTANT)
  // Player kinds only: 0 to 3, -1 for the others.
  Q_PROPERTY(int tier READ tier CONSTANT)
  // "C", "B", "A" or "S" by tier, and the tier's colour; empty for non-player kinds.
  Q_PROPERTY(QString rankLetter READ rankLetter CONSTANT)
  Q_PROPERTY(QColor rankColor READ rankColor NOTIFY looksChanged)
  // Player kinds: the price in the shop (0 for kinds never sold).
  Q_PROPERTY(int cost READ cost CONSTANT)
  // Enemy kinds: the pawns their death gives.
  Q_PROPERTY(int bounty READ bounty CONSTANT)
  // The next tier of a player kind, or null.
  Q_PROPERTY(PieceKindModel* upgrade READ upgrade CONSTANT)
  Q_PROPERTY(QVariantList graphic READ graphic NOTIFY looksChanged)
  // Whether the pattern has any step at all ("Moves apply:" is shown).
  Q_PROPERTY(bool hasMoves READ hasMoves CONSTANT)
  // One effect map per effect kind of the pattern, first appearance first
  // (see ContentModel::effect).
  Q_PROPERTY(QVariantList uniqueMoves READ uniqueMoves NOTIFY looksChanged)

 public:
  // The one object for this kind; never null for a non-null kind.
  static PieceKindModel* of(const PieceData* kind);
  static PieceKindModel* of(const PieceDataPtr& kind) { return of(kind.get()); }

  const PieceData& data() const { return *data_; }

  QString name() const;
  QString description() const;
  QString quote() const;
  QVariantList traits() const;
  int maxHp() const { return data_->maxHp; }
  bool isPlayer() const { return data_->isPlayer(); }
  bool isEnemy() const;
  bool isStatic() const { return data_->isStatic; }
  int tier() const;
  QString rankLetter() const;
  QColor rankColor() const;
  int cost() const;
  int bounty() const;
  PieceKindModel* upgrade() const;
  QVariantList graphic() const { return graphic_; }
  bool hasMoves() const { return !data_->flatMoves().empty(); }
  QVariantList uniqueMoves() const;

  // The rank table: letter and colour of a tier (0 to 3); empty outside it.
  static QString rankLetterOf(int tier);
  static QColor rankColorOf(int tier);

 signals:
  // The palette changed: the colours of the graphic, the rank and the texts.
  void looksChanged();

 private:
  PieceKindModel(PieceDataPtr data, QObject* parent);
  PieceDataPtr data_;
  QVariantList graphic_;
};

// The catalogues for QML (`Content`): effect kinds by name, piece kinds by name.
class ContentModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Content)
  QML_SINGLETON

 public:
  // The three looks of a hit point bar's pips.
  enum class HpPip { Normal, Empty, Shield };
  Q_ENUM(HpPip)

  using QObject::QObject;

  // One pip per point of maxHp + shield: Normal up to hp, Empty up to maxHp
  // (missing hit points), then Shield.
  Q_INVOKABLE static QVariantList hpPips(int hp, int maxHp, int shield);
  // {name, color, icon, description (spans), hasStrength (the description
  // names the strength), persistent, doesNotStack (persistent and not merged
  // by adding up), affectsAllies, affectsOpponents}; an empty map for an
  // unknown name.
  Q_INVOKABLE static QVariantMap effect(const QString& name);
  // The kind called `name` among the player, enemy and boss kinds, or null.
  Q_INVOKABLE static morvane::app::PieceKindModel* pieceKind(const QString& name);
  // The note behind one of the game screen's panels ("shop", "inventory",
  // "pieceQueue", "pawns") as {title, text (spans)}; an empty map for an
  // unknown key.
  Q_INVOKABLE static QVariantMap note(const QString& key);
};

}  // namespace morvane::app
