/*
 * Keeps loaded pictures by the path they were found at, so a second request gets the same Texture.
 * addImage loads on the calling thread, while addImageInBackground hands the file to the Loader's
 * worker and posts a Poll to the Director, which calls finishAsync once the job is done. The
 * texture map and the table of loads in flight have no lock, so their use belongs on the main
 * thread. The Loader's mutex covers what the worker shares: the queue, the count and the stop
 * flag.
 */
#include "engine/TextureCache.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "render/ImageDecoder.h"

namespace engine {
namespace {

bool g_deterministicLoads = false;

std::unique_ptr<TextureCache>& slot() {
    static std::unique_ptr<TextureCache> cache;
    return cache;
}

// The cache key of a path: where it was found, or the name as given when it exists nowhere. Looked up
// without a copy, since sprites ask for their textures by path each time one is made.
std::string_view keyFor(const std::string& path) {
    const std::string_view full = FileUtils::instance().resolvedPath(path);
    return full.empty() ? std::string_view(path) : full;
}

}  // namespace

// Decodes files on one worker thread. A job is shared with the main thread's poll, which hands the result to
// the callbacks once `done` is set.
struct TextureCache::AsyncJob {
    std::string fullPath;
    std::string name;
    std::vector<LoadCallback> callbacks;
    std::atomic<bool> done{false};
    std::optional<Image> image;
    std::string error;
};

struct TextureCache::Loader {
    using Job = AsyncJob;
    using JobPtr = std::shared_ptr<Job>;

    // The flag is set under the mutex so the worker cannot miss it between testing its condition
    // and falling asleep. Joining waits for a decode in progress, and that job ends with its real
    // result. After the join the queue has one owner, so the loop below needs no lock.
    ~Loader() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
        // Jobs never started end as failures, so no callback waits for ever.
        for (auto& job : queue) {
            job->error = "the texture cache was reset";
            job->done = true;
        }
    }

    void submit(JobPtr job) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(job));
            ++outstanding;
            // The thread starts with the first job, so a cache that loads nothing in the
            // background never has one.
            if (!worker.joinable()) worker = std::thread([this] { run(); });
        }
        wake.notify_all();
    }

    void run() {
        for (;;) {
            JobPtr job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                if (stopping) break;
                job = queue.front();
                queue.pop_front();
            }
            // Decoded outside the lock, so submit is not held up by a large picture.
            decode(*job);
            {
                std::lock_guard lock(mutex);
                // Set under the mutex although it is atomic: a waiter that has just found it false
                // could otherwise miss the notification and sleep on.
                job->done = true;
                --outstanding;
            }
            idle.notify_all();
        }
        endDecoderThread();
    }

    static void decode(Job& job) {
        std::ifstream in(job.fullPath, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty file that opens passes this test and is left to decodeImageBytes to judge.
        if (!in.is_open() || in.bad()) {
            job.error = "cannot read the file";
            return;
        }
        job.image = decodeImageBytes(bytes, job.error);
    }

    void waitFor(const Job& job) {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return job.done || stopping; });
    }

    void waitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [&] { return outstanding == 0 || stopping; });
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<JobPtr> queue;
    // Jobs queued plus the one being decoded. An empty queue alone would not mean idle, since
    // run() takes a job out before decoding it.
    size_t outstanding = 0;
    bool stopping = false;
    std::thread worker;
    // Loads in flight by full path, so a second request for the same file joins the first.
    std::unordered_map<std::string, JobPtr> inFlight;
};

TextureCache& TextureCache::instance() {
    if (!slot()) slot() = std::make_unique<TextureCache>();
    return *slot();
}

void TextureCache::resetInstance() { slot().reset(); }

TextureCache::TextureCache() : loader_(std::make_unique<Loader>()) {}

TextureCache::~TextureCache() = default;

