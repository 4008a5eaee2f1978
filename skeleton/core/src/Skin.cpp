#include "skeleton/Skin.h"

namespace skeleton {

void Skin::add(size_t slot, std::unique_ptr<Attachment> attachment) {
    std::string name = attachment->name();
    m_attachments[{slot, std::move(name)}] = std::move(attachment);
}

const Attachment* Skin::attachment(size_t slot, const std::string& name) const {
    const auto found = m_attachments.find(std::pair<size_t, std::string>(slot, name));
    return found == m_attachments.end() ? nullptr : found->second.get();
}

}  // namespace skeleton
