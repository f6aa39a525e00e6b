// DataFolder: a folder of the user's own files (saves, preferences) and the few operations the
// game performs on them.
//
// Where the folder is:
//   - an explicit path given to the constructor (the app's command-line option);
//   - DataFolder::UserData(org, app): $GAME_DATA_DIR if set (tests), else
//     $XDG_DATA_HOME/<org>/<app>, else ~/.local/share/<org>/<app>;
//   - DataFolder::UserConfig(org, app): $GAME_CONFIG_DIR if set, else
//     $XDG_CONFIG_HOME/<org>/<app>, else ~/.config/<org>/<app>.
// The folder is created (with its parents) the first time something is written into it.
//
// File names are relative to the folder; a leading '/' is ignored, so "/datos.dat" and
// "datos.dat" name the same file.
//
// Writes are atomic: the bytes go to a temporary file in the same folder, which is flushed to
// the device and then renamed over the target. A crash or power loss mid-write leaves either
// the old file or the new one, never a mix.
//
// With a BackgroundWriter (FinishWritesOn), a write returns once its bytes are in the temporary
// file: making it durable and renaming it over the target happen on the writer's thread, in
// the order of the writes. Every other operation (reads, existence checks, moving aside,
// deleting) first waits for the writes handed over, so it always sees the newest files.
//
// Every failing operation returns a Result whose message names the file and the OS reason,
// e.g. "cannot write '/home/u/.local/share/o/a/datos.dat': No space left on device".
// Nothing here throws. Not thread-safe: use from one thread (the game's main thread).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Result.h"

namespace engine {

class BackgroundWriter;

class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  // The per-user data folder (saves) for an organisation and an application name.
  static DataFolder UserData(std::string_view organization, std::string_view application);
  // The per-user configuration folder (preferences).
  static DataFolder UserConfig(std::string_view organization, std::string_view application);

  const std::filesystem::path& Root() const { return root_; }

  // Finishes writes on `writer` from now on (shared by every folder of the game, so that the
  // order of all writes is kept); nullptr: finishes them inside WriteAtomically again.
  void FinishWritesOn(std::shared_ptr<BackgroundWriter> writer);
  // Waits for the writes handed to the writer (nothing to wait for without one).
  void Flush() const;
  std::filesystem::path PathOf(std::string_view fileName) const;

  // True when the file exists (as anything: a damaged file still counts).
  bool Exists(std::string_view fileName) const;

  // The largest file ReadAll takes by default: the game's own files are a few kilobytes.
  static constexpr std::size_t kMaxReadBytes = 1 << 20;

  // The whole content of the file. Anything but a regular file (a device, a pipe, a folder,
  // also through a link), or a file of more than maxBytes, is refused without being read
  // whole, so a damaged or hostile file cannot exhaust memory or block the game.
  Result<std::vector<std::uint8_t>> ReadAll(std::string_view fileName,
                                            std::size_t maxBytes = kMaxReadBytes) const;

  // Replaces the file with `bytes` atomically, creating the folder if needed.
  Result<void> WriteAtomically(std::string_view fileName, std::span<const std::uint8_t> bytes);
  Result<void> WriteAtomically(std::string_view fileName, std::string_view text);

  // Renames the file to "<name>.<reason>-YYYYMMDD-HHMMSS" (local time; "-2", "-3", ... added
  // if that name is taken) so that a damaged file is kept for inspection while the game goes
  // on without it. Returns the new path.
  Result<std::filesystem::path> MoveAside(std::string_view fileName,
                                          std::string_view reason = "damaged");

  // Removes the file; a file that does not exist is not an error.
  Result<void> Delete(std::string_view fileName);

  // Removes the temporary files that writes interrupted by a crash or a kill left behind
  // (those of processes no longer running) and returns their names. A missing folder has none.
  std::vector<std::string> RemoveLeftoverTemporaries();

 private:
  static DataFolder FromEnvironment(const char* overrideVariable, const char* xdgVariable,
                                    std::string_view homeRelative, std::string_view organization,
                                    std::string_view application);

  std::filesystem::path root_;
  std::shared_ptr<BackgroundWriter> writer_;
};

}  // namespace engine
