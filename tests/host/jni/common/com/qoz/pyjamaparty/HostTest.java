package com.qoz.pyjamaparty;

import java.nio.file.Files;
import java.nio.file.Path;

// Loads the game's native library the way the Android host does and checks the calls both ways.
// Arguments: library path, resources folder, writable folder, "full" or "bare" (a host without the
// methods the library calls), and the mount point of the expansion file.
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

    private static void waitSeconds(double seconds) {
        AppActivity.nativeStep((int) Math.round(seconds * 60));
    }

    // Window pixels of the 1024x768 window, origin top-left.
    private static void tap(float x, float y) {
        AppActivity.nativeTouch(0, 0, x, y);
        AppActivity.nativeStep(1);
        AppActivity.nativeTouch(2, 0, x, y);
        AppActivity.nativeStep(1);
    }

    public static void main(String[] args) throws Exception {
        String library = args[0];
        String writable = args[2];
        boolean full = args[3].equals("full");
        System.load(library);

        // The host's callbacks arrive on threads of its own, and may come before the game is started.
        // A null or wrong mount path is refused or kept beside the pack's own folder: the assets stay found.
        Thread host = new Thread(() -> {
            AndroidJNI.getMountFilePath(args[4]);
            AndroidJNI.getMountFilePath(null);
            AndroidJNI.getMountFilePath("");
            AndroidJNI.getMountFilePath(args[4] + "/not mounted");
            AndroidJNI.saveShareCallback();
        });
        host.start();
        host.join();

        // Folders the host forgot are refused: nothing starts, and nothing lands in the current folder.
        AppActivity.nativeInit(args[1], null);
        AppActivity.nativeInit(null, writable);
        AppActivity.nativeInit("", writable);
        AppActivity.nativeInit(args[1], writable);
        AppActivity.nativeStep(2);
        check(full ? Calls.recorded.contains("call_multilang:13") : Calls.recorded.isEmpty(),
              "launch tells the host \"13\", or goes on without the method");
        Path store = Path.of(writable, "settings.xml");
        check(Files.exists(store) && Files.readString(store).contains("isObbLoaded"),
              "the mount callback from before the start is kept and stored");

        String key = AsyncExtractor.getKeyValue();
        check(key != null && key.matches("[0-9]{3}"), "the archive key is three digits");

        // Into the pillow fight, unfold the setting panel and share: the panel hands the picture over.
        waitSeconds(3);
        tap(592, 478);
        waitSeconds(2.5);
        tap(796, 228);
        waitSeconds(4);
        tap(72, 55);
        waitSeconds(3);
        tap(360, 55);
        waitSeconds(2);
        check(Files.exists(Path.of(writable, "Image_Save.png")), "the capture is written");
        check(full ? Calls.recorded.contains("SaveImageAndroidJNI:Image_Save.png") : Calls.recorded.isEmpty(),
              "the share sheet gets \"Image_Save.png\", or the share goes on without the method");

        check(!Files.exists(Path.of("settings.xml")), "no store is written in the current folder");

        AppActivity.nativePause();
        AppActivity.nativeResume();
        AppActivity.nativeStep(1);

        System.out.println("jni host " + args[3] + ": " + passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
