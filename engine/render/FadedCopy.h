// FadedCopy: a picture drawn once, scaled to a size in screen pixels and
// faded to an opacity, into a picture of its own, so that a short effect
// shown at a few sizes and opacities (a hit's flash, swelling as it fades)
// is drawn from then on as a straight copy blended at full opacity: the
// software renderer blends a faded picture (its opacity multiplied in on
// every pixel) about six times slower than a plain one, and stretches it
// through temporary surfaces besides.
//
// The copy is made through the renderer (drawn into a target picture and
// read back), from the picture's renderer copy: nothing is decoded for it.
//
// Depends on the texture.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Renderer;

namespace engine {

class Texture;

// `picture` whole, at `pixelsWide` × `pixelsHigh`, its alpha multiplied by
// `opacity` / 255, as a picture that holds its pixels (its resolution factor
// `density`, the screen's, so it uploads as it is). Null (logged once) when
// the renderer cannot make it: the caller draws the picture itself.
std::shared_ptr<Texture> makeFadedCopy(SDL_Renderer* renderer, Texture& picture, int pixelsWide,
                                       int pixelsHigh, std::uint8_t opacity, float density);

// A length in design units that a draw list at `scale` pixels a unit turns
// into at least `pixels` screen pixels (it multiplies in floats; the software
// renderer takes whole pixels, cutting fractions off, and one pixel short
// makes a straight copy a stretch).
float unitsCoveringPixels(float pixels, float scale);

} // namespace engine
