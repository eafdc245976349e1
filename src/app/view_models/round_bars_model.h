#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "view_models/keyed_list_model.h"
#include "view_models/piece_model.h"
#include "view_models/round_reactions.h"

namespace morvane::app {

class GameScreenState;
struct RoundContext;

// One place of the shop or the inventory, keyed by the place.
struct SlotPlaceRow {
  QString key;
  int slot = 0;
  PieceModel* piece = nullptr;  // none when empty
  bool locked = false;          // beyond the usable count
  bool canBuy = false;          // shop: the piece may be paid for
  bool selected = false;
  bool droppable = false;  // inventory: the dragged piece may be dropped here
  static constexpr std::tuple kRoles{Role{"key", &SlotPlaceRow::key},
                                     Role{"slot", &SlotPlaceRow::slot},
                                     Role{"piece", &SlotPlaceRow::piece},
                                     Role{"locked", &SlotPlaceRow::locked},
                                     Role{"canBuy", &SlotPlaceRow::canBuy},
                                     Role{"selected", &SlotPlaceRow::selected},
                                     Role{"droppable", &SlotPlaceRow::droppable}};
};

// One turn of the schedule on the turn bar.
struct TurnChipRow {
  QString key;
  int index = 0;
  bool isCurrent = false;
  int kind = 0;  // TurnBarModel::TurnKind
  QString name;
  QString color;
  QVariantList description;  // spans
  bool expandsBoard = false;
  int wavePoints = -1;  // -1 for turns without a wave
  static constexpr std::tuple kRoles{Role{"key", &TurnChipRow::key},
                                     Role{"index", &TurnChipRow::index},
                                     Role{"isCurrent", &TurnChipRow::isCurrent},
                                     Role{"kind", &TurnChipRow::kind},
                                     Role{"name", &TurnChipRow::name},
                                     Role{"color", &TurnChipRow::color},
                                     Role{"description", &TurnChipRow::description},
                                     Role{"expandsBoard", &TurnChipRow::expandsBoard},
                                     Role{"wavePoints", &TurnChipRow::wavePoints}};
};

// One board piece in the order they act.
struct QueueEntryRow {
  QString key;
  PieceModel* piece = nullptr;
  bool selected = false, focused = false, isStatic = false;
  static constexpr std::tuple kRoles{
      Role{"key", &QueueEntryRow::key}, Role{"piece", &QueueEntryRow::piece},
      Role{"selected", &QueueEntryRow::selected}, Role{"focused", &QueueEntryRow::focused},
      Role{"isStatic", &QueueEntryRow::isStatic}};
};

// One note of a gain or spend of pawns.
struct PawnsChangeRow {
  QString key;
  int amount = 0;
  QColor color;
  static constexpr std::tuple kRoles{Role{"key", &PawnsChangeRow::key},
                                     Role{"amount", &PawnsChangeRow::amount},
                                     Role{"color", &PawnsChangeRow::color}};
};

// The shop bar or the inventory bar: its label, upgrade and slots. It follows
// the round, the focus store (the selected piece) and the drag.
class SlotBarModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by GameRouteState")
  Q_PROPERTY(int level READ level NOTIFY changed)
  // "Shop (Lv. 1)" for a new shop, "Inventory (Lv. 0)" for a new inventory.
  Q_PROPERTY(QString label READ label NOTIFY changed)
  Q_PROPERTY(bool showUpgrade READ showUpgrade NOTIFY changed)
  Q_PROPERTY(int upgradePrice READ upgradePrice NOTIFY changed)
  Q_PROPERTY(int rerollPrice READ rerollPrice CONSTANT)
  // One SlotPlaceRow per place of the bar (5 in the shop, 6 in the inventory).
  Q_PROPERTY(KeyedListModel* places READ places CONSTANT)

 public:
  enum class Kind { Shop, Inventory };

  SlotBarModel(Kind kind, const RoundContext& round, GameScreenState& screen, QObject* parent);

