// HeadlessEngine: the real engine for tests, without a display. One offscreen
// view per test program (software renderer), the game's design resolution and
// frame interval, the generated "res" folder on the search path, the game's
// pages registered with the scene flow, the focus ring installed and a store
// file in a fresh temporary folder. Tests step the director frame by frame and
// touch through the real dispatch.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>

namespace testsupport {

// Starts the engine once (later calls only reset the running scene).
void startHeadlessEngine();
// The generated resource folder (BT_RES_DIR).
std::string resourceDir();
// A temporary folder of this test program, created on first use.
std::string tempDir();

// Runs an empty scene and steps one frame so it is the running scene; frees
// the previous one. Returns the new scene.
std::shared_ptr<engine::Scene> freshScene();
// Runs `scene` at once (replacing whatever runs) and steps one frame.
void showScene(const std::shared_ptr<engine::Scene>& scene);

// Steps `frames` frames, each after taking what SDL's event queue holds (as
// the program's loop does), so events a test pushes arrive with the next frame.
void stepFrames(int frames);
// Queues a touch event for the next frame without stepping (several fingers
// in one frame).
void queueTouch(engine::TouchPhase phase, engine::Vec2 p, int id);
// A finger down at `p`, one frame, up at `p`, one frame.
void tap(engine::Vec2 p, int id = 0);
void touchBegin(engine::Vec2 p, int id = 0);
void touchMove(engine::Vec2 p, int id = 0);
void touchEnd(engine::Vec2 p, int id = 0);

// Makes the headless screen this many pixels (visible size follows).
void setScreenPixels(int width, int height);

} // namespace testsupport
