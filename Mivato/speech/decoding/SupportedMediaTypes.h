#pragma once
// The media files the program offers to open, accepts by drag and drop and
// picks up from a watched folder: a fixed, ordered table of our own, since
// Linux has no type registry to ask.
#include <QList>
#include <QString>
#include <QStringList>

namespace mivato {
struct MediaType {
    QString identifier; // a stable name for the type, e.g. "public.mp3"
    QString mimeType; // for file dialogs and the desktop entry, e.g. "audio/mpeg"
    QStringList fileExtensions; // lower case, without the dot, in declared order

    friend bool operator==(const MediaType&, const MediaType&) = default;
};

// Built once; safe to read from any thread.
const QList<MediaType>& supportedMediaTypes();

// Every extension of the supported types, in first-seen order, each once.
QStringList supportedMediaFileExtensions();
QStringList supportedMediaFileExtensions(const QList<MediaType>& types);

// The open dialogs' filters: one for all supported files first, then one per type.
QStringList mediaFileFilters();
} // namespace mivato
