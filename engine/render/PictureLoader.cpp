// PictureLoader: one thread per batch, walking the batch in its order.
#include "engine/render/PictureLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

namespace engine {

PictureLoader& PictureLoader::shared() {
    static PictureLoader instance;
    return instance;
}

PictureLoader::~PictureLoader() {
    join();
    for (Entry& e : entries_)
        if (e.job.pixels) SDL_FreeSurface(e.job.pixels);
}

void PictureLoader::start(SDL_Renderer* renderer, const std::vector<std::shared_ptr<Texture>>& pictures) {
    finish();
    if (!renderer) return;
    renderer_ = renderer;
    made_ = 0;
    waiting_ = 0;
    for (const auto& texture : pictures) {
        Entry e;
        if (!texture || texture->hasRendererCopy(renderer) || !texture->beginDecode(renderer, e.job))
            continue;
        e.texture = texture;
        entries_.push_back(std::move(e));
    }
    if (entries_.empty()) return;
    // The largest first: each decoding briefly holds the whole picture
    // beside its smaller copy, and that costs least while little of the
    // page's art is made yet (the backdrop, which the change shows first,
    // is the largest of a page).
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return static_cast<long long>(a.job.width) * a.job.height >
               static_cast<long long>(b.job.width) * b.job.height;
    });
    // The decoders are made ready here, on the game's thread: SDL_image
    // readies them on first use without a lock.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    threaded_ = false;
    work(); // a build without threads decodes the batch here, as one step
    threaded_ = true;
#else
    try {
        worker_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        threaded_ = false;
        work(); // no thread to be had: decoded here, as one step
        threaded_ = true;
    }
#endif
}

void PictureLoader::work() {
    for (Entry& e : entries_) {
        Texture::Decoding job;
        {
            std::unique_lock<std::mutex> lock(guard_);
            // A few decoded pictures wait for their upload at most: the
            // thread does not run ahead of the frames with the page's art.
            // A picture the game's thread has taken meanwhile is passed over
            // at once: the batch's end waits for the thread only while some
            // picture is still left to it.
            uploaded_.wait(lock,
                           [&] { return e.state != State::Queued || waiting_ < kMostWaiting || !threaded_; });
            if (e.state != State::Queued) continue; // taken by the game's thread
            e.state = State::Decoding;
            job = e.job;
        }
        Texture::decode(job);
        {
            std::lock_guard<std::mutex> lock(guard_);
            e.job.pixels = job.pixels;
            e.state = State::Decoded;
            ++waiting_;
        }
        ended_.notify_all();
    }
}

void PictureLoader::join() {
    if (worker_.joinable()) worker_.join();
}

std::size_t PictureLoader::uploadDecoded() {
    // Taken out under the lock, uploaded outside it (the thread goes on).
    std::vector<std::pair<Texture*, Texture::Decoding>> decoded;
    {
        std::lock_guard<std::mutex> lock(guard_);
        for (Entry& e : entries_)
            if (e.state == State::Decoded) {
                e.state = State::Taken;
                --waiting_;
                decoded.emplace_back(e.texture.get(), e.job);
                e.job.pixels = nullptr;
            }
    }
    uploaded_.notify_all();
    std::size_t made = 0;
    for (auto& [texture, job] : decoded)
        if (texture->finishDecode(renderer_, job)) ++made;
    made_ += made;
    return made;
}

std::size_t PictureLoader::finish() {
    if (entries_.empty()) return 0;
    // Uploaded as they come, so that no more than a few wait.
    for (;;) {
        uploadDecoded();
        std::unique_lock<std::mutex> lock(guard_);
        const auto open = [&] {
            for (const Entry& e : entries_)
                if (e.state == State::Queued || e.state == State::Decoding) return true;
            return false;
        };
        if (!open()) break;
        ended_.wait(lock, [&] { return waiting_ > 0 || !open(); });
    }
    join();
    uploadDecoded();
    entries_.clear();
    renderer_ = nullptr;
    return made_;
}

bool PictureLoader::take(const Texture* texture, Texture::Decoding& job) {
    if (entries_.empty()) return false;
    std::unique_lock<std::mutex> lock(guard_);
    for (Entry& e : entries_) {
        if (e.texture.get() != texture) continue;
        if (e.state == State::Queued || e.state == State::Taken) {
            e.state = State::Taken;
            uploaded_.notify_all(); // the thread may be waiting to reach it
            return false;
        }
        ended_.wait(lock, [&] { return e.state == State::Decoded; });
        e.state = State::Taken;
        --waiting_;
        uploaded_.notify_all();
        job = e.job;
        e.job.pixels = nullptr;
        return true;
    }
    return false;
}

bool PictureLoader::isPending(const Texture* texture) {
    if (entries_.empty()) return false;
    std::lock_guard<std::mutex> lock(guard_);
    for (const Entry& e : entries_)
        if (e.texture.get() == texture) return e.state == State::Queued || e.state == State::Decoding;
    return false;
}

void PictureLoader::abandon(SDL_Renderer* renderer) {
    if (entries_.empty() || renderer != renderer_) return;
    {
        // What is still queued is not begun; the thread ends after the one in hand.
        std::lock_guard<std::mutex> lock(guard_);
        for (Entry& e : entries_)
            if (e.state == State::Queued) e.state = State::Taken;
        threaded_ = false;
    }
    uploaded_.notify_all();
    join();
    threaded_ = true;
    waiting_ = 0;
    for (Entry& e : entries_)
        if (e.job.pixels) SDL_FreeSurface(e.job.pixels);
    entries_.clear();
    renderer_ = nullptr;
}

} // namespace engine
