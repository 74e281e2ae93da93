// Sequencer: the data model of a song — tempo, key, one chord per bar, and
// tracks that each play a bank of one-bar patterns in the order of an
// arrangement string — and the renderer that turns it into a seamless stereo
// loop. Notes and effect tails that run past the last bar are wrapped onto the
// first, so the loop point (a bar boundary) is inaudible. Depends on Voices and
// SendEffects.
//
// Pattern notation: one bar of 16 sixteenth-note steps, tokens separated by
// spaces ('|' may be written between beats and is ignored).
//   Melody      scale degree from the key's tonic: 0 tonic, 7 the octave above,
//               negative below; '#' or 'b' after it raises or lowers a semitone.
//   ChordTones  index into the bar's chord: 0 root, 1 third, 2 fifth, (3 the
//               seventh of a seventh chord, else the root an octave up), negative
//               below the root.
//   Chord       'x' strikes every tone of the bar's chord.
//   Drum        16 characters without spaces: 'X' accent, 'x' hit, 'o' ghost, '.' none.
// In pitched parts '_' holds the note before it and '.' is silence; a '!' after
// a token accents it, a '?' plays it softly.
//
// Chord notation, one token per bar (two tokens joined by ',' split the bar):
// the scale degree 1..7 of the root, optionally preceded by 'b' or '#' (root a
// semitone lower or higher) and followed by a quality — none for the chord the
// scale gives, 'M' major, 'm' minor, 'd' diminished, 's' suspended fourth,
// '5' root and fifth — and by '7' for an added seventh.
#pragma once

#include "SendEffects.h"
#include "Voices.h"

#include <optional>
#include <string_view>
#include <vector>

namespace soundgen {

// Steps in one bar: sixteenth notes of a 4/4 bar.
inline constexpr int kStepsPerBar = 16;

// The scale a song's melody degrees and chords are taken from.
enum class Scale { Major, Minor, Dorian, Phrygian, HarmonicMinor, Mixolydian };

// How a track's pattern tokens are read.
enum class Part {
    Melody,     // scale degrees from the key
    ChordTones, // indices into the bar's chord (basses and arpeggios)
    Chord,      // whole chords
    Drum,       // drum hits
};

// One instrument's line through the song.
struct Track {
    std::string_view name;                  // for logs
    Instrument instrument;                  // what plays it
    Part part;                              // how its tokens are read
    int octave;                             // octaves above (or below, negative) the key note
    float gain;                             // linear level in the mix
    float pan;                              // stereo position, -1 left .. 1 right
    float reverb;                           // share sent to the reverb, 0..1
    float echo;                             // share sent to the echo, 0..1
    std::vector<std::string_view> patterns; // one bar each, named 'a', 'b', ... in order
    std::string_view arrangement; // one pattern letter per bar ('.' = silent bar; spaces, '|' ignored)
};

// A piece of looping music.
struct Song {
    std::string_view path;     // file path, as in the sound catalogue
    float bpm;                 // tempo, quarter notes per minute
    int key;                   // MIDI note of the key's tonic (the octave the parts start from)
    Scale scale;               // scale of degrees and chords
    float swing;               // share of a step that the off-beat sixteenths are late, 0..0.5
    std::string_view chords;   // one chord token per bar; the number of tokens is the number of bars
    ReverbSettings reverb;     // the room
    float reverbLevel;         // level of the reverb's return
    float echoBeats;           // echo delay in beats (0.75 = a dotted eighth)
    float echoFeedback;        // echo repeat gain, below 1
    std::vector<Track> tracks; // the band
    // Mastering. Phones play music through a small speaker at a volume each
    // page sets (the title at full volume, the map and the battle at a
    // fifth), so the quieter pages' songs are compressed to be denser and
    // louder at the same peak, and the title's is mastered under full scale.
    float masterSqueeze = 1.0f; // compression ratio above the threshold (1 = none)
    float masterDrive = 1.3f;   // gain into the soft limiter that rounds off the last peaks
    float masterPeak = 0.89f;   // peak of the finished loop, below 1 for the encoder
};

// Mastering of the songs of the pages that play their music at a fifth of
// full volume (the map and the battle): compressed 4 : 1 above 26 dB under
// the peak, which makes them about 6 dB louder at the same peak.
inline constexpr float kQuietPageSqueeze = 4.0f;
inline constexpr float kQuietPageDrive = 1.7f;
// Their peak keeps more headroom: the encoder overshoots more on dense music.
inline constexpr float kQuietPagePeak = 0.84f;
// Peak of the title's song, which plays at full volume: 4.5 dB under the
// others, so the title does not tower over the pages after it.
inline constexpr float kTitlePeak = 0.53f;

// Number of bars of a song (its chord tokens).
int barCount(const Song& song);
// Samples in one step at the song's tempo (rounded, so bars are whole samples).
std::size_t samplesPerStep(const Song& song);
// Length of the whole loop in seconds.
float loopSeconds(const Song& song);
// Checks patterns, arrangements and chords; logs every fault and returns false if any.
bool validateSong(const Song& song);
// Renders the loop: exactly barCount × 16 steps of stereo samples, peak below 1.
// Empty when the song does not validate.
std::optional<Stereo> renderSong(const Song& song);

} // namespace soundgen