TexturePtr TextureCache::addImage(const std::string& path) {
    const std::string_view found = keyFor(path);
    if (auto cached = textures_.find(found); cached != textures_.end()) return cached->second;
    const std::string key(found);  // kept: the file's loading may change what `found` views
    auto image = loadImageFile(path);
    if (!image) return nullptr;
    auto texture = Texture::create(std::move(*image), key);
    texture->setReadFromKey(true);
    textures_[key] = texture;
    return texture;
}

void TextureCache::addImageInBackground(const std::string& path, LoadCallback done) {
    Director& director = Director::instance();
    if (auto found = textures_.find(keyFor(path)); found != textures_.end()) {
        // A cached texture is handed over by postCompletion like the other outcomes. The captured
        // pointer keeps it alive if the cache drops it before the callback runs.
        director.postCompletion([texture = found->second, done = std::move(done)] {
            if (done) done(texture);
        });
        return;
    }
    const std::string full = FileUtils::instance().locate(path);
    if (full.empty()) {
        logError("cannot load the picture " + path + ": no such file");
        director.postCompletion([done = std::move(done)] {
            if (done) done(nullptr);
        });
        return;
    }
    if (auto running = loader_->inFlight.find(full); running != loader_->inFlight.end()) {
        running->second->callbacks.push_back(std::move(done));
        return;
    }
    auto job = std::make_shared<AsyncJob>();
    job->fullPath = full;
    job->name = path;
    job->callbacks.push_back(std::move(done));
    loader_->inFlight[full] = job;
    loader_->submit(job);
    // Polls once a frame on the main thread until the worker is through with the file.
    struct Poll {
        Loader::JobPtr job;
        void operator()() const {
            // Fetched anew at each poll, because the cache may have been reset since the load
            // began. The job itself lives on through the shared pointer held here.
            TextureCache& cache = TextureCache::instance();
            // With deterministic loads the first poll blocks until the file is decoded, so the
            // frame in which the callback comes does not depend on the worker's speed.
            if (!job->done && g_deterministicLoads) cache.loader_->waitFor(*job);
            if (!job->done) {
                Director::instance().postCompletion(*this);
                return;
            }
            cache.finishAsync(*job);
        }
    };
    director.postCompletion(Poll{job});
}

void TextureCache::finishAsync(AsyncJob& job) {
    // Erased before the callbacks run, so one that asks for the same file again does not join a
    // finished job whose callbacks have already been taken.
    loader_->inFlight.erase(job.fullPath);
    TexturePtr texture;
    if (auto found = textures_.find(job.fullPath); found != textures_.end()) {
        texture = found->second;  // loaded meanwhile by a synchronous call
    } else if (job.image) {
        texture = Texture::create(std::move(*job.image), job.fullPath);
        texture->setReadFromKey(true);
        textures_[job.fullPath] = texture;
    } else {
        logError("cannot load the picture " + job.name + ": " + job.error);
    }
    auto callbacks = std::move(job.callbacks);
    for (auto& done : callbacks)
        if (done) done(texture);
}

// When this returns the decoding is over, but the textures are made and the callbacks called by
// the polls that follow.
void TextureCache::waitForAsyncLoads() { loader_->waitIdle(); }

void TextureCache::setDeterministicLoads(bool on) { g_deterministicLoads = on; }

bool TextureCache::deterministicLoads() { return g_deterministicLoads; }

void TextureCache::addTexture(const std::string& key, TexturePtr texture) {
    if (texture) textures_[key] = std::move(texture);
}

TexturePtr TextureCache::getTextureForKey(const std::string& path) const {
    // The name as given is tried first, which finds textures stored by addTexture under keys that
    // are no paths and spares the path lookup.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto it = textures_.find(keyFor(path));
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (textures_.erase(path) != 0) return;
    if (auto it = textures_.find(keyFor(path)); it != textures_.end()) textures_.erase(it);
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference. A texture captured by a posted completion counts
    // 2 and stays.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
