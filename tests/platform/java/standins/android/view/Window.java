// Stand-in of Android's Window for the bridge test.
package android.view;

public class Window {
    private final View decor = new View();

    public View getDecorView() {
        return decor;
    }
}
