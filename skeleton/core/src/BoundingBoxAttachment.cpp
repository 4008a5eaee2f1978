#include "skeleton/BoundingBoxAttachment.h"

namespace skeleton {

BoundingBoxAttachment::BoundingBoxAttachment(const std::string& name, MeshGeometry corners)
    : PolygonAttachment(name, std::move(corners)) {}

}  // namespace skeleton
