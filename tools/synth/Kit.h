#pragma once
// Kit: the band the music recipes play with — drum hits (each a ready clip for
// Sequencer::hits) and melodic instruments (each an Instrument for Sequencer::notes). The
// jingles among the effects use the same instruments so they sound of one game. Everything
// plays at kSampleRate.

#include <cstdint>

#include "tools/synth/Recipe.h"
#include "tools/synth/Sequencer.h"
#include "tools/synth/Sound.h"

namespace synth::kit {

Sound kick();
Sound snare(std::uint32_t seed = 1);
Sound hat(double seconds = 0.04, std::uint32_t seed = 2);
Sound clap(std::uint32_t seed = 3);
Sound tom(double hz);
Sound shaker(std::uint32_t seed = 4);
// The console-style drums of chip music: noise hits and a falling square.
Sound chipKick();
Sound chipSnare(std::uint32_t seed = 5);
Sound chipHat(std::uint32_t seed = 6);

// A plucked string (guitar, harp, pizzicato), played for `gate` of each note's length.
Instrument pluck(double brightness, double damping, double gate, std::uint32_t seed);
// Soft tuned percussion: a marimba-like FM bar.
Instrument marimba();
// A glockenspiel / celesta bell.
Instrument bell(double decaySeconds);
// A breathy flute with delayed vibrato.
Instrument flute();
// Synth brass: two detuned saws under an opening filter.
Instrument brass();
// Slow-attack string pad for chords.
Instrument pad(double brightnessHz);
// Chip-tune pulse lead; duty 0.125, 0.25 or 0.5.
Instrument chipLead(double duty);
// Chip-tune triangle bass.
Instrument chipBass();
// A round electric bass.
Instrument bass(double brightnessHz);
// Short, bowed low strings for ostinatos.
Instrument staccatoStrings();

}  // namespace synth::kit
