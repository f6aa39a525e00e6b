/*
 * Decodes WAV files into 16-bit samples and shares the result across the process. LoadAsset stamps
 * the file with its time and size and looks for a matching entry in a map guarded by one mutex;
 * failing that, it reads the whole file, runs ParseWav and stores the clip. ParseWav works on
 * bytes alone: it walks the chunks, checks the format, then copies or converts the samples.
 * Failures in either step are thrown as LoadError.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

// Assembles the little-endian value byte by byte, so neither alignment nor the machine's byte
// order matters. The top byte is widened to unsigned first because shifting it as an int could
// reach the sign bit.
uint32_t Read32(const uint8_t* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Read16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// Converts one sample to 16 bits. ParseWav has already limited the format and bits to the cases
// handled here, which is why the default branch can stand for 32-bit PCM.
int16_t DecodeSample(const uint8_t* p, uint16_t format, int bits) {
  if (format == kFloat) {
    float value;
    std::memcpy(&value, p, sizeof value);
    // NaN and infinities become silence, as rounding them to an integer has no defined result. The
    // rest is clamped: 2.0 gives 32767, -1.0 gives -32767.
    if (!std::isfinite(value)) value = 0.0f;
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
  }
  switch (bits) {
    case 8:
      // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
      // 255 becomes 32512.
      return static_cast<int16_t>((p[0] - 128) << 8);
    case 16:
      return static_cast<int16_t>(Read16(p));
    case 24:
      // Keeps the upper two of the three bytes and drops the lowest; the 32-bit case below
      // likewise skips two.
      return static_cast<int16_t>(Read16(p + 1));
    default:  // 32
      return static_cast<int16_t>(Read16(p + 2));
  }
}

// Clips decoded in this process, by file: a later engine (or a later load) that names the same
// unchanged file shares the decoded samples instead of reading and decoding it again.
struct DecodedFile {
  // Time and size together tell whether the file is unchanged. If either differs, LoadAsset
  // decodes again and replaces the entry, while holders of the old clip keep it alive.
  std::filesystem::file_time_type modified;
  std::uintmax_t size;
  std::shared_ptr<const AudioClip> clip;
};

std::mutex& DecodedMutex() {
  static std::mutex mutex;
  return mutex;
}

// Allocated once and never deleted, so the map is not torn down with other statics at exit.
// Callers must hold DecodedMutex.
std::map<std::filesystem::path, DecodedFile>& Decoded() {
  static auto* decoded = new std::map<std::filesystem::path, DecodedFile>();
  return *decoded;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
  // Opened at the end so that tellg gives the size for the buffer; seekg then goes back to the
  // start.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw LoadError(file.string(), "", "cannot open sound file");
  std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
    throw LoadError(file.string(), "", "cannot read sound file");
  return bytes;
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate,
                     std::string assetPath)
    : samples_(std::move(samples)),
      channels_(channels),
      sampleRate_(sampleRate),
      assetPath_(std::move(assetPath)) {}

// Samples count every channel, so 88200 stereo samples at 44100 Hz last 88200 / 2 / 44100 = 1
// second. Channels and rate must not be 0, which ParseWav ensures for the clips it makes.
double AudioClip::LengthSeconds() const {
  return static_cast<double>(samples_.size()) / channels_ / sampleRate_;
}

std::shared_ptr<const AudioClip> AudioClip::ParseWav(std::span<const uint8_t> bytes,
                                                     const std::string& origin,
                                                     std::string assetPath) {
  auto fail = [&origin](const std::string& why) { return LoadError(origin, "", why); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    throw fail("not a RIFF/WAVE file");
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  // Chunks may come in any order and unknown ones are skipped, so the format is judged only after
  // the loop. The condition guarantees a whole 8-byte chunk header.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint8_t* chunk = bytes.data() + at;
    size_t size = Read32(chunk + 4);
    size_t available = std::min(size, bytes.size() - at - 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (available < 16) throw fail("format chunk too short");
      format = Read16(chunk + 8);
      channels = Read16(chunk + 10);
      rate = Read32(chunk + 12);
      bits = Read16(chunk + 22);
      // The extensible form keeps the real encoding in the first two bytes of its subformat, 24
      // bytes into the chunk body, hence the 26 bytes required. With a shorter chunk the tag stays
      // as it is and is refused below.
      if (format == kExtensible && available >= 26) format = Read16(chunk + 32);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = available;  // a truncated file keeps what it has
    }
    // Chunks are padded to an even length: a body of 5 bytes advances by 8 + 5 + 1 = 14. The
    // declared size is used, so a truncated chunk moves past the end and stops the loop.
    at += 8 + size + (size & 1);
  }
  if (channels == 0) throw fail("no format chunk");
  if (!data) throw fail("no data chunk");
  if (format != kPcm && format != kFloat)
    throw fail("unsupported encoding " + std::to_string(format));
  if (format == kFloat && bits != 32) throw fail("float samples must have 32 bits");
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
    throw fail("unsupported sample size of " + std::to_string(bits) + " bits");
  if (channels > 2) throw fail(std::to_string(channels) + " channels (one or two supported)");
  if (rate < 1000 || rate > 384000)
    throw fail("sample rate " + std::to_string(rate) + " out of range");
  const size_t frameBytes = static_cast<size_t>(bits / 8) * channels;
  // Rounds down to whole frames: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 frames and
  // the last 2 bytes are dropped.
  const size_t frames = dataSize / frameBytes;
  if (frames == 0) throw fail("no samples");
  std::vector<int16_t> samples(frames * channels);
  if (format == kPcm && bits == 16 && std::endian::native == std::endian::little)
    std::memcpy(samples.data(), data, samples.size() * sizeof(int16_t));  // already our samples
  else
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = DecodeSample(data + i * (bits / 8), format, bits);
  return std::make_shared<AudioClip>(std::move(samples), channels, static_cast<int>(rate),
                                     std::move(assetPath));
}

std::shared_ptr<const AudioClip> AudioClip::LoadAsset(AssetCache& cache,
                                                      const std::string& assetPath) {
  const std::filesystem::path file = cache.FileOf(kFolder, assetPath, kExtension);
  std::error_code error;
  // Taken before the file is read: if it changes in between, the stored stamp is the old one and
  // the next load decodes again. If the stamp cannot be had, the cache is neither searched nor
  // filled.
  const auto modified = std::filesystem::last_write_time(file, error);
  const std::uintmax_t size = error ? 0 : std::filesystem::file_size(file, error);
  // Held through the decoding too, so two threads asking for the same file decode it once; loads
  // of other files wait meanwhile.
  std::lock_guard lock(DecodedMutex());
  if (!error) {
    auto found = Decoded().find(file);
    // The path is compared as well because a clip answers AssetPath() with the name it was loaded
    // by. The same file under another name gets its own clip, which takes over the entry.
    if (found != Decoded().end() && found->second.modified == modified &&
        found->second.size == size && found->second.clip->AssetPath() == assetPath)
      return found->second.clip;
  }
  std::shared_ptr<const AudioClip> clip = ParseWav(ReadFile(file), file.string(), assetPath);
  if (!error) Decoded()[file] = {modified, size, clip};
  return clip;
}

}  // namespace engine
