#pragma once
// Turns the bytes of a file the user brought in (a vocabulary list from any
// editor or spreadsheet) into text, or says why its encoding is in doubt so
// that the user can decide whether to import it anyway.
#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace mivato::TextEncodingDetector {
// The bytes were read in `encoding`, given by its usual IANA name
// ("UTF-8", "UTF-16LE", "windows-1251", ...).
struct Decoded {
    QString text;
    QString encoding;
    friend bool operator==(const Decoded&, const Decoded&) = default;
};

// The encoding is in doubt; `message` tells the user why.
struct Uncertain {
    QString message;
    friend bool operator==(const Uncertain&, const Uncertain&) = default;
};

using Outcome = std::variant<Decoded, Uncertain>;

Outcome detect(const QByteArray& bytes);

// The text of a doubtful file once the user has confirmed it: UTF-8 where the
// bytes are UTF-8, Windows-1251 otherwise; nothing when neither reads them.
std::optional<QString> decodeConfirmed(const QByteArray& bytes);
} // namespace mivato::TextEncodingDetector
