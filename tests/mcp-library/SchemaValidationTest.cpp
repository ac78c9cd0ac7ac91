/*
 * Runs the tool schemas and sample results through an external validator script under node. The
 * test writes the tool list and the samples to a temporary folder, adds samples cut by the output
 * limit, starts the script with both paths and collects what it prints. Success needs both a zero
 * exit code and a summary with no failures. The helpers handle plain file access and the child
 * process.
 */
#include "MCPDispatchLogic.h"
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPOutputLimit.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace mivato;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, not an
// error.
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
}

struct Run {
    // Stays -1 if no pipe could be made, and is also -1 when a signal ended the child.
    int exitCode = -1;
    std::string output;
};

// Runs node with an argument list (no shell) and collects what it prints.
Run runNode(const std::vector<std::string>& arguments)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        // Both output streams go into one pipe, so error messages from the script land in the same
        // text as its results.
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (const auto& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only if node could not be started. _exit skips the exit handlers and stream
        // buffers copied from the parent, which would otherwise run or be flushed twice.
        _exit(127);
    }
    // The parent must drop its own write end, or the read loop below would never see the end of
    // the output.
    close(pipeFds[1]);
    Run run;
    char buffer[4096];
    // Output is drained before waiting for the child. The other order could hang, with the child
    // blocked on a full pipe and the parent blocked on the child.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

// Every input and output schema compiles in a real validator, and the results
// the tools return validate against them, including cut transcripts made by the
// output limit itself.
TEST(SchemaValidation, EverySchemaCompilesAndSampleResultsValidate)
{
    // mkdtemp writes the final name into this array, so it must be writable, and folder points
    // into it.
    char folderTemplate[] = "/tmp/mivato-schemas-XXXXXX";
    const char* folder = mkdtemp(folderTemplate);
    ASSERT_NE(folder, nullptr);
    const std::string toolsPath = std::string(folder) + "/tools.json";
    const std::string samplesPath = std::string(folder) + "/samples.json";

    writeFile(toolsPath, mcpJSONEncoder().encode(MCPDispatchLogic::toolsListResult(true)));

    auto samples
        = *mcpJSONDecoder()
               .decodeValue(readFile(std::string(MIVATO_SOURCE_DIR) + "/tests/mcp-library/schema-samples.json"))
               .arrayValue();
    // One character over the limit is the shortest text that gets cut and so yields structured
    // content.
    const std::string longText(MCPOutputLimit::characterLimit + 1, 'a');
    // Two paths, one of them absent, times two tools add four samples, covering the structured
    // result with and without a transcript path.
    for (const auto& path : { std::optional<std::string>("/home/me/.local/share/app.mivato.Mivato/mcp-overflow.txt"),
             std::optional<std::string>() }) {
        const auto shaped = MCPOutputLimit::shape(longText, path);
        ASSERT_TRUE(shaped.structuredContent);
        for (const char* tool : { "transcribe_file", "transcribe_url" }) {
            samples.push_back(MCPValue::object({ { "tool", tool }, { "schema", "output" }, { "valid", true },
                { "label", std::string(tool) + ": cut by the output limit" + (path ? ", saved" : "") },
                { "value", *shaped.structuredContent } }));
        }
    }
    writeFile(samplesPath, mcpJSONEncoder().encode(MCPValue(samples)));

    const auto run = runNode(
        { "node", std::string(MIVATO_SOURCE_DIR) + "/tests/mcp-library/validate-schemas.mjs", toolsPath, samplesPath });
    // The files go first because rmdir removes only an empty folder.
    std::remove(toolsPath.c_str());
    std::remove(samplesPath.c_str());
    rmdir(folder);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" passed, 0 failed"), std::string::npos) << run.output;
    std::cout << run.output;
}
