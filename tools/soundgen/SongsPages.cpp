// SongsPages: the music of the title page ("sound/start_game.mp3"), the hero
// selection page ("sound/shop_bg.mp3") and the mission map
// ("sound/missionchoose_bg.mp3"). Notation: see Sequencer.h.
#include "Songs.h"

#include <vector>

namespace soundgen {

namespace {

// Title: a heroic D-minor anthem — saw lead over brass stabs, pad, plucked
// arpeggios and a rock beat. Verse, chorus, verse; the last bar's dominant
// leads back into the first.
Song titleSong() {
    // Each string is one 16-step bar, and its letter is its place in this list, so inserting or
    // removing a string shifts the letters after it and the lead's order string must follow.
    // Degrees count from 0 while chords count from 1, so degree 0 is the root of chord 1 and 7 is
    // the same note an octave up. A "#" raises a degree by a semitone: 6 is C in D minor, 6# is C
    // sharp. Bar h (4, 6#, 8, 7, 6#) needs it to fit the major third of the 5M chord beneath.
    std::vector<std::string_view> melody{
        // Verse (i VI III VII i VI iv V).
        "0 _ _ 0 | 4 _ _ _ | 3 _ 2 _ | 1 _ 2 _",   // a
        "2 _ _ _ | 0 _ _ _ | -1 _ 0 _ | 2 _ _ _",  // b
        "4 _ _ 4 | 7 _ _ _ | 6 _ 4 _ | 2 _ _ _",   // c
        "6 _ _ _ | 4 _ 3 _ | 2 _ 3 _ | 4 _ _ _",   // d
        "0 _ _ 0 | 4 _ _ _ | 7 _ 6 _ | 4 _ _ _",   // e
        "5 _ _ _ | 4 _ _ _ | 2 _ 4 _ | 5 _ _ _",   // f
        "3 _ _ _ | 5 _ _ _ | 7 _ _ _ | 5 _ 3 _",   // g
        "4 _ _ _ | 6# _ _ _ | 8 _ _ _ | 7 _ 6# _", // h
        // Chorus (VI VII III i VI VII V V).
        "7! _ _ _ | _ _ 9 _ | 8 _ 7 _ | 5 _ _ _",   // i
        "6! _ _ _ | _ _ 8 _ | 9 _ 8 _ | 6 _ _ _",   // j
        "7! _ _ _ | 9 _ _ _ | 11 _ _ _ | 9 _ 7 _",  // k
        "7 _ _ _ | _ _ _ _ | 4 _ 6 _ | 7 _ _ _",    // l
        "7! _ _ _ | _ _ 9 _ | 11 _ 9 _ | 7 _ _ _",  // m
        "8! _ _ _ | 9 _ 8 _ | 6 _ _ _ | 4 _ _ _",   // n
        "6#! _ _ _ | _ _ _ _ | 8 _ 7 _ | 6# _ 4 _", // o
        "4 _ _ _ | _ _ _ _ | -3 _ _ _ | -1# _ _ _", // p
        // Verse ending (iv v VI-VII V).
        "3 _ _ _ | 2 _ 3 _ | 5 _ _ _ | 3 _ _ _",    // q
        "4 _ _ _ | 6 _ 4 _ | 8 _ _ _ | 6 _ 4 _",    // r
        "5 _ _ _ | 4 _ _ _ | 6 _ _ _ | 8 _ _ _",    // s
        "4 _ _ _ | _ _ _ _ | -3 _ _ _ | -1# _ _ _", // t
    };
    // The 24 chord entries line up with the 24 letters of each order string, so adding or dropping
    // a bar means editing them all. A dot in an order string leaves the track out for that bar, as
    // with the stabs in the first verse. "6,7" puts two chords in bar 23, so stabs and pad switch
    // there to pattern b, which strikes again at step 9; bass pattern a already does so. Melody
    // bar s also moves from degree 5 to 6 at that step. With four-beat bars the loop lasts 96
    // beats at 132 bpm, about 43.6 s, within the catalogue's 30 to 60 s.
    return Song{.path = "sound/start_game.mp3",
                .bpm = 132.0f,
                .key = 62,
                .scale = Scale::Minor,
                .swing = 0.0f,
                .chords = "1 6 3 7 1 6 4 5M | 6 7 3 1 6 7 5M 5M | 1 6 3 7 4 5 6,7 5M",
                .reverb = {0.84f, 0.3f, 0.9f},
                .reverbLevel = 1.0f,
                .echoBeats = 0.75f,
                .echoFeedback = 0.35f,
                .tracks = {
                    {"lead", Instrument::LeadSaw, Part::Melody, 0, 0.5f, 0.0f, 0.3f, 0.15f, melody,
                     "abcdefgh ijklmnop abcdqrst"},
                    {"stabs",
                     Instrument::Brass,
                     Part::Chord,
                     0,
                     0.3f,
                     -0.35f,
                     0.3f,
                     0.0f,
                     {"x _ . x | . . x _ | . . x . | x _ . .", "x _ . x | . . x _ | x _ . x | . . x ."},
                     "........ aaaaaaaa aaaaaaba"},
                    {"pad",
                     Instrument::WarmPad,
                     Part::Chord,
                     0,
                     0.32f,
                     0.25f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _", "x _ _ _ | _ _ _ _ | x _ _ _ | _ _ _ _"},
                     "aaaaaaaa aaaaaaaa aaaaaaba"},
                    {"bass",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -2,
                     0.6f,
                     0.0f,
                     0.05f,
                     0.0f,
                     {"0 _ 0 0 | . 0 0 _ | 0 _ 0 0 | . 0 2 _", "0 _ . 0 | _ . 0 _ | 0 _ . 0 | _ . 3 _"},
                     "bbbbbbbb aaaaaaaa aaaaaaaa"},
                    {"arp",
                     Instrument::Pluck,
                     Part::ChordTones,
                     0,
                     0.22f,
                     0.45f,
                     0.3f,
                     0.3f,
                     {"0 1 2 3 | 2 1 0 1 | 2 3 4 3 | 2 1 2 3"},
                     "aaaaaaaa aaaaaaaa aaaaaaaa"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.85f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.......X.x.....", "X...X...X...X...", "X...X...X.X.X.X."},
                     "aaaaaaac bbbbbbbc aaaaaaac"},
                    {"snare",
                     Instrument::Snare,
                     Part::Drum,
                     0,
                     0.5f,
                     0.05f,
                     0.2f,
                     0.0f,
                     {"....X.......X...", "....X.......XoXX"},
                     "aaaaaaab aaaaaaab aaaaaaab"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.22f,
                     0.3f,
                     0.05f,
                     0.0f,
                     {"x.o.x.o.x.o.x.o.", "xoxoxoxoxoxoxoxo"},
                     "aaaaaaaa bbbbbbbb aaaaaaaa"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.3f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a......."},
                    {"toms",
                     Instrument::TomLow,
                     Part::Drum,
                     0,
                     0.5f,
                     -0.1f,
                     0.15f,
                     0.0f,
                     {"........X.x.X.XX"},
                     ".......a ........ .......a"},
                }};
}

// Hero selection page: a relaxed F-major shuffle — flute tune over electric
// piano, a walking plucked bass, rim clicks and shaker; bells and strings join
// in the second half.
Song shopSong() {
    // The tune leans on chord tones, so a changed chord usually needs its bar rewritten too. Bar a
    // uses degrees 4, 2 and 6, which in F major are C, A and E, the fifth, third and seventh of
    // the first chord. Bar h closes the first half with a late 4 that leads up to the 5 opening
    // bar i, and bar p walks down 6, 4, 1, -1 through notes of the dominant before the loop
    // restarts. The list is a named variable because two tracks play it.
    std::vector<std::string_view> melody{
        // I vi ii V, twice.
        "4 _ _ 2 | _ _ 4 _ | 6 _ _ _ | 4 _ _ _",   // a
        "5 _ _ 4 | _ _ 2 _ | 0 _ _ _ | . . . .",   // b
        "1 _ _ 3 | _ _ 5 _ | 4 _ 3 _ | 1 _ _ _",   // c
        "2 _ _ 1 | _ _ 0 _ | -1 _ _ _ | -3 _ . .", // d
        "4 _ _ 7 | _ _ 6 _ | 4 _ _ _ | 2 _ _ _",   // e
        "2 _ 4 _ | 5 _ 4 _ | 2 _ _ _ | 0 _ _ _",   // f
        "3 _ _ 5 | _ _ 8 _ | 7 _ 5 _ | 3 _ _ _",   // g
        "4 _ _ _ | 3 _ 2 _ | 1 _ _ _ | . . 4 _",   // h
        // IV iii vi I IV iii ii V.
        "5 _ _ _ | 3 _ 5 _ | 7 _ _ 5 | _ _ 3 _",  // i
        "4 _ _ _ | 2 _ 4 _ | 6 _ _ 4 | _ _ 2 _",  // j
        "5 _ 4 _ | 2 _ 0 _ | 2 _ _ _ | 4 _ _ _",  // k
        "6 _ _ _ | _ _ _ _ | 4 _ _ _ | 2 _ _ _",  // l
        "3 _ _ 5 | _ _ 7 _ | 8 _ 7 _ | 5 _ _ _",  // m
        "4 _ _ 6 | _ _ 9 _ | 8 _ 6 _ | 4 _ _ _",  // n
        "5 _ 3 _ | 1 _ 3 _ | 5 _ _ _ | 8 _ _ _",  // o
        "6 _ _ _ | 4 _ _ _ | 1 _ _ _ | -1 _ _ _", // p
    };
    // Each chord entry is a degree followed by 7 for a seventh chord, so "17" is the first degree
    // with its seventh, not seventeen. Flute and bells share the melody list, so an edit to bars i
    // to p changes both; the bells differ in their order string, silent for eight bars, and in
    // having 1 where the flute has 0 after the part. Keys, bass and rim alternate two patterns,
    // making two-bar phrases. This is the only page song with swing. Sixteen four-beat bars at 100
    // bpm take 2.4 s each, 38.4 s in all.
    return Song{.path = "sound/shop_bg.mp3",
                .bpm = 100.0f,
                .key = 65,
                .scale = Scale::Major,
                .swing = 0.18f,
                .chords = "17 67 27 57 17 67 27 57 | 47 37 67 17 47 37 27 57",
                .reverb = {0.8f, 0.45f, 0.9f},
                .reverbLevel = 0.9f,
                .echoBeats = 0.75f,
                .echoFeedback = 0.3f,
                .tracks = {
                    {"flute", Instrument::Flute, Part::Melody, 0, 0.45f, 0.1f, 0.35f, 0.15f, melody,
                     "abcdefgh ijklmnop"},
                    {"bells", Instrument::Bell, Part::Melody, 1, 0.12f, -0.3f, 0.4f, 0.3f, melody,
                     "........ ijklmnop"},
                    {"keys",
                     Instrument::EPiano,
                     Part::Chord,
                     0,
                     0.35f,
                     -0.25f,
                     0.3f,
                     0.0f,
                     {"x _ _ . | . . x _ | . x _ . | . . . .", "x _ . . | x _ . x | _ _ . . | x _ . ."},
                     "abababab abababab"},
                    {"strings",
                     Instrument::StringPad,
                     Part::Chord,
                     0,
                     0.16f,
                     0.3f,
                     0.6f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _"},
                     "........ aaaaaaaa"},
                    {"bass",
                     Instrument::PickBass,
                     Part::ChordTones,
                     -2,
                     0.6f,
                     0.0f,
                     0.05f,
                     0.0f,
                     {"0 _ . . | 2 _ . . | 4 _ . . | 2 _ 1 _", "0 _ . 1 | _ . 2 _ | 3 _ . 2 | _ . 1 _"},
                     "abababab abababab"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.55f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.....x...X....."},
                     "aaaaaaaa aaaaaaaa"},
                    {"rim",
                     Instrument::Rim,
                     Part::Drum,
                     0,
                     0.3f,
                     -0.15f,
                     0.25f,
                     0.0f,
                     {"....x.......x...", "....x.......x..o"},
                     "abababab abababab"},
                    {"shaker",
                     Instrument::Shaker,
                     Part::Drum,
                     0,
                     0.2f,
                     0.35f,
                     0.1f,
                     0.0f,
                     {"xoxoxoxoxoxoxoxo"},
                     "aaaaaaaa aaaaaaaa"},
                }};
}

// Mission map: an adventurous G-major march — square-wave tune, plucked
// arpeggios, strings, marching snare.
Song mapSong() {
    // Bars q to t form a short closing section, played once, after the two eight-bar sections. Bar
    // r sits over two chords, "1,5", and is written in halves: 9, 8, 7 settles on the root of G
    // major, then 8 and 6 are A and F sharp, both in D major. Bar t uses degrees 8, 4 and 1, all
    // notes of the dominant, and ends one step above the 0 that opens bar a, so the tune falls
    // into its first note when the loop restarts.
    std::vector<std::string_view> melody{
        // I V vi IV I V IV V.
        "0 _ 2 _ | 4 _ _ _ | 4 _ 5 _ | 4 _ 2 _", // a
        "1 _ _ _ | 4 _ _ _ | 3 _ 2 _ | 1 _ _ _", // b
        "2 _ 4 _ | 7 _ _ _ | 6 _ 5 _ | 4 _ _ _", // c
        "5 _ _ _ | 4 _ 2 _ | 0 _ _ _ | 2 _ _ _", // d
        "7 _ _ _ | 6 _ 4 _ | 5 _ 4 _ | 2 _ _ _", // e
        "1 _ _ 2 | 3 _ _ 4 | 5 _ 4 _ | 3 _ _ _", // f
        "2 _ 3 _ | 4 _ _ _ | 5 _ _ _ | 7 _ _ _", // g
        "8 _ _ _ | 7 _ 6 _ | 4 _ _ _ | 1 _ _ _", // h
        // vi iii IV I vi iii ii V.
        "4 _ _ _ | 2 _ _ 4 | 7 _ _ _ | 6 _ 4 _",  // i
        "6 _ _ _ | 4 _ _ 6 | 8 _ _ _ | 6 _ 4 _",  // j
        "7 _ _ _ | 9 _ _ _ | 10 _ 9 _ | 7 _ 5 _", // k
        "7 _ _ _ | _ _ _ _ | 4 _ _ _ | 2 _ _ _",  // l
        "9 _ _ _ | 8 _ 7 _ | 6 _ 7 _ | 4 _ _ _",  // m
        "8 _ _ _ | 6 _ 4 _ | 5 _ 6 _ | 8 _ _ _",  // n
        "7 _ _ _ | 5 _ 3 _ | 5 _ _ _ | 8 _ _ _",  // o
        "6 _ _ _ | _ _ _ _ | 4 _ 5 _ | 6 _ 8 _",  // p
        // IV I-V IV V.
        "7! _ 9 _ | 11 _ _ _ | 10 _ 9 _ | 7 _ _ _", // q
        "9 _ 8 _ | 7 _ _ _ | 8 _ _ _ | 6 _ _ _",    // r
        "5 _ _ _ | 7 _ _ _ | 9 _ _ _ | 10 _ _ _",   // s
        "8 _ _ _ | _ _ _ _ | 4 _ _ _ | 1 _ _ _",    // t
    };
    // Designated initialisers must keep the order in which Song declares its fields. The tracks
    // are positional instead, with four floats in a row, so two swapped values still compile and
    // only the sound changes. Order strings cover 8 + 8 + 4 = 20 bars, matching the chords. In bar
    // 18, where "1,5" changes chord halfway, arp, strings and bass use pattern b: the arp restarts
    // from 0 and the strings strike again at step 9. Snare fills close each section at bars 8, 16
    // and 20, while the toms join only at bar 16. Eighty beats at 112 bpm last about 42.9 s.
    return Song{.path = "sound/missionchoose_bg.mp3",
                .bpm = 112.0f,
                .key = 67,
                .scale = Scale::Major,
                .swing = 0.0f,
                .chords = "1 5 6 4 1 5 4 5 | 6 3 4 1 6 3 2 5 | 4 1,5 4 5",
                .reverb = {0.78f, 0.35f, 0.9f},
                .reverbLevel = 0.9f,
                .echoBeats = 0.5f,
                .echoFeedback = 0.25f,
                .tracks = {
                    {"lead", Instrument::LeadSquare, Part::Melody, 0, 0.38f, 0.0f, 0.3f, 0.2f, melody,
                     "abcdefgh ijklmnop qrst"},
                    {"arp",
                     Instrument::Pluck,
                     Part::ChordTones,
                     0,
                     0.28f,
                     -0.4f,
                     0.3f,
                     0.15f,
                     {"0 . 1 . | 2 . 3 . | 2 . 1 . | 0 . 1 .", "0 . 1 . | 2 . 3 . | 0 . 1 . | 2 . 3 ."},
                     "aaaaaaaa aaaaaaaa abaa"},
                    {"strings",
                     Instrument::StringPad,
                     Part::Chord,
                     0,
                     0.25f,
                     0.35f,
                     0.5f,
                     0.0f,
                     {"x _ _ _ | _ _ _ _ | _ _ _ _ | _ _ _ _", "x _ _ _ | _ _ _ _ | x _ _ _ | _ _ _ _"},
                     "aaaaaaaa aaaaaaaa abaa"},
                    {"bass",
                     Instrument::SynthBass,
                     Part::ChordTones,
                     -2,
                     0.55f,
                     0.0f,
                     0.05f,
                     0.0f,
                     {"0 _ . . | 2 _ . . | 0 _ . . | 2 _ . 2", "0 _ . . | 2 _ . . | 0 _ . . | 2 _ . ."},
                     "aaaaaaaa aaaaaaaa abaa"},
                    {"kick",
                     Instrument::Kick,
                     Part::Drum,
                     0,
                     0.7f,
                     0.0f,
                     0.0f,
                     0.0f,
                     {"X.......X......."},
                     "aaaaaaaa aaaaaaaa aaaa"},
                    {"snare",
                     Instrument::Snare,
                     Part::Drum,
                     0,
                     0.38f,
                     0.1f,
                     0.2f,
                     0.0f,
                     {"X...x.o.X...x.oo", "X.x.x.x.XxxxXXXX"},
                     "aaaaaaab aaaaaaab aaab"},
                    {"hat",
                     Instrument::HatClosed,
                     Part::Drum,
                     0,
                     0.15f,
                     0.3f,
                     0.05f,
                     0.0f,
                     {"x.x.x.x.x.x.x.x."},
                     "aaaaaaaa aaaaaaaa aaaa"},
                    {"crash",
                     Instrument::Crash,
                     Part::Drum,
                     0,
                     0.26f,
                     -0.3f,
                     0.3f,
                     0.0f,
                     {"X..............."},
                     "a....... a....... a..."},
                    {"toms",
                     Instrument::TomHigh,
                     Part::Drum,
                     0,
                     0.4f,
                     -0.15f,
                     0.15f,
                     0.0f,
                     {"........X.X.XXXX"},
                     "........ .......a ...."},
                }};
}

} // namespace

// Returns a view of the three finished page songs in the order title, hero selection, map. The
// song functions supply the notes and the mix, and the mastering values of title and map are set
// here afterwards. Callers get read-only access and must not try to keep the list alive or free
// it.
std::span<const Song> pageSongs() {
    // Built once, on the first call, by the lambda that is invoked on the spot; C++ makes this
    // initialisation thread-safe. Later calls skip the building. Being const, the vector cannot
    // reallocate, so spans handed out earlier keep pointing at the same songs.
    static const std::vector<Song> songs = [] {
        // Title and map need named, non-const copies because their master fields are changed
        // below. The hero selection song needs no change, so it is created directly in the list.
        Song title = titleSong(), map = mapSong();
        // The title overrides only its peak; its squeeze and drive keep the defaults that Song
        // gives to fields left out of the initialiser.
        title.masterPeak = kTitlePeak;
        // The map takes squeeze, drive and peak from one set of quiet-page constants, so a change
        // to any of these constants should be judged together with the other two.
        map.masterSqueeze = kQuietPageSqueeze;
        map.masterDrive = kQuietPageDrive;
        map.masterPeak = kQuietPagePeak;
        // The assignments above must come before this line: the brace list copies title and map
        // into the vector, so a later change to the locals would not reach the stored songs.
        return std::vector<Song>{title, shopSong(), map};
    }();
    // The vector converts to a span without copying any song. This is valid only because the
    // vector is static; with an ordinary local the span would dangle as soon as the function
    // returned.
    return songs;
}

} // namespace soundgen
