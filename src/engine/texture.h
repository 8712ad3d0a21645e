// Pictures ready to be drawn, and their cache.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/handle.h"
#include "engine/image.h"
#include "engine/silhouette.h"

struct SDL_Texture;

namespace sprout {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  // An empty image makes a texture that draws nothing. Looking through the pixels takes a while for a large
  // picture, so the loader threads make the ones they decode.
  Texture(std::string name, Image image);

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  // Where a picture shows anything, if that leaves out enough of it to matter.
  const Silhouette* silhouette() const { return silhouette_ ? &*silhouette_ : nullptr; }

 private:
  friend class Painter;

  // Which texture, and which state of its pixels: the painter tells frames apart by them.
  static std::uint64_t nextSerial();

  std::string name_;
  std::uint64_t serial_ = nextSerial();
  std::uint64_t revision_ = 0;  // raised whenever something is painted into it
  Size size_;
  bool isOpaque_;
  std::optional<Silhouette> silhouette_;
  bool isWhole_ = false;  // whether it is drawn unfiltered, at its own size
  Image image_;           // until the first drawing moves it to the graphics card
  Handle<SDL_Texture> uploaded_;
};

using TexturePtr = std::shared_ptr<Texture>;

class TextureCache {
 public:
  using Completion = std::function<void(const TexturePtr&)>;

  explicit TextureCache(const Files& files);

  // Loads the picture unless it is cached. One that cannot be loaded is empty.
  TexturePtr get(const std::string& name);
  // Starts decoding a picture that `get` is soon asked for, so that it decodes while the caller goes on.
  void decodeAhead(const std::string& name);

  // Decodes the picture on a loader thread and keeps it for good. `done` is called once, from
  // `deliverLoaded`, also for a picture that was cached or cannot be loaded.
  void preload(const std::string& name, Completion done);
  void deliverLoaded();

  // Forgets the pictures that were not preloaded and that no node shows.
  void dropUnused();
  bool contains(const std::string& name) const { return textures_.contains(name); }

 private:
  struct Job {
    std::string name;
    Completion done{};
    bool isCached = false;
    TexturePtr texture{};
    std::optional<std::promise<TexturePtr>> ahead{};  // for `decodeAhead`, which takes it from `get`
  };

  void runLoader(std::stop_token stop);
  Image decode(const std::string& name) const;

  const Files& files_;
  std::unordered_map<std::string, TexturePtr> textures_;
  std::vector<TexturePtr> preloaded_;
  std::unordered_map<std::string, std::future<TexturePtr>> decodingAhead_;

  std::mutex mutex_;  // guards the two queues
  std::condition_variable_any hasWork_;
  std::deque<Job> waiting_;
  std::deque<Job> decoded_;
  std::vector<std::jthread> loaders_;
};

// The running engine's texture cache.
TextureCache& textures();

}  // namespace sprout
