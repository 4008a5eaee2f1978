#pragma once

#include "skeleton/LogSink.h"

namespace engine {
class Log;
}

namespace skeleton {

// The runtime's lines in one engine's debug log.
class EngineLog final : public LogSink {
public:
    // log must outlive this.
    explicit EngineLog(engine::Log& log) : m_log(log) {}

    void line(const std::string& text) override;

private:
    engine::Log& m_log;
};

}  // namespace skeleton
