// HttpSession against a fake server on the loopback address: what goes out byte for byte,
// and how statuses, stalls, cut connections and cancelling come back.
#include "fakehttpserver.h"
#include "net/forumexchanges.h"
#include "net/updateprotocol.h"
#include "platform/httpsession.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

// QtTest runs each private slot below as its own test case. Each case builds a fresh
// FakeHttpServer and an HttpSession from that server's settings, so no cookies or queued replies
// carry over between cases.
class TestHttpSession : public QObject {
    Q_OBJECT
private slots:
    void SendsRequestLineHeadersAndBodyAsBuilt();
    void GetHasNoBodyAndCarriesAccept();
    void StatusOtherThan200IsAResponseNotASuccess();
    void StalledServerEndsWithAnError();
    void ConnectionCutMidBodyFails();
    void CancelEndsTheRequest();
    void PlaceholderHostIsNeverContacted();
    void CookiesHoldForTheNextRequest();
};

void TestHttpSession::SendsRequestLineHeadersAndBodyAsBuilt() {
    FakeHttpServer server;
    const ServerSettings settings = server.Settings();
    HttpSession session(settings);
    // The reply is queued before Send because the fake server answers from its queue in order. The
    // status test shows that when nothing is queued, the answer is a 404.
    server.Queue(FakeHttpServer::Response("RESULT=42"));
    // The password holds '&' and '=', the characters form encoding splits on. Comparing the
    // received body with login.body checks that the session sends the body exactly as the request
    // built it.
    const NetRequest login = ForumLoginRequest(1, "Ace", "p&ss=");
    const HttpSession::Result r = session.Send(login);
    QVERIFY2(r.Succeeded(), qPrintable(r.error));
    QCOMPARE(r.body, QByteArray("RESULT=42"));
    QCOMPARE(server.Requests().size(), 1);
    const FakeHttpServer::Request& got = server.Requests()[0];
    QCOMPARE(got.method, QByteArray("POST"));
    QCOMPARE(got.path, QByteArray("/forum/index.php"));
    QCOMPARE(got.headers.value("user-agent"), QByteArray("Auth_Key"));
    QCOMPARE(got.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(got.body, QByteArray::fromStdString(login.body));
    // The Host header must carry the loopback address and this server's port. That shows the
    // session takes the target from the settings, not from a fixed host.
    QCOMPARE(got.headers.value("host"), "127.0.0.1:" + QByteArray::number(server.Port()));

    // A multipart upload with a path that holds a query.
    server.Queue(FakeHttpServer::Response(""));
    // This is the same session and server, so this is the second recorded request, and the checks
    // below read index 1.
    QVERIFY(session.Send(ImageLoginRequest()).Succeeded());
    QCOMPARE(server.Requests()[1].path,
             QByteArray("/setlogin.php?login=5b7e19c3a0d24f86e1b3c9075d2a8f64"));
    QCOMPARE(server.Requests()[1].headers.value("content-type"),
             QByteArray("multipart/form-data; boundary=Rj74=$"));
    QCOMPARE(server.Requests()[1].headers.value("user-agent"), QByteArray("snapdepot"));
}

void TestHttpSession::GetHasNoBodyAndCarriesAccept() {
    FakeHttpServer server;
    const ServerSettings settings = server.Settings();
    HttpSession session(settings);
    server.Queue(FakeHttpServer::Response("<APPLICATIONS>"));
    QVERIFY(session.Send(VersionListRequest()).Succeeded());
    const FakeHttpServer::Request& got = server.Requests()[0];
    QCOMPARE(got.method, QByteArray("GET"));
    QCOMPARE(got.path, QByteArray("/files/versions.xml"));
    QCOMPARE(got.headers.value("accept"), QByteArray("text/html"));
    QCOMPARE(got.headers.value("user-agent"), QByteArray("Cartaval"));
    QVERIFY(got.body.isEmpty());
}

void TestHttpSession::StatusOtherThan200IsAResponseNotASuccess() {
    FakeHttpServer server;
    const ServerSettings settings = server.Settings();
    HttpSession session(settings);
    // ok only says an HTTP reply came back. Succeeded also needs status 200, so a 404 is ok but
    // not a success.
    const HttpSession::Result r = session.Send(VersionListRequest()); // nothing queued: 404
    QVERIFY(r.ok);
    QCOMPARE(r.status, 404);
    QVERIFY(!r.Succeeded());
}

void TestHttpSession::StalledServerEndsWithAnError() {
    FakeHttpServer server;
    const ServerSettings settings = server.Settings();
    HttpSession session(settings);
    // A 300 ms timeout keeps the stall short. The stalled server never answers, so only the
    // timeout ends Send. The request still reaches the server, which is why one request is
    // recorded.
    session.SetTimeout(300);
    server.QueueStall();
    const HttpSession::Result r = session.Send(VersionListRequest());
    QVERIFY(!r.ok);
    QVERIFY(!r.cancelled);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(server.Requests().size(), 1);
}

void TestHttpSession::ConnectionCutMidBodyFails() {
    FakeHttpServer server;
    const ServerSettings settings = server.Settings();
    HttpSession session(settings);
    const QByteArray full = FakeHttpServer::Response(QByteArray(10000, 'x'));
    // The reply is cut 5000 bytes before its end. So the Content-Length of 10000 is announced in
    // full, while fewer body bytes arrive.
    server.QueueCut(full, full.size() - 5000);
    qint64 announced = 0;
    qint64 blocks = 0;
    const HttpSession::Result r = session.Fetch(
        InstallerRequest("a.exe"), [&](int, qint64 length) { announced = length; },
        [&](const QByteArray& block) {
            blocks += block.size();
            // The block callback never returns false, so any shortfall below 10000 bytes comes
            // from the cut connection.
            return true;
        });
    QVERIFY(!r.ok);
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(announced, qint64(10000));
    QVERIFY(blocks < 10000);
}

void TestHttpSession::CancelEndsTheRequest() {
    FakeHttpServer server;
    const ServerSettings settings = server.Settings();
    HttpSession session(settings);
    server.QueueStall();
    // The single shot can only fire if Send keeps the event loop running while it waits. 50 ms is
    // far below the timeout, and the elapsed-time check shows that Cancel, not the timeout, ended
    // the request.
    QTimer::singleShot(50, &session, &HttpSession::Cancel);
    QElapsedTimer clock;
    clock.start();
    const HttpSession::Result r = session.Send(VersionListRequest());
    QVERIFY(r.cancelled);
    QVERIFY(!r.ok);
    QVERIFY(clock.elapsed() < session.Timeout());
}

void TestHttpSession::PlaceholderHostIsNeverContacted() {
    // Default settings come from no fake server. The update server must count as unconfigured, and
    // Send must fail with an error that names it.
    const ServerSettings defaults;
    HttpSession session(defaults);
    QVERIFY(!session.IsConfigured(NetServer::Update));
    const HttpSession::Result r = session.Send(VersionListRequest());
    QVERIFY(!r.ok);
    QVERIFY(r.error.contains(QStringLiteral("Update")));
}

void TestHttpSession::CookiesHoldForTheNextRequest() {
    FakeHttpServer server;
    const ServerSettings settings = server.Settings();
    HttpSession session(settings);
    // The cookie appears only in this raw reply. If the second request carries "sid=abc" without
    // the path attribute, the session kept the cookie and resent just its name and value.
    server.Queue("HTTP/1.1 200 OK\r\nSet-Cookie: sid=abc; path=/\r\nContent-Length: 0\r\n"
                 "Connection: close\r\n\r\n");
    server.Queue(FakeHttpServer::Response("ok"));
    QVERIFY(session.Send(ForumLoginRequest(0, "a", "b")).Succeeded());
    QVERIFY(session.Send(PostKeyRequest(0)).Succeeded());
    QCOMPARE(server.Requests()[1].headers.value("cookie"), QByteArray("sid=abc"));
}

QTEST_MAIN(TestHttpSession)
#include "tst_httpsession.moc"