  int level() const { return level_; }
  QString label() const;
  bool showUpgrade() const { return showUpgrade_; }
  int upgradePrice() const { return upgradePrice_; }
  int rerollPrice() const;
  KeyedListModel* places() const { return slots_; }

  void sync();

 signals:
  void changed();

 private:
  Kind kind_;
  const RoundContext& round_;
  GameScreenState& screen_;
  KeyedListModel* slots_;
  int level_ = -1;
  bool showUpgrade_ = false;
  int upgradePrice_ = 0;
};

// The turn bar: the turn number and the current and next turns of the schedule.
class TurnBarModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by GameRouteState")
  Q_PROPERTY(int turnIndex READ turnIndex NOTIFY changed)
  // "Turn 0" before the first turn, counting the turns ended as the round's
  // statistics do; on the final turn what it asks, and which try it is:
  // "Final turn, 2nd try" (the line under it names the boss to slay).
  Q_PROPERTY(QString turnText READ turnText NOTIFY changed)
  // What the round is heading for, in one line: "Wave in 2 turns · Boss in
  // 9", or once the boss is on the board "Slay the False King: 7/10 hit
  // points".
  Q_PROPERTY(QString outlook READ outlook NOTIFY changed)
  // The current turn (when the schedule has one at the index), then at most
  // three upcoming ones, as TurnChipRows.
  Q_PROPERTY(KeyedListModel* chips READ chips CONSTANT)
  Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
  // What the player must know before the next turn, in the controller's
  // words: that the king is boxed in. Empty when all is well.
  Q_PROPERTY(QString warning READ warning NOTIFY changed)

 public:
  enum class TurnKind { Simple, Wave, Boss, Final };
  Q_ENUM(TurnKind)

  TurnBarModel(const RoundContext& round, QObject* parent);

  int turnIndex() const { return turnIndex_; }
  QString turnText() const { return turnText_; }
  QString outlook() const { return outlook_; }
  KeyedListModel* chips() const { return chips_; }
  bool hasCurrent() const { return hasCurrent_; }
  QString warning() const { return warning_; }

  void sync();

 signals:
  void changed();

 private:
  const RoundContext& round_;
  KeyedListModel* chips_;
  int turnIndex_ = -1;
  bool hasCurrent_ = false;
  QString warning_;
  QString turnText_;
  QString outlook_;
};

// The board pieces in the order they act, as QueueEntryRows.
class TurnQueueModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by GameRouteState")

 public:
  TurnQueueModel(const RoundContext& round, QObject* parent);

  void sync();

 private:
  const RoundContext& round_;
};

// The pawn counter's change notes: each gain or spend of the round shows for
// one second. The view makes one and drops its notes with it.
class PawnsChangesModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  // The round's reactions, whose gains and spends are shown.
  Q_PROPERTY(morvane::app::RoundReactions* reactions READ reactions WRITE setReactions NOTIFY
                 reactionsChanged)
  // The counter's fixed reminder of the income every turn brings: "+3 / turn".
  Q_PROPERTY(QString incomeText READ incomeText CONSTANT)

 public:
  static constexpr int kNoteLifetimeMs = 1000;

  explicit PawnsChangesModel(QObject* parent = nullptr);
  ~PawnsChangesModel() override;

  RoundReactions* reactions() const { return reactions_; }
  void setReactions(RoundReactions* reactions);
  static QString incomeText();

  // The colour of a pawn count or change: orange above 0, grey at 0, red below.
  Q_INVOKABLE static QColor pawnsColor(int value);

  // Adds a note (newest at the bottom) and removes the oldest one a second later.
  Q_INVOKABLE void addPawnsChange(int amount);
  Q_INVOKABLE void popPawnsChange();

 signals:
  void reactionsChanged();

 private:
  void publish();

  QPointer<RoundReactions> reactions_;
  QMetaObject::Connection connection_;
  // Pending amounts, newest first.
  QList<std::pair<int, int>> pending_;  // (serial, amount)
  int serial_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morvane::app
