// Plays one clip for about 0.4 s through whatever output OpenAL is configured for, then exits:
//   audio_wave_probe <content folder> <clip> <muted 0|1> <master volume> [x of the speaker]
// With an x, the speaker is positional, that far along the listener's right (the listener is
// turned to face world +X, so its right is world −Z).
// The audio test runs it with OpenAL's wave-file output, which it can only choose in a fresh
// process (OpenAL reads its configuration once per process).
#include <chrono>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
  using namespace engine;
  if (argc != 5 && argc != 6) return 64;
  Engine engine(EngineOptions{argv[1]});
  AudioSystem& audio = InstallAudio(engine);
  if (!audio.HasDevice()) return 2;
  audio.SetMasterVolume(std::stof(argv[4]));
  SceneNode& ears = engine.CreateNode("Ears");
  ears.SetEulerAngles({0, 90, 0});
  ears.Add<AudioListener>();
  SceneNode& speaker = engine.CreateNode("Speaker");
  auto* emitter = speaker.Add<AudioEmitter>();
  if (argc == 6) {
    emitter->positional = true;
    speaker.SetPosition(ears.TransformPoint({std::stof(argv[5]), 0, 0}));
  }
  emitter->clip = engine.Assets().Load<AudioClip>(argv[2]);
  emitter->SetMute(std::string(argv[3]) == "1");
  emitter->Play();
  for (int frame = 0; frame < 24; ++frame) {
    engine.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 / 60));
  }
  return 0;
}
