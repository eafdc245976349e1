/*
 * Lets the player edit a working copy of the options and apply it later. A choice list or volume
 * setter passes a change to edit, which replaces working_, re-marks the choice lists and signals
 * changed. Saving or resetting starts a coroutine that applies the options through the options
 * provider, then sets off the profile write, and then reports to the form if it still exists.
 * Discarding goes back to the provider's options.
 */
#include "view_models/options_form_model.h"

#include <stdexcept>
#include <utility>

#include "async/spawn.h"
#include "providers/options_provider.h"
#include "providers/player_save_provider.h"
#include "utils/environment.h"
#include "view_models/playback_model.h"

namespace morvane::app {

namespace {

std::vector<OptionChoicesModel::Choice> windowModeChoices() {
  return {{QStringLiteral("Fullscreen"), {.windowMode = WindowMode::fullscreen}},
          {QStringLiteral("Windowed"), {.windowMode = WindowMode::windowed}}};
}

std::vector<OptionChoicesModel::Choice> aspectRatioChoices() {
  std::vector<OptionChoicesModel::Choice> choices;
  if (Environment::isDesktop()) {
    choices.push_back({QStringLiteral("Auto"), {.aspectRatio = std::optional<double>()}});
  }
  // Ratios and labels are paired by index, so the label array needs an entry for each ratio, in
  // the same order.
  for (std::size_t i = 0; i < Options::kAspectRatios.size(); ++i) {
    choices.push_back({QString::fromUtf8(Options::kAspectRatioLabels[i]),
                       {.aspectRatio = Options::kAspectRatios[i]}});
  }
  return choices;
}

std::vector<OptionChoicesModel::Choice> uiScalingChoices() {
  std::vector<OptionChoicesModel::Choice> choices;
  for (std::size_t i = 0; i < Options::kUiScalings.size(); ++i) {
    choices.push_back(
        {QString::fromUtf8(Options::kUiScalingLabels[i]), {.uiScaling = Options::kUiScalings[i]}});
  }
  return choices;
}

std::vector<OptionChoicesModel::Choice> screenTransitionChoices() {
  return {{QStringLiteral("Enabled"), {.screenTransitions = true}},
          {QStringLiteral("Disabled"), {.screenTransitions = false}}};
}

std::vector<OptionChoicesModel::Choice> playbackSpeedChoices() {
  std::vector<OptionChoicesModel::Choice> choices;
  for (PlaybackSpeed speed : kPlaybackSpeeds) {
    choices.push_back({PlaybackModel::labelOf(speed), {.playbackSpeed = speed}});
  }
  return choices;
}

std::vector<OptionChoicesModel::Choice> colourChoices() {
  return {{QStringLiteral("Standard"), {.colours = ColourPalette::standard}},
          {QStringLiteral("Colour-blind safe"), {.colours = ColourPalette::colourBlindSafe}},
          {QStringLiteral("High contrast"), {.colours = ColourPalette::highContrast}}};
}

}  // namespace

// ---- choices

OptionChoicesModel::OptionChoicesModel(std::function<void(const Options::Changes&)> choose,
                                       QObject* parent)
    : KeyedListModel(RowsOf<OptionChoiceRow>{}, parent), choose_(std::move(choose)) {}

void OptionChoicesModel::setChoices(std::vector<Choice> choices, const Options& working) {
  choices_ = std::move(choices);
  sync(working);
}

// A choice counts as selected when applying its change would leave the working options as they
// are, so a value that no choice offers leaves no row selected. The label doubles as the row's key
// and must be unique within a list. Going from Fullscreen to Windowed therefore keeps both rows in
// place and signals just their selected role.
void OptionChoicesModel::sync(const Options& working) {
  QList<OptionChoiceRow> rows;
  for (const Choice& choice : choices_) {
    rows.append({.key = choice.label,
                 .label = choice.label,
                 .selected = working.copyWith(choice.change) == working});
  }
  setRows(rows);
}

void OptionChoicesModel::choose(int row) {
  if (row < 0 || row >= static_cast<int>(choices_.size())) return;
  // Passes a reference into choices_. The callback leads back to sync on this same list, which
  // replaces the rows but leaves choices_ alone.
  choose_(choices_[static_cast<std::size_t>(row)].change);
}

// ---- form

OptionsFormModel::OptionsFormModel(OptionsProvider& options, PlayerSaveProvider& profile,
                                   QObject* parent)
    : QObject(parent),
      options_(options),
      profile_(profile),
      working_(options.options()),
      link_(std::make_shared<Link>(Link{this})) {
  // The lists are children of this form and are destroyed with it, so capturing the bare this is
  // enough.
  auto edit = [this](const Options::Changes& change) { this->edit(change); };
  windowModes_ = new OptionChoicesModel(edit, this);
  aspectRatios_ = new OptionChoicesModel(edit, this);
  uiScalings_ = new OptionChoicesModel(edit, this);
  screenTransitions_ = new OptionChoicesModel(edit, this);
  playbackSpeeds_ = new OptionChoicesModel(edit, this);
  colours_ = new OptionChoicesModel(edit, this);
  refreshChoices();
  // canSave, error and canRetryWrite read the providers directly, so a change there has to be
  // signalled as the form's own. working_ is left alone, which keeps edits in progress.
  optionsSubscription_ = options_.listen([this] { emit changed(); });
  profileSubscription_ = profile_.listen([this] { emit changed(); });
}

OptionsFormModel::~OptionsFormModel() = default;

// setChoices also syncs, so the lists must exist and working_ must be set before this runs.
void OptionsFormModel::refreshChoices() {
  windowModes_->setChoices(windowModeChoices(), working_);
  aspectRatios_->setChoices(aspectRatioChoices(), working_);
  uiScalings_->setChoices(uiScalingChoices(), working_);
  screenTransitions_->setChoices(screenTransitionChoices(), working_);
  playbackSpeeds_->setChoices(playbackSpeedChoices(), working_);
  colours_->setChoices(colourChoices(), working_);
}

void OptionsFormModel::setMasterVolume(double volume) { edit({.masterVolume = volume}); }
void OptionsFormModel::setEffectsVolume(double volume) { edit({.effectsVolume = volume}); }
void OptionsFormModel::setMusicVolume(double volume) { edit({.musicVolume = volume}); }

bool OptionsFormModel::canSave() const { return !(working_ == options_.options()); }

QString OptionsFormModel::error() const {
  // A failed apply is told ahead of a failed write.
  if (applyError_) {
    return QStringLiteral("Your options could not be applied, so nothing was saved: %1")
        .arg(QString::fromStdString(*applyError_));
  }
  // The profile write runs on its own after the apply, so its failure is read from the profile
  // provider and does not end up in applyError_.
  if (const auto& failed = profile_.writeError()) {
    return QStringLiteral("Your profile could not be saved: %1")
        .arg(QString::fromStdString(*failed));
  }
  return {};
}

bool OptionsFormModel::canRetryWrite() const {
  // No retry while the apply error is the message shown, nor while a write is already running.
  return !applyError_ && profile_.writeError().has_value() && !profile_.isSaving();
}

void OptionsFormModel::edit(const Options::Changes& change) {
  Options next = working_.copyWith(change);
  // Choosing the value already set ends here, without a sync or a signal.
  if (next == working_) return;
  setWorking(std::move(next));
}

// The lists are synced before changed goes out, so whoever reacts to the signal finds them
// agreeing with working_.
void OptionsFormModel::setWorking(Options working) {
  working_ = std::move(working);
  windowModes_->sync(working_);
  aspectRatios_->sync(working_);
  uiScalings_->sync(working_);
  screenTransitions_->sync(working_);
  playbackSpeeds_->sync(working_);
  colours_->sync(working_);
  emit changed();
}

void OptionsFormModel::save() { start(working_); }

void OptionsFormModel::discard() {
  // Cleared before setWorking, whose changed signal makes views read error() again.
  applyError_.reset();
  setWorking(options_.options());
}

// Applies and writes the defaults at once, without passing through edit. working_ takes them over
// when the apply has succeeded.
void OptionsFormModel::resetToDefault() { start(Options()); }

void OptionsFormModel::retryWrite() {
  if (canRetryWrite()) spawn(profile_.save(), "PlayerSaveProvider");
}

void OptionsFormModel::start(Options next) {
  spawn(applyAndWrite(&options_, &profile_, std::move(next), link_), "OptionsScreen");
}

// The form may be destroyed while updateOptions is awaited, so the coroutine gets the providers
// and a weak link as arguments and owns its copy of the options. It must not touch the form before
// the link is locked, and both providers have to outlive it.
Task<void> OptionsFormModel::applyAndWrite(OptionsProvider* options, PlayerSaveProvider* profile,
                                           Options next, std::weak_ptr<Link> link) {
  std::optional<std::string> failure;
  try {
    co_await options->updateOptions(std::move(next));
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // The player asked for it: the profile is written even if the screen has
  // been left in the meantime.
  if (!failure) spawn(profile->save(), "PlayerSaveProvider");

  // The lock fails once the form, which holds link_, is gone. Holding alive keeps the Link but not
  // the form, so no co_await may come between here and the last use of form.
  const auto alive = link.lock();
  if (!alive) co_return;
  OptionsFormModel& form = *alive->form;
  form.applyError_ = std::move(failure);
  if (form.applyError_) {
    // working_ keeps the player's edits after a failure, so save can be tried again. setWorking is
    // not called on this path, hence the signal here.
    emit form.changed();
  } else {
    // next has been moved from, so the applied options are read back from the provider. This makes
    // canSave false and, after a reset, brings the defaults into the lists.
    form.setWorking(options->options());
  }
}

}  // namespace morvane::app
