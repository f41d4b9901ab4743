/*
 * Sends one HTTP request under a time limit and passes on the body of its response, or fails the
 * stream if the response is an error.
 */
#include "backend/event_hub/observable_web.h"

#include "backend/server_calls/web_request.h"
#include "platform/http/client.h"

namespace homeroom::ObservableWeb {

rx::Observable<std::string> Send(http::IClient& client, http::Request request) {
    return client.Send(std::move(request)).Timeout(DefaultOperationTimeout).Select([](const http::Response& response) {
        if (response.IsError()) throw WebRequestException(response);
        return response.Body;
    });
}

}  // namespace homeroom::ObservableWeb
