// Stand-in of Android's ApplicationInfo for the bridge test: the APK's path.
package android.content.pm;

public class ApplicationInfo {
    public String sourceDir = "";
}
