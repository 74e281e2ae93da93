// LauncherIcons: the Android app's launcher icon, drawn at every launcher
// density into an Android resource folder: mipmap-mdpi (48 pixels),
// mipmap-hdpi (72), mipmap-xhdpi (96), mipmap-xxhdpi (144) and
// mipmap-xxxhdpi (192), each "ic_launcher.png".
#pragma once

#include <string>

namespace resgen {

// Writes <androidRes>/<folder>/ic_launcher.png for every density; false when
// one cannot be written (logged).
bool writeLauncherIcons(const std::string& androidRes);

} // namespace resgen
