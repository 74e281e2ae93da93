// Sequencer: parsing of song tables and rendering of the loop.
#include "Sequencer.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <array>
#include <cmath>
#include <string>

namespace soundgen {

namespace {

// Velocity of an unmarked, accented ('!') and soft ('?') note.
constexpr float kVelocityNormal = 0.8f;
constexpr float kVelocityAccent = 1.0f;
constexpr float kVelocitySoft = 0.5f;
// Share of a note's length that its gate stays open.
constexpr float kGateShare = 0.9f;
// Loop lengths the game expects of its music, seconds.
constexpr float kShortestLoop = 30.0f;
constexpr float kLongestLoop = 60.0f;

// A chord: root in semitones above the key note, tones in semitones above the root.
struct Chord {
    int root = 0;           // semitones above the key's tonic
    std::vector<int> tones; // ascending, the first is 0
};

// One note (or struck chord) of a track.
struct NoteEvent {
    std::size_t step = 0;             // first step, counted from the loop's start
    int length = 1;                   // steps held
    std::vector<int> pitches;         // MIDI notes sounding together
    float velocity = kVelocityNormal; // 0..1
};

// The tables are function-local statics because a reference to one is returned; a plain local
// array would be gone by the time degreeSemitones indexes it.
const std::array<int, 7>& intervalsOf(Scale scale) {
    static const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11};
    static const std::array<int, 7> minor{0, 2, 3, 5, 7, 8, 10};
    static const std::array<int, 7> dorian{0, 2, 3, 5, 7, 9, 10};
    static const std::array<int, 7> phrygian{0, 1, 3, 5, 7, 8, 10};
    static const std::array<int, 7> harmonicMinor{0, 2, 3, 5, 7, 8, 11};
    static const std::array<int, 7> mixolydian{0, 2, 4, 5, 7, 9, 10};
    switch (scale) {
    case Scale::Major:
        return major;
    case Scale::Minor:
        return minor;
    case Scale::Dorian:
        return dorian;
    case Scale::Phrygian:
        return phrygian;
    case Scale::HarmonicMinor:
        return harmonicMinor;
    case Scale::Mixolydian:
        return mixolydian;
    }
    // Reached only for a value outside the enumerators, so the function returns a valid table on
    // every path.
    return major;
}

// Division that rounds towards minus infinity, for a positive b. Plain C++ division rounds towards
// zero, so -1 / 7 would give 0 and leave a negative table index; here -1 gives -((1 + 6) / 7) =
// -1.
int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Semitones above the tonic of a scale degree (0-based, any octave).
int degreeSemitones(Scale scale, int degree) {
    // Taking the floored octave out leaves an index of 0..6 for negative degrees too. Degree -3 is
    // octave -1 with index 4, so in Minor it gives 7 - 12 = -5 semitones.
    int octave = floorDiv(degree, 7);
    return intervalsOf(scale)[static_cast<std::size_t>(degree - octave * 7)] + 12 * octave;
}

// The tokens are views into `text` and stay valid only as long as its characters do. Runs of
// separators yield no empty tokens, and a bar line is dropped only when it stands alone: "0 | 2"
// gives two tokens, "0| 2" gives "0|" and "2".
std::vector<std::string_view> splitTokens(std::string_view text, char separator = ' ') {
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(separator, pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(pos, end - pos);
        if (!token.empty() && token != "|") tokens.push_back(token);
        pos = end + 1;
    }
    return tokens;
}

// Drum patterns: every character but spaces and bar lines is a step.
std::vector<char> drumSteps(std::string_view text) {
    std::vector<char> steps;
    for (char c : text) {
        if (c != ' ' && c != '|') steps.push_back(c);
    }
    return steps;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    if (!engine::parseWhole(text, value)) return std::nullopt;
    return value;
}

// Reads a chord strictly from left to right: optional shift, degree, optional quality, optional 7.
// Each part is cut off the token once it is read, so anything left at the end makes the token
// unreadable.
std::optional<Chord> parseChord(std::string_view token, Scale scale) {
    int shift = 0;
    if (!token.empty() && (token[0] == 'b' || token[0] == '#')) {
        shift = token[0] == 'b' ? -1 : 1;
        token.remove_prefix(1);
    }
    if (token.empty() || token[0] < '1' || token[0] > '7') return std::nullopt;
    int degree = token[0] - '1';
    token.remove_prefix(1);
    Chord chord;
    chord.root = degreeSemitones(scale, degree) + shift;
    char quality = token.empty() ? '\0' : token[0];
    bool seventh = false;
    // A 7 straight after the degree is the seventh mark, not a quality: "17" is the scale's chord
    // on 1 with its seventh, while "1m7" takes the other branch.
    if (quality == '7') {
        quality = '\0';
        seventh = true;
        token.remove_prefix(1);
    } else if (quality != '\0') {
        token.remove_prefix(1);
        if (!token.empty() && token[0] == '7') {
            seventh = true;
            token.remove_prefix(1);
        }
    }
    if (!token.empty()) return std::nullopt;
    // The scale's own thirds belong to the unshifted degree, so a shifted root without a quality
    // becomes a major chord. In Major, "b2" has root 2 - 1 = 1 and tones 0, 4, 7.
    if (quality == '\0' && shift != 0) quality = 'M';
    switch (quality) {
    case '\0': {
        // Stacks every other scale degree and measures from the chord's root. Chord 5 in Minor
        // takes degrees 4, 6 and 8, which are 7, 10 and 14 semitones, so the tones are 0, 3, 7.
        int base = degreeSemitones(scale, degree);
        for (int k : {0, 2, 4})
            chord.tones.push_back(degreeSemitones(scale, degree + k) - base);
        if (seventh) chord.tones.push_back(degreeSemitones(scale, degree + 6) - base);
        return chord;
    }
    case 'M':
        chord.tones = {0, 4, 7};
        break;
    case 'm':
        chord.tones = {0, 3, 7};
        break;
    case 'd':
        chord.tones = {0, 3, 6};
        break;
    case 's':
        chord.tones = {0, 5, 7};
        break;
    case '5':
        chord.tones = {0, 7};
        break;
    default:
        return std::nullopt;
    }
    // With an explicit quality, or a shifted root, the seventh is always ten semitones up; a plain
    // chord returned earlier with the seventh its scale gives, which can be 11.
    if (seventh) chord.tones.push_back(10);
    return chord;
}

// The chord sounding at every step of the loop; empty with a log line on a fault.
std::vector<Chord> chordsPerStep(const Song& song) {
    std::vector<Chord> perStep;
    for (std::string_view bar : splitTokens(song.chords)) {
        std::vector<std::string_view> parts = splitTokens(bar, ',');
        // The empty test must come first: a bar made only of commas has no parts and would divide
        // by zero. Two parts get 8 steps each and four get 4, while three are refused because 16 %
        // 3 is 1.
        if (parts.empty() || kStepsPerBar % static_cast<int>(parts.size()) != 0) {
            engine::log("soundgen: %.*s: chord bar \"%.*s\" does not split the bar evenly",
                        static_cast<int>(song.path.size()), song.path.data(), static_cast<int>(bar.size()),
                        bar.data());
            return {};
        }
        int share = kStepsPerBar / static_cast<int>(parts.size());
        for (std::string_view token : parts) {
            std::optional<Chord> chord = parseChord(token, song.scale);
            if (!chord) {
                engine::log("soundgen: %.*s: unreadable chord \"%.*s\"", static_cast<int>(song.path.size()),
                            song.path.data(), static_cast<int>(token.size()), token.data());
                return {};
            }
            for (int i = 0; i < share; ++i)
                perStep.push_back(*chord);
        }
    }
    return perStep;
}

// Velocity marks at the end of a token; the mark is removed from the token.
float takeVelocity(std::string_view& token) {
    // Just one mark is taken, and only from the very end. It must therefore follow any accidental:
    // "6#!" reads well, but "6!#" leaves "6!" for parseInt, which refuses it.
    if (!token.empty() && token.back() == '!') {
        token.remove_suffix(1);
        return kVelocityAccent;
    }
    if (!token.empty() && token.back() == '?') {
        token.remove_suffix(1);
        return kVelocitySoft;
    }
    return kVelocityNormal;
}

// MIDI notes of one pitched token at a step; empty if the token is unreadable.
std::vector<int> pitchesOf(std::string_view token, const Song& song, const Track& track, const Chord& chord) {
    int base = song.key + 12 * track.octave;
    switch (track.part) {
    case Part::Melody: {
        int accidental = 0;
        if (!token.empty() && (token.back() == '#' || token.back() == 'b')) {
            accidental = token.back() == '#' ? 1 : -1;
            token.remove_suffix(1);
        }
        std::optional<int> degree = parseInt(token);
        if (!degree) return {};
        return {base + degreeSemitones(song.scale, *degree) + accidental};
    }
    case Part::ChordTones: {
        std::optional<int> index = parseInt(token);
        if (!index) return {};
        // The root closest to the track's key note, so basses stay in their register.
        int root = chord.root % 12;
        // Folds the root into -5..6 semitones around the base note. A root of 7 becomes -5 and
        // plays below the base, while 6 stays above it.
        if (root < 0) root += 12;
        if (root > 6) root -= 12;
        int n = static_cast<int>(chord.tones.size());
        // The index counts through the chord's tones and moves an octave at each end. With three
        // tones, index 4 is octave 1, tone 1; index -1 is octave -1, tone 2, the top tone an
        // octave down.
        int octave = floorDiv(*index, n);
        return {base + root + chord.tones[static_cast<std::size_t>(*index - octave * n)] + 12 * octave};
    }
    case Part::Chord: {
        if (token != "x") return {};
        std::vector<int> notes;
        // Each tone is folded on its own, so the chord may come out inverted. With key and base
        // 60, a major chord on root 7 starts as 67, 71, 74 and becomes 55, 59, 62.
        for (int tone : chord.tones) {
            int pitch = song.key + chord.root + tone;
            // Close position around the track's key note: each tone within [base - 5, base + 7).
            while (pitch < base - 5)
                pitch += 12;
            while (pitch >= base + 7)
                pitch -= 12;
            notes.push_back(pitch);
        }
        return notes;
    }
    case Part::Drum:
        break;
    }
    return {};
}

// The arrangement's pattern letters, one per bar (spaces and bar lines dropped).
std::string arrangementOf(const Track& track) {
    std::string letters;
    for (char c : track.arrangement) {
        if (c != ' ' && c != '|') letters.push_back(c);
    }
    return letters;
}

// Every bar's tokens of a pitched track, one per step; empty with a log line on a fault.
std::vector<std::string_view> trackTokens(const Track& track, int bars) {
    std::vector<std::string_view> tokens;
    std::string arrangement = arrangementOf(track);
    for (int bar = 0; bar < bars; ++bar) {
        // Indexes without a check, here and in the pattern look-up below. validateTrack must have
        // accepted the track first, so that there is a letter for each bar and a pattern for each
        // letter.
        char letter = arrangement[static_cast<std::size_t>(bar)];
        if (letter == '.') {
            // A silent bar still adds sixteen rests, which keeps a token's position equal to its
            // step and in line with the per-step chords.
            tokens.insert(tokens.end(), kStepsPerBar, ".");
            continue;
        }
        std::vector<std::string_view> barTokens =
            splitTokens(track.patterns[static_cast<std::size_t>(letter - 'a')]);
        tokens.insert(tokens.end(), barTokens.begin(), barTokens.end());
    }
    return tokens;
}

// Notes of a pitched track; empty with a log line when a token is unreadable.
std::optional<std::vector<NoteEvent>> pitchedEvents(const Song& song, const Track& track,
                                                    const std::vector<Chord>& chords) {
    int bars = barCount(song);
    std::vector<std::string_view> tokens = trackTokens(track, bars);
    std::vector<NoteEvent> events;
    std::optional<NoteEvent> current;
    for (std::size_t step = 0; step < tokens.size(); ++step) {
        std::string_view token = tokens[step];
        // Patterns are joined before this loop, so a hold at the start of a bar lengthens a note
        // from the bar before. After a rest there is no current note and the hold stays silent.
        if (token == "_") {
            if (current) ++current->length;
            continue;
        }
        // A note is stored only when the next token that is not a hold arrives, because its length
        // is not known until then.
        if (current) events.push_back(*current);
        current.reset();
        if (token == ".") continue;
        float velocity = takeVelocity(token);
        // The chord is looked up at the note's first step only; a note held across a chord change
        // keeps its pitches.
        std::vector<int> pitches = pitchesOf(token, song, track, chords[step]);
        if (pitches.empty()) {
            engine::log("soundgen: %.*s: track %.*s: unreadable token \"%.*s\" at step %zu",
                        static_cast<int>(song.path.size()), song.path.data(),
                        static_cast<int>(track.name.size()), track.name.data(),
                        static_cast<int>(token.size()), token.data(), step);
            // No value means a fault, whereas an empty vector is a valid track made only of rests.
            // validateSong tells the two apart.
            return std::nullopt;
        }
        current = NoteEvent{step, 1, pitches, velocity};
    }
    // The last note has no following token to end it. A hold on the loop's first step does not
    // extend it, since the events do not wrap.
    if (current) events.push_back(*current);
    return events;
}

std::vector<NoteEvent> drumEvents(const Song& song, const Track& track) {
    std::vector<NoteEvent> events;
    std::string arrangement = arrangementOf(track);
    for (int bar = 0; bar < barCount(song); ++bar) {
        char letter = arrangement[static_cast<std::size_t>(bar)];
        if (letter == '.') continue;
        std::vector<char> steps = drumSteps(track.patterns[static_cast<std::size_t>(letter - 'a')]);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A rest maps to 0 and makes no event. Drum events carry no pitches, so renderTrack
            // handles them in a branch of its own.
            float velocity = steps[i] == 'X'   ? 1.0f
                             : steps[i] == 'x' ? 0.78f
                             : steps[i] == 'o' ? 0.45f
                                               : 0.0f;
            if (velocity > 0.0f) {
                events.push_back(
                    NoteEvent{static_cast<std::size_t>(bar * kStepsPerBar) + i, 1, {}, velocity});
            }
        }
    }
    return events;
}

