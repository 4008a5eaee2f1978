package com.qoz.pyjamaparty;

public class AppActivity {
    public static native void nativeInit(String resourcesDir, String writableDir);
    public static native void nativeStep(int frames);
    public static native void nativePause();
    public static native void nativeResume();

    public static AppActivity getInstance() {
        Calls.recorded.add("getInstance:");
        return null;
    }

    public static void call_multilang(String code) {
        Calls.recorded.add("call_multilang:" + code);
    }
}
