#include "platform/audio/PulseDeviceQueries.h"

#include <pulse/pulseaudio.h>

namespace mivato {
namespace {
struct Query {
    PulseClient* client = nullptr;
    bool finished = false;
};

// Under the lock: waits for `operation` to call back; false when it never started or the connection was lost.
bool await(PulseClient& client, pa_operation* operation, Query& query)
{
    if (!operation)
        return false;
    const bool answered = client.waitFor([&] { return query.finished; });
    // Once the wait is over the operation must not call into the query again.
    pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return answered;
}

std::optional<QByteArray> defaultSinkName(PulseClient& client, pa_context* context)
{
    struct : Query {
        std::optional<QByteArray> name;
    } query;
    query.client = &client;
    pa_operation* operation = pa_context_get_server_info(
        context,
        [](pa_context*, const pa_server_info* info, void* userdata) {
            auto* q = static_cast<decltype(query)*>(userdata);
            if (info && info->default_sink_name && *info->default_sink_name)
                q->name = QByteArray(info->default_sink_name);
            q->finished = true;
            q->client->wake();
        },
        &query);
    if (!await(client, operation, query))
        return std::nullopt;
    return query.name;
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
    struct : Query {
        std::optional<PulseSinkInfo> sink;
    } query;
    query.client = &client;
    pa_operation* operation = pa_context_get_sink_info_by_name(
        context, name->constData(),
        [](pa_context*, const pa_sink_info* info, int eol, void* userdata) {
            auto* q = static_cast<decltype(query)*>(userdata);
            if (eol == 0 && info)
                q->sink = PulseSinkInfo { QByteArray(info->name),
                    QByteArray(info->monitor_source_name ? info->monitor_source_name : ""), info->sample_spec.rate,
                    info->sample_spec.channels };
            else
                q->finished = true;
            q->client->wake();
        },
        &query);
    if (!await(client, operation, query))
        return std::nullopt;
    return query.sink;
}

std::optional<PulseSourceInfo> sourceNow(PulseClient& client, const QByteArray& name)
{
    PulseClient::Lock lock(client);
    pa_context* context = client.context();
    if (!context)
        return std::nullopt;
    struct : Query {
        std::optional<PulseSourceInfo> source;
    } query;
    query.client = &client;
    pa_operation* operation = pa_context_get_source_info_by_name(
        context, name.isEmpty() ? "@DEFAULT_SOURCE@" : name.constData(),
        [](pa_context*, const pa_source_info* info, int eol, void* userdata) {
            auto* q = static_cast<decltype(query)*>(userdata);
            if (eol == 0 && info)
                q->source = PulseSourceInfo { QByteArray(info->name), info->sample_spec.rate,
                    info->sample_spec.channels, info->monitor_of_sink != PA_INVALID_INDEX };
            else
                q->finished = true;
            q->client->wake();
        },
        &query);
    if (!await(client, operation, query))
        return std::nullopt;
    return query.source;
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
