#pragma once
// Sends the exchanges of the update check and the forum export (NetRequest) over Qt Network.
// Each call blocks its caller but runs a local event loop, so windows keep painting and a
// Cancel button can call Cancel(); user input elsewhere is held back unless the caller allows
// it (SetAllowUserInput) while a modal window of its own limits it. Every request is bounded:
// a server that sends nothing for Timeout() milliseconds ends it with an error.
//
// One session keeps the cookies its servers set (a forum login holds for the requests that
// follow) in memory only; nothing it sends or receives is written to disk or logged. A server
// whose host is a placeholder is never contacted. The settings must outlive the session.
#include "net/netrequest.h"
#include "net/serversettings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class HttpSession : public QObject {
    Q_OBJECT
public:
    struct Result {
        bool ok = false; // a complete response arrived (any status)
        bool cancelled = false;
        int status = 0;      // the HTTP status when a response arrived
        QByteArray body;     // Send() only
        qint64 received = 0; // body bytes received
        QString error;       // why it failed, for the user
        bool Succeeded() const { return ok && status == 200; }
    };
    // Called once the response headers are in, with the announced length (-1 when none);
    // then with every block of the body. Returning false from the block sink stops the
    // transfer as a failure.
    using HeaderSink = std::function<void(int status, qint64 contentLength)>;
    using BlockSink = std::function<bool(const QByteArray& block)>;

    explicit HttpSession(const ServerSettings& servers, QObject* parent = nullptr);
    ~HttpSession() override;

    // Sends `request` and keeps the whole body (at most kMaxBody bytes: more is a failure).
    Result Send(const NetRequest& request);
    // Sends `request` and hands the body over block by block. A body shorter than its
    // announced length fails.
    Result Fetch(const NetRequest& request, const HeaderSink& onHeaders, const BlockSink& onBlock);
    // Ends the running request (if any) as cancelled.
    void Cancel();

    int Timeout() const { return timeoutMs_; }
    void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    void SetAllowUserInput(bool allow) { allowUserInput_ = allow; }
    QUrl UrlFor(const NetRequest& request) const;
    bool IsConfigured(NetServer server) const;

    static constexpr qint64 kMaxBody = 8 * 1024 * 1024;

private:
    QNetworkReply* Start(const NetRequest& request);
    void Wait(QNetworkReply* reply);
    void Finish(QNetworkReply* reply, Result& result, qint64 announced);

    const ServerSettings& servers_;
    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> running_;
    bool cancelled_ = false;
    int timeoutMs_ = 20000;
    bool allowUserInput_ = false;
};
