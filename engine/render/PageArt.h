// PageArt: the art a page will draw later than its first frame (a battle's
// enemy kinds of later waves, effects, number strips, dialogs), named by the
// page's build so that it is ready before the page's own frames need it.
// What a build names is loaded (sized from its header, not decoded) and held
// from then on; when the built page comes on, the director makes a renderer
// copy of every picture named since the page before came on (what the build
// named here, and what it loaded itself), and the art the page before named
// is let go. A page that comes on through a transition has them decoded by
// the picture loader while the transition runs (uploaded a few a frame, the
// last at its end); one that comes on directly has them all made before its
// first frame. So no frame of the page decodes a
// picture it named, and a page built again with the same art (a retry, the
// next battle) finds what it shares still there. A run without drawing only
// holds the names and decodes nothing.
//
// Depends on the texture cache and the sprite-frame cache.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

class SpriteFrame;
class Texture;

class PageArt {
  public:
    static PageArt& shared();

    // Names a picture file or a sheet (property list, with its pages) that
    // the page being built will draw.
    void namePicture(const std::string& file);
    // `textureFile` as SpriteFrameCache::addSpriteFramesWithFile takes it.
    void nameSheet(const std::string& plist, const std::string& textureFile = "");

    // The built page comes on (called by the director when it starts the
    // change to it), in two steps. First what was named goes with that page
    // and the art the page before named is let go (handOver); then, with a
    // renderer, every picture named since the last change is decoded and
    // uploaded (makeReady): now, or, when `throughTransition`, by the
    // picture loader during the transition (the director finishes it when
    // the transition ends). Between the two the director lets the old page
    // go, so its art is not held while the new page's is decoded.
    // makeReady returns how many pictures were given a renderer copy now.
    void handOver();
    std::size_t makeReady(SDL_Renderer* renderer, bool throughTransition = false);

    // Lets go of everything held (end of program, tests).
    void clear();

  private:
    struct Held {
        std::vector<std::shared_ptr<Texture>> pictures;
        std::vector<std::shared_ptr<SpriteFrame>> sheets; // a frame of each sheet holds it whole
    };
    Held named_;  // by the page being built
    Held onPage_; // by the page on screen
};

} // namespace engine
