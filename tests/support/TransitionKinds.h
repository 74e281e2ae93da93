// TransitionKinds: the four page transitions by name, for tests that run each
// kind through the same checks.
#pragma once

#include "engine/director/Transition.h"

#include <memory>

namespace testsupport {

using TransitionFactory = std::shared_ptr<engine::TransitionScene> (*)(float, std::shared_ptr<engine::Scene>);

struct TransitionKind {
    const char* name;       // for test messages
    TransitionFactory make; // the kind's create
};

inline const TransitionKind kTransitionKinds[] = {{"radial", &engine::TransitionProgressRadialCW::create},
                                                  {"cross-fade", &engine::TransitionCrossFade::create},
                                                  {"move-in", &engine::TransitionMoveInL::create},
                                                  {"out-in", &engine::TransitionProgressOutIn::create}};

} // namespace testsupport
