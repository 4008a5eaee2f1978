#include "runner/LateRenderer.h"

#include "engine/render/NullRenderer.h"

namespace runner {

LateRenderer::LateRenderer() : ForwardingRenderer(std::make_unique<engine::NullRenderer>()) {}

}  // namespace runner
