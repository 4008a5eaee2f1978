#include "levels/common/LevelServices.h"

#include <utility>

#include "engine/scene/Node.h"

LevelServices::LevelServices(engine::Node& layer, SettingPanel& panel)
    : m_layer(&layer), m_kit(layer.engine()), m_panel(&panel) {}

bool LevelServices::takeVoiceLock(bool& busy, float seconds, const std::string& releaseKey,
                                  std::function<void()> release) const {
    if (busy)
        return false;
    m_layer->scheduleOnce(std::move(release), seconds, releaseKey);
    busy = true;
    return true;
}
