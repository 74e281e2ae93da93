// PictureLoader: decodes the pictures a page will draw on a thread of its
// own while the page change runs, so that no frame of the change waits for
// a whole page's art. The director starts it when a page comes on through a
// transition (a wipe); each frame of the wipe makes the renderer copies of
// what has been decoded so far (a few a frame), and the wipe's end waits for
// the rest, so the page's own frames after it decode nothing. A picture a
// wipe's frame draws before its turn is taken from the loader (waited for
// when its decoding has begun, decoded on the game's thread when it has
// not) within a few milliseconds a frame (the draw list's budget); beyond
// them the frame draws the new page without it, and it comes a frame or two
// later, when decoded.
//
// One batch at a time, one thread for it, which runs at most a couple of
// pictures ahead of the uploads (decoded pictures wait as few MiB as
// possible). Only the decoding (file reading, PNG and
// JPEG decoding, scaling to the screen's density) runs on that thread; the
// textures, the renderer and the caches are touched on the game's thread
// alone.
//
// Depends on Texture (its Decoding steps).
#pragma once

#include "engine/render/Texture.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SDL_Renderer;

namespace engine {

class PictureLoader {
  public:
    static PictureLoader& shared();
    ~PictureLoader();

    // Starts decoding `pictures` for `renderer` (the batch before is
    // finished first). Pictures with no file to decode are left out.
    void start(SDL_Renderer* renderer, const std::vector<std::shared_ptr<Texture>>& pictures);
    // Makes the renderer copies of the pictures decoded so far; returns how many.
    std::size_t uploadDecoded();
    // Waits for the rest of the batch and makes their copies; returns how
    // many copies the batch made in all. Nothing without a batch.
    std::size_t finish();
    // A batch is running or has results to upload.
    bool isBusy() const { return !entries_.empty(); }
    // The decoding of `texture` when the batch holds it and it has begun
    // (waited for) or ended: true, with the result in `job`. False when the
    // batch does not hold it or has not begun it (then it is left out of
    // the batch, for the caller to decode itself).
    bool take(const Texture* texture, Texture::Decoding& job);
    // True while the batch holds `texture` and its decoding has not ended
    // (the draw list asks, once a frame has spent its decoding budget).
    bool isPending(const Texture* texture);
    // Ends the batch for `renderer` (about to be destroyed) without uploading.
    void abandon(SDL_Renderer* renderer);

  private:
    PictureLoader() = default;
    enum class State { Queued, Decoding, Decoded, Taken };
    struct Entry {
        std::shared_ptr<Texture> texture; // held until the batch ends (game's thread only)
        Texture::Decoding job;            // its decoding
        State state = State::Queued;
    };
    void work();
    void join();

    // Decoded pictures that may wait for their upload at once.
    static constexpr int kMostWaiting = 2;

    std::vector<Entry> entries_; // the batch; never resized while the thread runs
    int waiting_ = 0;            // decoded, not yet uploaded (guarded)
    bool threaded_ = true;       // false: decoding on the game's thread, or ending (guarded)
    std::size_t made_ = 0;       // renderer copies the batch made
    SDL_Renderer* renderer_ = nullptr;
    std::thread worker_;
    std::mutex guard_;                 // entries' states and results
    std::condition_variable ended_;    // an entry's decoding ended
    std::condition_variable uploaded_; // decoded pictures were taken for upload
};

} // namespace engine
