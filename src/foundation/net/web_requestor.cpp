/*
 * Runs single web requests, each on a node created for it. Get and Post create the requestor and
 * pass their arguments to Load, which sends the request and ties the reply to this component. When
 * the reply comes, the node is destroyed first and then one of the two callbacks is called.
 */
#include "foundation/net/web_requestor.h"

#include "engine/http/http.h"

namespace brumvale {

WebRequestor& WebRequestor::Get(const std::string& url, Callback complete, Callback error) {
    WebRequestor& requestor = GetNewInstance();
    requestor.Load(url, std::nullopt, std::move(complete), std::move(error));
    return requestor;
}

WebRequestor& WebRequestor::Post(const std::string& url, engine::HttpFields postData, Callback complete,
                                 Callback error) {
    WebRequestor& requestor = GetNewInstance();
    // Post always hands over a value, so even an empty set of fields is sent as a POST.
    requestor.Load(url, std::move(postData), std::move(complete), std::move(error));
    return requestor;
}

WebRequestor& WebRequestor::GetNewInstance() {
    return engine::Node::Create("WebRequestor").Add<WebRequestor>();
}

void WebRequestor::Load(const std::string& url, std::optional<engine::HttpFields> postData, Callback complete,
                        Callback error, float timeoutSeconds) {
    // The method is chosen by whether postData holds a value, not by how many fields are in it.
    const engine::HttpRequest request{.url = url,
                                      .method = postData ? engine::HttpMethod::Post : engine::HttpMethod::Get,
                                      .form = std::move(postData).value_or(engine::HttpFields()),
                                      .timeoutSeconds = timeoutSeconds};
    // The callbacks move into the reply handler, so the requestor keeps no copy of them as
    // members.
    auto onReply = [this, complete = std::move(complete),
                    error = std::move(error)](const engine::HttpResponse& response) {
        // The node goes before the caller's code runs. OnComplete is static and gets the callbacks
        // by reference, so it needs nothing from the requestor.
        FreeInstance();
        OnComplete(response, complete, error);
    };
    engine::Scene::Get<engine::Http>().Send(request, {this, std::move(onReply)});
}

void WebRequestor::FreeInstance() {
    node().Destroy();
}

void WebRequestor::OnComplete(const engine::HttpResponse& response, const Callback& complete,
                              const Callback& error) {
    if (response.ok()) {
        complete(response);
    } else {
        engine::LogError("Error loading url {}: {}", response.url, response.error);
        error(response);
    }
}

} // namespace brumvale
