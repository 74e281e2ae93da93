// Effects: look-up and rendering of effect recipes.
#include "Effects.h"

namespace soundgen {

const EffectRecipe* findEffectRecipe(std::string_view path) {
    // Page recipes are searched first, so they win if a path is in both lists.
    for (auto list : {pageEffectRecipes(), combatEffectRecipes()}) {
        for (const EffectRecipe& r : list) {
            if (r.path == path) return &r;
        }
    }
    return nullptr;
}

Mono renderEffect(const EffectRecipe& recipe) {
    // Seeding from the path makes repeated renders draw the same noise.
    EffectBuffer buffer(hashName(recipe.path));
    recipe.compose(buffer);
    return buffer.finish();
}

} // namespace soundgen
