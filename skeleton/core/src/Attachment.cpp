#include "skeleton/Attachment.h"

namespace skeleton {

Attachment::Attachment(std::string name, const AtlasRegion* region, Color color)
    : m_name(std::move(name)), m_region(region), m_color(color) {}

}  // namespace skeleton
