/*
 * Sends each request on a worker thread and hands the answer back on the thread that calls
 * `deliverResponses`. `post` starts the worker and keeps its future and a weak reference to the
 * callback in `pending_`. The worker drives one libcurl transfer until it ends, times out or is
 * told to stop. `deliverResponses` then collects what is finished without blocking, so it has to
 * be called repeatedly. The table of libcurl functions is filled once, at the first request, and
 * only read after that.
 */
#include "engine/http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <optional>

#include "engine/handle.h"
#include "engine/library.h"
#include "engine/problems.h"

namespace sprout {
namespace {

// The transfer library and the dozens of libraries that it needs add about 9 ms to every start and 6 MB to
// the resident memory, for the few who send feedback, so it is loaded at the first request.
struct Curl {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) setOption;
  decltype(&curl_easy_getinfo) getInfo;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) addHandle;
  decltype(&curl_multi_remove_handle) removeHandle;
  decltype(&curl_multi_perform) perform;
  decltype(&curl_multi_poll) poll;
  decltype(&curl_multi_wakeup) wakeup;
  decltype(&curl_multi_info_read) infoRead;
};

std::optional<Curl> loadCurl() {
  void* library = nullptr;
  for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"}) {
    if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  }
  Curl curl{};
  using std::pair;
  // One missing function counts as no library at all, so that code holding a table can call every
  // entry unchecked.
  if (!library ||
      !findAll(library, pair{&curl.globalInit, "curl_global_init"}, pair{&curl.easyInit, "curl_easy_init"},
               pair{&curl.easyCleanup, "curl_easy_cleanup"}, pair{&curl.setOption, "curl_easy_setopt"},
               pair{&curl.getInfo, "curl_easy_getinfo"}, pair{&curl.multiInit, "curl_multi_init"},
               pair{&curl.multiCleanup, "curl_multi_cleanup"}, pair{&curl.addHandle, "curl_multi_add_handle"},
               pair{&curl.removeHandle, "curl_multi_remove_handle"},
               pair{&curl.perform, "curl_multi_perform"}, pair{&curl.poll, "curl_multi_poll"},
               pair{&curl.wakeup, "curl_multi_wakeup"}, pair{&curl.infoRead, "curl_multi_info_read"})) {
    reportProblem("cannot load libcurl: nothing is sent");
    return std::nullopt;
  }
  curl.globalInit(CURL_GLOBAL_DEFAULT);
  return curl;
}

// Null without the library.
const Curl* curl() {
  // A static local is initialised once even when threads race for it. A failure is remembered too:
  // later requests neither search nor report again.
  static const std::optional<Curl> loaded = loadCurl();
  return loaded ? &*loaded : nullptr;
}

// Without a write function libcurl prints the answer to standard output. Returning less than the
// full byte count would abort the transfer as a write error.
size_t discard(char*, size_t size, size_t count, void*) {
  return size * count;
}

void configure(const Curl& curl, CURL* transfer, const HttpClient::Request& request) {
  curl.setOption(transfer, CURLOPT_URL, request.url.c_str());
  curl.setOption(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  // Makes the request a POST. libcurl keeps this pointer without copying the body, so `request`
  // must outlive the transfer. The explicit size below spares it from looking for a terminating
  // zero.
  curl.setOption(transfer, CURLOPT_POSTFIELDS, request.body.data());
  curl.setOption(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  // To libcurl, 0 means no time limit, not an immediate end.
  curl.setOption(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl.setOption(transfer, CURLOPT_WRITEFUNCTION, discard);
  // Keeps libcurl from using signals for timeouts, which would affect the whole process while
  // several threads run.
  curl.setOption(transfer, CURLOPT_NOSIGNAL, 1L);
  curl.setOption(transfer, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name look-up
}

// How the transfer ended, once the library has finished it.
std::optional<CURLcode> outcome(const Curl& curl, CURLM* multi) {
  std::optional<CURLcode> result;
  int left = 0;
  while (const CURLMsg* message = curl.infoRead(multi, &left)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  return result;
}

// Goes through the "multi" interface, the only one that another thread can interrupt.
HttpClient::Response perform(const Curl& curl, std::stop_token stop, const HttpClient::Request& request) {
  // The lambda captures nothing because `Handle` stores a plain function pointer, so it fetches
  // the table again. It also drops the result code that the library's own function returns.
  const Handle<CURLM> multi(curl.multiInit(), [](CURLM* handle) { sprout::curl()->multiCleanup(handle); });
  const Handle<CURL> transfer(curl.easyInit(), curl.easyCleanup);
  if (!multi || !transfer) return {.failure = "the transfer library cannot start a request"};
  configure(curl, transfer.get(), request);
  std::string failure(CURL_ERROR_SIZE, '\0');
  curl.setOption(transfer.get(), CURLOPT_ERRORBUFFER, failure.data());
  curl.addHandle(multi.get(), transfer.get());
  // Runs on the thread that requests the stop, or right here if that has already happened. A
  // wake-up sent before the poll begins makes that poll return at once, so none is lost. Declared
  // after `multi`, the callback is gone before the handle is released.
  const std::stop_callback wake(stop, [&] { curl.wakeup(multi.get()); });
  constexpr int kLongestSleepMs = 1000;
  for (int running = 0;
       curl.perform(multi.get(), &running) == CURLM_OK && running && !stop.stop_requested();) {
    curl.poll(multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
  }
  // A status line is read before the rest of the answer, which may yet be cut short or never come.
  const std::optional<CURLcode> result = outcome(curl, multi.get());
  long status = 0;
  curl.getInfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  curl.removeHandle(multi.get(), transfer.get());
  // An empty `result`, as after a stop, never equals CURLE_OK. A status alone is not enough: a 200
  // whose body broke off goes on to the failure text below.
  if (result == CURLE_OK && status != 0) return {static_cast<int>(status), ""};
  failure.resize(failure.find('\0'));
  if (failure.empty()) failure = "no whole answer";
  if (status != 0) failure = "the answer " + std::to_string(status) + " was not finished: " + failure;
  return {.failure = failure};
}

}  // namespace

HttpClient::Waiting HttpClient::post(Request request) {
  auto onResponse = std::make_shared<const Callback>(std::move(request.onResponse));
  // `curl()` is evaluated here, on the caller's thread, so loading is over before the worker
  // starts.
  std::packaged_task<Response(std::stop_token)> task(
      [library = curl(), request = std::move(request)](std::stop_token stop) {
        return library ? perform(*library, stop, request) : Response{.failure = "there is no libcurl"};
      });
  auto response = task.get_future();
  // The jthread passes its own stop token to the task. As the last member of `Pending`, it is
  // destroyed first, which requests the stop and joins the worker. The entry holds the callback
  // weakly, so the returned pointer alone decides whether it is still called.
  pending_.push_back({onResponse, std::move(response), std::jthread(std::move(task))});
  return onResponse;
}

void HttpClient::deliverResponses() {
  pending_.remove_if([](Pending& request) {
    if (request.response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    const Response response = request.response.get();
    // Locking keeps the callback alive during the call, even if its owner lets go of it meanwhile.
    // The answer is dropped if the owner has gone or gave no callback.
    if (const auto onResponse = request.onResponse.lock(); onResponse && *onResponse) (*onResponse)(response);
    return true;
  });
}

}  // namespace sprout
