/*
 * Passes a listener's attach, live changes and detach on to the AudioSystem, which picks the
 * hearing node anew when next asked; without that system the hooks do nothing.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioListener::OnAttach() {
  if (auto* audio = GetEngine().FindSystem<AudioSystem>()) audio->TrackListener(*this);
}

void AudioListener::OnLiveChanged(bool) {
  if (auto* audio = GetEngine().FindSystem<AudioSystem>()) audio->HearingMayHaveChanged();
}

void AudioListener::OnDetach() {
  if (auto* audio = GetEngine().FindSystem<AudioSystem>()) audio->UntrackListener(*this);
}

}  // namespace engine
