#pragma once

#include "async/task.h"
#include "models/options.h"
#include "ports/window_manager.h"
#include "providers/base_provider.h"

namespace morvane {

class AudioService;

// Holds the options in effect and applies new ones to the window (desktop only)
// and to the volumes.
class OptionsProvider final : public BaseProvider {
 public:
  // Without a window manager there is no window to fit (the simulator, tests
  // of other stores); without an audio service the process-wide one is used.
  explicit OptionsProvider(WindowManager* windowManager = nullptr, AudioService* audio = nullptr);

  void setWindowManager(WindowManager* windowManager) { windowManager_ = windowManager; }

  // A copy: changing it changes nothing until it is passed to updateOptions.
  Options options() const { return options_; }

  // Fits the window on desktop platforms, sets the volumes, then keeps `options`
  // and notifies. A member the options page cannot set is applied and kept at
  // its default instead (Options::settable), and logged. A refused window
  // request ends the update there, with the volumes and the options in effect
  // unchanged; the error reaches the caller.
  Task<void> updateOptions(Options options);

 private:
  Task<void> applyToWindow(WindowManager* window, Options next);
  AudioService& audio();

  Options options_;
  WindowManager* windowManager_;
  AudioService* audio_;
};

}  // namespace morvane
