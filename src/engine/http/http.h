#pragma once

#include "engine/core/signal.h"
#include "engine/http/http_message.h"
#include "engine/scene/scene.h"

#include <memory>
#include <string>
#include <vector>

namespace brumvale::engine {

class HttpTransfer;
class HttpTrust;

/// Web requests that never block a frame. Each calls back exactly once, at the beginning of a later frame or
/// in Flush, and never from Send; those still in flight when the scene ends are dropped.
///
///     Scene::Get<Http>().Send({.url = url}, {this, &Loader::OnReply});
class Http : public System {
public:
    using Completion = Delegate<const HttpResponse&>;

    Http();
    ~Http() override;

    void Send(const HttpRequest& request, Completion completion);
    /// Requests that have not called back yet.
    int pendingCount() const { return static_cast<int>(_transfers.size()); }

    /// Blocks until every request has ended, or for that long at most; returns whether all have. They call
    /// back at the next frame, in the order they were sent, which makes a run on a virtual clock repeatable.
    bool WaitForReplies(float maxSeconds);
    /// Waits and calls back, also for requests that the callbacks send: for when no frame will follow.
    bool Flush(float maxSeconds);

    /// Trusts the certificates of this PEM file as well as the system's; empty for none.
    void SetExtraCaFile(const std::string& file);

    void OnFrameBegin() override;

    /// Every request, as it is sent.
    Signal<const HttpRequest&> Sending;

private:
    void Pump();
    void Deliver();

    void* _multi;
    std::vector<std::unique_ptr<HttpTransfer>> _transfers;
    /// Shared with the transfers that are on their way, which may still have to read its file.
    std::shared_ptr<HttpTrust> _trust;
};

} // namespace brumvale::engine