// Adds `sound` × gain into `loop` from `start`, wrapping past the end onto the start.
void addAroundLoop(Mono& loop, std::size_t start, const Mono& sound, float gain) {
    std::size_t n = loop.size();
    for (std::size_t i = 0; i < sound.size(); ++i)
        loop[(start + i) % n] += sound[i] * gain;
}

// Renders one track into a mono loop.
Mono renderTrack(const Song& song, const Track& track, const std::vector<Chord>& chords) {
    std::size_t step = samplesPerStep(song);
    // The loop is a whole number of equal steps, so a tail that wraps in addAroundLoop lands on
    // the beat grid of the first bar.
    Mono loop(static_cast<std::size_t>(barCount(song) * kStepsPerBar) * step, 0.0f);
    // The seed comes from the song path and track name alone, so a track renders the same on each
    // run and in any track order. Renaming either changes its random variation.
    Rng rng(hashName(song.path) ^ hashName(track.name));
    auto startOf = [&](std::size_t s) {
        // Only odd steps are delayed, by a share of one step. With swing 0.14 and a step of 5000
        // samples, step 3 starts at 15000 + 700. Note lengths are not changed.
        std::size_t late = s % 2 == 1 ? static_cast<std::size_t>(song.swing * static_cast<float>(step)) : 0;
        return s * step + late;
    };
    if (track.part == Part::Drum) {
        // The drum is rendered once and reused for each hit, so hits differ only in level. This
        // call takes the generator first, before the per-hit level draws.
        Mono hit = renderDrum(track.instrument, rng);
        for (const NoteEvent& e : drumEvents(song, track)) {
            float human = 1.0f + 0.06f * (rng.uniform() - 0.5f);
            addAroundLoop(loop, startOf(e.step), hit, e.velocity * human);
        }
        return loop;
    }
    float stepSeconds = static_cast<float>(step) / kSampleRate;
    for (const NoteEvent& e : pitchedEvents(song, track, chords).value_or(std::vector<NoteEvent>{})) {
        // The gate closes a little before the next step, which separates repeated notes: two steps
        // of 0.1 s hold for 0.18 s.
        float gate = static_cast<float>(e.length) * stepSeconds * kGateShare;
        float human = 1.0f + 0.06f * (rng.uniform() - 0.5f);
        for (int pitch : e.pitches) {
            Mono note = renderNote(track.instrument, midiToHz(static_cast<float>(pitch)), gate,
                                   e.velocity * human, rng);
            // Dividing by the root of the note count keeps chords from growing louder with each
            // tone: three notes get 0.58 each, four get 0.5.
            addAroundLoop(loop, startOf(e.step), note,
                          1.0f / std::sqrt(static_cast<float>(e.pitches.size())));
        }
    }
    return loop;
}

