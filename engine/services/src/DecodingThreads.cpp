#include "DecodingThreads.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/render/ImageDecoder.h"
#include "engine/services/FileLookup.h"

#include "ThreadPriority.h"

namespace engine {

DecodingThreads::DecodingThreads(const ImageDecoder& decoder, unsigned workers, Urgency urgency)
    : m_decoder(decoder), m_urgency(urgency) {
    try {
        for (unsigned i = 0; i < std::max(workers, 1u); ++i)
            m_workers.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to be had (a browser page has none, a process may be at its limit): what workers
        // there are do the decoding, and with none at all it is done as it is asked for.
    }
}

DecodingThreads::~DecodingThreads() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

std::future<DecodedImage> DecodingThreads::decode(std::string path, std::string name) {
    Job job{std::move(path), std::move(name), {}};
    std::future<DecodedImage> result = job.result.get_future();
    if (m_workers.empty()) {
        job.result.set_value(decodeNow(job));
        return result;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return result;
}

void DecodingThreads::work() {
    // A scene's pictures decoded ahead are wanted a fade later; the frames drawn meanwhile need the cores.
    if (m_urgency == Urgency::Ahead)
        ThreadPriority::yieldToOthers();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping)
                break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job.result.set_value(decodeNow(job));
    }
    m_decoder.threadEnds();
}

DecodedImage DecodingThreads::decodeNow(const Job& job) const {
    const std::optional<std::vector<uint8_t>> bytes = FileLookup::readFile(job.path);
    if (!bytes)
        return {{}, "cannot be read"};
    DecodedImage decoded;
    decoded.image = m_decoder.decode(*bytes, job.name, decoded.error);
    return decoded;
}

}  // namespace engine
