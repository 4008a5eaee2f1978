#include "skeleton/EngineLog.h"

#include "engine/core/Log.h"

namespace skeleton {

void EngineLog::line(const std::string& text) {
    m_log.warning("%s", text.c_str());
}

}  // namespace skeleton
