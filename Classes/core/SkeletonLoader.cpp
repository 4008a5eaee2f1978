#include "core/SkeletonLoader.h"

#include <array>
#include <memory>

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"
#include "skeleton/Atlas.h"
#include "skeleton/EngineAssets.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonNode.h"

namespace {

engine::SettingsStore& store() {
    return engine::Engine::current().store();
}

// The atlas each slot's data was read from. The stored flag and slot number of an atlas can outlive
// their run: a process killed between the cache's writes leaves a flag that no launch clears, and its
// slot may hold another atlas's data in this run.
std::array<std::string, kSkeletonCacheSlots> slotAtlas;

// The cached data of the atlas, or null when it is not (or no longer) there.
skeleton::SkeletonData* cachedData(const std::string& atlasFile) {
    if (!store().getBool(SettingsKeys::spineDataFlag(atlasFile), false))
        return nullptr;
    const int slot = store().getInteger(SettingsKeys::spineDataIndexNumber(atlasFile), 0);
    if (slot <= 0 || slot >= kSkeletonCacheSlots || slotAtlas[static_cast<size_t>(slot)] != atlasFile)
        return nullptr;
    return mydata[slot];
}

void enterInCache(const std::string& atlasFile, std::unique_ptr<skeleton::SkeletonData> data) {
    store().setBool(SettingsKeys::spineDataFlag(atlasFile), true);
    store().flush();
    const int slot = store().getInteger(SettingsKeys::spineIndex, 0);
    mydata[slot] = data.release();
    slotAtlas[static_cast<size_t>(slot)] = atlasFile;
    store().setInteger(SettingsKeys::spineDataIndexNumber(atlasFile), slot);
    store().flush();
    store().setInteger(SettingsKeys::spineIndex, slot + 1);
    store().flush();
    const int record = store().getInteger(SettingsKeys::spineResetData, 0);
    store().setString(SettingsKeys::record(record), atlasFile);
    store().flush();
    store().setInteger(SettingsKeys::spineResetData, record + 1);
    store().flush();
}

}  // namespace

skeleton::SkeletonNode* SkeletonLoader::create(const std::string& jsonFile, const std::string& atlasFile,
                                               float scale) {
    if (skeleton::SkeletonData* data = cachedData(atlasFile)) {
        engine::Engine::current().log().debug("%s Created From Cache Animations", atlasFile.c_str());
        return skeleton::SkeletonNode::createWithData(data, data->keptAtlas());
    }
    // A full cache: the node parses and owns its data. A flag whose slot holds nothing of this atlas is
    // entered anew, with a record, so that the next launch clears it.
    const int slot = store().getInteger(SettingsKeys::spineIndex, 0);
    if (slot <= 0 || slot >= kSkeletonCacheSlots)
        return skeleton::SkeletonNode::createWithFiles(jsonFile, atlasFile, scale);

    skeleton::EngineAssets assets(engine::Engine::current());
    std::unique_ptr<skeleton::Atlas> atlas = assets.loadAtlas(atlasFile);
    if (!atlas)
        return skeleton::SkeletonNode::createWithData(nullptr, nullptr);
    std::unique_ptr<skeleton::SkeletonData> data = assets.readSkeleton(jsonFile, atlas.get(), scale);
    if (!data)
        return skeleton::SkeletonNode::createWithData(nullptr, nullptr);
    data->keepAtlas(std::move(atlas));
    skeleton::SkeletonData* kept = data.get();
    enterInCache(atlasFile, std::move(data));
    return skeleton::SkeletonNode::createWithData(kept, kept->keptAtlas());
}

void SkeletonLoader::releaseCache() {
    for (skeleton::SkeletonData*& data : mydata) {
        delete data;
        data = nullptr;
    }
    slotAtlas.fill("");
}
