// AppActivity: the game's Android activity. SDL's activity loads the native
// libraries and runs the game on its own thread; this class names the
// libraries, keeps the game immersive (system bars hidden until swiped in)
// and holds the three static methods the game's advertisement bridge calls
// through JNI, each "()V": showAdBanner, loadAdChaping, showAdGame.
//
// The game's resources travel as the APK's assets (assets/res), but the engine
// reads its files from a folder: unpackResources, which the game's thread
// calls once before its first page, copies them into the app's own files
// (files/res) once per installed version of the APK.
//
// No advertisement service is built in. Each method logs the request and
// answers as a provider that has no advertisement to give: it returns at once
// and nothing is shown, so the game goes on as it does without ads. The
// methods are called on the game's thread, never the UI thread.
package org.brawltide.champion;

import android.content.res.AssetManager;
import android.os.Bundle;
import android.util.Log;
import android.view.View;

import org.libsdl.app.SDLActivity;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

public class AppActivity extends SDLActivity {
    private static final String TAG = "BrawlTideChampion";

    // System bars hidden, the game drawn behind where they were; a swipe from
    // the edge shows them for a moment.
    private static final int IMMERSIVE_FLAGS = View.SYSTEM_UI_FLAG_LAYOUT_STABLE
            | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN
            | View.SYSTEM_UI_FLAG_HIDE_NAVIGATION | View.SYSTEM_UI_FLAG_FULLSCREEN
            | View.SYSTEM_UI_FLAG_IMMERSIVE_STICKY;

    // The running activity, set on the UI thread and read on the game's
    // (null before the first onCreate).
    private static volatile AppActivity current;

    // The libraries SDL loads, in this order; "main" is the game.
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        current = this;
        super.onCreate(savedInstanceState);
    }

    @Override
    public void onWindowFocusChanged(boolean hasFocus) {
        super.onWindowFocusChanged(hasFocus);
        if (hasFocus) getWindow().getDecorView().setSystemUiVisibility(IMMERSIVE_FLAGS);
    }

    // --- the game's resources ---------------------------------------------------

    // Called on the game's thread before its first page ("()Ljava/lang/String;"):
    // the folder that holds "res", or "" when the resources could not be
    // unpacked (the game then shows its placeholders and logs the files).
    public static String unpackResources() {
        AppActivity activity = current;
        if (activity == null) return "";
        String version = String.valueOf(new File(activity.getApplicationInfo().sourceDir).lastModified());
        try {
            return unpack(activity.getAssets(), activity.getFilesDir(), version);
        } catch (IOException e) {
            Log.e(TAG, "the game's resources could not be unpacked: " + e);
            return "";
        }
    }

    // Copies the assets under "res" into base/res unless base/res.version
    // already names `version`; a copy cut short is never taken as done, as
    // the version is written last. Returns base's path.
    static String unpack(AssetManager assets, File base, String version) throws IOException {
        File res = new File(base, "res");
        File stamp = new File(base, "res.version");
        if (res.isDirectory() && stamp.isFile() && version.equals(readText(stamp))) return base.getPath();
        if (stamp.exists() && !stamp.delete()) throw new IOException("cannot remove " + stamp);
        deleteTree(res);
        copyTree(assets, "res", res);
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(version.getBytes(StandardCharsets.UTF_8));
        }
        Log.i(TAG, "unpacked the game's resources into " + res);
        return base.getPath();
    }

    // An asset folder lists its entries; an asset file lists none.
    private static void copyTree(AssetManager assets, String path, File to) throws IOException {
        String[] entries = assets.list(path);
        if (entries != null && entries.length > 0) {
            if (!to.isDirectory() && !to.mkdirs()) throw new IOException("cannot make " + to);
            for (String entry : entries) copyTree(assets, path + "/" + entry, new File(to, entry));
            return;
        }
        try (InputStream in = assets.open(path); OutputStream out = new FileOutputStream(to)) {
            copy(in, out);
        }
    }

    private static String readText(File file) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        try (InputStream in = new FileInputStream(file)) {
            copy(in, bytes);
        }
        return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
    }

    private static void copy(InputStream in, OutputStream out) throws IOException {
        byte[] buffer = new byte[1 << 16];
        for (int n; (n = in.read(buffer)) > 0;) out.write(buffer, 0, n);
    }

    private static void deleteTree(File file) throws IOException {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) deleteTree(child);
        }
        if (file.exists() && !file.delete()) throw new IOException("cannot remove " + file);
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
