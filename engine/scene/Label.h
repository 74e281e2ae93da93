// Label: text drawn from a TTF file at a size (design units), with a text
// colour, an outline (colour, width) and a shadow (colour, offset). Lines are
// split at "\n" and aligned within the label. A character the face lacks is
// drawn from the fallback face, never as a box. The text is rasterised at the
// screen's pixel density, so it stays sharp on any screen. Its size follows
// from the layout alone; the pixels are made when it is first drawn, so a
// label changed many times between draws (or never drawn) costs no
// rasterising.
#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

enum class TextHAlignment { LEFT, CENTER, RIGHT };

class Label : public Node {
  public:
    static std::shared_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                                float fontSize);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return textColor_; }
    void enableOutline(Color4B color, int width);
    void enableShadow(Color4B color = {0, 0, 0, 128}, Size offset = {2, -2});
    void disableEffects();
    bool hasOutline() const { return outlineWidth_ > 0; }
    int getOutlineWidth() const { return outlineWidth_; }
    Color4B getOutlineColor() const { return outlineColor_; }
    bool hasShadow() const { return shadow_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontFile(const std::string& fontFile);
    const std::string& getFontFile() const { return fontFile_; }
    void setAlignment(TextHAlignment a);

    // Characters of the text that neither the face nor the fallback can draw
    // (0 when everything shows).
    int missingGlyphCount();
    // The content size follows the text; read it after setString.
    void updateContent();

    void draw(DrawList& list, const Transform& nodeToWorld, std::uint8_t opacity) override;

  private:
    // Lays the text out and sets the content size; with `paint`, also
    // rasterises it into texture_.
    void render(bool paint);
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 24;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineWidth_ = 0; // design units
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 128};
    Size shadowOffset_{2, -2};
    TextHAlignment alignment_ = TextHAlignment::CENTER;
    std::shared_ptr<Texture> texture_;
    bool dirty_ = true;
    bool painted_ = false;    // texture_ holds the current layout's pixels (or there is nothing to paint)
    float renderedScale_ = 0; // pixels per design unit the texture was made for
    int missing_ = 0;
};

} // namespace engine
