#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class ImageDecoder;

// A picture file decoded: the image, or null and the reason.
struct DecodedImage {
    RefPtr<Image> image;
    std::string error;
};

// Reads and decodes picture files on worker threads, through decoder (which must outlive this). A worker
// touches nothing but the path it was given, the decoder and the image it makes; the image reaches the
// asking thread through the future, the one hand-over. Destroying this drops the jobs not yet begun
// (their futures report a broken promise) and waits for the others. Where no thread can be started,
// decode() decodes at once and its future is ready.
class DecodingThreads {
public:
    // Ahead: pictures wanted later, which must not hold up the frames drawn meanwhile; otherwise the asking
    // thread waits for them.
    enum class Urgency { Ahead, Waited };

    DecodingThreads(const ImageDecoder& decoder, unsigned workers, Urgency urgency);
    ~DecodingThreads();
    DecodingThreads(const DecodingThreads&) = delete;
    DecodingThreads& operator=(const DecodingThreads&) = delete;

    // The file at path, its image called name.
    [[nodiscard]] std::future<DecodedImage> decode(std::string path, std::string name);

private:
    struct Job {
        std::string path;
        std::string name;
        std::promise<DecodedImage> result;
    };

    void work();
    [[nodiscard]] DecodedImage decodeNow(const Job& job) const;

    const ImageDecoder& m_decoder;
    const Urgency m_urgency;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

}  // namespace engine
