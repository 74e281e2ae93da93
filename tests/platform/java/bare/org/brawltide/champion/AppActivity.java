// Test host without advertisements: an activity of the same class path that
// lacks the three methods the game calls (one has the name but takes an
// argument, so only the exact signature may match).
package org.brawltide.champion;

public class AppActivity {
    // Set when the one-argument banner method is called, which must never happen.
    public static boolean wrongBannerCalled;

    public static void showAdBanner(int placement) {
        wrongBannerCalled = true;
    }

    public static void onStart() {}
}
