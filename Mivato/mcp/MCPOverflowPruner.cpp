/*
 * Deletes saved transcript files older than a cut-off from one folder and counts them, stopping
 * with an exception at the first that cannot be removed.
 */
#include "mcp/MCPOverflowPruner.h"

#include "base/FileSystemError.h"
#include "mcp/MCPTranscriptionTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mivato {
MCPOverflowPruner::MCPOverflowPruner(QString folder)
    : folder_(std::move(folder))
{
}

qsizetype MCPOverflowPruner::prune(const QDateTime& cutOff)
{
    // Built from the constants of the transcription tools, so a changed file name is followed here
    // too.
    const QString pattern = QLatin1String(MCPTranscriptionTools::overflowPrefix) + QLatin1Char('*')
        + QLatin1String(MCPTranscriptionTools::overflowSuffix);
    // Links are left alone: the pruner removes only files the tools wrote.
    const QFileInfoList files = QDir(folder_).entryInfoList({ pattern }, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    qsizetype removed = 0;
    for (const QFileInfo& file : files) {
        // A file written exactly at the cut-off stays.
        if (file.lastModified() >= cutOff)
            continue;
        if (!QFile::remove(file.absoluteFilePath()))
            throw FileSystemError(FileSystemError::Kind::removeFailed, file.absoluteFilePath(), QString());
        ++removed;
    }
    return removed;
}
} // namespace mivato
