#include "kit/GameKit.h"

#include "core/Layout.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

int GameKit::playEffect(const std::string& file) const {
    return m_engine->audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void GameKit::stopEffect(int id) const {
    m_engine->audio().stopEffect(id);
}

uint32_t GameKit::nextRandom() const {
    return m_engine->random().next();
}

const char* GameKit::oneOf(const SoundFiles& files) const {
    return files[nextRandom() % files.size()];
}

bool GameKit::isHit(const engine::Node* node, engine::Vec2 point) {
    const engine::Rect box = node->boundingBox();
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(point);
}

engine::ParticleSystem* GameKit::makeBurst(const std::string& file, engine::Vec2 point) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
    setFullScale(burst);
    burst->setPosition(point);
    return burst;
}

void GameKit::setFullScale(engine::Node* node) {
    node->setScaleX(Layout::sx());
    node->setScaleY(Layout::sy());
}
