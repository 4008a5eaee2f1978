#include "core/AppDelegate.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/Globals.h"
#include "core/MultiLanguage.h"
#include "core/SceneTable.h"
#include "core/SettingsKeys.h"
#include "core/demoClass.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/PlistValue.h"
#include "engine/services/PropertyList.h"
#include "engine/services/SettingsStore.h"

namespace {

// The one application object of the process.
std::unique_ptr<AppDelegate>& theApplication() {
    // Built empty on first use, so instance() gives null until initialise() has filled it.
    static std::unique_ptr<AppDelegate> application;
    return application;
}

engine::SettingsStore& store() {
    return engine::Engine::current().store();
}

constexpr int kFirstRecord = 1000;

// How many cache records the store holds: keys that are record numbers, as the loader writes them.
int heldRecords() {
    int held = 0;
    for (const std::string& key : store().keys()) {
        int number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        if (error == std::errc() && end == key.data() + key.size() && number >= kFirstRecord &&
            SettingsKeys::record(number) == key)
            ++held;
    }
    return held;
}

}  // namespace

AppDelegate& AppDelegate::initialise() {
    engine::Engine::current().log().debug("main: %s", "creating the application");
    // A repeated call returns the object already made, so a first scene set on it is kept.
    if (!theApplication())
        theApplication().reset(new AppDelegate());
    return *theApplication();
}

AppDelegate* AppDelegate::instance() {
    return theApplication().get();
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The host made the render surface before it called us, so there is no view to create here.
    chooseLanguage();
    clearSkeletonCacheRecords();
    resetSkeletonCacheCounters();
    loadLocalizedText();
    isIphone5 = true;
    I5_Width = 44;
    engine::Director& director = engine::Engine::current().director();
    director.runWithScene(m_makeFirstScene ? m_makeFirstScene() : SceneTable::launchScene()());
    return true;
}

void AppDelegate::chooseLanguage() {
    // A stored choice wins, with 0 when its number is missing. Otherwise the device language is
    // asked for but dropped, and LanguageID becomes 13, the position of "en" in the code list.
    if (store().getBool(SettingsKeys::isLocalAppLanguage, false)) {
        LanguageID = store().getInteger(SettingsKeys::myMultiLanguageId, 0);
    } else {
        (void)deviceLanguageNumber();
        LanguageID = 13;
    }
    demoClass::My_LanguageCodeIs(LanguageID);
}

void AppDelegate::clearSkeletonCacheRecords() {
    if (!store().contains(SettingsKeys::spineResetData))
        return;  // a first launch
    // The loader writes each record before it counts it, so the records behind a sound counter are in
    // the store; one past them (or below the first) comes from a damaged store, and the sweep would never
    // end.
    const int next = store().getInteger(SettingsKeys::spineResetData, -1);
    if (next < kFirstRecord || next - kFirstRecord > heldRecords())
        return resetDamagedSkeletonCache(next);
    for (int record = kFirstRecord; record <= next; ++record) {
        const std::string atlas = store().getString(SettingsKeys::record(record), "");
        store().setBool(SettingsKeys::spineDataFlag(atlas), false);
        store().flush();
    }
}

void AppDelegate::resetDamagedSkeletonCache(int next) {
    engine::Engine::current().log().warning(
        "The skeleton cache's records are damaged (%s %d); every cached atlas is cleared",
        SettingsKeys::spineResetData, next);
    const std::string flagPrefix = SettingsKeys::spineDataFlag("");
    for (const std::string& key : store().keys())
        if (key.starts_with(flagPrefix))
            store().setBool(key, false);
    store().flush();
}

// Slots restart at 1, which keeps slot 0 unused, and records restart at 1000, where the clearing
// loop begins.
void AppDelegate::resetSkeletonCacheCounters() {
    store().setInteger(SettingsKeys::spineIndex, 1);
    store().flush();
    store().setBool(SettingsKeys::isAppOpenFirstTimeSpine, false);
    store().flush();
    store().setInteger(SettingsKeys::spineResetData, 1000);
    store().flush();
}

void AppDelegate::loadLocalizedText() {
    // Held for the process, like the application itself.
    if (!towerPositions)
        towerPositions = new engine::PlistValue();
    *towerPositions = engine::PropertyList::readFile("MultiLanguage.plist");
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Engine& engine = engine::Engine::current();
    engine.director().pause();
    engine.log().debug("Application Background");
    engine.audio().pauseAllEffects();
    engine.audio().setEffectsVolume(0);
    engine.audio().setBackgroundMusicVolume(0);
}

// Effects and music were both turned down to 0 in the background, so each is raised again only if
// its own flag is on; a sound the player muted stays at 0.
void AppDelegate::applicationWillEnterForeground() {
    engine::Engine& engine = engine::Engine::current();
    engine.director().resume();
    engine.log().debug("Application Foregraound");
    engine.audio().resumeAllEffects();
    if (isBackground_SoundOn)
        engine.audio().setBackgroundMusicVolume(1.0f);
    if (isEffect_SoundOn)
        engine.audio().setEffectsVolume(1.0f);
}
