/*
 * Stores the new screen before telling listeners, so they read it back already changed; choosing
 * the screen already on show plays and notifies again.
 */
#include "providers/menu_provider.h"

#include "async/spawn.h"
#include "services/audio_service.h"
#include "utils/logger.h"

namespace morvane {

AudioService& MenuProvider::audio() { return audio_ ? *audio_ : AudioService::instance(); }

void MenuProvider::setScreen(MenuOption screen) {
  screen_ = screen;
  spawn(audio().playSwoosh(), "MenuProvider");
  Logger::log("Set Screen", *this);
  notifyListeners();
}

}  // namespace morvane
