/*
 * Runs web requests side by side on one curl multi handle and hands their responses over between
 * frames. Send only starts a transfer; Pump moves the transfers on and marks those that ended, and
 * Deliver takes these off the shared list and calls them back. A frame does both steps once,
 * WaitForReplies repeats only the first, and Flush repeats both until nothing is pending or the
 * time is up.
 */
#include "engine/http/http.h"

#include "engine/http/http_transfer.h"
#include "engine/http/http_trust.h"

#include <chrono>

namespace brumvale::engine {
namespace {

/// Measures a wait against the machine's clock, which goes on when the scene's does not.
class Deadline {
public:
    explicit Deadline(float seconds) : _seconds(seconds) {}

    float SecondsLeft() const {
        return _seconds - std::chrono::duration<float>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    float _seconds;
};

CURLM* NewMulti() {
    // The static makes curl's global set-up run once, and before the first multi handle exists.
    [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

Http::Http() : _multi(NewMulti()) {}

Http::~Http() {
    // Each transfer takes its handle out of the multi handle as it is destroyed, so they must go
    // first.
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

void Http::Send(const HttpRequest& request, Completion completion) {
    Sending.Emit(request);
    _transfers.push_back(std::make_unique<HttpTransfer>(_multi, request, _trust, std::move(completion)));
    Pump();
}

void Http::SetExtraCaFile(const std::string& file) {
    if (file.empty()) {
        _trust.reset();
    } else if (!_trust || _trust->extraCaFile() != file) {
        _trust = std::make_shared<HttpTrust>(file);
    }
}

bool Http::WaitForReplies(float maxSeconds) {
    const Deadline deadline(maxSeconds);
    for (Pump(); !std::ranges::all_of(_transfers, &HttpTransfer::ended); Pump()) {
        const float left = deadline.SecondsLeft();
        if (left <= 0.0f) {
            return false;
        }
        // Rounding up turns a remainder of 0.0004 s into 1 ms; with 0 ms the loop would spin. The
        // cap splits 2.5 s into waits of at most 1000 ms and keeps a huge limit within an int.
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::ceil(std::min(left, 1.0f) * 1000)),
                        nullptr);
    }
    return true;
}

bool Http::Flush(float maxSeconds) {
    const Deadline deadline(maxSeconds);
    // Even with no time left, this pumps and delivers once.
    do {
        WaitForReplies(deadline.SecondsLeft());
        Deliver();
    } while (!_transfers.empty() && deadline.SecondsLeft() > 0.0f);
    return _transfers.empty();
}

void Http::OnFrameBegin() {
    Pump();
    Deliver();
}

void Http::Pump() {
    if (_transfers.empty()) {
        return;
    }
    int unused = 0;
    curl_multi_perform(_multi, &unused);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &unused)) {
        if (message->msg == CURLMSG_DONE) {
            HttpTransfer::Of(message->easy_handle).End(message->data.result);
        }
    }
}

void Http::Deliver() {
    // They leave the list first, since a callback may send or wait.
    std::vector<std::unique_ptr<HttpTransfer>> ended;
    for (auto& transfer : _transfers) {
        if (transfer->ended()) {
            ended.push_back(std::move(transfer));
        }
    }
    std::erase(_transfers, nullptr);
    for (const auto& transfer : ended) {
        Guarded([&] { transfer->CallBack(); });
    }
}

} // namespace brumvale::engine
