#pragma once

#include <jni.h>

#include <string>

#include "engine/Engine.h"
#include "jni/JniHostBridge.h"
#include "jni/MainLoopQueue.h"

// The library's side of the Android host: the engine, the bridge to the host's Java classes and the
// main loop the host drives frame by frame. One per process, made by the initialisation entry; the queue
// of what the host hands over outlives it, since the host may call before the initialisation.
class AndroidHost {
public:
    AndroidHost(JavaVM* vm, JNIEnv* env, const std::string& resourcesDir, const std::string& writableDir,
                MainLoopQueue& queue);
    ~AndroidHost();
    AndroidHost(const AndroidHost&) = delete;
    AndroidHost& operator=(const AndroidHost&) = delete;

    // The host's frame callback, on the main thread: runs what the host handed over, then the frames.
    void step(int frames);
    engine::Engine& engine() { return m_engine; }

private:
    JniHostBridge m_bridge;
    engine::Engine m_engine;
    MainLoopQueue& m_queue;
};
