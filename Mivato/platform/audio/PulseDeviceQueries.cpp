#include "platform/audio/PulseDeviceQueries.h"

#include <pulse/pulseaudio.h>
#include <type_traits>

namespace mivato {
namespace {
// One question to the server; its callback runs on the loop thread.
template <typename Value> struct Query {
    PulseClient* client = nullptr;
    std::optional<Value> value;
    bool finished = false;
};

// Under the lock: waits for `operation` to call back; none when it never
// started, the connection was lost, or the answer held no value.
template <typename Value> std::optional<Value> await(PulseClient& client, pa_operation* operation, Query<Value>& query)
{
    if (!operation)
        return std::nullopt;
    const bool answered = client.waitFor([&] { return query.finished; });
    // Once the wait is over the operation must not call into the query again.
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    if (!answered)
        return std::nullopt;
    return query.value;
}

std::optional<QByteArray> defaultSinkName(PulseClient& client, pa_context* context)
{
    Query<QByteArray> query { &client };
    pa_operation* operation = pa_context_get_server_info(
        context,
        [](pa_context*, const pa_server_info* info, void* userdata) {
            auto* q = static_cast<Query<QByteArray>*>(userdata);
            if (info && info->default_sink_name && *info->default_sink_name)
                q->value = QByteArray(info->default_sink_name);
            q->finished = true;
            q->client->wake();
        },
        &query);
    return await(client, operation, query);
}

// Under the lock: the one object `ask` looks up by `name` (a sink, a source),
// as `read` turns its info into our value; none when there is no such object
// or the connection was lost.
template <typename Info, typename Read, typename Value = std::invoke_result_t<Read&, const Info&>>
std::optional<Value> infoByName(PulseClient& client, pa_context* context, const char* name,
    pa_operation* (*ask)(pa_context*, const char*, void (*)(pa_context*, const Info*, int, void*), void*), Read read)
{
    struct : Query<Value> {
        Read* read = nullptr;
    } query;
    query.client = &client;
    query.read = &read;
    pa_operation* operation = ask(
        context, name,
        [](pa_context*, const Info* info, int eol, void* userdata) {
            auto* q = static_cast<decltype(query)*>(userdata);
            if (eol == 0 && info)
                q->value = (*q->read)(*info);
            else
                q->finished = true;
            q->client->wake();
        },
        &query);
    return await<Value>(client, operation, query);
}
} // namespace

std::optional<PulseSinkInfo> defaultSinkNow(PulseClient& client)
{
    PulseClient::Lock lock(client);
    pa_context* context = client.context();
    if (!context)
        return std::nullopt;
    const auto name = defaultSinkName(client, context);
    if (!name)
        return std::nullopt;
    return infoByName(
        client, context, name->constData(), &pa_context_get_sink_info_by_name, [](const pa_sink_info& info) {
            return PulseSinkInfo { QByteArray(info.name),
                QByteArray(info.monitor_source_name ? info.monitor_source_name : ""), info.sample_spec.rate,
                info.sample_spec.channels };
        });
}

std::optional<PulseSourceInfo> sourceInfo(PulseClient& client, pa_context* context, const QByteArray& name)
{
    return infoByName(client, context, name.isEmpty() ? "@DEFAULT_SOURCE@" : name.constData(),
        &pa_context_get_source_info_by_name, [](const pa_source_info& info) {
            return PulseSourceInfo { QByteArray(info.name), info.sample_spec.rate, info.sample_spec.channels,
                info.monitor_of_sink != PA_INVALID_INDEX };
        });
}

std::optional<PulseSourceInfo> sourceNow(PulseClient& client, const QByteArray& name)
{
    PulseClient::Lock lock(client);
    pa_context* context = client.context();
    if (!context)
        return std::nullopt;
    return sourceInfo(client, context, name);
}

MicrophoneChoice chooseMicrophone(PulseClient& client, const std::optional<QByteArray>& preferred)
{
    // A preferred name that matches nothing means no microphone: no falling back to the default.
    const auto source = sourceNow(client, preferred.value_or(QByteArray()));
    if (!source || source->isMonitor || source->channels < 1)
        return {};
    return { source->name, source->channels };
}
} // namespace mivato
