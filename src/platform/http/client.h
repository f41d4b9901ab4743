#pragma once

#include <memory>

#include "platform/http/message.h"
#include "platform/rx/observable.h"

namespace homeroom::host {
class OutsideWork;
}

namespace homeroom::http {

class IClient {
public:
    virtual ~IClient() = default;

    /// Each subscription sends the request and gets one response on a later frame, also when it fails. There is no
    /// time-out: ending the subscription abandons the request.
    virtual rx::Observable<Response> Send(Request request) = 0;
};

/// Verifies certificates, keeps no cookies and follows a redirect only within the same origin.
class Client final : public IClient {
public:
    explicit Client(host::OutsideWork& work);
    ~Client() override;

    rx::Observable<Response> Send(Request request) override;
    /// Hands over the responses that have arrived. The engine calls it every frame.
    void DeliverResponses();

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace homeroom::http
