// Stand-in of Android's Log for the bridge test: a line goes to standard
// error as "I/tag: message" (or "E/..."), where the test reads it.
package android.util;

public final class Log {
    private Log() {}

    public static int i(String tag, String msg) {
        return write("I", tag, msg);
    }

    public static int e(String tag, String msg) {
        return write("E", tag, msg);
    }

    private static int write(String level, String tag, String msg) {
        String line = level + "/" + tag + ": " + msg;
        System.err.println(line);
        System.err.flush();
        return line.length();
    }
}
