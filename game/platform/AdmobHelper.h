// AdmobHelper: the game's requests for advertisements to its Android host.
// Each operation calls one static, argument-less Java method of the host
// activity; nothing comes back and the game never waits for an advertisement.
// Without the Java host (the desktop game) or when the host lacks a method,
// the operation does nothing. Depends on the engine's Java bridge.
#pragma once

// JNI class path of the host activity whose static methods show the ads.
extern const char* const NativeActivityClassName;

class AdmobHelper {
  public:
    AdmobHelper() = delete;

    // Shows the banner advertisement (Java "showAdBanner").
    static void showAdsBanner();
    // Prepares the full-screen advertisement (Java "loadAdChaping").
    static void loadAdsGame();
    // Shows the full-screen advertisement (Java "showAdGame").
    static void showAdsGame();
};
