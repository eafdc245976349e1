#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

#include "view_models/keyed_list_model.h"

namespace morvane::app {

class CombatLogModel;
class GameScreenState;
struct RoundContext;

// The game screen's keys on desktops. Each does what its control does,
// through the same check: a key whose control is disabled, or out of sight
// like the shop during a turn, does nothing. The rows are the keys the screen
// binds (roles: action, sequences, keyName, description); Esc stays the
// window's back action and is only named here.
class GameHotkeys : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("One per round, held by GameRouteState")
  // The keys work while the game screen is the page on top, on desktops.
  Q_PROPERTY(bool active READ active NOTIFY activeChanged)

 public:
  enum class Action {
    BeginTurn,
    RerollShop,
    UpgradeShop,
    UpgradeInventory,
    ShopSlot1,
    ShopSlot2,
    ShopSlot3,
    ShopSlot4,
    ShopSlot5,
    NextPiece,
    PreviousPiece,
    SelectKing,
    ToggleLog,
    ToggleThreats,
    FitBoard,
    ScrollLeft,
    ScrollRight,
    ScrollUp,
    ScrollDown,
    Undo,
    Back,
  };
  Q_ENUM(Action)

  enum Role {
    ActionRole = Qt::UserRole + 1,
    SequencesRole,
    KeyNameRole,
    DescriptionRole,
    RepeatsRole
  };

  struct Hotkey {
    Action action;
    // What Shortcut binds; empty for a key another owner handles (Esc).
    QStringList sequences;
    QString keyName;
    QString description;
    // Held down, the key acts again and again (a scroll), rather than once.
    bool repeats = false;
  };

  // Every key of the screen, in the order the help lists them.
  static const QList<Hotkey>& table();
  // The help's lines: keys that do the same to different things (the shop
  // slots, the two directions of Tab) share one line. Each is {keys, text}.
  static QList<QStringList> helpLines();

  GameHotkeys(const RoundContext& round, GameScreenState& screen, CombatLogModel& log,
              QObject* parent);
  ~GameHotkeys() override;

  bool active() const;
  // A control's tooltip: what it does, and its key, such as "Key: R".
  Q_INVOKABLE static QString title(morvane::app::GameHotkeys::Action action);
  Q_INVOKABLE static QString hint(morvane::app::GameHotkeys::Action action);
  // Does what the key's control does when its check passes. True when
  // something was done.
  Q_INVOKABLE bool trigger(morvane::app::GameHotkeys::Action action);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void activeChanged();
  // Ctrl+Z while the round can take a command back: the route plays the
  // round again without it.
  void undoRequested();
  // T, and Alt while it is held (a press and a release of its own, which a
  // shortcut cannot bind): the board shows or hides the enemies' threats.
  void threatsToggleRequested();
  void threatsHeldChanged(bool held);
  // C: the board panel brings back its fitted view.
  void fitRequested();
  // An arrow key: the board panel scrolls its view one step that way (dx,
  // dy each -1, 0 or 1; towards +x is to the right, +y down).
  void scrollRequested(int dx, int dy);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool selectShopSlot(int slot);
  bool stepPiece(int direction);
  bool selectKing();

  const RoundContext& round_;
  GameScreenState& screen_;
  CombatLogModel& log_;
  QList<Hotkey> bound_;
  bool active_ = false;
  bool altHeld_ = false;
  void setAltHeld(bool held);
};

// The help screen's list of the game screen's keys: key, keys, text. Empty on
// phones and tablets, which have no keyboard.
// One line of the keys' help: keys that do the same to different things share
// a line.
struct HotkeyLineRow {
  QString key;
  QString keys;
  QString text;
  static constexpr std::tuple kRoles{Role{"key", &HotkeyLineRow::key},
                                     Role{"keys", &HotkeyLineRow::keys},
                                     Role{"text", &HotkeyLineRow::text}};
};

class HotkeyHelpModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit HotkeyHelpModel(QObject* parent = nullptr);
};

}  // namespace morvane::app
