// The native methods the Android host declares, exported under the names that follow from its classes
// (see core/HostClasses.h), and the library's load hook.
#include <jni.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "core/AppDelegate.h"
#include "core/HostCallbacks.h"
#include "engine/Engine.h"
#include "engine/scene/InputDispatcher.h"
#include "jni/AndroidHost.h"
#include "jni/JniText.h"

namespace {
JavaVM* g_vm = nullptr;
// What the host hands over from its threads, kept from before the initialisation entry on: a host that
// mounts its expansion file before starting the game must not lose its asset path.
MainLoopQueue g_queue;
// Made once, by the initialisation entry on the main thread, and kept for the process. The host's other
// threads ask whether it is there yet: it is published to them through the atomic, once whole.
std::unique_ptr<AndroidHost> g_ownedHost;
std::atomic<AndroidHost*> g_host{nullptr};

AndroidHost* host() {
    return g_host.load(std::memory_order_acquire);
}
}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    g_vm = vm;
    return JNI_VERSION_1_6;
}

// The initialisation entry: the engine, the application object and its launch.
JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeInit(JNIEnv* env, jclass,
                                                                       jstring resourcesDir,
                                                                       jstring writableDir) {
    if (host())
        return;
    // Without them the game would read and write the process's current folder.
    const std::optional<std::string> resources =
        requiredTextOf(env, resourcesDir, "nativeInit's resources folder");
    const std::optional<std::string> writable =
        requiredTextOf(env, writableDir, "nativeInit's writable folder");
    if (!resources || !writable)
        return;
    g_ownedHost = std::make_unique<AndroidHost>(g_vm, env, *resources, *writable, g_queue);
    g_host.store(g_ownedHost.get(), std::memory_order_release);
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeStep(JNIEnv*, jclass, jint frames) {
    if (AndroidHost* theHost = host())
        theHost->step(frames);
}

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; pointerId: the host's id of the finger, so that a second
// finger is a touch of its own; x, y in view pixels (origin top-left).
JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeTouch(JNIEnv*, jclass, jint phase,
                                                                        jint pointerId, jfloat x, jfloat y) {
    AndroidHost* theHost = host();
    if (!theHost || phase < 0 || phase > 3)
        return;
    g_queue.post([theHost, phase, pointerId, x, y] {
        theHost->engine().input().queueTouch(static_cast<engine::TouchPhase>(phase), {x, y}, pointerId);
    });
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeKeyBack(JNIEnv*, jclass) {
    if (AndroidHost* theHost = host())
        g_queue.post([theHost] { theHost->engine().input().queueKeyRelease(engine::Key::Back); });
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativePause(JNIEnv*, jclass) {
    if (host())
        g_queue.post([] { AppDelegate::instance()->applicationDidEnterBackground(); });
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeResume(JNIEnv*, jclass) {
    if (host())
        g_queue.post([] { AppDelegate::instance()->applicationWillEnterForeground(); });
}

// Before the initialisation too: they run, in order, at the start of the first frame.
JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {
    g_queue.post([] { HostCallbacks::saveShareCallback(); });
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AndroidJNI_getMountFilePath(JNIEnv* env, jclass,
                                                                            jstring mountPath) {
    g_queue.post([path = textOf(env, mountPath)] { HostCallbacks::getMountFilePath(path); });
}

JNIEXPORT jstring JNICALL Java_com_qoz_pyjamaparty_AsyncExtractor_getKeyValue(JNIEnv* env, jclass) {
    return env->NewStringUTF(HostCallbacks::getKeyValue().c_str());
}

}  // extern "C"
