/*
 * Collects structured tool results as labelled samples and has a Node script judge them in one
 * run. Each expected value is only queued; nothing is checked until failures() joins the queue to
 * the library's samples, writes them and the tool list to temporary files, and passes both paths
 * to the script. The script's exit code decides, and its output becomes the report.
 */
#include "SchemaCheck.h"

#include "MCPDispatchLogic.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace mivato::test {
void SchemaCheck::expectValid(const std::string& tool, const MCPValue& structured, const std::string& label)
{
    samples_.push_back(MCPValue::object(
        { { "tool", tool }, { "schema", "output" }, { "valid", true }, { "label", label }, { "value", structured } }));
}

std::string SchemaCheck::failures() const
{
    QTemporaryDir folder;
    QFile library(QStringLiteral(MIVATO_SOURCE_DIR "/tests/mcp-library/schema-samples.json"));
    if (!library.open(QIODevice::ReadOnly))
        return "the library's schema samples cannot be read";
    MCPValue::Array samples = *mcpJSONDecoder().decodeValue(library.readAll().toStdString()).arrayValue();
    samples.insert(samples.end(), samples_.begin(), samples_.end());
    // The file object closes when the lambda returns, so the text is on disk before node opens the
    // path.
    const auto write = [&](const QString& name, const std::string& text) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), qint64(text.size()));
        return file.fileName();
    };
    const QString tools
        = write(QStringLiteral("tools.json"), mcpJSONEncoder().encode(MCPDispatchLogic::toolsListResult(true)));
    const QString sampleFile = write(QStringLiteral("samples.json"), mcpJSONEncoder().encode(MCPValue(samples)));
    QProcess node;
    // Error output joins standard output, so the readAll() below picks up both for the report.
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStringLiteral("node"),
        { QStringLiteral(MIVATO_SOURCE_DIR "/tests/mcp-library/validate-schemas.mjs"), tools, sampleFile });
    // This is also false when node could not be started, not just after two minutes.
    if (!node.waitForFinished(120'000))
        return "node did not finish";
    const std::string output = node.readAll().toStdString();
    if (node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        return output.empty() ? std::string("node failed") : output;
    return {};
}
} // namespace mivato::test
