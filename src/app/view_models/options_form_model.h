#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "async/event_stream.h"
#include "async/task.h"
#include "models/options.h"
#include "view_models/keyed_list_model.h"

namespace morvane {
class OptionsProvider;
class PlayerSaveProvider;
}  // namespace morvane

namespace morvane::app {

// The buttons of one option, in display order. Rows are keyed by their label;
// roles: key, label, selected (the value the working copy holds).
// One choice of an option; its label is its key.
struct OptionChoiceRow {
  QString key;
  QString label;
  bool selected = false;
  static constexpr std::tuple kRoles{Role{"key", &OptionChoiceRow::key},
                                     Role{"label", &OptionChoiceRow::label},
                                     Role{"selected", &OptionChoiceRow::selected}};
};

class OptionChoicesModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Held by OptionsForm")

 public:
  struct Choice {
    QString label;
    Options::Changes change;
  };

  OptionChoicesModel(std::function<void(const Options::Changes&)> choose, QObject* parent);

  void setChoices(std::vector<Choice> choices, const Options& working);
  // A choice is selected when making it would change nothing.
  void sync(const Options& working);

  Q_INVOKABLE void choose(int row);

 private:
  std::function<void(const Options::Changes&)> choose_;
  std::vector<Choice> choices_;
};

// The options screen's working copy: edits stay here until they are saved,
// discarded or reset. The form lives as long as the screen; what it started
// (applying the options, writing the profile) finishes without it.
class OptionsFormModel : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(OptionsForm)
  QML_UNCREATABLE("Made by App.newOptionsForm for the screen that shows it")
  Q_PROPERTY(OptionChoicesModel* windowModes READ windowModes CONSTANT)
  // "Auto" only where the window can follow it, on desktop platforms.
  Q_PROPERTY(OptionChoicesModel* aspectRatios READ aspectRatios CONSTANT)
  Q_PROPERTY(OptionChoicesModel* uiScalings READ uiScalings CONSTANT)
  Q_PROPERTY(OptionChoicesModel* screenTransitions READ screenTransitions CONSTANT)
  // The speed each new round starts at.
  Q_PROPERTY(OptionChoicesModel* playbackSpeeds READ playbackSpeeds CONSTANT)
  // The colours every screen is drawn in.
  Q_PROPERTY(OptionChoicesModel* colours READ colours CONSTANT)
  Q_PROPERTY(double masterVolume READ masterVolume WRITE setMasterVolume NOTIFY changed)
  Q_PROPERTY(double effectsVolume READ effectsVolume WRITE setEffectsVolume NOTIFY changed)
  Q_PROPERTY(double musicVolume READ musicVolume WRITE setMusicVolume NOTIFY changed)
  // Both only while the working copy differs from the options in effect.
  Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
  Q_PROPERTY(bool canDiscard READ canDiscard NOTIFY changed)
  // What went wrong with the last save, for the player, or empty.
  Q_PROPERTY(QString error READ error NOTIFY changed)
  // The options are in effect but the profile was not written: writing it
  // again may succeed (space was freed, the folder became writable).
  Q_PROPERTY(bool canRetryWrite READ canRetryWrite NOTIFY changed)

 public:
  // Follows the application's stores.
  OptionsFormModel(OptionsProvider& options, PlayerSaveProvider& profile, QObject* parent);
  ~OptionsFormModel() override;

  OptionChoicesModel* windowModes() const { return windowModes_; }
  OptionChoicesModel* aspectRatios() const { return aspectRatios_; }
  OptionChoicesModel* uiScalings() const { return uiScalings_; }
  OptionChoicesModel* screenTransitions() const { return screenTransitions_; }
  OptionChoicesModel* playbackSpeeds() const { return playbackSpeeds_; }
  OptionChoicesModel* colours() const { return colours_; }

  double masterVolume() const { return working_.masterVolume; }
  double effectsVolume() const { return working_.effectsVolume; }
  double musicVolume() const { return working_.musicVolume; }
  void setMasterVolume(double volume);
  void setEffectsVolume(double volume);
  void setMusicVolume(double volume);

  bool canSave() const;
  bool canDiscard() const { return canSave(); }
  QString error() const;
  bool canRetryWrite() const;

  // Applies the working copy, then writes the profile without waiting for it.
  // When the options cannot be applied, the working copy stays as it is and
  // nothing is written.
  Q_INVOKABLE void save();
  Q_INVOKABLE void discard();
  // Applies and writes the default options, whatever the working copy holds.
  Q_INVOKABLE void resetToDefault();
  Q_INVOKABLE void retryWrite();

  // Rebuilds the choice lists for the platform in use ("Auto" is desktop
  // only); tests swap the platform while the form exists.
  void refreshChoices();

 signals:
  void changed();

 private:
  // The form's half of a save: told when the options were applied (or not)
  // unless the screen has gone by then.
  struct Link {
    OptionsFormModel* form;
  };
  static Task<void> applyAndWrite(OptionsProvider* options, PlayerSaveProvider* profile,
                                  Options next, std::weak_ptr<Link> link);

  void edit(const Options::Changes& change);
  void setWorking(Options working);
  void start(Options next);

  OptionsProvider& options_;
  PlayerSaveProvider& profile_;
  Options working_;
  std::optional<std::string> applyError_;
  OptionChoicesModel* windowModes_;
  OptionChoicesModel* aspectRatios_;
  OptionChoicesModel* uiScalings_;
  OptionChoicesModel* screenTransitions_;
  OptionChoicesModel* playbackSpeeds_;
  OptionChoicesModel* colours_;
  Subscription optionsSubscription_;
  Subscription profileSubscription_;
  std::shared_ptr<Link> link_;
};

}  // namespace morvane::app
