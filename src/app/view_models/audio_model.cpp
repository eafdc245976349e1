/*
 * Gives the views sound calls and platform tests. Each sound call hands the audio service's work
 * to spawn and returns without waiting for it, so the caller gets no result.
 */
#include "view_models/audio_model.h"

#include "async/spawn.h"
#include "services/audio_service.h"
#include "utils/environment.h"

namespace morvane::app {

namespace {
AudioService& audio() { return AudioService::instance(); }
}  // namespace

void AudioModel::playCoins() { spawn(audio().playCoins(), "AudioService"); }
void AudioModel::playSwoosh() { spawn(audio().playSwoosh(), "AudioService"); }
void AudioModel::playTap() { spawn(audio().playTap(), "AudioService"); }
void AudioModel::playClick() { spawn(audio().playClick(), "AudioService"); }
void AudioModel::playClickAlt() { spawn(audio().playClickAlt(), "AudioService"); }
void AudioModel::playTrumpet() { spawn(audio().playTrumpet(), "AudioService"); }
void AudioModel::playPop() { spawn(audio().playPop(), "AudioService"); }
void AudioModel::playMetal() { spawn(audio().playMetal(), "AudioService"); }
void AudioModel::playHit() { spawn(audio().playHit(), "AudioService"); }

// These tests ask Environment on every read and store nothing. Bindings read them again when
// changed is emitted, which refresh does.
bool EnvironmentModel::isDesktop() const { return Environment::isDesktop(); }
bool EnvironmentModel::isMobile() const { return Environment::isMobile(); }
bool EnvironmentModel::isLandscape() const { return Environment::isLandscape(); }

}  // namespace morvane::app
