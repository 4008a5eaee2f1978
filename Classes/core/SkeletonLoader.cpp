#include "core/SkeletonLoader.h"

#include <memory>

#include "core/Globals.h"
#include "core/SettingsKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"
#include "skeleton/Atlas.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SkeletonNode.h"

namespace {

engine::SettingsStore& store() {
    return engine::Engine::current().store();
}

// The cached data of the atlas, or null when it is not (or no longer) there.
skeleton::SkeletonData* cachedData(const std::string& atlasFile) {
    if (!store().getBool(SettingsKeys::spineDataFlag(atlasFile), false))
        return nullptr;
    const int slot = store().getInteger(SettingsKeys::spineDataIndexNumber(atlasFile), 0);
    return slot > 0 && slot < kSkeletonCacheSlots ? mydata[slot] : nullptr;
}

void enterInCache(const std::string& atlasFile, std::unique_ptr<skeleton::SkeletonData> data) {
    store().setBool(SettingsKeys::spineDataFlag(atlasFile), true);
    store().flush();
    const int slot = store().getInteger(SettingsKeys::spineIndex, 0);
    mydata[slot] = data.release();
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
    // A set flag with an empty slot, or a full cache: the node parses and owns its data.
    const int slot = store().getInteger(SettingsKeys::spineIndex, 0);
    const bool flagSet = store().getBool(SettingsKeys::spineDataFlag(atlasFile), false);
    if (flagSet || slot <= 0 || slot >= kSkeletonCacheSlots)
        return skeleton::SkeletonNode::createWithFiles(jsonFile, atlasFile, scale);

    std::unique_ptr<skeleton::Atlas> atlas = skeleton::Atlas::load(atlasFile);
    if (!atlas)
        return skeleton::SkeletonNode::createWithData(nullptr, nullptr);
    std::unique_ptr<skeleton::SkeletonData> data =
        skeleton::SkeletonJsonReader(atlas.get(), scale).read(jsonFile);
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
}
