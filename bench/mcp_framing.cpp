// Throughput of one large tool result through the socket framing, both ways:
// envelope -> shared JSON writer -> length-prefixed frame, and back.
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPWireFraming.h"
#include "MCPWireOutboundFrame.h"

#include <benchmark/benchmark.h>

using namespace mivato;

namespace {

// A transcription result of about 1 MiB: the text block the client reads and
// the same text again with its segments as structured content.
MCPWireOutboundFrame oneMiBResult()
{
    const std::string sentence = "Говорим о планах на квартал — and the next steps for the team. ";
    std::string text;
    MCPValue::Array segments;
    double start = 0;
    while (text.size() < 300 * 1024) {
        text += sentence;
        segments.push_back(
            MCPValue::object({ { "text", sentence }, { "startTime", start }, { "endTime", start + 3.25 } }));
        start += 3.25;
    }
    auto result = MCPValue::object({
        { "content", MCPValue::array({ MCPValue::object({ { "type", "text" }, { "text", text } }) }) },
        { "isError", false },
        { "structuredContent", MCPValue::object({ { "text", text }, { "segments", MCPValue(std::move(segments)) } }) },
    });
    return { MCPWireResponse::result("6F9619FF-8B86-4011-B42D-00C04FC964FF", std::move(result)) };
}

void encodeFrame(benchmark::State& state)
{
    const auto frame = oneMiBResult();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto wire = MCPWireFraming::encode(mcpJSONEncoder().encode(frame));
        bytes = wire.size();
        benchmark::DoNotOptimize(wire);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["frame_bytes"] = static_cast<double>(bytes);
}

void decodeFrame(benchmark::State& state)
{
    const auto wire = MCPWireFraming::encode(mcpJSONEncoder().encode(oneMiBResult()));
    for (auto _ : state) {
        auto frame = MCPWireFraming::decode(wire);
        auto decoded = mcpJSONDecoder().decode<MCPWireOutboundFrame>(frame->payload);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * wire.size()));
    state.counters["frame_bytes"] = static_cast<double>(wire.size());
}

// Framing alone, without JSON: the length header and the copies of payload and remainder.
void frameOnly(benchmark::State& state)
{
    const std::string payload(1 << 20, 'x');
    for (auto _ : state) {
        auto wire = MCPWireFraming::encode(payload);
        auto frame = MCPWireFraming::decode(wire);
        benchmark::DoNotOptimize(frame);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}

} // namespace

BENCHMARK(encodeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(frameOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
