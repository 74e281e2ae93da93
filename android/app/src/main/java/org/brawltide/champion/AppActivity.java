// AppActivity: the game's Android activity. SDL's activity loads the native
// libraries and runs the game on its own thread; this class names the
// libraries, keeps the game immersive (system bars hidden until swiped in)
// and holds the three static methods the game's advertisement bridge calls
// through JNI, each "()V": showAdBanner, loadAdChaping, showAdGame.
//
// No advertisement service is built in. Each method logs the request and
// answers as a provider that has no advertisement to give: it returns at once
// and nothing is shown, so the game goes on as it does without ads. The
// methods are called on the game's thread, never the UI thread.
package org.brawltide.champion;

import android.util.Log;
import android.view.View;

import org.libsdl.app.SDLActivity;

public class AppActivity extends SDLActivity {
    private static final String TAG = "BrawlTideChampion";

    // System bars hidden, the game drawn behind where they were; a swipe from
    // the edge shows them for a moment.
    private static final int IMMERSIVE_FLAGS = View.SYSTEM_UI_FLAG_LAYOUT_STABLE
            | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN
            | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_FULLSCREEN
            | View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY;

    // The libraries SDL loads, in this order; "main" is the game.
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    public void onWindowFocusChanged(boolean hasFocus) {
        super.onWindowFocusChanged(hasFocus);
        if (hasFocus) getWindow().getDecorView().setSystemUiVisibility(IMMERSIVE_FLAGS);
    }

    // --- advertisement bridge (see game/platform/AdmobHelper.h) --------------

    // The banner of the hero selection page: none to show.
    public static void showAdBanner() {
        Log.i(TAG, "showAdBanner: no advertisement provider, no banner shown");
    }

    // Prepares the full-screen advertisement of a battle's end: none to load.
    public static void loadAdChaping() {
        Log.i(TAG, "loadAdChaping: no advertisement provider, nothing loaded");
    }

    // The full-screen advertisement after a defeat or a victory: none to show.
    public static void showAdGame() {
        Log.i(TAG, "showAdGame: no advertisement provider, nothing shown");
    }
}
