// SoundCatalogue: every sound file the game plays, with what it is and when it
// plays. The generator renders one file per row; the tests check the generated
// folder against the same rows. Header only, so tests can include it alone.
#pragma once

#include <array>
#include <string_view>

namespace soundgen {

// What a file is, which decides its length, channels and bit rate.
enum class SoundKind {
    Effect, // a one-shot effect: mono, under 4 s
    Music,  // looping background music: stereo, 30 to 60 s, seamless loop
};

// One sound file of the game.
struct SoundEntry {
    std::string_view path;    // file path relative to the resource folder "res"
    SoundKind kind;           // effect or music
    std::string_view purpose; // when the game plays it (for readers and logs)
};

// Every sound the game names. Hero attack sounds exist for the first attack of
// the chain only ("sound/role%d/role%d_attack_1.mp3", heroes 1..3); stage music
// "sound/bmg_fight%d.mp3" covers 1..7 (stage n plays n on even missions and
// n + 1 on odd ones).
inline constexpr std::array kSoundCatalogue{
    // Music.
    SoundEntry{"sound/start_game.mp3", SoundKind::Music, "title page music"},
    SoundEntry{"sound/shop_bg.mp3", SoundKind::Music, "hero selection and upgrade page music"},
    SoundEntry{"sound/missionchoose_bg.mp3", SoundKind::Music, "mission map music"},
    SoundEntry{"sound/bmg_fight1.mp3", SoundKind::Music, "battle music, stage 1"},
    SoundEntry{"sound/bmg_fight2.mp3", SoundKind::Music, "battle music, stages 1 and 2"},
    SoundEntry{"sound/bmg_fight3.mp3", SoundKind::Music, "battle music, stages 2 and 3"},
    SoundEntry{"sound/bmg_fight4.mp3", SoundKind::Music, "battle music, stages 3 and 4"},
    SoundEntry{"sound/bmg_fight5.mp3", SoundKind::Music, "battle music, stages 4 and 5"},
    SoundEntry{"sound/bmg_fight6.mp3", SoundKind::Music, "battle music, stages 5 and 6"},
    SoundEntry{"sound/bmg_fight7.mp3", SoundKind::Music, "battle music, stage 6"},
    // Page effects.
    SoundEntry{"sound/start_click.mp3", SoundKind::Effect, "title page start button"},
    SoundEntry{"sound/btn_click.mp3", SoundKind::Effect, "back buttons, stage icons, detail buttons"},
    SoundEntry{"sound/star.mp3", SoundKind::Effect, "hero page play button"},
    SoundEntry{"sound/jump.mp3", SoundKind::Effect, "hero carousel turn"},
    SoundEntry{"sound/startmission.mp3", SoundKind::Effect, "mission map play button"},
    SoundEntry{"sound/updatecall.mp3", SoundKind::Effect, "upgrade or unlock panel opens"},
    SoundEntry{"sound/updateclose.mp3", SoundKind::Effect, "panel closes"},
    SoundEntry{"sound/skillup.mp3", SoundKind::Effect, "upgrade bought"},
    // Coins.
    SoundEntry{"sound/gold.mp3", SoundKind::Effect, "coins drop from a defeated enemy"},
    SoundEntry{"sound/sound_coin3.mp3", SoundKind::Effect, "hero picks up a coin"},
    SoundEntry{"sound/coin2.mp3", SoundKind::Effect, "coin reaches the coin counter"},
    // Battle results.
    SoundEntry{"sound/gamewin.mp3", SoundKind::Effect, "victory jingle"},
    SoundEntry{"sound/gameloose.mp3", SoundKind::Effect, "defeat jingle"},
    // Heroes.
    SoundEntry{"sound/role1/role1_attack_1.mp3", SoundKind::Effect, "hero 1 first normal attack"},
    SoundEntry{"sound/role2/role2_attack_1.mp3", SoundKind::Effect, "hero 2 first normal attack"},
    SoundEntry{"sound/role3/role3_attack_1.mp3", SoundKind::Effect, "hero 3 first normal attack"},
    SoundEntry{"sound/role1/role1_behit.mp3", SoundKind::Effect, "hero 1 hurt"},
    SoundEntry{"sound/role2/role2_behit.mp3", SoundKind::Effect, "hero 2 hurt"},
    SoundEntry{"sound/role3/role3_behit.mp3", SoundKind::Effect, "hero 3 hurt"},
    SoundEntry{"sound/role1/role1_dead.mp3", SoundKind::Effect, "hero 1 knocked down"},
    SoundEntry{"sound/role2/role2_dead.mp3", SoundKind::Effect, "hero 2 knocked down"},
    SoundEntry{"sound/role3/role3_dead.mp3", SoundKind::Effect, "hero 3 knocked down"},
    SoundEntry{"sound/role1/role1_special_3_1.mp3", SoundKind::Effect, "kind-3 enemy fires its shot"},
    // Enemies.
    SoundEntry{"sound/enemy_attack.mp3", SoundKind::Effect, "enemy strikes (kinds 1, 3, 5, 6, 7, 9)"},
    SoundEntry{"sound/enemy_hited_1.mp3", SoundKind::Effect, "even-kind enemy hit"},
    SoundEntry{"sound/enemy_hited_2.mp3", SoundKind::Effect, "odd-kind enemy hit"},
    SoundEntry{"sound/enemy_dead_1.mp3", SoundKind::Effect, "even-kind enemy defeated"},
    SoundEntry{"sound/enemy_dead_2.mp3", SoundKind::Effect, "odd-kind enemy defeated"},
};

// The font files the generator installs beside the sounds.
inline constexpr std::string_view kMainFontPath = "font/Impact.ttf";
inline constexpr std::string_view kFallbackFontPath = "font/fallback.ttf";
inline constexpr std::string_view kFontLicencePath = "font/LICENSE-fonts.txt";

} // namespace soundgen
