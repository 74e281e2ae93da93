// Stand-in of Android's Activity for the bridge test: the methods the game's
// activity calls or overrides.
package android.app;

import android.content.pm.ApplicationInfo;
import android.content.res.AssetManager;
import android.os.Bundle;
import android.view.Window;

import java.io.File;

public class Activity {
    private final Window window = new Window();

    protected void onCreate(Bundle savedInstanceState) {}

    public void onWindowFocusChanged(boolean hasFocus) {}

    public Window getWindow() {
        return window;
    }

    public AssetManager getAssets() {
        return new AssetManager(".");
    }

    public File getFilesDir() {
        return new File(".");
    }

    public ApplicationInfo getApplicationInfo() {
        return new ApplicationInfo();
    }
}
