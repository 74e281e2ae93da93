// Label: text layout in runs of one face each, rasterised with SDL_ttf when
// first drawn (a label's size needs only the layout).
#include "engine/scene/Label.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"
#include "engine/text/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// One stretch of a line drawn with one face.
struct Run {
    // Set when the named face lacks these characters and the fallback has them. It picks the font
    // file again in the measuring and painting passes.
    bool fallback = false;
    std::string text;
    int width = 0; // pixels
};

// A line between two newlines has no runs and width 0, yet still takes a full line of height.
struct Line {
    std::vector<Run> runs;
    int width = 0; // pixels
};

// Next code point of UTF-8 text; malformed bytes read as U+FFFD.
std::uint32_t nextCodePoint(const std::string& s, std::size_t& i, std::size_t& length) {
    // Read as unsigned, because a negative char would spoil the shifts that find the sequence
    // length.
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A stray continuation byte, or a sequence running past the end of the text, consumes one
    // byte, so the caller's loop always moves on.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        length = 1;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three further
    // bytes. For C3 A9, C3 leaves 3, and 3 shifted by six with 29 hex added gives E9 hex.
    std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((cc & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool provides(TTF_Font* f, std::uint32_t cp) {
    // A face that failed to load provides nothing, so callers need no null check of their own.
    return f && TTF_GlyphIsProvided32(f, cp) != 0;
}

// Screen pixels per design unit: the text is rasterised at this size.
float screenScale() {
    return screen::pixelsPerUnit();
}

} // namespace

std::shared_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize) {
    auto label = makeNode<Label>();
    label->text_ = text;
    label->fontFile_ = fontFile;
    label->fontSize_ = fontSize > 0 ? fontSize : 1;
    // Lays out at once, so the content size can be read as soon as the label is returned.
    label->updateContent();
    return label;
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
    // Setting the same text again keeps the layout and the painted texture.
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
    updateContent();
}

void Label::setTextColor(Color4B c) {
    textColor_ = c;
    // Colour does not affect the size, so the layout waits for the next draw or size request.
    dirty_ = true;
}

void Label::enableOutline(Color4B color, int width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(0, width);
    dirty_ = true;
    updateContent();
}

void Label::enableShadow(Color4B color, Size offset) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    dirty_ = true;
    updateContent();
}

void Label::disableEffects() {
    outlineWidth_ = 0;
    shadow_ = false;
    dirty_ = true;
    updateContent();
}

void Label::setFontSize(float size) {
    // A size of zero or less is ignored here, whereas createWithTTF turns it into 1.
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
    updateContent();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    dirty_ = true;
    updateContent();
}

void Label::setAlignment(TextHAlignment a) {
    alignment_ = a;
    dirty_ = true;
}

int Label::missingGlyphCount() {
    updateContent();
    return missing_;
}

void Label::updateContent() {
    // The scale is compared too, since a change of screen density alters the pixel size of the
    // text without marking the label dirty.
    if (dirty_ || screenScale() != renderedScale_) render(false);
}

