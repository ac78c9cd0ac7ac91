#include "mcp/MCPConfigFileEditor.h"

#include "MCPDecodingError.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "mcp/MCPConfigEditingError.h"
#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <vector>

namespace mivato::MCPConfigFileEditor {
namespace {
using Kind = MCPConfigEditingErrorKind;
using MCPClientConfigLogic::serverName;

const char* const lineSpace = " \t";
const char* const outerSpace = " \t\n\r\v\f";

std::string trimmed(const std::string& text, const char* space)
{
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t newline = text.find('\n', start);
        out.push_back(text.substr(start, newline == std::string::npos ? std::string::npos : newline - start));
        if (newline == std::string::npos)
            return out;
        start = newline + 1;
    }
}

// The members of the file's top-level object for an edit: a missing or blank
// file starts empty, anything else that is not an object stops the edit.
MCPValue::Object objectForEdit(const QString& path)
{
    const std::optional<std::string> text = readExistingText(path);
    if (!text || trimmed(*text, outerSpace).empty())
        return {};
    try {
        const MCPValue root = mcpJSONDecoder().decodeValue(*text);
        if (const MCPValue::Object* members = root.objectValue())
            return *members;
    } catch (const MCPDecodingError&) {
    }
    throw MCPConfigEditingError(Kind::notValidJSON, path);
}

MCPValue::Object serversOf(const MCPValue::Object& root)
{
    const auto found = root.find("mcpServers");
    if (found != root.end()) {
        if (const MCPValue::Object* servers = found->second.objectValue())
            return *servers;
    }
    return {};
}

void writeJSON(MCPValue::Object root, MCPValue::Object servers, const QString& path)
{
    root["mcpServers"] = MCPValue(std::move(servers));
    std::string bytes;
    try {
        bytes = mcpJSONEncoder().encode(MCPValue(std::move(root)));
    } catch (const std::exception& error) {
        throw MCPConfigEditingError(Kind::writeFailed, path, QString::fromUtf8(error.what()));
    }
    write(bytes, path);
}
} // namespace

std::optional<std::string> readExistingText(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MCPConfigEditingError(Kind::readFailed, path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw MCPConfigEditingError(Kind::readFailed, path, file.errorString());
    return bytes.toStdString();
}

std::optional<std::string> existingJSONCommand(const QString& path)
{
    const MCPValue::Object root = readJSONObject(path);
    const MCPValue::Object servers = serversOf(root);
    const auto entry = servers.find(serverName);
    if (entry == servers.end())
        return std::nullopt;
    return MCPClientConfigLogic::jsonEntryCommand(entry->second);
}

MCPValue::Object readJSONObject(const QString& path)
{
    try {
        return objectForEdit(path);
    } catch (const MCPConfigEditingError&) {
        return {};
    }
}

void upsertClaudeCodeEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath)
{
    MCPValue::Object root = objectForEdit(configPath);
    MCPValue::Object servers = serversOf(root);
    servers[serverName] = MCPClientConfigLogic::jsonServerEntry(entry);
    writeJSON(std::move(root), std::move(servers), configPath);
}

void removeClaudeCodeEntry(const QString& configPath)
{
    MCPValue::Object root = objectForEdit(configPath);
    MCPValue::Object servers = serversOf(root);
    servers.erase(serverName);
    writeJSON(std::move(root), std::move(servers), configPath);
}

void upsertCodexEntry(const MCPClientConfigLogic::MCPClientEntry& entry, const QString& configPath)
{
    const std::string text = readExistingText(configPath).value_or(std::string());
    const std::string kept = removingTOMLSection(serverName, text, SubTables::keep);
    write(appendingTOMLBlock(MCPClientConfigLogic::codexTOMLBlock(entry), kept), configPath);
}

void removeCodexEntry(const QString& configPath)
{
    const std::optional<std::string> text = readExistingText(configPath);
    if (!text)
        return;
    write(trimmed(removingTOMLSection(serverName, *text, SubTables::drop), outerSpace), configPath);
}

std::string removingTOMLSection(const std::string& name, const std::string& text, SubTables subTables)
{
    const std::string header = "[mcp_servers." + name + "]";
    const std::string subTable = "[mcp_servers." + name + ".";
    const std::string arraySubTable = "[[mcp_servers." + name + ".";
    std::string out;
    bool removedAny = false;
    bool skipping = false;
    bool first = true;
    for (const std::string& line : lines(text)) {
        const std::string t = trimmed(line, lineSpace);
        if (startsWith(t, "[")) {
            skipping = t == header
                || (subTables == SubTables::drop && (startsWith(t, subTable) || startsWith(t, arraySubTable)));
        }
        if (skipping) {
            removedAny = true;
            continue;
        }
        if (!first)
            out += '\n';
        out += line;
        first = false;
    }
    return removedAny ? out : text;
}

std::string appendingTOMLBlock(const std::string& block, const std::string& text)
{
    const std::string kept = trimmed(text, outerSpace);
    return kept.empty() ? block : kept + "\n\n" + block;
}

void write(const std::string& bytes, const QString& path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw MCPConfigEditingError(Kind::writeFailed, path, QStringLiteral("cannot create the folder"));
    if (const std::optional<std::string> previous = readExistingText(path)) {
        const QString backup = path + QStringLiteral(".bak");
        QFile::remove(backup);
        AtomicFile::Options options;
        options.mode = 0600;
        const AtomicFile::Result saved = AtomicFile::write(backup, QByteArray::fromStdString(*previous), options);
        if (!saved.ok)
            throw MCPConfigEditingError(Kind::writeFailed, backup, saved.error);
    }
    AtomicFile::Options options;
    options.mode = 0600;
    options.temporaryName = QLatin1Char('.') + info.fileName() + QLatin1Char('.')
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".tmp");
    const AtomicFile::Result written = AtomicFile::write(path, QByteArray::fromStdString(bytes), options);
    if (!written.ok)
        throw MCPConfigEditingError(Kind::writeFailed, path, written.error);
}
} // namespace mivato::MCPConfigFileEditor
