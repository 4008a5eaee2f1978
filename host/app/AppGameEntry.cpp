#include "app/AppGameEntry.h"

#include <algorithm>
#include <array>

#include "core/AppDelegate.h"
#include "core/GlobalsSnapshot.h"
#include "core/HostBridge.h"
#include "levels/card/Card_View.h"
#include "levels/card/Story_Screen.h"
#include "levels/dressup/Charecter_Selection.h"
#include "levels/pillow/Pillow_View.h"
#include "levels/refreshments/View3_Eating_View.h"
#include "menus/Level_Selection.h"
#include "menus/Main_Screen.h"
#include "menus/SplashScreen.h"

namespace {

constexpr const char* kDemo = "demo";

struct NamedScene {
    const char* name;
    engine::Scene* (*make)();
};

constexpr std::array kScenes{
    NamedScene{"splash", &SplashScreen::createScene},
    NamedScene{"main", &Main_Screen::scene},
    NamedScene{"levels", &Level_Selection::scene},
    NamedScene{"story", &Story_Screen::scene},
    NamedScene{"card", &Card_View::scene},
    NamedScene{"pillow", &Pillow_View::scene},
    NamedScene{"refreshments", &View3_Eating_View::scene},
    NamedScene{"characters", &Charecter_Selection::scene},
};

}  // namespace

AppGameEntry::~AppGameEntry() {
    HostBridge::install(nullptr);
}

void AppGameEntry::start(const std::string& sceneName) {
    if (sceneName == kDemo) {
        m_runsDemo = true;
        m_demo.start(sceneName);
        return;
    }
    HostBridge::install(&m_bridge);
    AppDelegate& application = AppDelegate::initialise();
    const auto named = std::find_if(kScenes.begin(), kScenes.end(),
                                    [&](const NamedScene& scene) { return sceneName == scene.name; });
    if (named != kScenes.end())
        application.setFirstScene(named->make);
    application.applicationDidFinishLaunching();
}

std::vector<std::string> AppGameEntry::sceneNames() const {
    std::vector<std::string> names{kDemo};
    for (const NamedScene& scene : kScenes)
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
