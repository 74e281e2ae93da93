// Stand-in of Android's Bundle for the bridge test.
package android.os;

public class Bundle {}
