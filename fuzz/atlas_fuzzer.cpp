// The atlas reader on any text, and every region it gives looked up by name.
#include <cstdint>
#include <memory>

#include "FuzzEngine.h"
#include "skeleton/Atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine::get();
    const std::unique_ptr<skeleton::Atlas> atlas = skeleton::Atlas::parse(FuzzEngine::text(data, size), "");
    if (atlas)
        for (const skeleton::AtlasRegion& region : atlas->regions())
            (void)atlas->findRegion(region.name);
    return 0;
}
