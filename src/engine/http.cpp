#include "engine/http.h"

#include <curl/curl.h>

#include "engine/handle.h"

namespace sprout {
namespace {

size_t discard(char*, size_t size, size_t count, void*) {
  return size * count;
}

void configure(CURL* transfer, const HttpClient::Request& request) {
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name look-up
}

// Goes through the "multi" interface, the only one that another thread can interrupt.
int perform(std::stop_token stop, const HttpClient::Request& request) {
  const Handle<CURLM> multi(curl_multi_init(), [](CURLM* handle) { curl_multi_cleanup(handle); });
  const Handle<CURL> transfer(curl_easy_init(), curl_easy_cleanup);
  if (!multi || !transfer) return 0;
  configure(transfer.get(), request);
  curl_multi_add_handle(multi.get(), transfer.get());
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  constexpr int kLongestSleepMs = 1000;
  for (int running = 0;
       curl_multi_perform(multi.get(), &running) == CURLM_OK && running && !stop.stop_requested();) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
  }
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(multi.get(), transfer.get());
  return static_cast<int>(status);
}

}  // namespace

void HttpClient::post(Request request) {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  auto onResponse = std::move(request.onResponse);
  std::packaged_task<int(std::stop_token)> task(
      [request = std::move(request)](std::stop_token stop) { return perform(stop, request); });
  auto status = task.get_future();
  pending_.push_back({std::move(onResponse), std::move(status), std::jthread(std::move(task))});
}

void HttpClient::deliverResponses() {
  pending_.remove_if([](Pending& request) {
    if (request.status.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (request.onResponse) request.onResponse(request.status.get());
    return true;
  });
}

}  // namespace sprout
