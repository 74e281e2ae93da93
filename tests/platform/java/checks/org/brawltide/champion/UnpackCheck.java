// The game's activity unpacking its resources from the APK's assets (here a
// folder, through the stand-in asset manager) into the app's files: a first
// start copies every file, a start of the same version copies nothing, a new
// version (or a copy cut short, which left no version) replaces the folder
// whole, files gone from the assets included. Exits 1 with the first fault.
// Run by CTest (tests/CMakeLists.txt) with the activity and the stand-ins.
package org.brawltide.champion;

import android.content.res.AssetManager;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;

public final class UnpackCheck {
    private static File assets;
    private static File base;

    public static void main(String[] args) throws IOException {
        File work = Files.createTempDirectory("bt-unpack").toFile();
        assets = new File(work, "apk");
        base = new File(work, "files");
        write(new File(assets, "res/firstbg.jpg"), "title");
        write(new File(assets, "res/role1/Taluve.plist"), "sheet");
        check(base.mkdirs(), "the files folder is made");

        // A first start copies everything and writes the version last.
        check(unpack("1").equals(base.getPath()), "the folder holding res is returned");
        check(read("res/firstbg.jpg").equals("title"), "a picture is copied");
        check(read("res/role1/Taluve.plist").equals("sheet"), "a file in a sub-folder is copied");
        check(read("res.version").equals("1"), "the version is written");

        // The same version again: nothing is copied.
        write(new File(base, "res/firstbg.jpg"), "kept");
        unpack("1");
        check(read("res/firstbg.jpg").equals("kept"), "the same version copies nothing");

        // A new version: the folder is replaced whole.
        write(new File(assets, "res/firstbg.jpg"), "title 2");
        // (An APK holds no empty folder: the folder goes with its last file.)
        check(new File(assets, "res/role1/Taluve.plist").delete() && new File(assets, "res/role1").delete(),
                "an asset is taken away");
        write(new File(assets, "res/font/Impact.ttf"), "font");
        write(new File(base, "res/stale.png"), "stale");
        unpack("2");
        check(read("res/firstbg.jpg").equals("title 2"), "a new version copies again");
        check(!new File(base, "res/role1/Taluve.plist").exists(), "a file gone from the assets goes");
        check(!new File(base, "res/stale.png").exists(), "a file of the old folder goes");
        check(read("res/font/Impact.ttf").equals("font"), "a new asset comes");
        check(read("res.version").equals("2"), "the new version is written");

        // A copy cut short left the folder but no version: copied again.
        check(new File(base, "res.version").delete(), "the version is taken away");
        write(new File(base, "res/firstbg.jpg"), "half");
        unpack("2");
        check(read("res/firstbg.jpg").equals("title 2"), "a copy cut short is made again");
        remove(work);
        System.out.println("unpack check: every case passed");
    }

    private static void remove(File file) {
        File[] children = file.listFiles();
        if (children != null) {
            for (File child : children) remove(child);
        }
        file.delete();
    }

    private static String unpack(String version) throws IOException {
        return AppActivity.unpack(new AssetManager(assets.getPath()), base, version);
    }

    private static void write(File file, String text) throws IOException {
        file.getParentFile().mkdirs();
        Files.write(file.toPath(), text.getBytes(StandardCharsets.UTF_8));
    }

    private static String read(String path) throws IOException {
        return new String(Files.readAllBytes(new File(base, path).toPath()), StandardCharsets.UTF_8);
    }

    private static void check(boolean ok, String what) {
        if (ok) return;
        System.err.println("unpack check failed: " + what);
        System.exit(1);
    }
}
