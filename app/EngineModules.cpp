/*
 * Installs the engine's modules one after another, each block compiled in only when its GAME_HAS_
 * definition is set, and collects their names for the caller to log. The order matters: later
 * blocks use what earlier ones made, such as the writer shared by the two data folders and the
 * string tables handed to the UI. Services are given to the engine, which owns them from then on;
 * the references kept here only serve the wiring.
 */
#include "app/EngineModules.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#if GAME_HAS_STORAGE
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DataFolder.h"
#endif
#if GAME_HAS_PREFS
#include "engine/prefs/PreferenceStore.h"
#endif
#if GAME_HAS_LOCALE
#include "engine/locale/LocalizedStrings.h"
#endif
#if GAME_HAS_INPUT
#include "engine/input/InputSystem.h"
#endif
#if GAME_HAS_ANIM
#include "engine/anim/InstallAnimation.h"
#endif
#if GAME_HAS_PHYSICS
#include "engine/physics/Physics.h"
#endif
#if GAME_HAS_NAV
#include "engine/nav/Navigation.h"
#endif
#if GAME_HAS_ADS
#include "engine/ads/InstallAds.h"
#endif
#if GAME_HAS_UI
#include "engine/ui/InstallUi.h"
#include "engine/ui/UiSystem.h"
#endif
#if GAME_HAS_RENDER
#include "engine/render/RenderSystem.h"
#endif
#if GAME_HAS_AUDIO
#include "engine/audio/AudioSystem.h"
#endif

namespace app {

std::vector<std::string> InstallEngineModules(engine::Engine& engine,
                                              const std::filesystem::path& dataDir,
                                              bool silentAudio,
                                              const std::filesystem::path& recordAudio) {
  std::vector<std::string> installed;
  const std::filesystem::path& content = engine.Options().contentRoot;
#if GAME_HAS_STORAGE
  // Saves and preferences reach the device on a thread of their own, in the order written, so
  // that no frame waits for the flash; the last of the folders to go finishes them.
  auto writer = std::make_shared<engine::BackgroundWriter>(
      [](const std::string& message) { engine::log::Error("write not finished: " + message); });
  auto& folder = engine.Provide(std::make_unique<engine::DataFolder>(dataDir));
  // Leftovers are cleared before this folder is given the writer, so none of its background writes
  // can be under way while temporaries are being removed.
  for (const std::string& leftover : folder.RemoveLeftoverTemporaries())
    engine::log::Info("removed " + leftover + ", left in the data folder by an interrupted write");
  folder.FinishWritesOn(writer);
  installed.push_back("storage");
#endif
#if GAME_HAS_PREFS
  // The preference store takes over a folder object of its own, though it points at the same
  // directory as the one above.
  engine::DataFolder preferencesFolder(dataDir);
#if GAME_HAS_STORAGE
  // Sharing one writer keeps saves and preferences in a single sequence; the writer exists only
  // when storage is built, hence the nested condition.
  preferencesFolder.FinishWritesOn(writer);
#endif
  engine.Provide(std::make_unique<engine::PreferenceStore>(std::move(preferencesFolder)));
  installed.push_back("prefs");
#endif
#if GAME_HAS_LOCALE
  auto& strings = engine.Provide(std::make_unique<engine::LocalizedStrings>());
  strings.Initialize(content / "strings");
  installed.push_back("locale");
#endif
#if GAME_HAS_INPUT
  engine::InstallInput(engine, content / "input" / "axes.json");
  installed.push_back("input");
#endif
#if GAME_HAS_ANIM
  engine::InstallAnimation(engine);
  installed.push_back("anim");
#endif
#if GAME_HAS_PHYSICS
  engine::InstallPhysics(engine);
  installed.push_back("physics");
#endif
#if GAME_HAS_NAV
  // The navigation mesh is built from the physics colliders, so it comes after physics.
  engine::InstallNavigation(engine);
  installed.push_back("nav");
#endif
#if GAME_HAS_UI
  engine::InstallUi(engine);
#if GAME_HAS_LOCALE
  // The UI system must already be installed here, and strings is a variable of the locale block,
  // so both modules have to be present.
  engine.System<engine::UiSystem>().SetLocalizedStrings(&strings);
#endif
  installed.push_back("ui");
#endif
#if GAME_HAS_RENDER
  // Headless runs attach no graphics context; the render step then only runs the overlays.
  engine::InstallRender(engine);
  installed.push_back("render");
#endif
#if GAME_HAS_ADS
  engine::InstallAds(engine);
  installed.push_back("ads");
#endif
#if GAME_HAS_AUDIO
  engine::AudioOptions audio;
  audio.output = silentAudio ? engine::AudioOutput::Null : engine::AudioOutput::Device;
  // A recording path overrides silentAudio: with silentAudio true and the path mix.wav, the output
  // is Loopback and the module is listed as "audio (recorded to mix.wav)".
  if (!recordAudio.empty()) {
    audio.output = engine::AudioOutput::Loopback;
    audio.recordFile = recordAudio;
  }
  engine::InstallAudio(engine, audio);
  if (!recordAudio.empty())
    installed.push_back("audio (recorded to " + recordAudio.string() + ")");
  else
    installed.push_back(silentAudio ? "audio (silent)" : "audio");
#endif
  (void)silentAudio;
  (void)recordAudio;
  (void)content;
  (void)dataDir;
  return installed;
}

}  // namespace app
