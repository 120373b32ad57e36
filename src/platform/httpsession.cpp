/*
 * Runs blocking HTTP exchanges. Fetch checks that the server is configured, Start builds the
 * request, Wait spins a local event loop until the reply finishes, and Finish turns the reply's
 * error, status and byte counts into a Result. Send wraps Fetch with a block sink that keeps the
 * body up to kMaxBody. Wait and Cancel share running_ and cancelled_, so a Cancel handled inside
 * the loop aborts the running reply and marks its result cancelled.
 */
#include "platform/httpsession.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpSession::HttpSession(const ServerSettings& servers, QObject* parent)
    : QObject(parent), servers_(servers), manager_(new QNetworkAccessManager(this)) {}

HttpSession::~HttpSession() {
    // running_ is a QPointer, so it is null here once the reply it tracked has been destroyed.
    if (running_)
        running_->abort();
}

bool HttpSession::IsConfigured(NetServer server) const {
    return servers_.Address(server).IsConfigured();
}

QUrl HttpSession::UrlFor(const NetRequest& request) const {
    const std::string base = servers_.Address(request.server).BaseUrl();
    // The path is appended as it stands to the base URL and parsed in StrictMode, so an invalid
    // character leaves the URL invalid instead of being corrected.
    return QUrl(QString::fromStdString(base) + QString::fromLatin1(request.path), QUrl::StrictMode);
}

QNetworkReply* HttpSession::Start(const NetRequest& request) {
    QNetworkRequest r(UrlFor(request));
    r.setHeader(QNetworkRequest::UserAgentHeader, QByteArray::fromStdString(request.agent));
    for (const auto& [name, value] : request.headers)
        r.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // The timeout runs from the last bytes moved, not from the start, so a slow but steady
    // transfer is not cut off.
    r.setTransferTimeout(timeoutMs_);
    // The servers speak HTTP/1.1; nothing is cached between exchanges.
    r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    const QByteArray body = QByteArray::fromStdString(request.body);
    // GET is sent without a body; every other method goes through sendCustomRequest with the body,
    // even an empty one.
    if (request.method == "GET")
        return manager_->get(r);
    return manager_->sendCustomRequest(r, QByteArray::fromStdString(request.method), body);
}

void HttpSession::Wait(QNetworkReply* reply) {
    running_ = reply;
    // Reset per exchange, so a Cancel of an earlier exchange does not mark this one.
    cancelled_ = false;
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished is not waited on, because its finished signal may already
    // have been sent and the loop would then never quit.
    if (!reply->isFinished())
        loop.exec(allowUserInput_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    // Cleared so that a later Cancel or the destructor does not abort a reply that has already
    // ended.
    running_ = nullptr;
}

void HttpSession::Cancel() {
    cancelled_ = true;
    if (running_)
        running_->abort();
}

// A transfer counts as complete only when it ended without a network error and brought the
// whole announced body; a status other than 200 is still a complete response.
void HttpSession::Finish(QNetworkReply* reply, Result& result, qint64 announced) {
    // This drops Fetch's metaDataChanged and readyRead lambdas, which capture Fetch's locals by
    // reference, before the reply outlives them through deleteLater.
    reply->disconnect(this);
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.cancelled = cancelled_;
    const QNetworkReply::NetworkError error = reply->error();
    // In Qt's enumeration the errors below ContentAccessDenied are connection and proxy errors;
    // together with cancel and timeout they count as a transport failure, while HTTP-level errors
    // such as a 404 do not.
    const bool transportFailed =
        error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError ||
        error == QNetworkReply::RemoteHostClosedError ||
        (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied);
    // The order matters: a user cancel wins over the OperationCanceledError its abort produces.
    // Then come timeouts, transport errors and finally a short body.
    if (cancelled_)
        result.error = tr("Transfert annulé.");
    else if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
        result.error = tr("Le serveur n'a pas répondu à temps.");
    else if ((error != QNetworkReply::NoError && result.status == 0) || transportFailed)
        result.error = reply->errorString();
    else if (announced >= 0 && result.received != announced &&
             !reply->hasRawHeader("Content-Encoding")) // a decoded body has its own length
        result.error =
            tr("Réponse incomplète : %1 octets reçus sur %2.").arg(result.received).arg(announced);
    else
        result.ok = true;
    reply->deleteLater();
}

HttpSession::Result HttpSession::Send(const NetRequest& request) {
    Result result;
    result.body.clear();
    // Gathers blocks into result.body. A block that would take the body past kMaxBody is refused:
    // with exactly 8 MiB kept, one more byte returns false, and Fetch then aborts.
    const auto keep = [&result](const QByteArray& block) {
        if (result.body.size() + block.size() > kMaxBody)
            return false;
        result.body += block;
        return true;
    };
    // Fetch fills its own Result, so the body the sink gathered in the local one is moved across.
    Result fetched = Fetch(request, {}, keep);
    fetched.body = std::move(result.body);
    return fetched;
}

HttpSession::Result HttpSession::Fetch(const NetRequest& request, const HeaderSink& onHeaders,
                                       const BlockSink& onBlock) {
    Result result;
    // An unconfigured server never reaches Start: nothing is sent and ok stays false.
    if (!IsConfigured(request.server)) {
        result.error = tr("Le serveur %1 n'est pas configuré.")
                           .arg(QString::fromLatin1(ServerSectionName(request.server)));
        return result;
    }
    QNetworkReply* reply = Start(request);
    // Stays -1 unless the headers announce a length, and Finish skips the length check in that
    // case.
    qint64 announced = -1;
    bool refused = false;
    // Each firing replaces announced, so Finish checks the last length the headers gave.
    connect(reply, &QNetworkReply::metaDataChanged, this, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        announced = length.isValid() ? length.toLongLong() : -1;
        if (onHeaders)
            onHeaders(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      announced);
    });
    connect(reply, &QNetworkReply::readyRead, this, [&] {
        const QByteArray block = reply->readAll();
        result.received += block.size();
        // After a refusal, later blocks are still counted but no longer handed on; the abort ends
        // the loop through finished.
        if (!refused && onBlock && !onBlock(block)) {
            refused = true;
            reply->abort();
        }
    });
    Wait(reply);
    // Data still buffered when the loop ended is read here while the reply is open, so received
    // can match the announced length.
    if (const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
        !rest.isEmpty() && !refused) {
        result.received += rest.size();
        refused = onBlock && !onBlock(rest);
    }
    Finish(reply, result, announced);
    // The abort from a refusal leaves Finish with a cancel-type error; this replaces it with the
    // refusal reason, unless the user cancelled as well.
    if (refused && !result.cancelled) {
        result.ok = false;
        result.error = tr("Réponse refusée : trop volumineuse ou impossible à enregistrer.");
    }
    return result;
}
