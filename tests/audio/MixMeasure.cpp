/*
 * Reads a whole recording in at construction and keeps totals over both channels, a mono mix, and
 * that mix with the low end filtered out. Loudness and peak come straight from the totals. Finding
 * clicks is a second stage, run on demand: both mono signals are cut into slices of equal length,
 * jumps in level are picked from the plain one, and each jump is judged by the energy in the
 * filtered one.
 */
#include "tests/audio/MixMeasure.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A second-order high-pass section (Butterworth Q), run twice for a steep 4th-order cut.
class HighPass {
 public:
  HighPass(double hz, int rate) {
    const double w = 2 * std::numbers::pi * hz / rate, alpha = std::sin(w) / std::sqrt(2.0);
    const double a0 = 1 + alpha;
    b0_ = (1 + std::cos(w)) / 2 / a0;
    b1_ = -(1 + std::cos(w)) / a0;
    b2_ = b0_;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must move on before the newer one overwrites it; the commas keep this
    // left-to-right order.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_, b1_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double ToDb(double energy) {
  // The input is a mean square, not an amplitude, hence 10 and not 20: 0.25 gives about -6 dB.
  return energy > 0 ? 10 * std::log10(energy) : -std::numeric_limits<double>::infinity();
}

}  // namespace

MixMeasure::MixMeasure(std::span<const float> stereo, int sampleRate) : rate_(sampleRate) {
  samples_ = stereo.size();
  mono_.resize(stereo.size() / 2);
  for (size_t i = 0; i < stereo.size(); ++i) {
    sumSquares_ += double(stereo[i]) * stereo[i];
    peak_ = std::max(peak_, double(std::abs(stereo[i])));
  }
  for (size_t i = 0; i < mono_.size(); ++i) mono_[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  HighPass first(kClickBandHz, rate_), second(kClickBandHz, rate_);
  highBand_.resize(mono_.size());
  for (size_t i = 0; i < mono_.size(); ++i)
    highBand_[i] = static_cast<float>(second(first(mono_[i])));
}

double MixMeasure::Seconds() const {
  return static_cast<double>(mono_.size()) / rate_;
}

double MixMeasure::RmsDb() const {
  return samples_ ? ToDb(sumSquares_ / samples_) : -std::numeric_limits<double>::infinity();
}

double MixMeasure::Peak() const {
  return peak_;
}

double MixMeasure::SliceDb(const std::vector<double>& energy, size_t from, size_t count) const {
  double sum = 0;
  size_t n = 0;
  for (size_t k = from; k < from + count && k < energy.size(); ++k, ++n) sum += energy[k];
  return n ? ToDb(sum / n) : -std::numeric_limits<double>::infinity();
}

std::vector<MixMeasure::Onset> MixMeasure::Onsets() const {
  // Whole samples: 44100 Hz gives 44 per slice, so onset times are worked out from samples, not
  // from counted milliseconds.
  const size_t slice = static_cast<size_t>(rate_ / 1000);  // 1 ms
  const size_t slices = mono_.size() / slice;
  std::vector<double> level(slices), high(slices);
  for (size_t k = 0; k < slices; ++k) {
    for (size_t i = k * slice; i < (k + 1) * slice; ++i) {
      level[k] += double(mono_[i]) * mono_[i];
      high[k] += double(highBand_[i]) * highBand_[i];
    }
    level[k] /= slice;
    high[k] /= slice;
  }
  std::vector<Onset> onsets;
  constexpr size_t kBefore = 20, kStart = 3, kBody = 40, kLater = 20, kLaterSpan = 40;
  // An onset needs 20 slices before it and 60 from it onwards, so none is reported at the very
  // edges of the recording.
  for (size_t k = kBefore; k + kLater + kLaterSpan <= slices; ++k) {
    const double now = ToDb(level[k]);
    if (now < kSilenceDb || now < SliceDb(level, k - kBefore, kBefore) + kOnsetRiseDb) continue;
    const double start = SliceDb(high, k, kStart);
    // A later band of next to nothing counts as kSilenceDb, so that silence is not infinitely
    // far below.
    const double later = std::max(SliceDb(high, k + kLater, kLaterSpan), kSilenceDb - 40.0);
    onsets.push_back({static_cast<double>(k * slice) / rate_,
                      start - SliceDb(level, k + kStart, kBody), start - later});
    // With the loop's own step the next slice tried is k + 4. By then 4 of its 20 earlier slices
    // are loud, so a steady note stands only about 7 dB above their mean, short of kOnsetRiseDb.
    k += kStart;  // one onset per attack
  }
  return onsets;
}

std::vector<MixMeasure::Onset> MixMeasure::Clicks() const {
  auto onsets = Onsets();
  std::erase_if(onsets, [](const Onset& onset) { return !onset.IsClick(); });
  return onsets;
}
