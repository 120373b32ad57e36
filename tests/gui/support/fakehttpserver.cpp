/*
 * Implements a loopback HTTP server for tests. Each connection's bytes build up in a per-socket
 * buffer until the headers and the Content-Length body are complete; the request is then recorded,
 * and the next queued answer is written before the connection is closed. Queue, QueueStall and
 * QueueCut append to one first-in-first-out list, and each complete request takes one entry, in
 * the order requests finish across all connections. An empty list yields a 404. Settings and
 * WriteServersIni point every server role at the port picked in the constructor.
 */
#include "fakehttpserver.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

FakeHttpServer::FakeHttpServer() : server_(new QTcpServer(this)) {
    // A proxy from the environment must not carry the tests' requests anywhere else.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // Port 0 lets the system choose a free port, which Port() reads back afterwards.
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, &FakeHttpServer::OnConnection);
}

quint16 FakeHttpServer::Port() const {
    return server_->serverPort();
}

ServerSettings FakeHttpServer::Settings() const {
    ServerSettings settings;
    for (NetServer s : {NetServer::Update, NetServer::Forum0, NetServer::Forum1,
                        NetServer::ImageLogin, NetServer::ImageUpload, NetServer::Archive})
        settings.SetAddress(s, {"http", "127.0.0.1", Port()});
    return settings;
}

bool FakeHttpServer::WriteServersIni(const QString& folder) const {
    QByteArray text;
    for (NetServer s : {NetServer::Update, NetServer::Forum0, NetServer::Forum1,
                        NetServer::ImageLogin, NetServer::ImageUpload, NetServer::Archive})
        text += QByteArray("[") + ServerSectionName(s) +
                "]\r\nScheme=http\r\nHost=127.0.0.1\r\nPort=" + QByteArray::number(Port()) + "\r\n";
    QFile file(QDir(folder).filePath(QStringLiteral("servers.ini")));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QByteArray FakeHttpServer::Response(const QByteArray& body, int status) {
    // Content-Length plus Connection: close tell the client where the body ends; for example,
    // Response("ok") gives "HTTP/1.1 200 X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok".
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

void FakeHttpServer::Queue(const QByteArray& raw) {
    answers_.append({raw, -1, false});
}

void FakeHttpServer::QueueStall() {
    answers_.append({{}, -1, true});
}

void FakeHttpServer::QueueCut(const QByteArray& raw, int bytes) {
    answers_.append({raw, bytes, false});
}

void FakeHttpServer::OnConnection() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // The socket is captured so that each connection's reads are parsed against its own entry
        // in buffers_.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void FakeHttpServer::OnData(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // Until the blank line arrives, the partial data stays buffered for the next readyRead.
    if (end < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] =
                lines[i].mid(colon + 1).trimmed();
    }
    // A request without Content-Length counts as having no body.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // For example, with the blank line at end=40 and Content-Length 5, at least 49 bytes must be
    // buffered before the request counts as complete.
    if (buffer.size() < end + 4 + length)
        return;
    request.body = buffer.mid(end + 4, length);
    // Any bytes beyond the declared body are discarded together with the buffer.
    buffers_.remove(socket);
    requests_.append(request);
    Reply(socket);
}

void FakeHttpServer::Reply(QTcpSocket* socket) {
    const Answer answer = answers_.isEmpty() ? Answer{Response("<html>404</html>", 404), -1, false}
                                             : answers_.takeFirst();
    // A stall keeps the connection open and silent, so the client sees neither data nor a close.
    if (answer.stall)
        return;
    // QueueCut(raw, 10) sends only 10 bytes before the disconnect that follows.
    socket->write(answer.cutAt >= 0 ? answer.raw.left(answer.cutAt) : answer.raw);
    socket->flush();
    socket->disconnectFromHost();
}
