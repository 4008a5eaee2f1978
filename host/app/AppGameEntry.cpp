#include "app/AppGameEntry.h"

#include "core/AppDelegate.h"
#include "core/GlobalsSnapshot.h"
#include "core/HostBridge.h"
#include "game/PicturesFolder.h"
#include "menus/SceneRegistry.h"

namespace {

constexpr const char* kDemo = "demo";

}  // namespace

AppGameEntry::AppGameEntry() {
    auto desktop = std::make_unique<DesktopHostBridge>();
    m_desktop = desktop.get();
    m_bridge = std::move(desktop);
}

// Members are destroyed after this body, so the installed pointer is cleared while m_bridge is
// still alive.
AppGameEntry::~AppGameEntry() {
    HostBridge::install(nullptr);
}

void AppGameEntry::start(const std::string& sceneName) {
    if (sceneName == kDemo) {
        m_runsDemo = true;
        m_demo.start(sceneName);
        return;
    }
    // Lends a raw pointer; m_bridge keeps the ownership.
    HostBridge::install(m_bridge.get());
    AppDelegate& application = AppDelegate::initialise();
    // A name without a maker sets no first scene, and the launch goes ahead all the same.
    if (SceneRegistry::SceneMaker make = SceneRegistry::find(sceneName))
        application.setFirstScene(make);
    application.applicationDidFinishLaunching();
}

std::vector<std::string> AppGameEntry::sceneNames() const {
    std::vector<std::string> names{kDemo};
    for (const SceneRegistry::NamedScene& scene : SceneRegistry::namedScenes())
        names.emplace_back(scene.name);
    return names;
}

void AppGameEntry::onEnteredBackground() {
    if (m_runsDemo)
        m_demo.onEnteredBackground();
    else
        AppDelegate::instance()->applicationDidEnterBackground();
}

void AppGameEntry::onWillEnterForeground() {
    if (m_runsDemo)
        m_demo.onWillEnterForeground();
    else
        AppDelegate::instance()->applicationWillEnterForeground();
}

void AppGameEntry::playedByPerson(runner::Notice notice) {
    if (m_desktop)
        m_desktop->keepSharedPictures(PictureShelf(PicturesFolder::find()), std::move(notice));
}

std::vector<engine::EventField> AppGameEntry::globals() const {
    return m_runsDemo ? m_demo.globals() : globalsSnapshot();
}

namespace runner {

std::unique_ptr<GameEntry> makeGameEntry() {
    return std::make_unique<AppGameEntry>();
}

}  // namespace runner

runner::SurfaceBits AppGameEntry::renderSurface() const {
    const RenderSurfaceRequest request = AppDelegate::renderSurfaceRequest();
    return {request.redBits,   request.greenBits, request.blueBits,
            request.alphaBits, request.depthBits, request.stencilBits};
}
