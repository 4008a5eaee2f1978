/*
 * Sets up an engine that draws in software, connects it to the host's Java classes and launches
 * the application on it, then runs frames on request. The launch comes last in the constructor
 * because it needs the engine, which is a member and so already built, and the installed bridge.
 */
#include "jni/AndroidHost.h"

#include "core/AppDelegate.h"
#include "core/HostClasses.h"
#include "engine/scene/Director.h"
#include "engine/sdl/SdlDecoders.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

engine::EngineOptions optionsFor(const std::string& resourcesDir, const std::string& writableDir) {
    engine::EngineOptions options;
    options.resourcesDir = resourcesDir;
    options.writableDir = writableDir;
    // Drawn in software: this host has no screen of its own, but the share capture needs real pixels.
    options.renderer = engine::SdlRenderer::headless(1024, 768);
    return engine::withSdlDecoders(std::move(options));
}

}  // namespace

AndroidHost::AndroidHost(JavaVM* vm, JNIEnv* env, const std::string& resourcesDir,
                         const std::string& writableDir, MainLoopQueue& queue)
    : m_bridge(vm), m_engine(optionsFor(resourcesDir, writableDir)), m_queue(queue) {
    m_bridge.rememberClasses(
        env, {HostClasses::appActivity, HostClasses::androidJni, HostClasses::asyncExtractor});
    HostBridge::install(&m_bridge);
    AppDelegate::initialise().applicationDidFinishLaunching();
}

// Takes the bridge out before m_bridge is destroyed with the other members.
AndroidHost::~AndroidHost() {
    HostBridge::install(nullptr);
}

void AndroidHost::step(int frames) {
    // Drained once per call, so with several frames the tasks all run before the first; with zero
    // frames they still run.
    m_queue.drain();
    for (int i = 0; i < frames; ++i)
        m_engine.director().step(1.0f / 60.0f);
}
