// Throughput of one large tool result through the socket framing, both ways:
// envelope -> shared JSON writer -> length-prefixed frame, and back; and the
// shared writer side by side with a plain nlohmann dump of the same document.
// Compare medians, sides interleaved:
//   bench_mcp_framing --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
//       --benchmark_report_aggregates_only=true
#include "MCPJSONDecoder.h"
#include "MCPJSONEncoder.h"
#include "MCPResponse.h"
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

// The writer on the bare 1 MiB value, and on the client's response that
// carries it, against nlohmann writing the same document from its own tree
// (built beforehand, so only the writing is timed on both sides).
void encodeValue(benchmark::State& state)
{
    const MCPValue value = *oneMiBResult().response()->resultValue();
    for (auto _ : state) {
        auto text = mcpJSONEncoder().encode(value);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mcpJSONEncoder().encode(value).size()));
}

void encodeClientResponse(benchmark::State& state)
{
    const auto response = MCPResponse::result(42, *oneMiBResult().response()->resultValue());
    for (auto _ : state) {
        auto text = mcpJSONEncoder().encode(response);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mcpJSONEncoder().encode(response).size()));
}

void encodeFrameJson(benchmark::State& state)
{
    const auto frame = oneMiBResult();
    for (auto _ : state) {
        auto text = mcpJSONEncoder().encode(frame);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * mcpJSONEncoder().encode(frame).size()));
}

void nlohmannDumpValue(benchmark::State& state)
{
    const nlohmann::json document = oneMiBResult().response()->resultValue()->toJson();
    for (auto _ : state) {
        auto text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.dump().size()));
}

void nlohmannDumpFrame(benchmark::State& state)
{
    const nlohmann::json document = oneMiBResult().toJson();
    for (auto _ : state) {
        auto text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.dump().size()));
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
BENCHMARK(encodeFrameJson)->Unit(benchmark::kMillisecond);
BENCHMARK(nlohmannDumpFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeValue)->Unit(benchmark::kMillisecond);
BENCHMARK(encodeClientResponse)->Unit(benchmark::kMillisecond);
BENCHMARK(nlohmannDumpValue)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(frameOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
