#pragma once

#include <string>

#include "skeleton/PolygonAttachment.h"

namespace skeleton {

// A polygon for hit tests (see SkeletonBounds); never drawn.
class BoundingBoxAttachment : public PolygonAttachment {
public:
    BoundingBoxAttachment(const std::string& name, MeshGeometry corners);
};

}  // namespace skeleton
