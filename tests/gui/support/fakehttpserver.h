#pragma once
// A small HTTP/1.1 server on the loopback address for the network tests. It records every
// request whole (request line, headers, body) and answers with the queued responses in
// order, closing each connection after its answer; a queued stall never answers, a queued cut
// sends only the first bytes of its response and drops the connection. Unqueued requests get
// a 404. Runs on the test's own event loop (the session's local loop drives it).
#include "net/serversettings.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>

class QTcpServer;
class QTcpSocket;

class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    FakeHttpServer();
    quint16 Port() const;
    // Every server of the settings at http://127.0.0.1:Port().
    ServerSettings Settings() const;
    // A servers.ini naming this server for every section, written into `folder`.
    bool WriteServersIni(const QString& folder) const;

    // "HTTP/1.1 <status>" with a Content-Length and `body`.
    static QByteArray Response(const QByteArray& body, int status = 200);
    void Queue(const QByteArray& rawResponse);
    void QueueStall();
    void QueueCut(const QByteArray& rawResponse, int bytes);

    const QList<Request>& Requests() const { return requests_; }

private:
    struct Answer {
        QByteArray raw;
        int cutAt = -1;     // send only this many bytes, then drop
        bool stall = false; // never answer
    };
    void OnConnection();
    void OnData(QTcpSocket* socket);
    void Reply(QTcpSocket* socket);

    QTcpServer* server_;
    QList<Answer> answers_;
    QList<Request> requests_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};
