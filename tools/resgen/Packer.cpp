// Packer: MaxRects bin packing with best short side fit.
#include "Packer.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace resgen {

namespace {

struct Rect {
    int x, y, w, h;
};

bool contains(const Rect& a, const Rect& b) {
    return b.x >= a.x && b.y >= a.y && b.x + b.w <= a.x + a.w && b.y + b.h <= a.y + a.h;
}

// One texture being filled: the free rectangles of MaxRects.
class Bin {
  public:
    Bin(int w, int h) : free_{{0, 0, w, h}} {}

    // Finds the best place for a w x h item; false when none.
    bool place(int w, int h, bool allowRotation, PackItem& out) {
        int bestShort = INT_MAX, bestLong = INT_MAX;
        Rect best{0, 0, 0, 0};
        bool bestRot = false;
        for (const Rect& f : free_) {
            for (int turn = 0; turn < (allowRotation ? 2 : 1); ++turn) {
                int iw = turn ? h : w, ih = turn ? w : h;
                if (iw > f.w || ih > f.h) continue;
                int leftW = f.w - iw, leftH = f.h - ih;
                int s = std::min(leftW, leftH), l = std::max(leftW, leftH);
                if (s < bestShort || (s == bestShort && l < bestLong)) {
                    bestShort = s;
                    bestLong = l;
                    best = {f.x, f.y, iw, ih};
                    bestRot = turn == 1;
                }
            }
        }
        if (bestShort == INT_MAX) return false;
        out.x = best.x;
        out.y = best.y;
        out.rotated = bestRot;
        split(best);
        return true;
    }

  private:
    void split(const Rect& used) {
        std::vector<Rect> next;
        next.reserve(free_.size() * 2);
        for (const Rect& f : free_) {
            if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h ||
                used.y + used.h <= f.y) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w)
                next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h)
                next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        // Drop free rectangles held inside others.
        std::vector<Rect> pruned;
        pruned.reserve(next.size());
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (size_t j = 0; j < next.size() && !inside; ++j) {
                if (i == j) continue;
                if (contains(next[j], next[i])) {
                    // Of two equal rectangles keep the first.
                    bool equal = contains(next[i], next[j]);
                    inside = !equal || j < i;
                }
            }
            if (!inside) pruned.push_back(next[i]);
        }
        free_ = std::move(pruned);
    }

    std::vector<Rect> free_;
};

// Largest first, ties by index, so the order is fixed.
std::vector<size_t> packingOrder(const std::vector<PackItem>& items) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        int la = std::max(items[a].w, items[a].h), lb = std::max(items[b].w, items[b].h);
        if (la != lb) return la > lb;
        return items[a].w * items[a].h > items[b].w * items[b].h;
    });
    return order;
}

bool tryPack(std::vector<PackItem>& items, const std::vector<size_t>& order, int w, int h, bool rot) {
    Bin bin(w, h);
    for (size_t i : order) {
        if (!bin.place(items[i].w, items[i].h, rot, items[i])) return false;
    }
    return true;
}

} // namespace

PackResult packRects(std::vector<PackItem>& items, int maxSide, bool allowRotation) {
    PackResult res;
    long long area = 0;
    int maxW = 1, maxH = 1;
    for (const PackItem& it : items) {
        area += static_cast<long long>(it.w) * it.h;
        maxW = std::max(maxW, allowRotation ? std::min(it.w, it.h) : it.w);
        maxH = std::max(maxH, allowRotation ? std::min(it.w, it.h) : it.h);
    }
    const std::vector<size_t> order = packingOrder(items);
    // For each candidate width (steps of 64) find by bisection the least height
    // (steps of 64) that holds every item; keep the smallest area, then the
    // squarer texture. Bisection treats "fits" as growing with the height.
    long long bestArea = -1;
    int bestW = 0, bestH = 0;
    for (int w = 64; w <= maxSide; w += 64) {
        if (w < maxW || static_cast<long long>(w) * maxSide < area) continue;
        int lo = std::max(maxH, static_cast<int>((area + w - 1) / w));
        lo = (lo + 63) / 64;
        int hi = maxSide / 64;
        if (lo > hi) continue;
        if (bestArea >= 0 && static_cast<long long>(w) * lo * 64 > bestArea) continue;
        if (!tryPack(items, order, w, hi * 64, allowRotation)) continue;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (tryPack(items, order, w, mid * 64, allowRotation))
                hi = mid;
            else
                lo = mid + 1;
        }
        long long a = static_cast<long long>(w) * hi * 64;
        bool better = bestArea < 0 || a < bestArea ||
                      (a == bestArea && std::abs(w - hi * 64) < std::abs(bestW - bestH));
        if (better) {
            bestArea = a;
            bestW = w;
            bestH = hi * 64;
        }
    }
    if (bestArea >= 0 && tryPack(items, order, bestW, bestH, allowRotation)) {
        res.ok = true;
        res.width = bestW;
        res.height = bestH;
    }
    return res;
}

std::vector<PackResult> packPages(std::vector<PackItem>& items, int maxSide, bool allowRotation) {
    PackResult whole = packRects(items, maxSide, allowRotation);
    if (whole.ok) {
        for (PackItem& it : items)
            it.page = 0;
        return {whole};
    }
    // Fill full-size pages in the packer's order: what does not fit one page
    // waits for the next. A failed placement leaves a page as it was, so each
    // page's items alone pack the same way again, and packRects then finds
    // the least texture that holds them.
    std::vector<size_t> waiting = packingOrder(items);
    int pageCount = 0;
    while (!waiting.empty()) {
        Bin bin(maxSide, maxSide);
        std::vector<size_t> next;
        for (size_t i : waiting) {
            if (bin.place(items[i].w, items[i].h, allowRotation, items[i]))
                items[i].page = pageCount;
            else
                next.push_back(i);
        }
        if (next.size() == waiting.size()) return {}; // larger than a page
        waiting = std::move(next);
        ++pageCount;
    }
    std::vector<PackResult> pages;
    for (int p = 0; p < pageCount; ++p) {
        std::vector<size_t> members;
        std::vector<PackItem> part;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].page == p) {
                members.push_back(i);
                part.push_back(items[i]);
            }
        PackResult r = packRects(part, maxSide, allowRotation);
        if (!r.ok) return {};
        for (size_t j = 0; j < members.size(); ++j) {
            part[j].page = p;
            items[members[j]] = part[j];
        }
        pages.push_back(r);
    }
    return pages;
}

} // namespace resgen
