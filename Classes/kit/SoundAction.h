#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Action.h"

// Plays a sound effect when it starts and cuts it when it stops, so the effect is heard for at most the
// action's duration; inside a repeat it restarts from its beginning at every pass.
class SoundAction : public engine::IntervalAction {
public:
    // Public so that engine::createAutoreleased can make it; use create().
    SoundAction() : IntervalAction(0) {}
    // file as the audio engine resolves it; loop != 0 plays it looped.
    static SoundAction* create(const std::string& file, float duration, int loop);

    [[nodiscard]] virtual const std::string& getFileName() const { return m_fileName; }
    // The id of the effect of the latest start; 0 before the first.
    [[nodiscard]] virtual uint32_t getID() const { return m_effectId; }
    // The loop value.
    [[nodiscard]] virtual int getIDD() const { return m_loop; }
    virtual bool init(const std::string& file, float duration, int loop);
    [[nodiscard]] SoundAction* clone() const override;
    // The same as clone(): a sound has no backwards.
    [[nodiscard]] virtual SoundAction* reverse() const;

    void startWithTarget(engine::Node* target) override;
    void stop() override;

private:
    std::string m_fileName;
    uint32_t m_effectId = 0;
    int m_loop = 0;
};
