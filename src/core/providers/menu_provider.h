#pragma once

#include "enums/menu_option.h"
#include "providers/base_provider.h"

namespace morvane {

class AudioService;

// Which screen of the menu route is on show.
class MenuProvider final : public BaseProvider {
 public:
  // Without an audio service the process-wide one is used.
  explicit MenuProvider(AudioService* audio = nullptr) : audio_(audio) {}

  MenuOption screen() const { return screen_; }

  // Stores the screen, starts the swoosh without waiting for it, logs and notifies.
  void setScreen(MenuOption screen);

 private:
  AudioService& audio();

  MenuOption screen_ = MenuOption::menu;
  AudioService* audio_;
};

}  // namespace morvane
