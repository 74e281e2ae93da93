// HitShow: what every hit shows on the battle layer for a moment. The damage
// as a rising, fading number cut from a strip of digit pictures
// (setHitNumber), the spark at the fighter hit (setHitAnimation), and the
// combo: every spark counts toward it, "COMBO" with its count shows from the
// third spark on, and the combo ends 99 frames after its last spark (the
// frame's combo timer, advanceComboTimer). Also the three tiny end-of-action
// call-backs that tidy such sprites up, which the go hint and the coins use
// as well.
//
// Depends on the engine's nodes and labels and on the battle's field (the
// visible size).
#pragma once

#include "battle/FadedSprite.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

struct BattleField;

class HitShow {
  public:
    HitShow(engine::Node& layer, const BattleField& field) : layer_(layer), field_(field) {}

    std::shared_ptr<engine::Label> comboNumberLabel; // number of the running combo (hidden)
    float comboNumberRoom = 0; // width the count keeps for the widest combo at its pop, design units
    std::shared_ptr<engine::Label> comboLabel; // the word "COMBO" beside it (hidden)
    int hitTimer = 0;                          // frames counted since the last hit spark
    int comboCount = 0;                        // hit sparks in the running combo

    // The combo labels swell to the pop scale on every spark and settle to
    // the rest scale; their places (BattleScene::buildComboLabels) keep the
    // largest count beside its word at the pop scale.
    static constexpr float kComboPopScale = 1.8f;
    static constexpr float kComboRestScale = 1.3f;
    static constexpr int kLargestCombo = 999; // the widest count the labels make room for

    // Frame step 1: one more frame since the last spark; the combo ends when
    // hitTimer reaches a multiple of 100.
    void advanceComboTimer();

    void setHitNumber(float x, float y, int value, bool isEnemy);
    // A short white flash over the fighter struck at (x, y), in front of the
    // fighters and behind the spark; stronger for a heavy blow.
    void setHitFlash(float x, float y, bool heavy);
    void setHitAnimation(float x, float y, const std::string& sheet, const std::string& texture,
                         const std::string& framePrefix, int frameCount, bool loop, bool mirrored,
                         float scale, float frameDelay);

    // The tidy-up call-backs.
    static void removeGoSprite(engine::Node* node);
    static void setVisibleSprite(engine::Node* node);
    static void setLabelnor(engine::Node* node);

  private:
    // The first digits of the numbers still rising: a new number that would
    // start over one of them starts just above it instead, so the numbers of
    // a blow chain (and of several enemies struck by one special) stack and
    // each stays readable.
    std::vector<std::weak_ptr<engine::Node>> risingNumbers_;
    // The faded copies of the flashes and the numbers, made as they are
    // first drawn (FadedSprite.h).
    std::shared_ptr<battle::FadedCopies> fadedCopies_ = std::make_shared<battle::FadedCopies>();
    engine::Node& layer_;
    const BattleField& field_;
};
