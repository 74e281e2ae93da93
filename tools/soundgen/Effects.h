// Effects: the recipes of every one-shot sound effect, each a short list of
// EffectKit events, looked up by the file's path in the sound catalogue.
#pragma once

#include "EffectKit.h"

#include <span>
#include <string_view>

namespace soundgen {

// One effect recipe: the file it makes and the function that lays its events.
struct EffectRecipe {
    std::string_view path;          // file path, as in the sound catalogue
    void (*compose)(EffectBuffer&); // adds the effect's events to the buffer
};

// Recipes of the page, coin and result sounds.
std::span<const EffectRecipe> pageEffectRecipes();
// Recipes of the fighting sounds: swings, hits, deaths, the enemy shot.
std::span<const EffectRecipe> combatEffectRecipes();
// The recipe for a path, or null when no recipe makes it.
const EffectRecipe* findEffectRecipe(std::string_view path);
// Renders an effect: composes it with noise seeded by its path, then finishes it.
Mono renderEffect(const EffectRecipe& recipe);

} // namespace soundgen
