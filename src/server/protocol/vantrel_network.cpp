/*
 * Batches packets for the game server and drives one request at a time through success, retry or
 * final failure. sendPacket stamps and queues, and OnFrame later moves the whole queue into a
 * request and polls its status until it completes or is given up. The frame counters, the active
 * request and the error flag are shared by these steps, so at most one of sending, waiting and
 * pausing goes on at once. Flush runs the same cycle in a blocking loop, without the pauses.
 */
#include "server/protocol/vantrel_network.h"

#include "content/texts/vantrel_texts.h"
#include "engine/http/http.h"
#include "server/protocol/vantrel_network_request.h"
#include "ui/facade/vantrel_gui.h"

#include <chrono>

namespace brumvale {
namespace {

using Request = VantrelNetworkRequest;

constexpr int kPauseFramesPerError = 30;

} // namespace

// The group picks the origin and is also part of the path: "fb" gives the fb origin followed by
// "/vt/apifb/api.php".
std::string VantrelNetwork::GetApiUrl(std::string_view serverGroup) const {
    return fmt::format("{}/vt/api{}/api.php", serverGroup == "fb" ? _hosts.fb : _hosts.other, serverGroup);
}

void VantrelNetwork::Initialize(std::string_view serverGroup) {
    engine::LogInfo("VantrelNetwork.Initialize()");
    ClearSessionData();
    ClearQueue();
    ClearActiveRequest();
    _serverGroup = serverGroup;
    _apiUrl = GetApiUrl(serverGroup);
}

void VantrelNetwork::Kill() {
    engine::LogInfo("VantrelNetwork.Kill()");
    ClearSessionData();
    ClearQueue();
    ClearActiveRequest();
}

// Without _apiUrl, sendPacket drops packets and SendQueue does nothing, so the channel stays shut
// until Initialize sets it again.
void VantrelNetwork::ClearSessionData() {
    _serverGroup.reset();
    _apiUrl.reset();
    VIEWER_ID.clear();
    SESSION_ID.reset();
    _packetId = 0;
    _framesBeforeSend = 0;
    _pauseBetweenRetries = kNoPause;
    _criticalErrorFlag = false;
}

void VantrelNetwork::ClearQueue() {
    _queue.clear();
}

void VantrelNetwork::ClearActiveRequest() {
    // The member is emptied before the request is cancelled, so the network no longer refers to a
    // request that is being taken apart.
    if (const auto request = std::exchange(_activeRequest, nullptr)) {
        request->Cancel();
        request->Kill();
    }
}

void VantrelNetwork::sendPacket(VantrelNetworkPacket packet, Callback handler, bool incrementPacketId) {
    if (!_apiUrl) {
        engine::LogWarning("Packet {} will be ignored because of VantrelNetwork not initialized",
                           packet.Method());
        return;
    }
    // The ids are fixed when the packet is queued, not when it leaves; a later change of
    // SESSION_ID does not reach packets already waiting.
    packet.addField(Packet::FIELD_UID, VIEWER_ID);
    if (SESSION_ID) {
        packet.addField(Packet::FIELD_SID, *SESSION_ID);
    }
    // Without the increment the packet shares the number of the one before: after 5, the next goes
    // out as 5 again instead of 6.
    if (incrementPacketId) {
        ++_packetId;
    }
    packet.addField(Packet::FIELD_SEQ, _packetId);
    // Deliver calls the handler without testing it, so each queued packet needs one. This also
    // replaces any handler the packet brought along.
    packet.handler = handler ? std::move(handler) : Callback(&criticalPacketHandler);
    _queue.push_back(std::move(packet));
}

void VantrelNetwork::forseSend() {
    if (!_activeRequest) {
        SendQueue();
    }
}

void VantrelNetwork::SendQueue() {
    if (!_apiUrl) {
        return;
    }
    _activeRequest = std::make_shared<Request>();
    _activeRequest->url = *_apiUrl;
    for (VantrelNetworkPacket& packet : std::exchange(_queue, {})) {
        _activeRequest->addPacket(std::move(packet));
    }
    _activeRequest->send();
}

void VantrelNetwork::OnFrame() {
    if (_criticalErrorFlag) {
        VantrelGUI::instance().openConnectionWindow("disconnect");
    } else if (_activeRequest) {
        WatchActiveRequest();
    } else if (!_queue.empty()) {
        // The countdown moves only while something is queued and no request is active. It starts
        // at 0, so a session's first packet leaves on the next frame.
        if (_framesBeforeSend <= 0) {
            _framesBeforeSend = INTERVAL_BETWEEN_REQUESTS;
            SendQueue();
        } else {
            --_framesBeforeSend;
        }
    }
}

void VantrelNetwork::WatchActiveRequest() {
    if (_activeRequest->status() == Request::STATUS_COMPLETED) {
        _activeRequest.reset();
        return;
    }
    if (_activeRequest->status() != Request::STATUS_ERROR) {
        return;
    }
    // The pause counts down to 0, which means "send now"; kNoPause (-1) means that none has begun.
    // The first failure waits 30 frames and the second 60.
    if (_pauseBetweenRetries > 0) {
        --_pauseBetweenRetries;
    } else if (_pauseBetweenRetries != kNoPause) {
        _pauseBetweenRetries = kNoPause;
        _activeRequest->send();
    } else if (CanRetry()) {
        engine::LogWarning("Api request error. Trying again. {}", _activeRequest->url);
        _pauseBetweenRetries = _activeRequest->errorsCount * kPauseFramesPerError;
    } else {
        GiveUp();
    }
}

// errorsCount already includes the latest failure, so counts 1 and 2 allow another try and 3 does
// not: three sends in all.
bool VantrelNetwork::CanRetry() const {
    return _activeRequest->canResend && _activeRequest->errorsCount <= RECONNECT_ATTEMPTS;
}

// The failed request stays in _activeRequest, which keeps idle() false and stops forseSend from
// sending more.
void VantrelNetwork::GiveUp() {
    _criticalErrorFlag = true;
    VantrelGUI::instance().openErrorMessageWindow(VantrelTexts::TXT_NETWORK_ERROR, "ERROR", true, false);
    engine::LogError("Api request error. No more retries. {}", _activeRequest->url);
}

bool VantrelNetwork::Flush(float maxSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (!idle() && !_criticalErrorFlag) {
        if (!_activeRequest) {
            SendQueue();
        } else if (_activeRequest->status() == Request::STATUS_COMPLETED) {
            _activeRequest.reset();
            continue;
        } else if (_activeRequest->status() == Request::STATUS_ERROR) {
            if (!CanRetry()) {
                return false;
            }
            // Drops a pause that OnFrame had begun, as there may be no further frames to count it
            // down.
            _pauseBetweenRetries = kNoPause;
            _activeRequest->send();
        }
        const float secondsLeft = maxSeconds - std::chrono::duration<float>(Clock::now() - start).count();
        engine::Scene::Get<engine::Http>().Flush(std::max(secondsLeft, 0.0f));
        // No request here means that SendQueue had no URL, and one still sending means that time
        // ran out. Either would otherwise keep the loop turning.
        if (!_activeRequest || _activeRequest->status() == Request::STATUS_SENDING) {
            break;
        }
    }
    return idle();
}

} // namespace brumvale