bool validateTrack(const Song& song, const Track& track, int bars) {
    auto fault = [&](const std::string& what) {
        engine::log("soundgen: %.*s: track %.*s: %s", static_cast<int>(song.path.size()), song.path.data(),
                    static_cast<int>(track.name.size()), track.name.data(), what.c_str());
        return false;
    };
    std::string arrangement = arrangementOf(track);
    if (static_cast<int>(arrangement.size()) != bars) {
        return fault("arrangement has " + std::to_string(arrangement.size()) + " bars, the chords " +
                     std::to_string(bars));
    }
    for (char letter : arrangement) {
        if (letter == '.') continue;
        if (letter < 'a' || static_cast<std::size_t>(letter - 'a') >= track.patterns.size()) {
            return fault(std::string("arrangement names missing pattern '") + letter + "'");
        }
    }
    // Each pattern in the bank is counted, including those that no bar of this track plays, so
    // tracks sharing a bank all depend on all of its patterns.
    for (std::size_t p = 0; p < track.patterns.size(); ++p) {
        std::size_t steps = track.part == Part::Drum ? drumSteps(track.patterns[p]).size()
                                                     : splitTokens(track.patterns[p]).size();
        if (steps != static_cast<std::size_t>(kStepsPerBar)) {
            return fault("pattern '" + std::string(1, static_cast<char>('a' + p)) + "' has " +
                         std::to_string(steps) + " steps, not " + std::to_string(kStepsPerBar));
        }
        if (track.part == Part::Drum) {
            for (char c : drumSteps(track.patterns[p])) {
                if (c != 'X' && c != 'x' && c != 'o' && c != '.')
                    return fault(std::string("bad drum step '") + c + "'");
            }
        }
    }
    // renderTrack chooses between renderDrum and renderNote by the part alone, so the instrument
    // has to be of the matching kind.
    if (isDrum(track.instrument) != (track.part == Part::Drum))
        return fault("drum instrument and part disagree");
    return true;
}

} // namespace

