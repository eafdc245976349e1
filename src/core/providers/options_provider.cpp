#include "providers/options_provider.h"

#include "services/audio_service.h"
#include "utils/environment.h"
#include "utils/logger.h"

namespace morvane {

OptionsProvider::OptionsProvider(WindowManager* windowManager, AudioService* audio)
    : windowManager_(windowManager), audio_(audio) {}

AudioService& OptionsProvider::audio() { return audio_ ? *audio_ : AudioService::instance(); }

Task<void> OptionsProvider::updateOptions(Options requested) {
  // Whoever asks, no value the options page cannot set reaches the window,
  // the canvas or the audio: a ratio of 1e9 asks for a window no screen holds.
  ReadProblems problems;
  const Options options = requested.settable(&problems);
  for (const std::string& problem : problems) Logger::log(problem, "OptionsProvider");

  if (Environment::isDesktop() && windowManager_) {
    co_await applyToWindow(windowManager_, options);
  }
  audio().setEffectsVolume(options.masterVolume * options.effectsVolume);
  audio().setMusicVolume(options.masterVolume * options.musicVolume);
  options_ = options;
  notifyListeners();
}

Task<void> OptionsProvider::applyToWindow(WindowManager* window, Options next) {
  // Measured before leaving full-screen, so a window leaving full-screen is as
  // tall as the screen was.
  const WindowSize size = co_await window->getSize();
  const double titleBarHeight = co_await window->getTitleBarHeight();
  // The area below the title bar takes the chosen ratio.
  const double ratio = next.aspectRatio.value_or(Options::kAutoAspectRatio);
  const WindowSize target{(size.height - titleBarHeight) * ratio, size.height};

  if (next.windowMode == WindowMode::fullscreen) {
    co_await window->setFullScreen(true);
    co_return;
  }
  co_await window->setFullScreen(false);
  // A maximised window would ignore the new size; un-maximising one whose
  // ratio stays would only make it jump, so only a new ratio does it.
  if (next.aspectRatio != options_.aspectRatio) co_await window->unmaximize();
  co_await window->setSize(target);
  co_await window->setAspectRatio(target.width / target.height);
}

}  // namespace morvane
