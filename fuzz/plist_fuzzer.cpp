// The property-list reader on any bytes, and every reading of every value it gives: numbers out of
// range, strings that look like numbers, deep trees.
#include <cstdint>
#include <vector>

#include "FuzzEngine.h"
#include "engine/services/PropertyList.h"

namespace {

// Iterative, as the tree may be deeper than the stack would like.
void readEveryValue(const engine::PlistValue& root) {
    std::vector<const engine::PlistValue*> pending{&root};
    while (!pending.empty()) {
        const engine::PlistValue* value = pending.back();
        pending.pop_back();
        (void)value->asString();
        (void)value->asInt();
        (void)value->asInteger();
        (void)value->asFloat();
        (void)value->asBool();
        for (const std::string& key : value->keys())
            (void)value->at(key);
        for (const engine::PlistValue& item : value->items())
            pending.push_back(&item);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEngine::get();
    readEveryValue(engine::PropertyList::parse(std::vector<uint8_t>(data, data + size)));
    return 0;
}