// A bar split by commas is still one space-separated token, so "1,5 4" counts as two bars.
int barCount(const Song& song) {
    return static_cast<int>(splitTokens(song.chords).size());
}

std::size_t samplesPerStep(const Song& song) {
    // The tempo must be above zero. Every length in the renderer is a multiple of this rounded
    // value, so rounding shifts the tempo very slightly but never lets tracks drift apart.
    return static_cast<std::size_t>(std::lround(60.0 / song.bpm / 4.0 * kSampleRate));
}

float loopSeconds(const Song& song) {
    return static_cast<float>(samplesPerStep(song) *
                              static_cast<std::size_t>(barCount(song) * kStepsPerBar)) /
           kSampleRate;
}

bool validateSong(const Song& song) {
    int bars = barCount(song);
    bool ok = true;
    float length = loopSeconds(song);
    if (length < kShortestLoop || length > kLongestLoop) {
        engine::log("soundgen: %.*s: loop lasts %.1f s, outside %.0f..%.0f s",
                    static_cast<int>(song.path.size()), song.path.data(), static_cast<double>(length),
                    static_cast<double>(kShortestLoop), static_cast<double>(kLongestLoop));
        ok = false;
    }
    // chordsPerStep returns nothing after a fault, so the size test catches unreadable chords
    // without a separate error flag.
    if (chordsPerStep(song).size() != static_cast<std::size_t>(bars * kStepsPerBar)) ok = false;
    for (const Track& track : song.tracks)
        ok = validateTrack(song, track, bars) && ok;
    // Must return before the parsing below: pitchedEvents indexes arrangements, patterns and
    // chords directly and needs the checks above to have passed.
    if (!ok) return false;
    // Parse every pitched track once, so unreadable tokens are reported here.
    std::vector<Chord> chords = chordsPerStep(song);
    for (const Track& track : song.tracks) {
        if (track.part != Part::Drum && !pitchedEvents(song, track, chords)) ok = false;
    }
    return ok;
}

