package com.qoz.pyjamaparty;

public class AppActivity {
    public static native void nativeInit(String resourcesDir, String writableDir);
    public static native void nativeStep(int frames);
    public static native void nativePause();
    public static native void nativeResume();
    // phase 0 began, 1 moved, 2 ended, 3 cancelled; the finger's pointer id; window pixels, origin top-left.
    public static native void nativeTouch(int phase, int pointerId, float x, float y);
    public static native void nativeKeyBack();

    public static AppActivity getInstance() {
        Calls.recorded.add("getInstance:");
        return null;
    }

    public static void call_multilang(String code) {
        Calls.recorded.add("call_multilang:" + code);
    }
}
