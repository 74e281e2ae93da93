// Canvas: owned cairo image surfaces and the files they become (PNG through
// cairo, JPEG through SDL2_image), plus reading a PNG back for the contact sheets.
//
// Resolution factor: art is drawn in design units, and a surface may hold
// several pixels per unit. The factor in force on the calling thread
// (DrawingFactor, 1 unless a scope sets it) is given to every surface that
// newSurface makes, as cairo's device scale: painters draw in design units
// as they always do, and a 160 x 144 frame at factor 3 is 480 x 432 pixels.
// A picture file written from such a surface carries its factor (the engine's
// PictureFactor mark), so the game shows it at its design size.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace resgen {

// Releases a cairo surface.
struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
// Releases a cairo drawing context.
struct ContextRelease {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// Sets the resolution factor of the surfaces newSurface makes on this thread
// for as long as it lives (scopes nest; the previous factor comes back).
class DrawingFactor {
  public:
    explicit DrawingFactor(int factor);
    ~DrawingFactor();
    DrawingFactor(const DrawingFactor&) = delete;
    DrawingFactor& operator=(const DrawingFactor&) = delete;

  private:
    int previous_; // factor in force before this scope
};
// The factor in force on this thread: pixels per design unit.
int drawingFactor();

// A new ARGB surface of w x h design units, fully transparent, at the factor
// in force (w * factor x h * factor pixels, drawn on in design units).
Surface newSurface(int w, int h);
// A new ARGB surface of w x h pixels at factor 1, whatever is in force (a
// sheet's texture, filled pixel by pixel).
Surface newPixelSurface(int w, int h);
// The surface's resolution factor: pixels per design unit.
int factorOf(cairo_surface_t* s);
// A drawing context on the surface, with antialiasing fixed for every machine.
Context newContext(cairo_surface_t* s);
// Size in pixels.
int widthOf(cairo_surface_t* s);
int heightOf(cairo_surface_t* s);

// Creates the folders of path's parent (like mkdir -p). False on failure (logged).
bool makeParentFolders(const std::string& path);
// Writes the surface as PNG, marked with its factor when that is not 1. False
// on failure (logged).
bool savePng(cairo_surface_t* s, const std::string& path);
// Writes the surface as an opaque JPEG of the given quality (0..100), marked
// with its factor when that is not 1. False on failure (logged).
bool saveJpeg(cairo_surface_t* s, const std::string& path, int quality);
// Reads a PNG; an empty pointer when it cannot be read (logged).
Surface loadPng(const std::string& path);

} // namespace resgen
