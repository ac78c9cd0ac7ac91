/*
 * Starts the fake application as a subprocess and follows it through the log it writes. The log
 * file is the only channel back: events parses it from the start on each call, and waitForEvent
 * and frames search what it returns.
 */
#include "FakeApp.h"

#include <fstream>
#include <stdexcept>
#include <thread>

namespace mivato::test {

std::map<std::string, std::string> FakeApp::environment(const std::string& socketPath, const std::string& logPath)
{
    return { { "MIVATO_FAKE_SOCKET", socketPath }, { "MIVATO_FAKE_LOG", logPath } };
}

FakeApp::FakeApp(const std::string& socketPath, const std::string& logPath)
    : logPath_(logPath)
    , process_({ fakeAppExecutable, {}, environment(socketPath, logPath), false })
{
    // The socket can be used once the constructor returns; if no "listening" event comes within
    // the default ten seconds, it throws.
    if (waitForEvent([](const nlohmann::json& event) { return event["event"] == "listening"; }).is_null())
        throw std::runtime_error("the fake application did not start listening");
}

std::vector<nlohmann::json> FakeApp::events(const std::string& logPath)
{
    std::vector<nlohmann::json> result;
    std::ifstream log(logPath);
    std::string line;
    while (std::getline(log, line))
        if (!line.empty())
            result.push_back(nlohmann::json::parse(line, nullptr, false));
    return result;
}

nlohmann::json FakeApp::waitForEvent(const std::string& logPath,
    const std::function<bool(const nlohmann::json&)>& matches, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The log is searched before the clock is checked, so even a zero timeout gets one look,
        // and events logged before the call count too.
        for (const auto& event : events(logPath))
            if (matches(event))
                return event;
        if (std::chrono::steady_clock::now() >= deadline)
            return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<nlohmann::json> FakeApp::frames() const
{
    std::vector<nlohmann::json> result;
    for (const auto& event : events(logPath_))
        if (event["event"] == "frame")
            result.push_back(event["frame"]);
    return result;
}

} // namespace mivato::test
