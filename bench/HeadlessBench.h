// HeadlessBench: the engine the benchmarks run on, made once per benchmark
// program: the offscreen video driver and dummy audio, the generated
// resources on the search path, a 960 x 640 headless screen at 30 frames a
// second, and the game's pages registered with the scene flow, as the
// program itself does. Every benchmark of the one program shares it, so
// whichever runs first makes it whole.
#pragma once

namespace benchsupport {

void ensureHeadlessEngine();

} // namespace benchsupport
