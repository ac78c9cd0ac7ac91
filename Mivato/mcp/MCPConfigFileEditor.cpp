/*
 * Changes one entry in a client's configuration text and replaces the file only when needed. The
 * edits run through apply: it reads the file, lets the JSON or TOML code make the new text, then
 * hands it to write, which saves a backup before the replacement. Lookups share the same reader
 * but turn its errors into "no command", while edits let them reach the caller. No lock is held
 * between reading and writing, so callers must keep edits of one file apart.
 */
#include "mcp/MCPConfigFileEditor.h"

#include "mcp/MCPConfigEditingError.h"
#include "mcp/MCPJSONConfigText.h"
#include "mcp/MCPTOMLConfigText.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <functional>
#include <utility>

namespace mivato::MCPConfigFileEditor {
namespace {
using Kind = MCPConfigEditingErrorKind;
using Edit = std::function<std::optional<std::string>(const std::string&)>;

QString failureText(const RegularFile::Failure& failure)
{
    switch (failure.kind) {
    case RegularFile::Failure::Kind::notRegular:
        return QStringLiteral("not a regular file");
    case RegularFile::Failure::Kind::tooLarge:
        // With the limit of 33554432 bytes the division gives 32, so the text reads "larger than
        // 32 MiB".
        return QStringLiteral("larger than %1 MiB").arg(maxConfigurationBytes / (1024 * 1024));
    case RegularFile::Failure::Kind::missing:
    case RegularFile::Failure::Kind::unreadable:
        break;
    }
    return failure.detail;
}

std::optional<std::string> readOrNothing(const QString& path)
{
    try {
        return readExistingText(path);
    } catch (const MCPConfigEditingError&) {
        return std::nullopt;
    }
}

// The existing file's permission bits, so a read-only configuration stays read-only.
std::optional<unsigned> existingMode(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    static const std::pair<QFile::Permission, unsigned> bits[] = { { QFile::ReadOwner, 0400 },
        { QFile::WriteOwner, 0200 }, { QFile::ExeOwner, 0100 }, { QFile::ReadGroup, 040 }, { QFile::WriteGroup, 020 },
        { QFile::ExeGroup, 010 }, { QFile::ReadOther, 04 }, { QFile::WriteOther, 02 }, { QFile::ExeOther, 01 } };
    // A file with mode 0644 has ReadOwner, WriteOwner, ReadGroup and ReadOther set, which add up
    // again as 0400 + 0200 + 040 + 04.
    unsigned mode = 0;
    for (const auto& [permission, bit] : bits) {
        if (info.permissions().testFlag(permission))
            mode |= bit;
    }
    return mode;
}

void write(const std::string& bytes, const std::optional<std::string>& previous, const QString& path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw MCPConfigEditingError(Kind::writeFailed, path, QStringLiteral("cannot create the folder"));
    const std::optional<unsigned> mode = existingMode(path);
    // The backup comes before the replacement, so a failed backup throws while the configuration
    // is still untouched. One backup is kept per file: the older one is removed first, and the
    // result is ignored because there may be none.
    if (previous) {
        const QString backup = path + QStringLiteral(".bak");
        QFile::remove(backup);
        AtomicFile::Options options;
        options.mode = 0600;
        const AtomicFile::Result saved = AtomicFile::write(backup, QByteArray::fromStdString(*previous), options);
        if (!saved.ok)
            throw MCPConfigEditingError(Kind::writeFailed, backup, saved.error);
    }
    AtomicFile::Options options;
    // The old mode is used only if text was read and the file was still there afterwards; a new
    // file, or one that vanished in between, gets 0600.
    options.mode = previous && mode ? *mode : 0600u;
    options.temporaryName = QLatin1Char('.') + info.fileName() + QLatin1Char('.')
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".tmp");
    const AtomicFile::Result written = AtomicFile::write(path, QByteArray::fromStdString(bytes), options);
    if (!written.ok)
        throw MCPConfigEditingError(Kind::writeFailed, path, written.error);
}

// Reads the file, applies the edit to its text and writes the result when it
// differs. `unparsable` names the file's format for the error.
void apply(const QString& path, const Edit& edit, bool (*parses)(const std::string&), Kind unparsable)
{
    const std::optional<std::string> previous = readExistingText(path);
    // A missing file is edited as empty text, which lets an install create it.
    const std::string text = previous.value_or(std::string());
    const std::optional<std::string> edited = edit(text);
    // An edit that returns nothing has refused; parsing the untouched text then tells whether the
    // file's format or its layout was the cause.
    if (!edited)
        throw MCPConfigEditingError(parses(text) ? Kind::editNotContained : unparsable, path);
    // Writing an unchanged text would replace the earlier backup with a mere copy of the current
    // file.
    if (previous && *edited == *previous)
        return;
    write(*edited, previous, path);
}

bool isJSONObjectOrBlank(const std::string& text)
{
    // A blank file is the only text withCommand accepts that is no object.
    return MCPJSONConfigText::withoutEntry(text).has_value();
}

bool isTOML(const std::string& text)
{
    return MCPTOMLConfigText::parses(text);
}
} // namespace

std::optional<std::string> readExistingText(const QString& path)
{
    const auto read = RegularFile::read(path, maxConfigurationBytes);
    if (const auto* failure = std::get_if<RegularFile::Failure>(&read)) {
        if (failure->kind == RegularFile::Failure::Kind::missing)
            return std::nullopt;
        throw MCPConfigEditingError(Kind::readFailed, path, failureText(*failure));
    }
    // An empty file gives an empty string, not none, so apply still backs it up and keeps its
    // mode.
    return std::get<QByteArray>(read).toStdString();
}

std::optional<std::string> existingJSONCommand(const QString& path)
{
    const auto text = readOrNothing(path);
    return text ? MCPJSONConfigText::command(*text) : std::nullopt;
}

std::optional<std::string> existingTOMLCommand(const QString& path)
{
    const auto text = readOrNothing(path);
    return text ? MCPTOMLConfigText::command(*text) : std::nullopt;
}

void upsertClaudeCodeEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath)
{
    apply(
        configPath, [&](const std::string& text) { return MCPJSONConfigText::withCommand(text, entry.command); },
        isJSONObjectOrBlank, Kind::notValidJSON);
}

void removeClaudeCodeEntry(const QString& configPath)
{
    apply(configPath, MCPJSONConfigText::withoutEntry, isJSONObjectOrBlank, Kind::notValidJSON);
}

void upsertCodexEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath)
{
    apply(
        configPath, [&](const std::string& text) { return MCPTOMLConfigText::withCommand(text, entry.command); },
        isTOML, Kind::notValidTOML);
}

void removeCodexEntry(const QString& configPath)
{
    // apply skips its write only when there was previous text, so without this check a removal
    // could create a missing file. An unreadable file still throws here.
    if (!readExistingText(configPath))
        return;
    apply(configPath, MCPTOMLConfigText::withoutEntry, isTOML, Kind::notValidTOML);
}
} // namespace mivato::MCPConfigFileEditor
