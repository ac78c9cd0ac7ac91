#pragma once
// Reads the file the user chose for a vocabulary import, bounded by the
// import limit. Only regular files are read: a pipe, socket or device named
// like a CSV file is refused before a byte is read, so the import never
// blocks on it or reads without end.
#include "text/vocabulary/VocabularyImport.h"

#include <QByteArray>
#include <QString>
#include <variant>

namespace mivato::VocabularyImportFile {
using Result = std::variant<QByteArray, VocabularyLogic::CSVRejected>;

Result read(const QString& path, qint64 limitBytes = VocabularyLogic::importSizeLimit);
} // namespace mivato::VocabularyImportFile
