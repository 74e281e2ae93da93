// SongsBattle: the seven battle themes, "sound/bmg_fight1.mp3" .. "_7.mp3". All
// drive hard and loop without a seam, and each has its own colour: a rock
// anthem, a Spanish-tinged chase, a swinging funk brawl, a chip-tune sprint, a
// dark war-drum march, a drum-and-bass finale and a metal gallop for the
// volcano. Notation: see Sequencer.h.
#include "Songs.h"

#include <vector>

namespace soundgen {

namespace {

// Stage music 1: A-minor rock — saw lead, chugging chords, octave bass.
Song fight1() {
    // The letters in the margin come purely from position: the first string is 'a', the second
    // 'b'. Inserting a pattern in the middle shifts the letter of each one after it, so append new
    // ones at the end or rewrite the arrangements as well. Lead and double each store their own
    // copy of this vector, so it may die with the function. The views inside it point at string
    // literals, which live as long as the program; a view of a temporary string would dangle.
    std::vector<std::string_view> melody{
        // Verse (i i VI VII, twice).
        "0 _ . 0 | 2 _ 0 _ | 4 _ . 4 | 3 _ 2 _",     // a
        "0 _ . 0 | 2 _ 0 _ | -1 _ _ _ | -3 _ _ _",   // b
        "-2 _ . -2 | 0 _ -2 _ | 2 _ . 2 | 0 _ -2 _", // c
        "-1 _ . -1 | 1 _ -1 _ | 3 _ _ _ | 1 _ _ _",  // d
        // Chorus (iv v i VI iv v III V).
        "3! _ _ _ | 5 _ _ _ | 7 _ _ 5 | _ _ 3 _",  // e
        "4! _ _ _ | 6 _ _ _ | 8 _ _ 6 | _ _ 4 _",  // f
        "7! _ _ _ | _ _ 6 _ | 7 _ 8 _ | 9 _ _ _",  // g
        "9 _ _ _ | 8 _ 7 _ | 5 _ _ _ | 7 _ _ _",   // h
        "9! _ _ _ | 11 _ _ _ | 9 _ 8 _ | 7 _ _ _", // i
        "8 _ _ _ | _ _ _ _ | 6# _ _ _ | 4 _ _ _",  // j
        // Bridge (VI VII i i VI VII V V).
        "2 _ 5 _ | 7 _ 5 _ | 2 _ 5 _ | 9 _ 7 _",   // k
        "3 _ 6 _ | 8 _ 6 _ | 3 _ 6 _ | 10 _ 8 _",  // l
        "7! _ _ _ | _ _ _ _ | 9 _ 8 _ | 7 _ 4 _",  // m
        "7 _ _ _ | _ _ _ _ | . . . . | . . . .",   // n
        "6# _ _ _ | 4 _ _ _ | 8 _ _ _ | 6# _ _ _", // o
        "8 _ _ _ | 7 _ _ _ | 4 _ _ _ | 6# _ _ _",  // p
    };
    // The 24 chord tokens fix the length: at 150 beats a minute a step lasts 60 / 150 / 4 = 0.1 s,
    // a bar 1.6 s and the loop 38.4 s. Every arrangement therefore has 24 letters or dots, in
    // eights for verse, chorus and bridge, and a chord added here needs a letter added in each
    // track. The double reads the lead's own chorus patterns an octave lower, its tonic at MIDI
    // note 57 against 69. Designated initialisers must keep the order in which Song declares its
    // fields.
    return Song{.path = "sound/bmg_fight1.mp3",
                .bpm = 150.0f,
                .key = 57,
                .scale = Scale::Minor,
                .swing = 0.0f,
                .chords = "1 1 6 7 1 1 6 7 | 4 5 1 6 4 5 3 5M | 6 7 1 1 6 7 5M 5M",
                .reverb = {0.75f, 0.35f, 0.9f},
                .reverbLevel = 0.8f,
                .echoBeats = 0.75f,
                .echoFeedback = 0.3f,
                .tracks = {
                    {"lead", Instrument::LeadSaw, Part::Melody, 1, 0.45f, 0.0f, 0.25f, 0.15f, melody,
                     "abcdabcd efghefij klmnklop"},
                    {"double", Instrument::LeadSquare, Part::Melody, 0, 0.18f, -0.3f, 0.2f, 0.0f, melody,
                     "........ efghefij ........"},
                    {"chug",
                     Instrument::Brass,
                     Part::Chord,
                     -1,
                     0.28f,
                     0.35f,
                     0.1f,
                     0.0f,
                     {"x . x . | x x . x | . x x . | x . x .", "x _ _ _ | _ _ x _ | _ _ x _ | _ _ _ _"},
                     "aaaaaaaa bbbbbbbb aaaaaaaa"},
                    {"pad",
                     Instrument::StringPad,
                     Part::Chord,
                     0,
                     0.2f,
                     -0.35f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "........ aaaaaaaa aaaaaaaa"},
                    {"bass",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -1,
                     0.55f,
                     0.0f,
                     0.05f,
                     0.0f,
                     {"0 _ 0 _ | 3 _ 0 _ | 0 _ 0 _ | 3 _ 2 _", "0 . 0 0 | 0 . 0 0 | 0 . 0 0 | 0 . 3 2"},
                     "aaaaaaaa aaaaaaaa bbbbbbbb"},
                    {"arp",
                     Instrument::Pluck,
                     Part::ChordTones,
                     0,
                     0.2f,
                     0.45f,
                     0.3f,
                     0.25f,
                     {"0 1 2 3 | 0 1 2 3 | 0 1 2 3 | 4 3 2 1"},
                     "aaaaaaaa ........ aaaaaaaa"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.85f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.....x.X.x.....", "X...X...X...X...", "X...X...X.X.XXXX"},
                     "aaaaaaac bbbbbbbc aaaaaaac"},
                    {"snare",
                     Instrument::Snare,
                     Part::Drum,
                     0,
                     0.55f,
                     0.05f,
                     0.2f,
                     0.0f,
                     {"....X.......X...", "....X.......XxXX"},
                     "aaaaaaab aaaaaaab aaaaaaab"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.2f,
                     0.3f,
                     0.05f,
                     0.0f,
                     {"x.o.x.o.x.o.x.o.", "xoxoxoxoxoxoxoxo"},
                     "aaaaaaaa bbbbbbbb aaaaaaaa"},
                    {"open hat",
                     Instrument::HatOpen,
                     Part::Drum,
                     0,
                     0.14f,
                     -0.25f,
                     0.1f,
                     0.0f,
                     {"..............x."},
                     "aaaaaaa. aaaaaaa. aaaaaaa."},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.28f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a......."},
                }};
}

// Stage music 2: an E-Phrygian chase — Spanish plucked arpeggios, square lead,
// claps and war drums; the half-step F-E cadence everywhere.
Song fight2() {
    // In this scale the third above the tonic is minor, so the bars whose chord is "1M" need it
    // raised by hand: with the key at 64, degree 2 is 67 and "2#" is 68, and "9#" is the same note
    // an octave up, 80. Patterns m and r carry those accidentals and belong only on bars 16 and
    // 24, where the chord is major. Pattern r ends holding degree 1 (65), a semitone above the 0
    // (64) that opens pattern a, so the repeat resolves it.
    std::vector<std::string_view> melody{
        // i bII i bII i bII vii bII.
        "0 _ 1 _ | 0 _ -1 _ | 0 _ _ _ | . . . .", // a
        "1 _ 2 _ | 1 _ 0 _ | 1 _ _ _ | 3 _ 5 _",  // b
        "4 _ _ 3 | _ _ 2 _ | 1 _ 0 _ | 1 _ 2 _",  // c
        "3 _ _ _ | 2 _ 1 _ | 0 _ _ _ | _ _ _ _",  // d
        "7! _ 8 _ | 7 _ 6 _ | 7 _ _ _ | 4 _ _ _", // e
        "8! _ 9 _ | 8 _ 7 _ | 8 _ _ _ | 5 _ _ _", // f
        "6 _ _ 5 | _ _ 3 _ | 6 _ _ 5 | _ _ 3 _",  // g
        "5 _ 3 _ | 1 _ _ _ | 3 _ 2 _ | 1 _ _ _",  // h
        // bVI vii bII i, the last time a major tonic.
        "9! _ _ _ | 8 _ 7 _ | 8 _ _ _ | 5 _ _ _",   // i
        "10! _ _ _ | 9 _ 8 _ | 9 _ _ _ | 6 _ _ _",  // j
        "8 _ _ _ | 10 _ _ _ | 12 _ _ _ | 10 _ 8 _", // k
        "7 _ _ _ | _ _ _ _ | 8 _ 7 _ | 6 _ 4 _",    // l
        "7 _ _ _ | _ _ _ _ | 9# _ _ _ | 7 _ _ _",   // m
        // iv bIII bII I: the descent.
        "3 _ 5 _ | 7 _ 5 _ | 3 _ 5 _ | 7 _ 10 _", // n
        "2 _ 4 _ | 6 _ 4 _ | 2 _ 4 _ | 6 _ 9 _",  // o
        "1 _ 3 _ | 5 _ 3 _ | 1 _ 3 _ | 5 _ 8 _",  // p
        "0 _ _ _ | 2 _ 4 _ | 7 _ _ _ | _ _ _ _",  // q
        "7 _ _ _ | 4 _ 2# _ | 1 _ _ _ | _ _ _ _", // r
    };
    // Guitar and strum share one instrument and octave, and are kept apart by panning them to -0.4
    // and 0.4 and by reading the chord differently, one tone at a time against all tones at once.
    // Fills fall on bars 8, 16 and 24: the toms play nowhere else, and the taiko changes to its
    // second pattern there. Moving a section boundary means moving those letters in both tracks.
    // The bass sits two octaves under the key, so its tonic is 64 - 24 = 40.
    return Song{.path = "sound/bmg_fight2.mp3",
                .bpm = 138.0f,
                .key = 64,
                .scale = Scale::Phrygian,
                .swing = 0.0f,
                .chords = "1 2 1 2 1 2 7 2 | 6 7 2 1 6 7 2 1M | 4 3 2 1 4 3 2 1M",
                .reverb = {0.8f, 0.3f, 0.95f},
                .reverbLevel = 0.9f,
                .echoBeats = 0.75f,
                .echoFeedback = 0.35f,
                .tracks = {
                    {"lead", Instrument::LeadSquare, Part::Melody, 0, 0.4f, 0.0f, 0.3f, 0.2f, melody,
                     "abcdefgh ijklijkm nopqnopr"},
                    {"guitar",
                     Instrument::Pluck,
                     Part::ChordTones,
                     0,
                     0.3f,
                     -0.4f,
                     0.3f,
                     0.1f,
                     {"0 1 2 1 | 3 2 1 2 | 0 1 2 1 | 3 2 1 2", "0 . 2 1 | . 2 1 . | 3 . 2 1 | 0 1 2 3"},
                     "aaaaaaab aaaaaaab bbbbbbbb"},
                    {"strum",
                     Instrument::Pluck,
                     Part::Chord,
                     0,
                     0.22f,
                     0.4f,
                     0.3f,
                     0.0f,
                     {"x . . x | . . x . | x . . x | . . x .", "x . x . | x . x x | . x . x | x . x ."},
                     "aaaaaaaa bbbbbbbb aaaaaaaa"},
                    {"pad",
                     Instrument::WarmPad,
                     Part::Chord,
                     0,
                     0.2f,
                     0.2f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "........ aaaaaaaa aaaaaaaa"},
                    {"bass",
                     Instrument::SubBass,
                     Part::ChordTones,
                     -2,
                     0.6f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"0 _ _ 0 | _ _ 0 _ | 0 _ _ 0 | _ _ 2 _", "0 _ 0 _ | 2 _ 0 _ | 0 _ 0 _ | 2 _ 3 _"},
                     "aaaaaaaa bbbbbbbb aaaaaaaa"},
                    {"taiko",
                     Instrument::Taiko,
                     Part::Drum,
                     0,
                     0.55f,
                     0.0f,
                     0.2f,
                     0.0f,
                     {"X.....x...x.....", "X.....x...x...xx"},
                     "aaaaaaab aaaaaaab aaaaaaab"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.6f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.......X......."},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"clap",
                     Instrument::Clap,
                     Part::Drum,
                     0,
                     0.4f,
                     0.1f,
                     0.3f,
                     0.0f,
                     {"....X.......X...", "....X..x....X.x."},
                     "aaaaaaaa bbbbbbbb bbbbbbbb"},
                    {"shaker",
                     Instrument::Shaker,
                     Part::Drum,
                     0,
                     0.18f,
                     0.35f,
                     0.1f,
                     0.0f,
                     {"xoxoxoxoxoxoxoxo"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"toms",
                     Instrument::TomHigh,
                     Part::Drum,
                     0,
                     0.35f,
                     -0.3f,
                     0.2f,
                     0.0f,
                     {"........X.X.XXXX"},
                     ".......a .......a .......a"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.25f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a......."},
                }};
}

// Stage music 3: a swinging C-Dorian funk brawl — brass riff, organ stabs,
// syncopated bass, claps.
Song fight3() {
    // Pattern a strikes on steps 1, 4, 6, 8, 11 and 13, so three of its six notes fall on the even
    // sixteenths that the song's swing delays; shifting a token by one step changes the feel as
    // well as the rhythm. Over the "5M" bars the seventh degree must be raised to match the
    // chord's major third, which is why i, j and n write "6#" or "-1#". With the tonic at 72,
    // "-1#" is 72 - 2 + 1 = 71, leading up into the loop's first note.
    std::vector<std::string_view> melody{
        // i7 IV7 groove.
        "0 _ . 2 | . 3 . 4 | . . 6 _ | 4 _ . .", // a
        "3 _ . 5 | . 3 . 2 | . . 0 _ | . . . .", // b
        "0 _ . 2 | . 3 . 4 | . . 7 _ | 6 _ 4 _", // c
        "4 _ . 2 | . 4 . 6 | 5 _ 3 _ | 2 _ 0 _", // d
        // III IV v i III IV V V.
        "4! _ _ _ | 6 _ _ _ | 7 _ 6 _ | 4 _ _ _",  // e
        "5! _ _ _ | 7 _ _ _ | 8 _ 7 _ | 5 _ _ _",  // f
        "6! _ _ _ | 8 _ _ _ | 9 _ 8 _ | 6 _ 4 _",  // g
        "7 _ _ _ | _ _ _ _ | . . 7! . | 7! . . .", // h
        "4 _ _ _ | 6# _ _ _ | 8 _ _ _ | 6# _ 4 _", // i
        "8 _ _ _ | 7 _ _ _ | 6# _ _ _ | 4 _ . .",  // j
        // Break.
        ". . . . | . . . . | 7 _ 6 _ | 4 _ 2 _",     // k
        "0 _ _ _ | . . . . | . . . . | . . . .",     // l
        "3 _ 5 _ | 7 _ 9 _ | 8 _ 7 _ | 5 _ 3 _",     // m
        "4 _ 6# _ | 8 _ _ _ | 6# _ 4 _ | 1 _ -1# _", // n
    };
    // A token such as "17" is degree 1 with an added seventh, not the number seventeen. That
    // changes what the bass plays: index 3 is the chord's seventh in the first eight bars, so over
    // "17" it sounds 48 + 10 = 58, but over the plain triad "1" in the break the same index gives
    // the root an octave up, 60. The form is 8 + 8 + 4 = 20 bars, so the arrangements end in a
    // group of four. A swing of 0.14 delays the off-beat sixteenths by 0.14 × 119 ms, about 17 ms.
    return Song{.path = "sound/bmg_fight3.mp3",
                .bpm = 126.0f,
                .key = 60,
                .scale = Scale::Dorian,
                .swing = 0.14f,
                .chords = "17 47 17 47 17 47 37 47 | 3 4 5 1 3 4 5M 5M | 1 1 4 5M",
                .reverb = {0.7f, 0.45f, 0.9f},
                .reverbLevel = 0.8f,
                .echoBeats = 0.5f,
                .echoFeedback = 0.3f,
                .tracks = {
                    {"brass", Instrument::Brass, Part::Melody, 1, 0.42f, 0.1f, 0.25f, 0.15f, melody,
                     "abcbabdb efghefij klmn"},
                    {"organ",
                     Instrument::Organ,
                     Part::Chord,
                     0,
                     0.26f,
                     -0.35f,
                     0.3f,
                     0.0f,
                     {". . x . | . . x _ | . . x . | . x . .", "x _ _ _ | _ _ _ _ | x _ _ _ | _ _ _ _"},
                     "aaaaaaaa bbbbbbbb aaab"},
                    {"keys",
                     Instrument::EPiano,
                     Part::Chord,
                     0,
                     0.2f,
                     0.35f,
                     0.3f,
                     0.1f,
                     {"x _ . x | _ . . . | x _ . x | _ . x ."},
                     "........ aaaaaaaa aaaa"},
                    {"bass",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -1,
                     0.6f,
                     0.0f,
                     0.05f,
                     0.0f,
                     {"0 _ . 0 | . . 3 . | . 0 . 2 | . 3 . 2", "0 _ . . | 0 . 2 . | 3 _ . 2 | . 0 . .",
                      "0 . . . | . . . . | 0 . 0 . | 2 . 3 ."},
                     "aaaaaaaa bbbbbbbb ccbb"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.8f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.....x...X..x..", "X.........X....."},
                     "aaaaaaaa aaaaaaaa bbaa"},
                    {"clap",
                     Instrument::Clap,
                     Part::Drum,
                     0,
                     0.45f,
                     0.05f,
                     0.3f,
                     0.0f,
                     {"....X.......X...", "....X.......X..o"},
                     "abababab abababab abab"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.2f,
                     0.3f,
                     0.05f,
                     0.0f,
                     {"xoxoxoxoxoxoxoxo", "x.o.x.o.x.o.x.oo"},
                     "aaaaaaaa aaaaaaaa bbaa"},
                    {"open hat",
                     Instrument::HatOpen,
                     Part::Drum,
                     0,
                     0.15f,
                     -0.3f,
                     0.1f,
                     0.0f,
                     {"..x...x...x...x."},
                     "........ aaaaaaaa ..aa"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.25f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a..."},
                }};
}

// Stage music 4: a B-minor chip-tune sprint — square lead, running pulse
// arpeggios, busy sixteenth hats.
Song fight4() {
    // Degrees run past one octave by counting on in sevens: 7 is the tonic an octave up and 14 two
    // octaves up, so with the lead's tonic at 71 the 14 in pattern p sounds 71 + 24 = 95, the
    // highest note of the tune. Patterns h and s belong to the two "5M" bars, 8 and 24, and both
    // end on "-1#", which is 71 - 2 + 1 = 70. Held through the last beat, that note pulls back to
    // the tonic, and at bar 24 it does so across the loop point.
    std::vector<std::string_view> melody{
        // i i VI VI iv iv v V.
        "0 _ 2 _ | 4 _ 7 _ | 6 _ 4 _ | 2 _ 4 _",   // a
        "7 _ _ _ | 9 _ 7 _ | 6 _ _ _ | 4 _ _ _",   // b
        "5 _ 4 _ | 2 _ 0 _ | 2 _ 4 _ | 5 _ 7 _",   // c
        "9 _ _ _ | 7 _ _ _ | 5 _ _ _ | 2 _ _ _",   // d
        "3 _ 5 _ | 7 _ 10 _ | 9 _ 7 _ | 5 _ 3 _",  // e
        "7 _ _ _ | 5 _ _ _ | 3 _ _ _ | 2 _ _ _",   // f
        "4 _ 6 _ | 8 _ 11 _ | 10 _ 8 _ | 6 _ 4 _", // g
        "4 _ _ _ | _ _ _ _ | 1 _ _ _ | -1# _ _ _", // h
        // VI VII i v VI VII i i.
        "7! _ 6 _ | 5 _ 4 _ | 5 _ _ _ | 2 _ _ _", // i
        "6! _ 5 _ | 4 _ 3 _ | 4 _ _ _ | 1 _ _ _", // j
        "2 _ 4 _ | 7 _ 9 _ | 11 _ _ _ | 9 _ 7 _", // k
        "8 _ _ _ | 6 _ _ _ | 4 _ _ _ | 1 _ _ _",  // l
        "7 _ _ _ | _ _ _ _ | _ _ _ _ | . . . .",  // m
        // iv v III VI iv v i V.
        "10! _ 9 _ | 7 _ 5 _ | 3 _ 5 _ | 7 _ 10 _",  // n
        "11! _ 10 _ | 8 _ 6 _ | 4 _ 6 _ | 8 _ 11 _", // o
        "9 _ _ _ | 11 _ _ _ | 14 _ _ _ | 11 _ 9 _",  // p
        "12 _ _ _ | 11 _ 9 _ | 7 _ _ _ | 5 _ _ _",   // q
        "7 _ 4 _ | 2 _ 0 _ | 2 _ 4 _ | 7 _ _ _",     // r
        "8 _ _ _ | 6# _ _ _ | 4 _ 1 _ | -1# _ _ _",  // s
    };
    // The "echo lead" is not delayed by its arrangement: it strikes the same steps as the lead in
    // bars 9 to 16, an octave lower and to the right. Its repeats come from the 0.3 share it sends
    // to the echo, whose delay of 0.75 beats is 0.75 × 60 / 160 = 0.28 s, exactly three steps, so
    // they land on the grid. The delay is given in beats and follows a change of tempo. Bars last
    // 1.5 s here, which makes the 24-bar loop 36 s long.
    return Song{.path = "sound/bmg_fight4.mp3",
                .bpm = 160.0f,
                .key = 59,
                .scale = Scale::Minor,
                .swing = 0.0f,
                .chords = "1 1 6 6 4 4 5 5M | 6 7 1 5 6 7 1 1 | 4 5 3 6 4 5 1 5M",
                .reverb = {0.7f, 0.4f, 0.9f},
                .reverbLevel = 0.7f,
                .echoBeats = 0.75f,
                .echoFeedback = 0.35f,
                .tracks = {
                    {"lead", Instrument::LeadSquare, Part::Melody, 1, 0.4f, 0.0f, 0.2f, 0.2f, melody,
                     "abcdefgh ijklijkm nopqnors"},
                    {"arp",
                     Instrument::ChipArp,
                     Part::ChordTones,
                     0,
                     0.22f,
                     -0.35f,
                     0.2f,
                     0.1f,
                     {"0 1 2 3 | 0 1 2 3 | 0 1 2 3 | 0 1 2 3", "3 2 1 0 | 3 2 1 0 | 1 2 3 4 | 5 4 3 2"},
                     "abababab abababab abababab"},
                    {"echo lead", Instrument::Pluck, Part::Melody, 0, 0.14f, 0.4f, 0.3f, 0.3f, melody,
                     "........ ijklijkm ........"},
                    {"pad",
                     Instrument::StringPad,
                     Part::Chord,
                     0,
                     0.16f,
                     0.3f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"bass",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -2,
                     0.55f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"0 _ 3 _ | 0 _ 3 _ | 0 _ 3 _ | 0 _ 3 _", "0 0 3 0 | 0 0 3 0 | 0 0 3 0 | 2 _ 3 _"},
                     "aaaaaaaa bbbbbbbb aaaaaaaa"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.8f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X...X...X...X...", "X...X...X...XXXX"},
                     "aaaaaaab aaaaaaab aaaaaaab"},
                    {"snare",
                     Instrument::Snare,
                     Part::Drum,
                     0,
                     0.45f,
                     0.05f,
                     0.2f,
                     0.0f,
                     {"....X.......X...", "....X.......XXXX"},
                     "aaaaaaab aaaaaaab aaaaaaab"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.18f,
                     0.3f,
                     0.05f,
                     0.0f,
                     {"xxoxxxoxxxoxxxox"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.25f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a......."},
                }};
}

// Stage music 5: a dark F#-harmonic-minor war march — brass over strings,
// taiko and toms, a low pulsing ostinato, half-time snare.
Song fight5() {
    // This scale already has the raised seventh, so the bars on chord 5 are major without an 'M'
    // and the tune writes a plain 6 where the natural-minor songs need "6#". A sharp here would
    // overshoot: 6 is 66 + 11 = 77, and "6#" would be 78, the tonic. The one exception is pattern
    // t, whose "6b" lowers the note to 76 to fit the "3M" chord of bar 22. Keep t on that bar, and
    // check the accidentals if either the scale or that chord changes.
    std::vector<std::string_view> melody{
        // i i VI VI iv iv V V.
        "0 _ _ _ | _ _ _ _ | 2 _ _ 0 | _ _ -1 _", // a
        "0 _ _ _ | _ _ _ _ | 4 _ _ _ | _ _ _ _",  // b
        "5 _ _ _ | _ _ _ _ | 4 _ _ 2 | _ _ 0 _",  // c
        "2 _ _ _ | _ _ _ _ | . . . . | 0 _ 2 _",  // d
        "3 _ _ _ | _ _ _ _ | 5 _ _ 3 | _ _ 2 _",  // e
        "3 _ _ _ | _ _ 2 _ | 3 _ _ _ | 5 _ _ _",  // f
        "4 _ _ _ | _ _ _ _ | 6 _ _ _ | _ _ _ _",  // g
        "8 _ _ _ | 6 _ _ _ | 4 _ _ _ | 1 _ _ _",  // h
        // VI iv i V VI iv V V.
        "7! _ _ _ | _ _ 9 _ | 7 _ 5 _ | 4 _ _ _",  // i
        "5! _ _ _ | _ _ 7 _ | 5 _ 3 _ | 2 _ _ _",  // j
        "4! _ _ _ | _ _ 7 _ | 9 _ _ _ | 7 _ _ _",  // k
        "8 _ _ _ | _ _ _ _ | 6 _ _ _ | 4 _ _ _",   // l
        "6 _ _ _ | 8 _ _ _ | 11 _ _ _ | 10 _ 8 _", // m
        "6 _ _ _ | _ _ _ _ | 4 _ _ _ | 1 _ _ _",   // n
        // iv i iv i VI III V V.
        "10! _ _ _ | 9 _ 8 _ | 7 _ _ _ | 5 _ _ _",   // o
        "9 _ _ _ | 8 _ 7 _ | 4 _ _ _ | _ _ _ _",     // p
        "10! _ _ _ | 12 _ _ _ | 10 _ 9 _ | 7 _ _ _", // q
        "9 _ _ _ | 7 _ _ _ | 4 _ _ _ | 2 _ _ _",     // r
        "5 _ _ _ | 7 _ _ _ | 9 _ _ _ | 12 _ _ _",    // s
        "9 _ _ _ | 11 _ _ _ | 9 _ _ _ | 6b _ _ _",   // t
        "8 _ _ _ | _ _ _ _ | 6 _ _ _ | 4 _ _ _",     // u
        "8 _ _ _ | 6 _ 4 _ | 1 _ _ _ | -1 _ _ _",    // v
    };
    // Chord 3 is spelled "3M" since the scale's own triad there has a raised fifth, taken from the
    // raised seventh degree; the 'M' gives the plain major chord that pattern t is written for.
    // The half-time feel comes from the snare striking only step 9 in its main pattern, while the
    // ostinato strikes all 16 steps. Since every chord is a triad, the ostinato's index 3 is
    // always the root an octave up. The taiko varies every fourth bar, the snare and ostinato
    // every eighth.
    return Song{.path = "sound/bmg_fight5.mp3",
                .bpm = 144.0f,
                .key = 54,
                .scale = Scale::HarmonicMinor,
                .swing = 0.0f,
                .chords = "1 1 6 6 4 4 5 5 | 6 4 1 5 6 4 5 5 | 4 1 4 1 6 3M 5 5",
                .reverb = {0.88f, 0.35f, 0.95f},
                .reverbLevel = 1.0f,
                .echoBeats = 1.0f,
                .echoFeedback = 0.25f,
                .tracks = {
                    {"brass", Instrument::Brass, Part::Melody, 1, 0.45f, 0.05f, 0.35f, 0.1f, melody,
                     "abcdefgh ijklijmn opqrstuv"},
                    {"strings",
                     Instrument::StringPad,
                     Part::Chord,
                     1,
                     0.28f,
                     -0.3f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"ostinato",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -1,
                     0.4f,
                     0.25f,
                     0.1f,
                     0.0f,
                     {"0 0 3 0 | 0 0 3 0 | 0 0 3 0 | 0 0 3 0", "0 0 3 0 | 2 0 3 0 | 0 0 3 0 | 2 1 2 3"},
                     "aaaaaaab aaaaaaab aaaaaaab"},
                    {"sub",
                     Instrument::SubBass,
                     Part::ChordTones,
                     -2,
                     0.45f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"0 _ _ _ | _ _ _ _ | 0 _ _ _ | _ _ _ _"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"taiko",
                     Instrument::Taiko,
                     Part::Drum,
                     0,
                     0.7f,
                     0.0f,
                     0.3f,
                     0.0f,
                     {"X.....x.X.......", "X.....x.X...x.x."},
                     "aaabaaab aaabaaab aaabaaab"},
                    {"snare",
                     Instrument::Snare,
                     Part::Drum,
                     0,
                     0.45f,
                     0.05f,
                     0.35f,
                     0.0f,
                     {"........X.......", "........X...xxXX"},
                     "aaaaaaab aaaaaaab aaaaaaab"},
                    {"toms",
                     Instrument::TomLow,
                     Part::Drum,
                     0,
                     0.45f,
                     -0.3f,
                     0.25f,
                     0.0f,
                     {"..x...x...x...x.", "........X.X.XXXX"},
                     "........ aaaaaaab aaaaaaab"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.15f,
                     0.35f,
                     0.05f,
                     0.0f,
                     {"x.x.x.x.x.x.x.x."},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.28f,
                     -0.2f,
                     0.35f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a......."},
                }};
}

// Stage music 6: a G-minor drum-and-bass finale — broken beat at 172, deep sub,
// saw lead, a breakdown of pads and bells before the last climb.
Song fight6() {
    // The first eight patterns open on a long held note, which leaves the fast drums room, and the
    // accents start only with pattern i. The raised "6#" appears in n, s, t's neighbours u and v,
    // that is, over bars whose chord is "5M"; over the plain 5 of bars 7 and 8 the tune avoids it
    // because that chord is minor. Pattern v ends on degree 3 (72), one scale step under the 4
    // (74) that opens pattern a, so the line climbs straight through the loop point.
    std::vector<std::string_view> melody{
        // i i VI VI VII VII v v.
        "4 _ _ _ | _ _ _ _ | 2 _ _ _ | 4 _ 5 _", // a
        "4 _ _ _ | _ _ _ _ | 7 _ _ _ | 6 _ 4 _", // b
        "2 _ _ _ | _ _ _ _ | 0 _ _ _ | 2 _ 3 _", // c
        "4 _ _ _ | _ _ _ _ | 2 _ _ _ | _ _ _ _", // d
        "3 _ _ _ | _ _ _ _ | 5 _ _ _ | 6 _ 5 _", // e
        "7 _ _ _ | 6 _ _ _ | 5 _ _ _ | 3 _ _ _", // f
        "4 _ _ _ | _ _ _ _ | 1 _ _ _ | 2 _ 3 _", // g
        "4 _ _ _ | _ _ _ _ | 5 _ 4 _ | 1 _ 3 _", // h
        // i III VII VI i III iv V.
        "7! _ _ _ | 9 _ _ _ | 8 _ 7 _ | 4 _ _ _",   // i
        "9! _ _ _ | 11 _ _ _ | 10 _ 9 _ | 6 _ _ _", // j
        "8! _ _ _ | 10 _ _ _ | 9 _ 8 _ | 5 _ _ _",  // k
        "7 _ _ _ | _ _ _ _ | 6 _ _ _ | 4 _ _ _",    // l
        "7 _ _ _ | 5 _ _ _ | 3 _ _ _ | 5 _ 7 _",    // m
        "8 _ _ _ | _ _ _ _ | 6# _ _ _ | 4 _ _ _",   // n
        // VI VII i i VI VII V V.
        "9 _ 7 _ | 5 _ 7 _ | 9 _ 11 _ | 9 _ 7 _",    // o
        "10 _ 8 _ | 6 _ 8 _ | 10 _ 12 _ | 10 _ 8 _", // p
        "11! _ _ _ | _ _ _ _ | 9 _ _ _ | 7 _ _ _",   // q
        "7 _ _ _ | _ _ _ _ | _ _ _ _ | . . . .",     // r
        "8 _ _ _ | 6# _ _ _ | 4 _ _ _ | 6# _ _ _",   // s
        "8 _ _ _ | _ _ _ _ | 11 _ _ _ | 8 _ _ _",    // t
        // Breakdown ends: V V back into the top.
        "4 _ _ _ | 6# _ _ _ | 8 _ _ _ | 6# _ _ _", // u
        "8 _ _ _ | _ _ _ _ | 6# _ 4 _ | 1 _ 3 _",  // v
    };
    // This is the one battle song of 32 bars, about 44.7 s at 172, so its arrangements have four
    // groups of eight. The last group is a breakdown made mostly with dots: snare, shaker and the
    // upper bass stop, the lead waits six bars, and the bells play only here. A resting track
    // still needs its dots, as each character stands for one bar. The kick drops to one hit a bar,
    // then its fourth pattern in bars 31 and 32 builds back to the top together with the lead.
    return Song{.path = "sound/bmg_fight6.mp3",
                .bpm = 172.0f,
                .key = 67,
                .scale = Scale::Minor,
                .swing = 0.0f,
                .chords = "1 1 6 6 7 7 5 5 | 1 3 7 6 1 3 4 5M | 6 7 1 1 6 7 5M 5M | 4 4 1 1 6 6 5M 5M",
                .reverb = {0.82f, 0.35f, 0.95f},
                .reverbLevel = 0.9f,
                .echoBeats = 0.75f,
                .echoFeedback = 0.4f,
                .tracks = {
                    {"lead", Instrument::LeadSaw, Part::Melody, 0, 0.42f, 0.0f, 0.3f, 0.2f, melody,
                     "abcdefgh ijklijmn opqropst ......uv"},
                    {"bells",
                     Instrument::Bell,
                     Part::ChordTones,
                     1,
                     0.16f,
                     0.35f,
                     0.45f,
                     0.35f,
                     {"0 . . 1 | . . 2 . | . 3 . . | 2 . . 1"},
                     "........ ........ ........ aaaaaaaa"},
                    {"pad",
                     Instrument::WarmPad,
                     Part::Chord,
                     0,
                     0.28f,
                     -0.3f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"sub",
                     Instrument::SubBass,
                     Part::ChordTones,
                     -2,
                     0.6f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"0 _ _ _ | _ _ _ _ | _ _ _ _ | _ _ 0 _", "0 _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa bbbbbbbb"},
                    {"reese",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -1,
                     0.3f,
                     0.15f,
                     0.05f,
                     0.0f,
                     {". . . . | . . 0 _ | . . 3 . | 0 . . .", "0 _ . . | . . 0 _ | . . 3 _ | 2 _ 0 ."},
                     "aaaaaaaa bbbbbbbb aaaaaaaa ........"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.85f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.........X.....", "X.........X..x..", "X...............", "X.......X.X.X.X."},
                     "abababab abababab abababab ccccccdd"},
                    {"snare",
                     Instrument::Snare,
                     Part::Drum,
                     0,
                     0.55f,
                     0.05f,
                     0.2f,
                     0.0f,
                     {"....X.......X...", "....X..o.o..X..o", "....X...X.X.XXXX"},
                     "abababac abababac abababac ........"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.18f,
                     0.3f,
                     0.05f,
                     0.0f,
                     {"x.xox.xox.xox.xo", "x.x.x.x.x.x.x.x."},
                     "aaaaaaaa aaaaaaaa aaaaaaaa bbbbbbbb"},
                    {"shaker",
                     Instrument::Shaker,
                     Part::Drum,
                     0,
                     0.14f,
                     -0.35f,
                     0.1f,
                     0.0f,
                     {"oxoxoxoxoxoxoxox"},
                     "........ aaaaaaaa aaaaaaaa ........"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.26f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a....... a......."},
                }};
}

// Stage music 7 (stage 6's odd missions): a C#-minor volcano gallop at 156 —
// galloping bass and double kick under a screaming saw lead, brass stabs in
// the chorus, taiko and low toms, and a half-time bridge of pads that climbs
// back to the top through the dominant.
Song fight7() {
    // Each of the 24 patterns is used exactly once and in order, so the letter gives the bar:
    // pattern h is bar 8 and x is bar 24. That makes the tune easy to edit bar by bar, but leaves
    // just two more letters before the alphabet ends. The bars on "5M" are 8, 15, 16, 23 and 24,
    // and their patterns h, o, p, w and x raise the seventh degree: "6#" is 61 + 10 + 1 = 72, and
    // "13#" is the same note an octave higher, 84.
    std::vector<std::string_view> melody{
        // Verse: i i VI VII i i iv V.
        "0 _ 0 . | 2 _ 3 _ | 4 _ _ 3 | 2 _ 0 _",   // a
        "4 _ 4 . | 5 _ 4 _ | 3 _ 2 _ | 3 _ _ _",   // b
        "5 _ _ _ | 7 _ 5 _ | 4 _ 2 _ | 0 _ _ _",   // c
        "6 _ _ 5 | _ _ 6 _ | 8 _ _ _ | 6 _ _ _",   // d
        "7! _ _ _ | 6 _ 4 _ | 2 _ 4 _ | 7 _ 9 _",  // e
        "8 _ 7 _ | 4 _ _ _ | 2 _ 3 _ | 4 _ _ _",   // f
        "5 _ _ _ | 3 _ 5 _ | 7 _ _ _ | 5 _ 3 _",   // g
        "4 _ _ _ | 6# _ _ _ | 8 _ _ _ | 6# _ 4 _", // h
        // Chorus: VI VII i i VI VII V V.
        "9! _ _ _ | 9 _ 8 _ | 7 _ _ _ | 5 _ 7 _",     // i
        "8! _ _ _ | 8 _ 10 _ | 8 _ 6 _ | 5 _ 6 _",    // j
        "7! _ _ _ | _ _ _ _ | 4 _ 7 _ | 9 _ 11 _",    // k
        "10 _ 9 _ | 7 _ _ _ | 4 _ _ _ | . . . .",     // l
        "9! _ 7 _ | 5 _ 7 _ | 9 _ 10 _ | 11 _ _ _",   // m
        "10 _ 8 _ | 6 _ 8 _ | 10 _ _ _ | 12 _ _ _",   // n
        "11 _ _ _ | 13# _ _ _ | 11 _ 10 _ | 8 _ _ _", // o
        "8 _ _ _ | 6# _ _ _ | 4 _ _ _ | 6# _ 8 _",    // p
        // Bridge, half time: iv iv i i VI VI V V.
        "3 _ 5 _ | 7 _ 5 _ | 3 _ 5 _ | 7 _ 10 _",     // q
        "10 _ 9 _ | 7 _ 5 _ | 3 _ _ _ | . . . .",     // r
        "4 _ 7 _ | 9 _ 7 _ | 4 _ 7 _ | 9 _ 11 _",     // s
        "11 _ 9 _ | 7 _ 4 _ | 2 _ _ _ | . . . .",     // t
        "5 _ 9 _ | 12 _ 9 _ | 5 _ 9 _ | 12 _ 14 _",   // u
        "12 _ _ _ | 9 _ _ _ | 7 _ _ _ | 5 _ _ _",     // v
        "4 _ 6# _ | 8 _ 11 _ | 13# _ _ _ | 11 _ _ _", // w
        "8! _ _ _ | 6# _ _ _ | 4 _ _ _ | 6# _ _ _",   // x
    };
    // The gallop is the figure "0 . 0 0", a strike, a rest and two more strikes in each beat. In
    // the chorus the kick's second pattern "X.xx" hits those same steps, so a change to one rhythm
    // needs the same change in the other. In the bridge both thin out and the snare moves to step
    // 9 for half time, then all three return to their 'b' patterns in bar 24 to drive into the
    // repeat. Stabs play only in the chorus, where the pad rests, so the two never sound chords
    // together.
    return Song{.path = "sound/bmg_fight7.mp3",
                .bpm = 156.0f,
                .key = 61,
                .scale = Scale::Minor,
                .swing = 0.0f,
                .chords = "1 1 6 7 1 1 4 5M | 6 7 1 1 6 7 5M 5M | 4 4 1 1 6 6 5M 5M",
                .reverb = {0.8f, 0.4f, 0.9f},
                .reverbLevel = 0.85f,
                .echoBeats = 0.75f,
                .echoFeedback = 0.3f,
                .tracks = {
                    {"lead", Instrument::LeadSaw, Part::Melody, 0, 0.44f, 0.0f, 0.3f, 0.18f, melody,
                     "abcdefgh ijklmnop qrstuvwx"},
                    {"stabs",
                     Instrument::Brass,
                     Part::Chord,
                     0,
                     0.26f,
                     0.3f,
                     0.2f,
                     0.0f,
                     {"x . . x | . . x . | . . . . | x . x .", "x _ _ _ | _ _ _ _ | x . x . | x . x ."},
                     "........ aaaaaaab ........"},
                    {"pad",
                     Instrument::StringPad,
                     Part::Chord,
                     -1,
                     0.22f,
                     -0.35f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "aaaaaaaa ........ aaaaaaaa"},
                    {"gallop",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -1,
                     0.5f,
                     0.0f,
                     0.05f,
                     0.0f,
                     {"0 . 0 0 | 0 . 0 0 | 0 . 0 0 | 0 . 0 0", "0 . 0 0 | 0 . 0 0 | 2 . 2 2 | 1 . 1 1",
                      "0 _ _ _ | _ _ _ _ | 0 _ _ _ | _ _ 0 _"},
                     "aaaaaaab aaaaaaab cccccccb"},
                    {"sub",
                     Instrument::SubBass,
                     Part::ChordTones,
                     -2,
                     0.42f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"0 _ _ _ | _ _ _ _ | 0 _ _ _ | _ _ _ _"},
                     "........ aaaaaaaa aaaaaaaa"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.8f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.....x.X.x.....", "X.xxX.xxX.xxX.xx", "X.......X......."},
                     "aaaaaaaa bbbbbbbb cccccccb"},
                    {"snare",
                     Instrument::Snare,
                     Part::Drum,
                     0,
                     0.55f,
                     0.05f,
                     0.25f,
                     0.0f,
                     {"....X.......X...", "....X.......XxXX", "........X......."},
                     "aaaaaaab aaaaaaab cccccccb"},
                    {"taiko",
                     Instrument::Taiko,
                     Part::Drum,
                     0,
                     0.55f,
                     -0.1f,
                     0.3f,
                     0.0f,
                     {"X.......X.....x.", "X...X...X.X.X.X."},
                     "a...a..b ........ a.a.a.ab"},
                    {"toms",
                     Instrument::TomLow,
                     Part::Drum,
                     0,
                     0.4f,
                     -0.3f,
                     0.25f,
                     0.0f,
                     {"........X.X.XXXX"},
                     ".......a .......a .......a"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.18f,
                     0.35f,
                     0.05f,
                     0.0f,
                     {"x.x.x.x.x.x.x.x.", "xoxoxoxoxoxoxoxo"},
                     "aaaaaaaa bbbbbbbb aaaaaaaa"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.28f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a...a... a...a... a...a..."},
                }};
}

} // namespace

// Gives the battle songs as a read-only view in theme order, so theme N is at index N - 1. The
// caller owns nothing and need not copy: the songs stay at the same addresses until the program
// ends, which is what lets findSong() hand out a plain pointer to one of them. That search goes
// through pageSongs() first and stops at the first equal path, so a path used twice would hide the
// later song.
std::span<const Song> battleSongs() {
    // A static local is built on the first call and kept, so later calls cost nothing and return
    // the same objects. The language guarantees that the initialisation runs once even if several
    // threads make the first call together. The lambda is there so that the list can be changed
    // while it is being filled and still end up const; afterwards nothing can add or remove a
    // song, which would move the elements and break views already handed out.
    static const std::vector<Song> songs = [] {
        // A new theme needs its function called here, as nothing else in the program can reach a
        // builder hidden in the unnamed namespace. The order of the calls is the order callers see
        // by index, so add to the end to keep existing positions. The braces copy each Song into
        // the vector, pattern lists included, but the text itself is not duplicated because the
        // views keep pointing at the literals.
        std::vector<Song> all{fight1(), fight2(), fight3(), fight4(), fight5(), fight6(), fight7()};
        // The loop must bind by reference: with a plain Song each pass would master a temporary
        // copy and the list would keep the defaults of 1.0, 1.3 and 0.89. Setting the three fields
        // in one place keeps the themes matched in loudness. It also means that a mastering value
        // written in one of the builders is overwritten here, so a theme that needs its own value
        // has to be set after this loop or left out of it.
        for (Song& song : all) {
            // A ratio of 4 means that a level 8 dB over the threshold comes out only 2 dB over it.
            // The loud moments shrink towards the quiet ones, and the whole can then be raised to
            // the same peak, which is how the songs gain loudness. The default of 1 would leave
            // the dynamics as the tracks play them.
            song.masterSqueeze = kQuietPageSqueeze;
            // Compared with the default of 1.3 this pushes the mix 1.7 / 1.3 = 1.31 times harder
            // into the limiter, about 2.3 dB. More of the short peaks, mainly drum hits, are
            // rounded off, and the price of raising it further is audible distortion. It works
            // together with the ratio above, so judge the two by ear as a pair.
            song.masterDrive = kQuietPageDrive;
            // The finished loop peaks at 0.84 of full scale, about 1.5 dB under it, where the
            // default of 0.89 leaves about 1.0 dB. The half decibel is given up on purpose: lossy
            // encoding can return peaks higher than those it was fed, and samples past full scale
            // would clip. Raise it only after checking the peaks of the encoded files.
            song.masterPeak = kQuietPagePeak;
        }
        // Returning the local vector by name moves it or builds it in place, so the seven songs
        // are not copied a second time. From here on the list is const, which is why the mastering
        // values have to be set before this point.
        return all;
    }();
    // The vector converts to a span, just a pointer and a length, so returning it is cheap and
    // copies no song. This is correct only because the vector is static; with an ordinary local
    // the span would point at freed memory as soon as the function returned.
    return songs;
}

} // namespace soundgen