namespace {

// Cut-off of the master's low cut, Hz: below it a phone's speaker plays
// next to nothing.
constexpr float kMasterLowCutHz = 90.0f;

// A gentle high-pass (12 dB an octave) over a loop. The filter runs over the
// loop twice and keeps the second pass, so its state at the loop's start is
// its state at the end and the loop point stays seamless.
void lowCutAroundLoop(Mono& loop) {
    Svf filter;
    filter.set(kMasterLowCutHz, 0.7071f);
    for (float s : loop)
        filter.process(s);
    for (float& s : loop)
        s = filter.process(s).high;
}

// Compressor threshold, dB under the loop's peak, and its envelope's times.
constexpr float kSqueezeThresholdDb = -26.0f;
constexpr float kSqueezeAttackSeconds = 0.002f;
constexpr float kSqueezeReleaseSeconds = 0.15f;

// A peak compressor over a stereo loop (both sides share one gain, so the
// image stays put): above the threshold the level rises 1 dB for every
// `ratio` dB. Like the low cut it runs twice and keeps the second pass, so
// the envelope is continuous across the loop point.
void compressAroundLoop(Stereo& loop, float ratio) {
    const float attack = 1.0f - std::exp(-1.0f / (kSqueezeAttackSeconds * kSampleRate));
    const float release = 1.0f - std::exp(-1.0f / (kSqueezeReleaseSeconds * kSampleRate));
    const float threshold = dbToGain(kSqueezeThresholdDb);
    float envelope = 0.0f;
    auto follow = [&](std::size_t i) {
        const float level = std::max(std::fabs(loop.left[i]), std::fabs(loop.right[i]));
        envelope += (level > envelope ? attack : release) * (level - envelope);
    };
    const std::size_t n = loop.left.size();
    for (std::size_t i = 0; i < n; ++i)
        follow(i);
    for (std::size_t i = 0; i < n; ++i) {
        follow(i);
        if (envelope <= threshold) continue;
        const float gain = std::pow(envelope / threshold, 1.0f / ratio - 1.0f);
        loop.left[i] *= gain;
        loop.right[i] *= gain;
    }
}

} // namespace

