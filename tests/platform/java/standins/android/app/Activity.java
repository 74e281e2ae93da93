// Stand-in of Android's Activity for the bridge test: the one method the game's activity calls.
package android.app;

import android.view.Window;

public class Activity {
    private final Window window = new Window();

    public void onWindowFocusChanged(boolean hasFocus) {}

    public Window getWindow() {
        return window;
    }
}
