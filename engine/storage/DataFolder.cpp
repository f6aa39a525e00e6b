/*
 * Finds a per-user folder from the environment and reads, replaces, renames and deletes files in
 * it through POSIX calls. A write fills a newly created sibling file, then either syncs and
 * renames it here or hands it to writer_ for that. Operations that look at existing files call
 * Flush first, so a pending rename cannot land after they have read, moved or deleted the target.
 * Temporary names carry the writing process's number, by which RemoveLeftoverTemporaries tells
 * abandoned files from those still in use.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <system_error>

#include "engine/storage/BackgroundWriter.h"

namespace engine {
namespace {

std::string OsReason(int error) {
  return std::system_category().message(error);
}

Failure OsFailure(std::string_view verb, const std::filesystem::path& path, int error) {
  return Failure{"cannot " + std::string(verb) + " '" + path.string() + "': " + OsReason(error)};
}

// An empty HOME counts as unset. The user database comes next, and the current folder is the last
// resort.
std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return std::filesystem::current_path();
}

// Retries on EINTR and on short writes.
bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // Drops what was accepted: if 4 of 10 bytes were written, the next round offers the remaining
    // 6.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

// A name in the target's folder that no other writer (not even another process) is using.
std::filesystem::path TemporarySibling(const std::filesystem::path& target) {
  // The process number separates processes and the counter separates writes within one. For
  // "/d/save.dat" in process 812 the first name is "/d/.save.dat.tmp-812-1". Staying in the
  // target's folder keeps the later rename within one file system, which rename needs.
  static std::atomic<unsigned> counter{0};
  std::string name(1, '.');
  name.append(target.filename().string()).append(".tmp-").append(std::to_string(getpid()));
  name.append("-").append(std::to_string(++counter));
  return target.parent_path() / name;
}

// The process that wrote a temporary sibling ".<name>.tmp-<pid>-<n>", if `name` is one.
std::optional<pid_t> TemporaryWriter(std::string_view name) {
  // Searches from the end, so a target whose own name contains ".tmp-" is still split at the
  // marker added last. In ".save.dat.tmp-812-3" the marker is at 9, the rest is "812-3" and the
  // result is 812. A marker below 2 would leave no file name after the leading dot.
  const std::size_t marker = name.rfind(".tmp-");
  if (name.size() < 2 || name.front() != '.' || marker == std::string_view::npos || marker < 2)
    return std::nullopt;
  std::string_view rest = name.substr(marker + 5);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  // Both halves must be digits only, so "812-3-4" is refused and a user's file with a similar name
  // is not taken for a temporary.
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return std::nullopt;
  pid_t pid = 0;
  const auto [end, failure] = std::from_chars(rest.data(), rest.data() + dash, pid);
  // A number too large for pid_t fails here. Zero is refused because kill would take it as the
  // caller's whole process group.
  if (failure != std::errc() || pid <= 0) return std::nullopt;
  return pid;
}

bool ProcessRunning(pid_t pid) {
  // Signal 0 sends nothing and only checks the process. An error other than ESRCH, such as EPERM
  // for another user's process, counts as running, so its file is kept.
  return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the file's own
// content is already on the device by then, so a failure here is not reported.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string LocalTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool PathExists(const std::filesystem::path& path) {
  // lstat does not follow links, so a link whose target is gone still exists here and can be moved
  // aside.
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

DataFolder DataFolder::UserData(std::string_view organization, std::string_view application) {
  return FromEnvironment("GAME_DATA_DIR", "XDG_DATA_HOME", ".local/share", organization,
                         application);
}

DataFolder DataFolder::UserConfig(std::string_view organization, std::string_view application) {
  return FromEnvironment("GAME_CONFIG_DIR", "XDG_CONFIG_HOME", ".config", organization,
                         application);
}

DataFolder DataFolder::FromEnvironment(const char* overrideVariable, const char* xdgVariable,
                                       std::string_view homeRelative, std::string_view organization,
                                       std::string_view application) {
  // The override names the final folder itself: organization and application are not appended,
  // unlike in the return at the end.
  if (const char* path = std::getenv(overrideVariable); path != nullptr && *path != '\0') {
    return DataFolder(path);
  }
  std::filesystem::path base;
  // The XDG rules say a relative value is invalid and must be ignored.
  if (const char* xdg = std::getenv(xdgVariable); xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else {
    base = HomeFolder() / homeRelative;
  }
  return DataFolder(base / organization / application);
}

// Leading slashes must go because joining an absolute path with / would discard root_:
// "/datos.dat" would then name a file at the top of the file system.
std::filesystem::path DataFolder::PathOf(std::string_view fileName) const {
  while (!fileName.empty() && fileName.front() == '/') fileName.remove_prefix(1);
  return root_ / fileName;
}

void DataFolder::FinishWritesOn(std::shared_ptr<BackgroundWriter> writer) {
  // Waits on the old writer before it is replaced; otherwise its pending renames could land after
  // newer writes to the same files.
  Flush();
  writer_ = std::move(writer);
}

void DataFolder::Flush() const {
  if (writer_) writer_->Flush();
}

bool DataFolder::Exists(std::string_view fileName) const {
  Flush();
  return PathExists(PathOf(fileName));
}

Result<std::vector<std::uint8_t>> DataFolder::ReadAll(std::string_view fileName,
                                                      std::size_t maxBytes) const {
  Flush();
  const std::filesystem::path path = PathOf(fileName);
  // Non-blocking, so that opening a pipe put in the file's place does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return OsFailure("read", path, errno);
  struct stat info;
  // Asks about the open descriptor, not the path, so the checks concern the very file that is read
  // even if the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    // Saved first because close may change errno.
    const int error = errno;
    ::close(fd);
    return OsFailure("read", path, error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return Failure{"cannot read '" + path.string() + "': it is not a regular file"};
  }
  const auto tooLarge = [&] {
    return Failure{"cannot read '" + path.string() + "': it holds more than " +
                   std::to_string(maxBytes) + " bytes"};
  };
  // A file of exactly maxBytes is accepted. The size seen here only refuses early and reserves
  // memory; the loop below enforces the limit on the bytes that really arrive.
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return tooLarge();
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[16384];
  for (;;) {
    // A regular file of 40000 bytes typically arrives as 16384, 16384 and 7232 bytes, and then a
    // count of 0 ends the loop.
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return OsFailure("read", path, error);
    }
    // The file may grow while it is read.
    if (bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
      ::close(fd);
      return tooLarge();
    }
    bytes.insert(bytes.end(), chunk, chunk + count);
  }
  ::close(fd);
  return bytes;
}

Result<void> DataFolder::WriteAtomically(std::string_view fileName,
                                         std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target = PathOf(fileName);
  std::error_code folderError;
  std::filesystem::create_directories(target.parent_path(), folderError);
  if (folderError) {
    return Failure{"cannot write '" + target.string() +
                   "': cannot create its folder: " + folderError.message()};
  }

  std::filesystem::path temporary;
  int fd = -1;
  // O_EXCL refuses a name already present, for example one left by an earlier process with the
  // same number. Each retry takes the next counter value, and any other error ends the loop.
  do {
    temporary = TemporarySibling(target);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EEXIST);
  if (fd < 0) return OsFailure("write", target, errno);

  // With a writer, the fsync and the rename wait for its thread.
  const bool written = WriteFully(fd, bytes) && (writer_ || ::fsync(fd) == 0);
  // Only meaningful when written is false; it is taken before close can overwrite it. The
  // descriptor is closed in both cases, and a failed write takes precedence over a failed close in
  // the message.
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  const int closeError = errno;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return OsFailure("write", target, written ? closeError : writeError);
  }
  // Success here means only that the bytes are in the temporary file. A later sync or rename
  // failure reaches the writer's callback, not this Result.
  if (writer_) {
    writer_->Finish(temporary, target);
    return {};
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return OsFailure("write", target, error);
  }
  // Comes after the rename because it is the changed folder entry that has to reach the device.
  SyncFolder(target.parent_path());
  return {};
}

Result<void> DataFolder::WriteAtomically(std::string_view fileName, std::string_view text) {
  return WriteAtomically(
      fileName, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<std::filesystem::path> DataFolder::MoveAside(std::string_view fileName,
                                                    std::string_view reason) {
  Flush();
  const std::filesystem::path path = PathOf(fileName);
  // PathExists gives only a yes or no, so the reason is supplied as ENOENT.
  if (!PathExists(path)) return OsFailure("move aside", path, ENOENT);
  const std::string stem = path.string() + "." + std::string(reason) + "-" + LocalTimestamp();
  std::filesystem::path aside = stem;
  // rename silently replaces an existing file, so a free name is looked for first; otherwise two
  // moves within the same second would keep only the later file.
  for (int suffix = 2; PathExists(aside); ++suffix) {
    aside = stem + "-" + std::to_string(suffix);
  }
  if (::rename(path.c_str(), aside.c_str()) != 0) return OsFailure("move aside", path, errno);
  return aside;
}

std::vector<std::string> DataFolder::RemoveLeftoverTemporaries() {
  Flush();
  std::vector<std::string> removed;
  std::error_code error;
  // Looks only at the folder itself, not at subfolders. The error_code forms keep it from
  // throwing: a folder that cannot be opened yields an empty list, and an error midway ends the
  // scan with the names removed so far.
  for (std::filesystem::directory_iterator entry(root_, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    const std::optional<pid_t> writer = TemporaryWriter(name);
    // This process is running too, so its own temporaries are left alone.
    if (!writer || ProcessRunning(*writer)) continue;
    if (::unlink(entry->path().c_str()) == 0) removed.push_back(name);
  }
  return removed;
}

Result<void> DataFolder::Delete(std::string_view fileName) {
  Flush();
  const std::filesystem::path path = PathOf(fileName);
  // Removes a link itself, not the file it points to.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return OsFailure("delete", path, errno);
  return {};
}

}  // namespace engine
