package com.qoz.pyjamaparty;

public class AndroidJNI {
    public static native void saveShareCallback();
    public static native void getMountFilePath(String mountPath);

    public static void SaveImageAndroidJNI(String file) {
        Calls.recorded.add("SaveImageAndroidJNI:" + file);
    }
}
