/*
 * Sends HTTP requests through Qt's network manager and hands over the answers when
 * `DeliverResponses` polls for them. Subscribing to `Send` files a transfer in the shared `State`
 * under a serial number, and disposing the subscription ends it. A refused request takes the same
 * path with a null reply, so its error also arrives by `DeliverResponses`. Each transfer counts as
 * outside work until it is released.
 */
#include "platform/http/client.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <fmt/core.h>

#include "platform/base/error_log.h"
#include "platform/host/outside_work.h"

namespace homeroom::http {
namespace {

// 16 * 1,048,576 = 16,777,216 bytes. The limit is held against what waits unread in a reply.
constexpr qint64 MaxBodyBytes = 16 << 20;

bool CanBeSent(const Request& request) {
    return IsWebUrl(request.Url) && std::ranges::all_of(request.Headers | std::views::values, IsHeaderValue);
}

QNetworkRequest ToQt(const Request& request) {
    QNetworkRequest converted(QUrl(QString::fromStdString(request.Url), QUrl::StrictMode));
    // Another origin must not see the key.
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Cookies that a server sets stay out of the manager's jar, so later requests do not send them
    // back.
    converted.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt would name the desktop's locale.
    converted.setRawHeader("Accept-Language", "*");
    if (!request.Body.empty()) converted.setRawHeader("Content-Type", "application/octet-stream");
    // The caller's headers come last because `setRawHeader` replaces: a "Content-Type" given here
    // wins over the one above.
    for (const auto& [name, value] : request.Headers) {
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    return converted;
}

QNetworkReply* Start(QNetworkAccessManager& manager, const Request& request) {
    const QNetworkRequest converted = ToQt(request);
    switch (request.Method) {
        case Method::Get: return manager.get(converted);
        case Method::Head: return manager.head(converted);
        case Method::Post: return manager.post(converted, QByteArray::fromStdString(request.Body));
        case Method::Put: return manager.put(converted, QByteArray::fromStdString(request.Body));
        case Method::Delete: return manager.deleteResource(converted);
    }
    throw ArgumentOutOfRangeException("Unknown HTTP method");
}

Response ReadResponse(QNetworkReply& reply) {
    // If no status line came, the attribute is empty and `toInt` gives 0, which `IsNetworkError`
    // relies on. A 404 gets past the next check and keeps its headers and body, although Qt
    // reports an error for it too.
    Response response{.Status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
    // A good status may be followed by half a body. Qt's own error text is no use here: it quotes the address.
    if (response.Status < 400 && reply.error() != QNetworkReply::NoError) {
        const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
        return {.ErrorText = name ? name : "UnknownNetworkError"};
    }
    if (response.IsError()) response.ErrorText = fmt::format("HTTP status {}", response.Status);
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        response.Headers.append(name.toStdString(), value.toStdString());
    }
    if (reply.isOpen()) response.Body = reply.readAll().toStdString();
    return response;
}

struct Transfer {
    rx::Observer<Response> Receiver;
    rx::Disposable Work;
    /// Null for a request that was refused.
    QNetworkReply* Reply = nullptr;

    // An answer past the limit is over before Qt has finished it. Counting unread bytes is enough,
    // since nothing takes from the body before `ReadResponse`. A body of exactly `MaxBodyBytes`
    // still passes.
    bool IsOver() const { return !Reply || Reply->isFinished() || Reply->bytesAvailable() > MaxBodyBytes; }

    Response Outcome() const {
        if (!Reply) return {.ErrorText = "The address or a header is not valid"};
        if (Reply->bytesAvailable() > MaxBodyBytes) return {.ErrorText = "The answer is too large"};
        return ReadResponse(*Reply);
    }

    void Release() const {
        Work.Dispose();
        if (!Reply) return;
        // `abort` stops a reply that is still running. `deleteLater` leaves the deletion to the
        // event loop, so that Qt is not left using a destroyed reply.
        Reply->abort();
        Reply->deleteLater();
    }
};

}  // namespace

struct Client::State {
    host::OutsideWork& Work;
    /// Made for the first request: it starts a thread.
    std::optional<QNetworkAccessManager> Manager;
    /// By serial number, and so in the order of sending.
    std::map<int64_t, Transfer> Transfers;
    int64_t NextSerial = 0;

    int64_t Begin(const Request& request, const rx::Observer<Response>& receiver) {
        if (!Manager) Manager.emplace();
        QNetworkReply* reply = CanBeSent(request) ? Start(*Manager, request) : nullptr;
        // The one byte more is what lets `IsOver` see an answer that is too large. With a buffer
        // of just `MaxBodyBytes`, Qt would stop reading at the limit and the transfer would hang
        // there.
        if (reply) reply->setReadBufferSize(MaxBodyBytes + 1);
        Transfers.emplace(NextSerial, Transfer{receiver, Work.Begin(), reply});
        return NextSerial++;
    }

    void End(int64_t serial) {
        // The entry leaves the map before it is released. A second call for the same serial, as
        // when a subscription is disposed after its delivery, finds nothing and does nothing.
        if (const auto ended = Transfers.extract(serial)) ended.mapped().Release();
    }
};

Client::Client(host::OutsideWork& work) : _state(std::make_shared<State>(work)) {}

Client::~Client() {
    // Looks up the first entry anew each time, since `End` removes it. The receivers are told
    // nothing.
    while (!_state->Transfers.empty()) {
        _state->End(_state->Transfers.begin()->first);
    }
}

rx::Observable<Response> Client::Send(Request request) {
    // Subscribing uses `this`, so the client must still exist then. Disposing may come later: it
    // holds the state only weakly and does nothing once that is gone.
    return rx::Create<Response>([this, request = std::move(request)](const rx::Observer<Response>& receiver) {
        const int64_t serial = _state->Begin(request, receiver);
        return rx::Disposable::Create([weakState = std::weak_ptr(_state), serial] {
            if (const auto state = weakState.lock()) state->End(serial);
        });
    });
}

void Client::DeliverResponses() {
    // Serials are gathered first because a receiver may send or abandon requests, which changes
    // the map during delivery.
    std::vector<int64_t> arrived;
    for (const auto& [serial, transfer] : _state->Transfers) {
        if (transfer.IsOver()) arrived.push_back(serial);
    }
    for (const int64_t serial : arrived) {
        // An earlier receiver may have abandoned it.
        const auto found = _state->Transfers.find(serial);
        if (found == _state->Transfers.end()) continue;
        const auto receiver = found->second.Receiver;
        // Receiver and response are copied out before `End`, which destroys the entry and gives up
        // the reply.
        const Response response = found->second.Outcome();
        _state->End(serial);
        error_log::Guarded([&] { receiver.OnNext(response); });
        receiver.OnCompleted();
    }
}

}  // namespace homeroom::http
