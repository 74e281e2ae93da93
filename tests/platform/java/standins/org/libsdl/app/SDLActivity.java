// Stand-in of SDL's activity for the bridge test: the method the game's
// activity overrides, as SDL2 declares it.
package org.libsdl.app;

import android.app.Activity;

public class SDLActivity extends Activity {
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
