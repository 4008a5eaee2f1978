#pragma once

#include <string>

#include "engine/scene/Action.h"

// Swaps its target sprite's image for an image file, `duration` seconds after it starts. The swap rides
// on a sequence of the target's own, so it still lands when this action is stopped early; only stopping
// the target's actions cancels it.
class ImageChange : public engine::IntervalAction {
public:
    // Public so that engine::createAutoreleased can make it; use create().
    ImageChange() : IntervalAction(0) {}
    static ImageChange* create(const std::string& file, float duration);
    // Swaps on the frame after it starts.
    static ImageChange* create(const std::string& file);

    [[nodiscard]] virtual const std::string& getFileName() const { return m_fileName; }
    virtual bool init(const std::string& file, float duration);
    virtual bool init(const std::string& file);
    [[nodiscard]] ImageChange* clone() const override;

    void startWithTarget(engine::Node* target) override;

private:
    std::string m_fileName;
};
