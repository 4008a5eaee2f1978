#include "skeleton/ClippingAttachment.h"

namespace skeleton {

ClippingAttachment::ClippingAttachment(const std::string& name, std::string endSlot, MeshGeometry corners)
    : PolygonAttachment(name, std::move(corners)), m_endSlot(std::move(endSlot)) {}

}  // namespace skeleton
