// Button: state pictures, title and touch reporting.
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"

namespace engine {

namespace {
// The function-local static is built on first use, so a default set during another file's static
// initialisation still finds a live string. The returned reference is what setDefaultTitleFont
// writes through.
std::string& defaultTitleFont() {
    static std::string font = "font/Impact.ttf";
    return font;
}

std::shared_ptr<Sprite> pictureOrNone(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}
} // namespace

void Button::setDefaultTitleFont(const std::string& fontFile) {
    defaultTitleFont() = fontFile;
}

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled) {
    auto b = makeNode<Button>();
    // Each button copies the default here, so a later change of the default reaches only buttons
    // created after it.
    b->titleFont_ = defaultTitleFont();
    b->loadTextureNormal(normal);
    b->loadTexturePressed(pressed);
    b->loadTextureDisabled(disabled);
    return b;
}

void Button::loadTextureNormal(const std::string& file) {
    // The old picture leaves the child list before its pointer is overwritten; otherwise it would
    // stay a child that refreshLook no longer hides.
    if (normal_) removeChild(normal_.get());
    normal_ = pictureOrNone(file);
    if (normal_) {
        // Only the normal picture sets the button's size, and with it the touch area and the
        // centre. An empty name leaves the previous size in place.
        setContentSize(normal_->getContentSize());
        addChild(normal_, -1);
    }
    refreshLook();
}

void Button::loadTexturePressed(const std::string& file) {
    if (pressed_) removeChild(pressed_.get());
    pressed_ = pictureOrNone(file);
    if (pressed_) addChild(pressed_, -1);
    refreshLook();
}

void Button::loadTextureDisabled(const std::string& file) {
    if (disabled_) removeChild(disabled_.get());
    disabled_ = pictureOrNone(file);
    if (disabled_) addChild(disabled_, -1);
    refreshLook();
}

void Button::refreshLook() {
    Vec2 centre{contentSize_.width * 0.5f, contentSize_.height * 0.5f};
    // Every picture starts hidden and untinted, so a grey or dark tint from an earlier state
    // cannot linger on the normal picture.
    for (auto* s : {normal_.get(), pressed_.get(), disabled_.get()})
        if (s) {
            s->setPosition(centre);
            s->setVisible(false);
            s->setColor(colors::White);
        }
    // Disabled outranks highlighted. With neither a normal picture nor one for the state, nothing
    // is shown.
    Sprite* shown = normal_.get();
    if (!enabled_) {
        if (disabled_)
            shown = disabled_.get();
        else if (normal_)
            normal_->setColor({130, 130, 130});
    } else if (highlighted_) {
        if (pressed_)
            shown = pressed_.get();
        else if (normal_)
            normal_->setColor({190, 190, 190});
    }
    if (shown) shown->setVisible(true);
    if (title_) title_->setPosition(centre);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Dropping the highlight keeps a button disabled in mid-press from looking pressed when it is
    // enabled again.
    if (!enabled) highlighted_ = false;
    refreshLook();
}

// The label is made on first need from titleFont_ and titleSize_, so the setters store their value
// before calling this. refreshLook then centres it.
void Button::ensureTitle() {
    if (title_) return;
    title_ = Label::createWithTTF("", titleFont_, titleSize_);
    addChild(title_, 1);
    refreshLook();
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    title_->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontSize(float size) {
    titleSize_ = size;
    ensureTitle();
    title_->setFontSize(size);
}

void Button::setTitleFontName(const std::string& fontFile) {
    titleFont_ = fontFile;
    ensureTitle();
    title_->setFontFile(fontFile);
}

void Button::setTitleColor(Color3B color) {
    ensureTitle();
    title_->setTextColor({color.r, color.g, color.b, 255});
}

bool Button::hitTest(Vec2 world) const {
    // Working in local space makes the ancestors' positions and scales count, and lets the box
    // start at 0, 0.
    Vec2 local = convertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).containsPoint(local);
}

void Button::handleTouch(TouchEventType type, Vec2 world) {
    // The sender stays alive through its own call-back, even if that
    // call-back removes the page the button is on.
    auto self = shared_from_this();
    switch (type) {
    case TouchEventType::BEGAN:
        highlighted_ = true;
        break;
    case TouchEventType::MOVED:
        highlighted_ = hitTest(world);
        break;
    case TouchEventType::ENDED:
        highlighted_ = false;
        // A finger lifted outside is reported as cancelled: on a 100 by 40 button, a lift at local
        // (120, 10) reaches the call-back as CANCELED.
        if (!hitTest(world)) type = TouchEventType::CANCELED;
        break;
    case TouchEventType::CANCELED:
        highlighted_ = false;
        break;
    }
    // The look is settled before the call-back runs, so whatever the call-back changes is not
    // overwritten here.
    refreshLook();
    if (callback_) callback_(this, type);
}

// --- presses from keys and controllers -----------------------------------------------

bool Button::takesPresses() const {
    if (!enabled_ || !isRunning()) return false;
    // A node's flag tells only about itself, so a hidden panel further up has to be found by
    // walking to the root.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

namespace {
Vec2 centreOf(const Button& b) {
    return b.convertToWorldSpace({b.getContentSize().width * 0.5f, b.getContentSize().height * 0.5f});
}
} // namespace

bool Button::pressBegan() {
    if (!takesPresses()) return false;
    keyPressed_ = true;
    handleTouch(TouchEventType::BEGAN, centreOf(*this));
    return true;
}

void Button::pressEnded() {
    if (!keyPressed_) return;
    // Cleared before the scene check and the call-back, so a press is released at most once, even
    // when the button has left the scene.
    keyPressed_ = false;
    // A press whose button left the scene meanwhile ends as a finger on a
    // removed button does: nobody hears of it.
    if (!isRunning()) return;
    handleTouch(TouchEventType::ENDED, centreOf(*this));
}

bool Button::click() {
    // The sender stays alive until both halves ran, even if the first removes its page.
    auto self = shared_from_this();
    // If the began half removes the page, pressEnded finds the button no longer running and stays
    // silent; the click still counts as taken.
    if (!pressBegan()) return false;
    pressEnded();
    return true;
}

} // namespace engine
