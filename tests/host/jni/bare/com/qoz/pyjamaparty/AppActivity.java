package com.qoz.pyjamaparty;

public class AppActivity {
    public static native void nativeInit(String resourcesDir, String writableDir);
    public static native void nativeStep(int frames);
    public static native void nativePause();
    public static native void nativeResume();
}
