// Canvas: owned cairo image surfaces and the files they become (PNG through
// cairo, JPEG through SDL2_image), plus reading a PNG back for the contact sheets.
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

// A new ARGB surface of w x h pixels, fully transparent.
Surface newSurface(int w, int h);
// A drawing context on the surface, with antialiasing fixed for every machine.
Context newContext(cairo_surface_t* s);
int widthOf(cairo_surface_t* s);
int heightOf(cairo_surface_t* s);

// Creates the folders of path's parent (like mkdir -p). False on failure (logged).
bool makeParentFolders(const std::string& path);
// Writes the surface as PNG. False on failure (logged).
bool savePng(cairo_surface_t* s, const std::string& path);
// Writes the surface as an opaque JPEG of the given quality (0..100). False on failure (logged).
bool saveJpeg(cairo_surface_t* s, const std::string& path, int quality);
// Reads a PNG; an empty pointer when it cannot be read (logged).
Surface loadPng(const std::string& path);

} // namespace resgen
