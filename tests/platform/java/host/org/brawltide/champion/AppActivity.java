// Test host: stands in for the game's Android activity in the ad-bridge test.
// Its three advertisement methods only record that they were called, in
// order, so the test can read the calls back through JNI.
package org.brawltide.champion;

public class AppActivity {
    // Number of calls of each advertisement method since the last reset.
    public static int showAdBannerCalls;
    public static int loadAdChapingCalls;
    public static int showAdGameCalls;

    // Names of the methods called, in order, separated by ",".
    private static final StringBuilder calls = new StringBuilder();

    public static void showAdBanner() {
        showAdBannerCalls++;
        record("showAdBanner");
    }

    public static void loadAdChaping() {
        loadAdChapingCalls++;
        record("loadAdChaping");
    }

    public static void showAdGame() {
        showAdGameCalls++;
        record("showAdGame");
    }

    // A host method that fails, leaving a Java exception pending in the caller.
    public static void failToShow() {
        throw new IllegalStateException("the advertisement service is down");
    }

    public static String calls() {
        return calls.toString();
    }

    public static void reset() {
        showAdBannerCalls = 0;
        loadAdChapingCalls = 0;
        showAdGameCalls = 0;
        calls.setLength(0);
    }

    private static synchronized void record(String name) {
        if (calls.length() > 0) calls.append(',');
        calls.append(name);
    }
}
