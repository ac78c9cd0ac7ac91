#pragma once
// File names as Linux has them: bytes, not text. QFile::decodeName turns
// bytes that are no UTF-8 into U+FFFD, so a file named that way could never
// be opened again from its QString. These two carry every name through a
// QString and back unchanged: each byte that is not part of a UTF-8 character
// stands for itself as one character of the private-use block U+F780–U+F7FF.
// The UTF-8 of those 128 characters is escaped byte by byte in turn, so
// `encode(decode(bytes)) == bytes` for every name. A name in UTF-8 (the usual
// case) decodes exactly as QFile::decodeName decodes it.
//
//     const QString path = LocalFileName::decode(argv[1]);
//     ::open(LocalFileName::encode(path).constData(), O_RDONLY);
//
// Thread rule: free functions without state; any thread.
#include <QByteArray>
#include <QString>

namespace mivato::LocalFileName {
QString decode(const QByteArray& bytes);
QByteArray encode(const QString& name);
} // namespace mivato::LocalFileName