std::optional<Stereo> renderSong(const Song& song) {
    if (!validateSong(song)) return std::nullopt;
    std::vector<Chord> chords = chordsPerStep(song);
    std::size_t length = samplesPerStep(song) * static_cast<std::size_t>(barCount(song) * kStepsPerBar);
    Stereo mix{Mono(length, 0.0f), Mono(length, 0.0f)};
    Mono reverbSend(length, 0.0f), echoSend(length, 0.0f);
    for (const Track& track : song.tracks) {
        Mono loop = renderTrack(song, track, chords);
        // Constant-power pan.
        float angle = (track.pan + 1.0f) * kPi / 4.0f;
        float left = std::cos(angle) * track.gain, right = std::sin(angle) * track.gain;
        for (std::size_t i = 0; i < length; ++i) {
            mix.left[i] += loop[i] * left;
            mix.right[i] += loop[i] * right;
            reverbSend[i] += loop[i] * track.gain * track.reverb;
            echoSend[i] += loop[i] * track.gain * track.echo;
        }
    }
    Stereo reverb = reverbAroundLoop(reverbSend, song.reverb);
    float beat = 60.0f / song.bpm;
    Stereo echo = echoAroundLoop(echoSend, beat * song.echoBeats, song.echoFeedback, 3500.0f);
    for (std::size_t i = 0; i < length; ++i) {
        mix.left[i] += reverb.left[i] * song.reverbLevel + echo.left[i] * 0.5f;
        mix.right[i] += reverb.right[i] * song.reverbLevel + echo.right[i] * 0.5f;
    }
    // Master: the sub-bass a phone's speaker cannot play (and which would only
    // take headroom) cut, no DC, the loudest peaks rounded off by a soft
    // limiter, then the song's peak, with headroom for the encoder.
    lowCutAroundLoop(mix.left);
    lowCutAroundLoop(mix.right);
    removeDc(mix.left);
    removeDc(mix.right);
    normalizePeak(mix, 1.0f);
    if (song.masterSqueeze > 1.0f) {
        compressAroundLoop(mix, song.masterSqueeze);
        normalizePeak(mix, 1.0f);
    }
    for (std::size_t i = 0; i < length; ++i) {
        mix.left[i] = softClip(mix.left[i] * song.masterDrive, 0.7f);
        mix.right[i] = softClip(mix.right[i] * song.masterDrive, 0.7f);
    }
    normalizePeak(mix, song.masterPeak);
    return mix;
}

} // namespace soundgen
