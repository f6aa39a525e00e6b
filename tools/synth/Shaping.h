#pragma once
// Shaping: one-line building blocks that recipes use on whole clips — noise, filters (fixed or
// swept from one cutoff to another across the clip), envelopes and bit reduction.

#include <cstdint>
#include <functional>

#include "tools/synth/Envelope.h"
#include "tools/synth/Sound.h"

namespace synth {

// Frequency or level as a function of seconds since the clip started.
using Curve = std::function<double(double)>;

// White noise (holdHz at the sample rate) or stepped, rumbling noise (lower holdHz).
Sound noise(int sampleRate, double seconds, std::uint32_t seed, double holdHz = 0.0);

void lowPass(Sound& sound, double cutoffHz);
void highPass(Sound& sound, double cutoffHz);
void bandPass(Sound& sound, double centreHz, double q);
void lowPassCurve(Sound& sound, const Curve& cutoffHz);
void bandPassCurve(Sound& sound, const Curve& centreHz, double q);
// An exponential glide from one frequency to another across the clip.
Curve glide(double fromHz, double toHz, double seconds);

void applyEnvelope(Sound& sound, const Envelope& envelope, double gateSeconds);
void applyCurve(Sound& sound, const Curve& gain);
// Rounds every sample to one of 2^bits levels: the gritty sound of early game consoles.
void crush(Sound& sound, int bits);

}  // namespace synth
