#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "JsonFields.h"
#include "skeleton/Timeline.h"

namespace skeleton {

class Attachment;
class SequenceAttachment;
class SkeletonData;
class TimelineFields;

// Reads the keys of single attachments: 3.x "deform" (skin, slot, attachment, then its frames) and 4.x
// "attachments" (skin, slot, attachment, then its "deform" and "sequence" frames). Keys of an attachment
// the data lacks (its region was missing from the atlas) are skipped; a missing slot is malformed.
class AttachmentTimelineReader {
public:
    AttachmentTimelineReader(const SkeletonData& data, const TimelineFields& fields, float scale)
        : m_data(data), m_fields(fields), m_scale(scale) {}

    [[nodiscard]] static bool reads(std::string_view key) { return key == "deform" || key == "attachments"; }
    // Throws MalformedSkeleton.
    void read(std::string_view key, const json::Value& skins,
              std::vector<std::unique_ptr<Timeline>>& out) const;

private:
    // The 4.x keys of one attachment.
    void readKeys(size_t slot, const Attachment& attachment, const json::Value& keys,
                  std::vector<std::unique_ptr<Timeline>>& out) const;
    // Nothing for an attachment that deform keys cannot move.
    void readDeform(size_t slot, const Attachment& attachment, const json::Value& frames,
                    std::vector<std::unique_ptr<Timeline>>& out) const;
    [[nodiscard]] std::unique_ptr<Timeline> readSequence(size_t slot, const SequenceAttachment& attachment,
                                                         const json::Value& frames) const;

    const SkeletonData& m_data;
    const TimelineFields& m_fields;
    float m_scale;
};

}  // namespace skeleton
