// The native methods the Android host declares, exported under the names that follow from its classes
// (see core/HostClasses.h), and the library's load hook.
#include <jni.h>

#include <memory>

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
std::unique_ptr<AndroidHost> g_host;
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
    if (g_host)
        return;
    g_host = std::make_unique<AndroidHost>(g_vm, env, textOf(env, resourcesDir), textOf(env, writableDir),
                                           g_queue);
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeStep(JNIEnv*, jclass, jint frames) {
    if (g_host)
        g_host->step(frames);
}

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; pointerId: the host's id of the finger, so that a second
// finger is a touch of its own; x, y in view pixels (origin top-left).
JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeTouch(JNIEnv*, jclass, jint phase,
                                                                        jint pointerId, jfloat x, jfloat y) {
    if (!g_host || phase < 0 || phase > 3)
        return;
    g_queue.post([phase, pointerId, x, y] {
        engine::Engine::current().input().queueTouch(static_cast<engine::TouchPhase>(phase), {x, y},
                                                     pointerId);
    });
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeKeyBack(JNIEnv*, jclass) {
    if (g_host)
        g_queue.post([] { engine::Engine::current().input().queueKeyRelease(engine::Key::Back); });
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativePause(JNIEnv*, jclass) {
    if (g_host)
        g_queue.post([] { AppDelegate::instance()->applicationDidEnterBackground(); });
}

JNIEXPORT void JNICALL Java_com_qoz_pyjamaparty_AppActivity_nativeResume(JNIEnv*, jclass) {
    if (g_host)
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
