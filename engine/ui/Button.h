// Button: a UI button with normal, pressed and disabled pictures (an empty
// name means none), a title with a font size, enabled and visible flags, and a
// touch call-back that receives the sender and the event type: began, moved,
// ended (lifted inside) or cancelled (lifted outside, or by the system).
// Without a pressed picture a pressed button darkens; without a disabled
// picture a disabled one greys.
//
// A key or a controller presses a button as a finger would: began and ended
// at the button's centre through its own touch call-back, only while the
// button would take a touch (enabled, it and its ancestors visible, in the
// running scene), so every press runs the very handler, sounds and saves of
// a touch.
#pragma once

#include "engine/input/TouchTaker.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Label;

class Button : public Node, public TouchTaker {
  public:
    using Callback = std::function<void(Node* sender, TouchEventType type)>;

    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                          const std::string& disabled = "");
    // The title font used when none is set (the game's own face).
    static void setDefaultTitleFont(const std::string& fontFile);

    void addTouchEventListener(Callback callback) { callback_ = std::move(callback); }
    bool hasTouchEventListener() const { return static_cast<bool>(callback_); }
    void setEnabled(bool enabled);
    bool isEnabled() const override { return enabled_; }
    TouchTaker* asTouchTaker() override { return this; }
    bool isHighlighted() const { return highlighted_; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleSize_; }
    void setTitleFontName(const std::string& fontFile);
    void setTitleColor(Color3B color);
    Label* getTitleLabel() const { return title_.get(); }

    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);

    // Touch dispatch: the point (world) lies on the button.
    bool hitTest(Vec2 world) const override;
    // Touch dispatch: a touch the button took; `world` is where it is now.
    void handleTouch(TouchEventType type, Vec2 world) override;

    // A touch beginning now would be taken: enabled, in the running scene,
    // it and all its ancestors visible.
    bool takesPresses() const;
    // A key or controller press: began at the centre, when the button takes
    // presses now; false (nothing happens) when it does not.
    bool pressBegan();
    // Its release: ended at the centre, when pressBegan was taken (and the
    // button is still in the scene); otherwise nothing.
    void pressEnded();
    // Began and ended at once: a focused button confirmed, the pause key.
    bool click();

  private:
    void refreshLook();
    void ensureTitle();
    std::shared_ptr<Sprite> normal_, pressed_, disabled_;
    std::shared_ptr<Label> title_;
    std::string titleFont_;
    float titleSize_ = 24;
    Callback callback_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool keyPressed_ = false; // pressBegan was taken and its release has not come
};

} // namespace engine
