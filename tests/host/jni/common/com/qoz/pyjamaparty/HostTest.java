package com.qoz.pyjamaparty;

import java.nio.file.Files;
import java.nio.file.Path;

// Loads the game's native library the way the Android host does and checks the calls both ways.
// Arguments: library path, resources folder, writable folder, and "full" or "bare" (a host without the
// methods the library calls).
public class HostTest {
    private static int passed = 0;
    private static int failed = 0;

    private static void check(boolean ok, String what) {
        if (ok) {
            passed++;
        } else {
            failed++;
            System.out.println("FAILED: " + what + "; calls out: " + Calls.recorded);
        }
    }

    public static void main(String[] args) throws Exception {
        String library = args[0];
        String writable = args[2];
        boolean full = args[3].equals("full");
        System.load(library);

        AppActivity.nativeInit(args[1], writable);
        AppActivity.nativeStep(2);
        check(full ? Calls.recorded.contains("call_multilang:13") : Calls.recorded.isEmpty(),
              "launch tells the host \"13\", or goes on without the method");

        // The host's callbacks arrive on threads of its own.
        Thread host = new Thread(() -> {
            AndroidJNI.getMountFilePath(writable + "/obb");
            AndroidJNI.saveShareCallback();
        });
        host.start();
        host.join();
        AppActivity.nativeStep(1);
        Path store = Path.of(writable, "settings.xml");
        check(Files.exists(store) && Files.readString(store).contains("isObbLoaded"), "the mount callback is stored");

        String key = AsyncExtractor.getKeyValue();
        check(key != null && key.matches("[0-9]{3}"), "the archive key is three digits");

        AppActivity.nativePause();
        AppActivity.nativeResume();
        AppActivity.nativeStep(1);

        System.out.println("jni host " + args[3] + ": " + passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
