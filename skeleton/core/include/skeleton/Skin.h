#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "skeleton/Attachment.h"

namespace skeleton {

// Named attachments per slot. Owns its attachments.
class Skin {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    // Replaces an attachment of the same slot and name.
    void add(size_t slot, std::unique_ptr<Attachment> attachment);
    // Null when the skin has none of that name for the slot.
    [[nodiscard]] const Attachment* attachment(size_t slot, const std::string& name) const;
    [[nodiscard]] size_t size() const { return m_attachments.size(); }

private:
    std::string m_name;
    std::map<std::pair<size_t, std::string>, std::unique_ptr<Attachment>, std::less<>> m_attachments;
};

}  // namespace skeleton
