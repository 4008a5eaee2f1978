#pragma once

#include "engine/core/CoreContext.h"

namespace engine {

class FileLookup;

// One engine as the services' pieces reach it: the core's context and the engine's file lookup.
class ServiceContext : public CoreContext {
public:
    // Every context is an engine's, and so a context of every layer.
    [[nodiscard]] static ServiceContext& current() {
        return static_cast<ServiceContext&>(CoreContext::current());
    }

    virtual FileLookup& files() = 0;

protected:
    ServiceContext() = default;
    ~ServiceContext() = default;
};

}  // namespace engine
