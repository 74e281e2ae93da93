// EffectsCombat: recipes of the fighting sounds — the heroes' swings with their
// shouts, hurt grunts and knock-downs, the enemies' strikes, hits and defeats,
// and the kind-3 enemy's shot. Each hero has its own voice: hero 1 (the white
// fighter) a mid male voice, hero 2 (the soldier) a low one, hero 3 (the girl
// fighter) a high one with a smaller body (formants shifted up).
#include "Effects.h"

#include <array>

namespace soundgen {

namespace {

// A hero's voice: pitch (Hz) and formant shift.
struct HeroVoice {
    float pitch; // speaking pitch, Hz
    float shift; // formant multiplier (body size)
};
constexpr HeroVoice kWhiteFighter{165.0f, 1.0f};
constexpr HeroVoice kSoldierFighter{100.0f, 0.78f};
constexpr HeroVoice kGirlFighter{330.0f, 1.3f};

// Air cut by a fast limb or blade: band-passed noise sweeping up then fading.
void addSwoosh(EffectBuffer& b, float start, float duration, float lowHz, float highHz, float gain) {
    b.add(NoiseBurst{.start = start,
                     .duration = duration,
                     .bandFrom = lowHz,
                     .bandTo = highHz,
                     .q = 2.5f,
                     .gain = gain,
                     .env = {duration * 0.45f, duration, 0.5f, duration * 0.8f}});
    b.add(NoiseBurst{.start = start,
                     .duration = duration * 0.8f,
                     .bandFrom = lowHz * 0.5f,
                     .bandTo = highHz * 0.6f,
                     .q = 0.8f,
                     .mode = FilterMode::Low,
                     .gain = gain * 0.5f,
                     .env = {duration * 0.5f, duration, 0.4f, duration * 0.6f}});
}

// A blow landing on a body: a pitch-dropping thump, a slap of noise, a crunch.
void addImpact(EffectBuffer& b, float start, float weight, float gain) {
    b.add(Thump{.start = start,
                .freqFrom = 170.0f - 50.0f * weight,
                .freqTo = 58.0f - 12.0f * weight,
                .drop = 0.03f + 0.02f * weight,
                .decay = 0.2f + 0.15f * weight,
                .gain = gain,
                .click = 0.5f});
    b.add(NoiseBurst{.start = start,
                     .duration = 0.02f,
                     .bandFrom = 2600.0f - 800.0f * weight,
                     .bandTo = 600.0f,
                     .q = 0.9f,
                     .gain = gain * 0.9f,
                     .env = {0.0005f, 0.06f, 0.3f, 0.08f}});
    b.add(NoiseBurst{.start = start + 0.004f,
                     .duration = 0.01f,
                     .bandFrom = 5000.0f,
                     .bandTo = 3000.0f,
                     .mode = FilterMode::High,
                     .gain = gain * 0.35f,
                     .env = {0.0005f, 0.03f, 0.0f, 0.03f}});
}

// A body hitting the floor: a dull low thud with a little rattle of noise.
void addBodyFall(EffectBuffer& b, float start, float gain) {
    b.add(Thump{.start = start,
                .freqFrom = 95.0f,
                .freqTo = 42.0f,
                .drop = 0.05f,
                .decay = 0.4f,
                .gain = gain,
                .click = 0.2f});
    b.add(NoiseBurst{.start = start,
                     .duration = 0.05f,
                     .bandFrom = 900.0f,
                     .bandTo = 300.0f,
                     .mode = FilterMode::Low,
                     .gain = gain * 0.45f,
                     .env = {0.002f, 0.15f, 0.2f, 0.12f}});
}

// Hero's first attack: a swoosh and a short battle cry.
void heroAttack(EffectBuffer& b, HeroVoice voice, float lowHz, float highHz, float duration) {
    addSwoosh(b, 0.0f, duration, lowHz, highHz, 0.8f);
    b.add(VoiceCall{.start = 0.01f,
                    .duration = 0.13f,
                    .pitchFrom = voice.pitch * 1.15f,
                    .pitchTo = voice.pitch * 0.95f,
                    .vowel = kVowelAh,
                    .formantShift = voice.shift,
                    .breath = 0.45f,
                    .gain = 2.6f,
                    .env = {0.012f, 0.25f, 0.55f, 0.07f}});
}

// Hero hurt: a body blow and a pained grunt sliding down.
void heroHurt(EffectBuffer& b, HeroVoice voice) {
    addImpact(b, 0.0f, 0.4f, 0.8f);
    b.add(VoiceCall{.start = 0.03f,
                    .duration = 0.16f,
                    .pitchFrom = voice.pitch * 1.2f,
                    .pitchTo = voice.pitch * 0.8f,
                    .vowel = kVowelUh,
                    .formantShift = voice.shift,
                    .breath = 0.3f,
                    .gain = 3.0f,
                    .env = {0.01f, 0.25f, 0.6f, 0.08f}});
}

// Hero knocked down: a heavy blow, a long falling groan, the body landing and
// bouncing once.
void heroDown(EffectBuffer& b, HeroVoice voice) {
    addImpact(b, 0.0f, 0.8f, 0.9f);
    b.add(VoiceCall{.start = 0.04f,
                    .duration = 0.6f,
                    .pitchFrom = voice.pitch * 1.3f,
                    .pitchTo = voice.pitch * 0.6f,
                    .vowel = kVowelOh,
                    .formantShift = voice.shift,
                    .breath = 0.35f,
                    .gain = 2.8f,
                    .env = {0.02f, 0.5f, 0.5f, 0.2f}});
    addBodyFall(b, 0.72f, 0.9f);
    addBodyFall(b, 0.9f, 0.4f);
}

void role1Attack(EffectBuffer& b) {
    heroAttack(b, kWhiteFighter, 1000.0f, 4200.0f, 0.13f);
}

// The soldier swings heavier and his weapon rings.
void role2Attack(EffectBuffer& b) {
    heroAttack(b, kSoldierFighter, 450.0f, 2000.0f, 0.18f);
    b.add(Bell{.start = 0.05f, .freq = 1850.0f, .decay = 0.4f, .gain = 0.18f, .ratio = 1.41f, .index = 2.5f});
}

// The girl fighter's strike is quick and light.
void role3Attack(EffectBuffer& b) {
    heroAttack(b, kGirlFighter, 1600.0f, 5500.0f, 0.1f);
}

void role1Hurt(EffectBuffer& b) {
    heroHurt(b, kWhiteFighter);
}
void role2Hurt(EffectBuffer& b) {
    heroHurt(b, kSoldierFighter);
}
void role3Hurt(EffectBuffer& b) {
    heroHurt(b, kGirlFighter);
}
void role1Down(EffectBuffer& b) {
    heroDown(b, kWhiteFighter);
}
void role2Down(EffectBuffer& b) {
    heroDown(b, kSoldierFighter);
}
void role3Down(EffectBuffer& b) {
    heroDown(b, kGirlFighter);
}

// Kind-3 enemy fires: an electric zap diving in pitch over a low boom.
void enemyShot(EffectBuffer& b) {
    b.add(Tone{.start = 0.0f,
               .duration = 0.2f,
               .freqFrom = 1900.0f,
               .freqTo = 180.0f,
               .wave = Wave::Saw,
               .gain = 0.5f,
               .env = {0.002f, 0.3f, 0.6f, 0.12f},
               .filter = FilterMode::Low,
               .cutoff = 3500.0f,
               .q = 3.0f});
    b.add(Tone{.start = 0.0f,
               .duration = 0.2f,
               .freqFrom = 2400.0f,
               .freqTo = 240.0f,
               .wave = Wave::Square,
               .gain = 0.2f,
               .env = {0.002f, 0.2f, 0.5f, 0.1f},
               .filter = FilterMode::Band,
               .cutoff = 1800.0f,
               .q = 2.0f});
    b.add(NoiseBurst{.start = 0.0f,
                     .duration = 0.08f,
                     .bandFrom = 6000.0f,
                     .bandTo = 1200.0f,
                     .q = 1.0f,
                     .gain = 0.55f,
                     .env = {0.001f, 0.12f, 0.3f, 0.15f}});
    b.add(Thump{
        .start = 0.0f, .freqFrom = 110.0f, .freqTo = 38.0f, .drop = 0.06f, .decay = 0.5f, .gain = 0.8f});
}

// Enemy strikes: a broad, slightly lower whoosh than the heroes'.
void enemyAttack(EffectBuffer& b) {
    addSwoosh(b, 0.0f, 0.2f, 500.0f, 2800.0f, 1.0f);
    addSwoosh(b, 0.06f, 0.14f, 900.0f, 3600.0f, 0.4f);
}

// The crack that makes a hit read on a phone's small speaker, which plays
// little of the thump below it: a hard, short burst of noise in the 1-4 kHz
// band with a snap of tone at its start. `weight` (0..1) lowers and lengthens it.
void addHitCrack(EffectBuffer& b, float start, float weight, float gain) {
    b.add(NoiseBurst{.start = start,
                     .duration = 0.025f + 0.02f * weight,
                     .bandFrom = 3600.0f - 900.0f * weight,
                     .bandTo = 1300.0f - 200.0f * weight,
                     .q = 1.2f,
                     .gain = gain,
                     .env = {0.0005f, 0.05f + 0.03f * weight, 0.25f, 0.06f}});
    b.add(Tone{.start = start,
               .duration = 0.03f,
               .freqFrom = 2200.0f - 500.0f * weight,
               .freqTo = 900.0f,
               .wave = Wave::Square,
               .gain = gain * 0.35f,
               .env = {0.0005f, 0.02f, 0.0f, 0.02f},
               .filter = FilterMode::Band,
               .cutoff = 2000.0f,
               .q = 1.5f});
}

// Even-kind enemy hit: a tight punch, cracking over its thump.
void enemyHit1(EffectBuffer& b) {
    addImpact(b, 0.0f, 0.3f, 0.35f);
    addHitCrack(b, 0.0f, 0.2f, 1.3f);
    b.saturate(3.0f);
}

// Odd-kind enemy hit: a heavier, crunchier punch with a second crack.
void enemyHit2(EffectBuffer& b) {
    addImpact(b, 0.0f, 0.7f, 0.35f);
    addHitCrack(b, 0.0f, 0.6f, 1.3f);
    b.add(NoiseBurst{.start = 0.012f,
                     .duration = 0.015f,
                     .bandFrom = 1800.0f,
                     .bandTo = 900.0f,
                     .q = 1.5f,
                     .gain = 0.6f,
                     .env = {0.0005f, 0.05f, 0.2f, 0.05f}});
    b.saturate(3.5f);
}

// Even-kind enemy defeated: a big hit, a falling groan, then the body lands.
void enemyDead1(EffectBuffer& b) {
    addImpact(b, 0.0f, 0.9f, 1.0f);
    b.add(VoiceCall{.start = 0.05f,
                    .duration = 0.45f,
                    .pitchFrom = 150.0f,
                    .pitchTo = 75.0f,
                    .vowel = kVowelOh,
                    .formantShift = 0.95f,
                    .breath = 0.4f,
                    .gain = 2.6f,
                    .env = {0.02f, 0.4f, 0.5f, 0.15f}});
    addBodyFall(b, 0.58f, 1.0f);
}

// Odd-kind enemy defeated: a lower, rougher growl and a double thud.
void enemyDead2(EffectBuffer& b) {
    addImpact(b, 0.0f, 1.0f, 1.0f);
    b.add(VoiceCall{.start = 0.05f,
                    .duration = 0.5f,
                    .pitchFrom = 100.0f,
                    .pitchTo = 52.0f,
                    .vowel = kVowelAh,
                    .formantShift = 0.85f,
                    .breath = 0.6f,
                    .gain = 2.8f,
                    .env = {0.03f, 0.45f, 0.5f, 0.15f}});
    addBodyFall(b, 0.6f, 0.8f);
    addBodyFall(b, 0.74f, 0.45f);
}

constexpr std::array kCombatRecipes{
    EffectRecipe{"sound/role1/role1_attack_1.mp3", role1Attack},
    EffectRecipe{"sound/role2/role2_attack_1.mp3", role2Attack},
    EffectRecipe{"sound/role3/role3_attack_1.mp3", role3Attack},
    EffectRecipe{"sound/role1/role1_behit.mp3", role1Hurt},
    EffectRecipe{"sound/role2/role2_behit.mp3", role2Hurt},
    EffectRecipe{"sound/role3/role3_behit.mp3", role3Hurt},
    EffectRecipe{"sound/role1/role1_dead.mp3", role1Down},
    EffectRecipe{"sound/role2/role2_dead.mp3", role2Down},
    EffectRecipe{"sound/role3/role3_dead.mp3", role3Down},
    EffectRecipe{"sound/role1/role1_special_3_1.mp3", enemyShot},
    EffectRecipe{"sound/enemy_attack.mp3", enemyAttack},
    EffectRecipe{"sound/enemy_hited_1.mp3", enemyHit1},
    EffectRecipe{"sound/enemy_hited_2.mp3", enemyHit2},
    EffectRecipe{"sound/enemy_dead_1.mp3", enemyDead1},
    EffectRecipe{"sound/enemy_dead_2.mp3", enemyDead2},
};

} // namespace

std::span<const EffectRecipe> combatEffectRecipes() {
    return kCombatRecipes;
}

} // namespace soundgen
