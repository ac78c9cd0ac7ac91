/*
 * Answers from the Range header in three steps: no header, a start that cannot be served, then a
 * slice cut to the end of the body.
 */
#include "support/RangedContent.h"

#include <QRegularExpression>

namespace mivato::test {
LocalHTTPServer::Reply rangedReply(const QByteArray& content, const LocalHTTPServer::Request& request)
{
    LocalHTTPServer::Reply reply;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("audio/mp4")));
    const QByteArray range = request.header("Range");
    if (range.isEmpty()) {
        reply.body = content;
        return reply;
    }
    static const QRegularExpression form(QStringLiteral("^bytes=(\\d+)-(\\d*)$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(range));
    const qint64 size = content.size();
    // A header the pattern rejects, such as "bytes=-500" or a list of ranges, gives -1 and so gets
    // the same 416 as a start past the end.
    const qint64 first = match.hasMatch() ? match.captured(1).toLongLong() : -1;
    if (first < 0 || first >= size) {
        reply.status = 416;
        reply.headers.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(size)));
        return reply;
    }
    qint64 last = match.captured(2).isEmpty() ? size - 1 : match.captured(2).toLongLong();
    // Both ends are inclusive: with 1000 bytes, "bytes=900-2000" is cut to last = 999, and the
    // body is 999 - 900 + 1 = 100 bytes.
    last = std::min(last, size - 1);
    reply.status = 206;
    reply.headers.append(qMakePair(QByteArray("Content-Range"),
        "bytes " + QByteArray::number(first) + "-" + QByteArray::number(last) + "/" + QByteArray::number(size)));
    // A view, not a copy: a fresh multi-megabyte buffer per range costs the
    // benchmark more than the transfer. The content outlives the server.
    reply.body = QByteArray::fromRawData(content.constData() + first, last - first + 1);
    return reply;
}
} // namespace mivato::test
