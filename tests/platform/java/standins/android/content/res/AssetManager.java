// Stand-in of Android's AssetManager for the tests: the APK's assets are the
// files under a folder (the test's own constructor), listed and opened as
// Android's asset manager lists and opens them (a file lists no entries).
package android.content.res;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.Arrays;

public final class AssetManager {
    private final File root;

    public AssetManager(String root) {
        this.root = new File(root);
    }

    public String[] list(String path) throws IOException {
        String[] names = new File(root, path).list();
        if (names == null) return new String[0];
        Arrays.sort(names);
        return names;
    }

    public InputStream open(String fileName) throws IOException {
        return new FileInputStream(new File(root, fileName));
    }
}