void Label::render(bool paint) {
    dirty_ = false;
    // The old pixels no longer match the layout. A layout-only call leaves no texture and painted_
    // false, which makes draw() paint later.
    texture_.reset();
    painted_ = paint;
    missing_ = 0;
    const float scale = screenScale();
    renderedScale_ = scale;
    // Rounded to whole pixels and at least 1: size 24 at scale 1.5 gives 36.
    const int px = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    const int outlinePx =
        outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale))) : 0;

    FontCache& fonts = FontCache::shared();
    TTF_Font* face = fonts.font(fontFile_, px);
    TTF_Font* fallback = fonts.font(fonts.fallbackFontFile(), px);
    bool faceIsFallback = false;
    if (!face) {
        // With the named face unavailable the fallback stands in as the main face, and fontOf then
        // resolves every run to the fallback file.
        face = fallback;
        faceIsFallback = true;
    }
    if (!face || text_.empty()) {
        setContentSize({0, 0});
        // Counts as painted, so draw() does not lay out an empty label again every frame.
        painted_ = true; // nothing to paint
        return;
    }
    auto fontOf = [&](bool useFallback, int outline) {
        const std::string& file = (useFallback || faceIsFallback) ? fonts.fallbackFontFile() : fontFile_;
        return fonts.font(file, px, outline);
    };

    // Lay out lines of runs, each run in the face that has its characters.
    std::vector<Line> lines(1);
    for (std::size_t i = 0; i < text_.size();) {
        std::size_t len = 1;
        std::uint32_t cp = nextCodePoint(text_, i, len);
        if (cp == '\n') {
            lines.emplace_back();
            i += len;
            continue;
        }
        bool useFallback = false;
        if (!provides(face, cp)) {
            if (provides(fallback, cp))
                useFallback = true;
            else if (cp != ' ')
                ++missing_;
        }
        Line& line = lines.back();
        if (line.runs.empty() || line.runs.back().fallback != useFallback)
            line.runs.push_back({useFallback, {}, 0});
        line.runs.back().text.append(text_, i, len);
        i += len;
    }
    int lineSkip = TTF_FontLineSkip(face);
    int ascent = TTF_FontAscent(face);
    if (fallback) {
        // Both faces share one line height and baseline, taken from the larger, whether or not a
        // run uses the fallback.
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(fallback));
        ascent = std::max(ascent, TTF_FontAscent(fallback));
    }
    int textWidth = 0;
    for (Line& line : lines) {
        for (Run& run : line.runs) {
            int w = 0, h = 0;
            // Measured without outline, so every pass advances by the same widths and the layers
            // stay aligned.
            TTF_SizeUTF8(fontOf(run.fallback, 0), run.text.c_str(), &w, &h);
            run.width = w;
            line.width += w;
        }
        textWidth = std::max(textWidth, line.width);
    }
    const int textHeight = lineSkip * static_cast<int>(lines.size());
    const int sdx = shadow_ ? static_cast<int>(std::lround(shadowOffset_.width * scale)) : 0;
    // Negated because design units point up and canvas rows run down: a height of -2 at scale 2
    // puts the shadow 4 pixels lower.
    const int sdy = shadow_ ? static_cast<int>(std::lround(-shadowOffset_.height * scale)) : 0;
    const int canvasW = textWidth + 2 * outlinePx + std::abs(sdx);
    const int canvasH = textHeight + 2 * outlinePx + std::abs(sdy);
    if (canvasW <= 0 || canvasH <= 0) {
        setContentSize({0, 0});
        painted_ = true; // nothing to paint
        return;
    }
    // Outline and shadow margins are part of the content size, so effects enlarge the label.
    setContentSize({static_cast<float>(canvasW) / scale, static_cast<float>(canvasH) / scale});
    if (!paint) return;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, canvasW, canvasH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return;
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
    // A shadow going left or up moves the text instead: with sdx -4 the text starts at 4 and the
    // shadow at 0.
    const int baseX = std::max(0, -sdx), baseY = std::max(0, -sdy);

    // Passes back to front: shadow, outline, fill.
    auto pass = [&](int dx, int dy, int outline, Color4B color) {
        int y = baseY + dy;
        for (const Line& line : lines) {
            int x = baseX + dx;
            if (alignment_ == TextHAlignment::CENTER)
                x += (textWidth - line.width) / 2;
            else if (alignment_ == TextHAlignment::RIGHT)
                x += textWidth - line.width;
            for (const Run& run : line.runs) {
                TTF_Font* f = fontOf(run.fallback, outline);
                if (!f || run.text.empty()) {
                    x += run.width;
                    continue;
                }
                int runAscent = TTF_FontAscent(fontOf(run.fallback, 0));
                // Made in the pass's colour, so the blit is a plain blend
                // (a colour or opacity applied in the blit takes SDL's
                // general blitter, several times slower a pixel).
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, run.text.c_str(),
                                                             SDL_Color{color.r, color.g, color.b, color.a});
                if (glyphs) {
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                    // Outlined glyphs already include their border, so the fill is shifted by the
                    // outline width to sit centred inside it.
                    int ox = outline > 0 ? 0 : outlinePx;
                    // Lowers a run whose face has a smaller ascent, so mixed faces share a
                    // baseline: ascents 30 and 26 give 4 pixels.
                    SDL_Rect at{x + ox, y + (ascent - runAscent) + ox, glyphs->w, glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, canvas, &at);
                    SDL_FreeSurface(glyphs);
                }
                x += run.width;
            }
            y += lineSkip;
        }
    };
    if (shadow_) pass(sdx, sdy, outlinePx, shadowColor_);
    if (outlinePx > 0) pass(0, 0, outlinePx, outlineColor_);
    pass(0, 0, 0, textColor_);

    // The texture takes ownership of the canvas, so it is not freed here.
    texture_ = std::make_shared<Texture>(canvas, "<label>");
}

void Label::draw(DrawList& list, const Transform& nodeToWorld, std::uint8_t opacity) {
    // Must come before the painted_ test, because a new layout clears that flag.
    updateContent();
    if (!painted_) render(true);
    if (!texture_) return;
    Rect source(0, 0, static_cast<float>(texture_->pixelsWide()), static_cast<float>(texture_->pixelsHigh()));
    Rect target = nodeToWorld.applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
    list.addQuad(texture_.get(), source, false, target, nodeToWorld.a < 0, nodeToWorld.d < 0, opacity,
                 color_);
}

} // namespace engine
