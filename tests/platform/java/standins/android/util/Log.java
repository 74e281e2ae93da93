// Stand-in of Android's Log for the bridge test: a line goes to standard
// error as "I/tag: message", where the test reads it.
package android.util;

public final class Log {
    private Log() {}

    public static int i(String tag, String msg) {
        String line = "I/" + tag + ": " + msg;
        System.err.println(line);
        System.err.flush();
        return line.length();
    }
}
