#include "engine/texture.h"

#include <SDL_thread.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/problems.h"

namespace sprout {
namespace {

// Decoding is most of the loading screen's time; more threads than this gain little on a small machine.
constexpr unsigned kMostLoaders = 4;

unsigned loaderCount() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMostLoaders);
}

}  // namespace

std::uint64_t Texture::nextSerial() {
  // Pictures are also made on the loader threads.
  static std::atomic<std::uint64_t> serials;
  return ++serials;
}

Texture::Texture(std::string name, Image image)
    : name_(std::move(name)),
      size_(image.width, image.height),
      isOpaque_(std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; })),
      silhouette_(isOpaque_ ? std::nullopt : silhouetteOf(image)),
      image_(std::move(image)) {}

TextureCache::TextureCache(const Files& files) : files_(files) {
  for (unsigned i = 0; i < loaderCount(); ++i) {
    loaders_.emplace_back([this](std::stop_token stop) { runLoader(stop); });
  }
}

TexturePtr TextureCache::get(const std::string& name) {
  TexturePtr& texture = textures_[name];
  if (texture) return texture;
  if (const auto ahead = decodingAhead_.find(name); ahead != decodingAhead_.end()) {
    texture = ahead->second.get();
    decodingAhead_.erase(ahead);
  } else {
    texture = std::make_shared<Texture>(name, decode(name));
  }
  return texture;
}

// On a loader thread, which is there already: a new thread would wait for the library loader, which the
// window holds for most of its opening.
void TextureCache::decodeAhead(const std::string& name) {
  if (contains(name) || decodingAhead_.contains(name)) return;
  std::promise<TexturePtr> decoded;
  decodingAhead_[name] = decoded.get_future();
  const std::scoped_lock lock(mutex_);
  // Before the preloads, since `get` waits for it.
  waiting_.push_front({.name = name, .ahead = std::move(decoded)});
  hasWork_.notify_one();
}

void TextureCache::preload(const std::string& name, Completion done) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back({name, std::move(done), contains(name)});
  if (contains(name)) preloaded_.push_back(get(name));
  hasWork_.notify_one();
}

void TextureCache::deliverLoaded() {
  std::unique_lock lock(mutex_);
  std::deque<Job> jobs = std::exchange(decoded_, {});
  lock.unlock();
  for (Job& job : jobs) {
    if (!contains(job.name)) textures_[job.name] = std::move(job.texture);
    preloaded_.push_back(get(job.name));
    job.done(get(job.name));
  }
}

void TextureCache::dropUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
  // The pictures are most of the heap, and the allocator keeps what they leave unless asked to give it back.
  malloc_trim(0);
}

void TextureCache::runLoader(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (hasWork_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    if (!job.isCached) job.texture = std::make_shared<Texture>(job.name, decode(job.name));
    if (job.ahead) job.ahead->set_value(std::move(job.texture));
    lock.lock();
    if (!job.ahead) decoded_.push_back(std::move(job));
  }
  SDL_TLSCleanup();  // a failed decoding left its error text there
}

Image TextureCache::decode(const std::string& name) const {
  const Path file = files_.asset(name);
  std::optional<Image> image = Image::load(file);
  if (!image) reportProblem(files_.cannotLoad("picture", file));
  return std::move(image).value_or(Image());
}

}  // namespace sprout
