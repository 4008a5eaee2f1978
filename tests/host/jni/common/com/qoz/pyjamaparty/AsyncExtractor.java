package com.qoz.pyjamaparty;

public class AsyncExtractor {
    public static native String getKeyValue();
}
