package com.qoz.pyjamaparty;

public class AppActivity {
    public static native void nativeInit(String resourcesDir, String writableDir);
    public static native void nativeStep(int frames);
    public static native void nativePause();
    public static native void nativeResume();
    // phase 0 began, 1 moved, 2 ended, 3 cancelled; the finger's pointer id; window pixels, origin top-left.
    public static native void nativeTouch(int phase, int pointerId, float x, float y);
    public static native void nativeKeyBack();
}
