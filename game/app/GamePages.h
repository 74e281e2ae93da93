// GamePages: the application's registration of the game's pages with the
// scene flow. Each page's factory builds its scene and gives the page its
// focus plan for keys and controllers (PageFocus); the flow itself knows the
// pages by name only. The launch registers them before it builds the first
// page; tests and benchmarks that run the game's flow register them the same
// way.
//
// Depends on the pages, the battle, PageFocus and SceneFlow.
#pragma once

namespace gamePages {

// Registers the title, hero selection, map and battle factories (again:
// puts back any factory replaced since).
void registerAll();

} // namespace gamePages
