/*
 * Builds the tool definitions published to clients: names, descriptions, input and output schemas,
 * and hints. Small helpers wrap MCPSchema, the entry schemas are composed from them, and one
 * builder per tool puts the parts together. The definition template caches what a builder returns,
 * and tools copies the cached definitions into a list in a fixed order. The code here describes
 * calls and does not carry them out, so texts and schemas must be changed together with whatever
 * answers those calls.
 */
#include "MCPToolCatalogue.h"

namespace mivato::MCPToolCatalogue {

namespace {

namespace Descriptions {
// In these texts adjacent literals join with nothing between them, so a line broken between words
// has to end in a space. They reach the client unchanged as the tool or property description.
const char* const transcribeFile
    = "Transcribe speech in a local audio or video file into text, using Mivato's on-device speech recognition. Runs "
      "entirely on this computer: the audio, the model, and the resulting text never leave the machine. Reads any file "
      "the user's own account can open, without asking them first — so transcribe the file the user actually named, "
      "and do not go looking through their disk on your own.";
// The download named here is what the openWorld hint in transcribeURL expresses; the two have to
// agree.
const char* const transcribeUrl
    = "Download the audio track from a YouTube video URL and transcribe it into text using Mivato's on-device speech "
      "recognition. Fetching the video is the only network access this operation performs; decoding and speech "
      "recognition after that run locally on this computer.";
// Other tools are mentioned by their published names as plain text, so renaming one means
// searching these descriptions too; the compiler ties nothing together. The closing passage about
// the user's setting is repeated in the four tools that read history, transcripts or recordings,
// and a change to it belongs in all four.
const char* const historyList
    = "List what the user dictated with Mivato's hotkey — newest first — together with whether Mivato managed to paste "
      "each dictation into the app they were typing in. This is the record of live dictation, not of transcribed files "
      "(transcripts_list) or recorded calls (recordings_list). Useful for reviewing how recognition actually behaved: "
      "recurring mis-hearings of names, jargon or acronyms seen here are exactly what vocabulary_add rules are for. "
      "Read-only: does not change or delete anything. Reading what the user has dictated and recorded is off by "
      "default: they turn \"Let agents read your history and recordings\" on in Mivato's MCP settings. Until they do, "
      "this tool refuses every call — that refusal is a deliberate answer, not a failure, so ask the user to turn the "
      "setting on instead of retrying.";
// The two modes promised here, summaries or one full transcript, correspond to the optional
// members of transcriptEntrySchema: "preview" for lists, "text" and "segments" with an id.
const char* const transcriptsList
    = "List transcripts of local files and links the user ran through Mivato's Transcribe section — newest first. Each "
      "entry is a summary: id, date, source, duration, language and the opening characters of the text, because a "
      "single transcript can run to hours of speech and a list of full texts would be truncated before it reached you. "
      "Pass id to get exactly one transcript in full, with its per-segment timestamps. Read-only: does not change or "
      "delete anything. Reading what the user has dictated and recorded is off by default: they turn \"Let agents read "
      "your history and recordings\" on in Mivato's MCP settings. Until they do, this tool refuses every call — that "
      "refusal is a deliberate answer, not a failure, so ask the user to turn the setting on instead of retrying.";
const char* const recordingsList
    = "List the calls the user recorded with Mivato — newest first — as summaries: id, when it started, how long it "
      "ran, whether its transcript is ready, and the opening lines. The full transcript of one call comes from "
      "recording_get; a list of whole call transcripts would be truncated before it reached you. Read-only: does not "
      "change or delete anything. Reading what the user has dictated and recorded is off by default: they turn \"Let "
      "agents read your history and recordings\" on in Mivato's MCP settings. Until they do, this tool refuses every "
      "call — that refusal is a deliberate answer, not a failure, so ask the user to turn the setting on instead of "
      "retrying.";
// The two tracks named here are the two values allowed for "track" in recordingGetSchema.
const char* const recordingGet
    = "Get the full transcript of one recorded call by its id, as a sequence of spoken turns. Each turn says which "
      "side spoke: Mivato records the microphone and the system audio as two separate tracks, so \"who said what\" "
      "comes from the recording itself rather than from guesswork. Read-only: does not change or delete anything. "
      "Reading what the user has dictated and recorded is off by default: they turn \"Let agents read your history and "
      "recordings\" on in Mivato's MCP settings. Until they do, this tool refuses every call — that refusal is a "
      "deliberate answer, not a failure, so ask the user to turn the setting on instead of retrying.";
const char* const vocabularyList = "List the user's custom vocabulary: word/phrase replacement rules Mivato applies to "
                                   "transcribed text after recognition (for example, correcting names, jargon, or "
                                   "acronyms the ASR model tends to mis-hear). Read-only: does not change anything.";
// The promise of an outcome for each rule is kept by the "results" array in vocabularyAdd's output
// schema, whose items repeat the word they belong to.
const char* const vocabularyAdd
    = "Add or update vocabulary rules (matched case-insensitively by word) that Mivato applies to transcribed text "
      "after recognition. Takes a batch: pass every rule you want in one call — one rule is a list of one. Rules are "
      "applied independently, and the result reports the outcome of each; a rule that could not be applied does not "
      "stop the others. Matching is by exact word form, so inflected forms need their own rules.";
// The first call answers with a pending request, so the text has to teach the client that
// repeating the same call is how to poll. Without that, a client could wait for a result that
// never arrives, or vary the batch and so open another request. The text of modelRemove states the
// same contract, keyed by the identifier instead of the set of words.
const char* const vocabularyRemove
    = "Remove vocabulary rules by their words (case-insensitive match). Takes a batch: pass every word you want gone "
      "in one call — one word is a list of one — and the whole batch is confirmed by the user together, in a single "
      "request. Destructive: this requires the user to confirm the removal in Mivato's window and does NOT complete "
      "immediately — the initial call returns a pending confirmation request, not the completed removal. There is no "
      "separate tool or id argument to poll that request: call vocabulary_remove again with the same words to check on "
      "it. A repeat call for the same set of words never creates a second request — while the user has not yet "
      "responded it returns the same pending request again, and once they have (or the request has expired unanswered) "
      "it returns that outcome instead. A different set of words is a different request, so do not re-send the batch "
      "with one word added or dropped while you are waiting on it.";
const char* const modelsList
    = "List the speech recognition models Mivato knows about, each marked with whether it is currently installed on "
      "this computer. Read-only: does not install, remove, or change anything.";
const char* const modelInstall = "Install a speech recognition model by its identifier, downloading its weights onto "
                                 "this computer. Fetching the weights is the only network access this operation "
                                 "performs; recognition itself always runs locally once a model is installed.";
const char* const modelRemove
    = "Remove an installed speech recognition model from disk, freeing the space it used. Destructive: this requires "
      "the user to confirm the removal in Mivato's window and does NOT complete immediately — the initial call returns "
      "a pending confirmation request, not the completed removal. There is no separate tool or id argument to poll "
      "that request: call model_remove again with the same identifier to check on it. A repeat call for the same "
      "identifier never creates a second request — while the user has not yet responded it returns the same pending "
      "request again, and once they have (or the request has expired unanswered) it returns that outcome instead.";
// Shared by both transcription tools, where "language" is optional; omitting it and passing "auto"
// are described as the same choice.
const char* const languageHint
    = "Language hint for the ASR engine. Omit it (or pass \"auto\") to let the engine detect the language itself; "
      "otherwise pass an ISO 639-1 code such as \"ru\", \"en\" or \"de\". Naming a language can raise accuracy on "
      "single-language audio but suppresses the other language in mixed speech. Codes the active model does not know "
      "are ignored and treated as \"auto\".";
// The default of 50 and the maximum of 500 exist only as prose. The schema built from this text
// says just "integer", so a limit of 1000 or -1 satisfies it, and the bounds have to be applied
// where the call is answered.
const char* const limit = "How many entries to return, newest first. Defaults to 50; the maximum is 500. Entries "
                          "outside the limit are not lost — narrow the window with since/until, or ask for more.";
// The accepted formats are prose as well: the schema says "string" and any text satisfies it. A
// plain date stands for local midnight, whereas the timestamp example ends in Z and is UTC.
const char* const since = "Only return entries at or after this moment. ISO 8601 — either a full timestamp "
                          "(\"2026-08-30T14:05:00Z\") or a plain date (\"2026-08-30\", read as local midnight).";
const char* const until = "Only return entries at or before this moment. Same format as since.";
const char* const modelIdentifier = "Model identifier, as returned by models_list.";
} // namespace Descriptions

// The pointer must not be null, since it is turned into a std::string. string("Name.") gives
// {"type": "string", "description": "Name."}.
MCPSchema string(const char* description)
{
    return MCPSchema::primitive("string", description);
}

// Passing no description leaves the member out, whereas string("") would publish an empty one.
MCPSchema bareString()
{
    return MCPSchema::primitive("string");
}

// Serves counts and limits; durations, timestamps, costs and progress use number, because they can
// have a fraction.
MCPSchema integer(const char* description)
{
    return MCPSchema::primitive("integer", description);
}

MCPSchema number(const char* description)
{
    return MCPSchema::primitive("number", description);
}

MCPSchema boolean(const char* description)
{
    return MCPSchema::primitive("boolean", description);
}

// Arguments are positional: read-only tools pass (true, false, false), removals (false, true,
// false), and tools that fetch from the network (false, false, true). The idempotent hint is fixed
// at false for every tool here. The destructive hint is given explicitly because the struct's own
// default is true.
MCPToolAnnotations hints(bool readOnly, bool destructive, bool openWorld)
{
    return { readOnly, destructive, false, openWorld };
}

// Like the other entry schemas, this one passes no required list, so each member is optional, and
// the default additionalProperties of false rules out unlisted ones. A new member in an answer
// therefore has to be added to its schema first, or a validating client will reject the answer.
MCPSchema segmentSchema()
{
    return MCPSchema::object({
        { "text", bareString() },
        { "startTime", number("Segment start, in seconds.") },
        { "endTime", number("Segment end, in seconds.") },
    });
}

MCPSchema segmentsArray(const char* description)
{
    return MCPSchema::array(segmentSchema(), description);
}

// Extra properties come first and the three window properties are appended, so transcriptsList
// ends up with id, limit, since and until. An extra named like one of the three would be replaced
// by it, as the later entry wins in MCPSchema::object. Nothing is required, so {} is a valid
// input.
MCPSchema windowInput(MCPSchema::Properties extra = {})
{
    MCPSchema::Properties properties = std::move(extra);
    properties.emplace_back("limit", integer(Descriptions::limit));
    properties.emplace_back("since", string(Descriptions::since));
    properties.emplace_back("until", string(Descriptions::until));
    return MCPSchema::object(properties);
}

// A dictation of the history. Besides what every entry has, a translated one
// carries the text before translation and the trace of the translation.
MCPSchema historyEntrySchema()
{
    // Success and failure fill different members, which works because none is required.
    const auto translation = MCPSchema::object({
        { "targetLanguage", string("The language the text was translated into.") },
        { "modelID", string("The language model that translated it, when one answered.") },
        { "cost", number("What the translation cost, as the language-model service reported it.") },
        { "failureReason",
            string("Why the translation failed. Present only when it failed; the text was then pasted untranslated.") },
    });
    // Two members are called "failureReason": the outer one explains a failed delivery, the one
    // inside "translation" a failed translation. The two are independent. After a failed
    // translation, "text" is the untranslated text and "originalText" is absent; after a
    // successful one, "text" is the translation and "originalText" what it was made from.
    return MCPSchema::object({
        { "id", bareString() },
        { "date", string("When it was dictated, ISO 8601.") },
        { "text",
            string("The dictated text after Mivato's post-processing and vocabulary rules — what was actually "
                   "pasted, not the raw model output.") },
        { "outcome",
            string("One of: delivered, notDelivered, pending. \"notDelivered\" means the text was recognized but "
                   "never reached the target app.") },
        { "failureReason", string("Why delivery failed. Present only when outcome is notDelivered.") },
        { "targetApplication", string("The app the text was aimed at, when Mivato knew it.") },
        { "duration",
            number("How long the person spoke, in seconds. Absent on entries written before Mivato started "
                   "recording it.") },
        { "originalText",
            string("The post-processed text before translation. Present only when a translation succeeded; text "
                   "then holds the translation.") },
        { "translation", translation },
    });
}

// One schema covers both answers of transcripts_list. A summary carries "preview", an entry
// fetched by id carries "text" and "segments"; making any of these required would invalidate the
// other form.
MCPSchema transcriptEntrySchema()
{
    // Here the allowed values are a real enum, so a validating client rejects a third kind.
    // "value" has to be read together with "kind", being a path for "file" and a URL for "link".
    const auto source = MCPSchema::object({
        { "kind",
            MCPSchema::stringEnum({ "file", "link" }, "Whether this transcript came from a local file or a link.") },
        { "value",
            string("The file path, or the link URL. The path is where the file was at the time — it may have moved "
                   "or been deleted since.") },
    });
    return MCPSchema::object({
        { "id", bareString() },
        { "date", string("When it was transcribed, ISO 8601.") },
        { "source", source },
        { "duration", number("Length of the source media, in seconds.") },
        { "language", string("Language code of the transcript, when known.") },
        { "characterCount", integer("Length of the full text, in characters.") },
        { "preview",
            string("Opening characters of the text. Present in list results; call again with id for the whole "
                   "thing.") },
        { "text", string("The full text. Present only when id was passed.") },
        { "segments", segmentsArray("Segments with timestamps. Present only when id was passed.") },
    });
}

// The four states are listed in prose only, so the schema itself accepts any string. "lineCount"
// cannot be read alone: 0 with state "ready" means nobody spoke, 0 with "transcribing" means the
// turns are not there yet.
MCPSchema recordingEntrySchema()
{
    return MCPSchema::object({
        { "id", string("Pass this to recording_get for the full transcript.") },
        { "startedAt", string("When the call started, ISO 8601.") },
        { "duration", number("How long the call ran, in seconds.") },
        { "state",
            string("One of: recording, transcribing, ready, failed. Only \"ready\" means the transcript is "
                   "complete; \"recording\" means the call is still being recorded right now.") },
        { "failureReason", string("Why it failed. Present only when state is failed.") },
        { "progress", number("Transcription progress, 0...1. Present only when state is transcribing.") },
        { "language", string("Language code of the transcript, when known.") },
        { "lineCount",
            integer("How many spoken turns the transcript holds. Zero is a legitimate outcome — nobody said "
                    "anything — as well as the state before transcription finishes.") },
        { "preview", string("Opening lines of the transcript, with speaker labels.") },
    });
}

// "state" is repeated here because a recording can be fetched before it is ready, and the client
// then has to know that "text" and "lines" may be partial. The same turns are offered twice, as
// plain text and as structured lines.
MCPSchema recordingGetSchema()
{
    // "track" is the fixed value to branch on, while "speaker" is a free label for display.
    const auto turn = MCPSchema::object({
        { "track",
            MCPSchema::stringEnum({ "microphone", "system" },
                "Which track this turn came from: microphone is the user themselves, system is everyone else on "
                "the call.") },
        { "speaker", string("Human-readable label for the track.") },
        { "text", bareString() },
        { "startTime", number("Turn start, in seconds from the call start.") },
        { "endTime", number("Turn end, in seconds from the call start.") },
    });
    return MCPSchema::object({
        { "id", bareString() },
        { "startedAt", string("When the call started, ISO 8601.") },
        { "duration", number("How long the call ran, in seconds.") },
        { "state",
            string("One of: recording, transcribing, ready, failed. Anything other than \"ready\" means the "
                   "transcript below is partial or absent.") },
        { "language", string("Language code of the transcript, when known.") },
        { "text", string("The whole transcript as plain text, one turn per line, each prefixed with the speaker.") },
        { "lines", MCPSchema::array(turn, "Spoken turns in chronological order.") },
    });
}

// The initialiser follows MCPTool's field order: name, description, input schema, output schema,
// hints, user interaction. Only "path" is required, and that it must be absolute is prose which
// the schema does not enforce.
MCPTool transcribeFile()
{
    return { "transcribe_file", Descriptions::transcribeFile,
        MCPSchema::object(
            {
                { "path",
                    string("Absolute path to the local audio or video file to transcribe (e.g. "
                           "/home/you/Downloads/meeting.m4a). Relative paths are not supported.") },
                { "language", string(Descriptions::languageHint) },
            },
            { "path" }),
        transcriptionResultSchema(), hints(false, false, false), false };
}

// Differs from transcribeFile in taking a URL and in the openWorld hint; the output schema is the
// same, so a client can handle both results alike.
MCPTool transcribeURL()
{
    return { "transcribe_url", Descriptions::transcribeUrl,
        MCPSchema::object(
            {
                { "url", string("A YouTube video URL to download audio from.") },
                { "language", string(Descriptions::languageHint) },
            },
            { "url" }),
        transcriptionResultSchema(), hints(false, false, true), false };
}

MCPTool historyList()
{
    return { "history_list", Descriptions::historyList, windowInput(),
        listResultSchema("entries", historyEntrySchema()), hints(true, false, false), false };
}

// "id" is an optional extra beside the window properties, and the output schema is the list form
// in either mode, so a full transcript is described as an item of "entries" too.
MCPTool transcriptsList()
{
    return { "transcripts_list", Descriptions::transcriptsList,
        windowInput({ { "id",
            string("Return this one transcript in full (text and segments) instead of a list of summaries. Ids "
                   "come from a previous call without id.") } }),
        listResultSchema("entries", transcriptEntrySchema()), hints(true, false, false), false };
}

// The array is called "recordings" here, while the history and transcript lists use "entries"; a
// client cannot assume one key for all lists.
MCPTool recordingsList()
{
    return { "recordings_list", Descriptions::recordingsList, windowInput(),
        listResultSchema("recordings", recordingEntrySchema()), hints(true, false, false), false };
}

// Here "id" is required, unlike in transcriptsList, because listing has a tool of its own.
MCPTool recordingGet()
{
    return { "recording_get", Descriptions::recordingGet,
        MCPSchema::object({ { "id", string("Recording id, as returned by recordings_list.") } }, { "id" }),
        recordingGetSchema(), hints(true, false, false), false };
}

// An empty property list together with additionalProperties false means {} is the only valid
// input. The output has no counts, since this tool takes no window that could cut the list.
MCPTool vocabularyList()
{
    const auto entry = MCPSchema::object({
        { "word", bareString() },
        { "replacement",
            string("Empty means the entry only fixes the spelling/casing of word, without substituting it.") },
    });
    return { "vocabulary_list", Descriptions::vocabularyList, MCPSchema::object({}),
        MCPSchema::object({ { "entries", MCPSchema::array(entry) } }), hints(true, false, false), false };
}

// Both members of a rule are required, so a rule that only fixes spelling must still send
// "replacement" as an empty string. "At least one" is prose: an empty "rules" array satisfies the
// schema.
MCPTool vocabularyAdd()
{
    const auto rule = MCPSchema::object(
        {
            { "word", string("The word or phrase to match in transcribed text (case-insensitive).") },
            { "replacement",
                string("Text to substitute in place of word. Leave empty to only fix the spelling/casing of word "
                       "itself, without substituting it.") },
        },
        { "word", "replacement" });
    // The outcome is reported per rule because one batch can mix them, for example one word added
    // and another skipped with its "reason".
    const auto result = MCPSchema::object({
        { "word", bareString() },
        { "replacement", bareString() },
        { "outcome",
            string("One of: added, updated, unchanged, skipped, failed. \"skipped\" means no rule was stored for "
                   "this word (no usable text after normalization, or a word or replacement too long); \"failed\" "
                   "means storing it failed.") },
        { "reason", string("Why the rule was skipped or failed; absent otherwise.") },
    });
    return { "vocabulary_add", Descriptions::vocabularyAdd,
        MCPSchema::object(
            { { "rules", MCPSchema::array(rule, "The rules to add or update. At least one.") } }, { "rules" }),
        MCPSchema::object({ { "results", MCPSchema::array(result) } }), hints(false, false, false), false };
}

// The last two arguments belong together: the destructive hint warns the client, and the final
// true publishes that the user must interact. "removed" may be shorter than "words": asking for
// two words of which one has no rule can give a list of one.
MCPTool vocabularyRemove()
{
    return { "vocabulary_remove", Descriptions::vocabularyRemove,
        MCPSchema::object(
            { { "words", MCPSchema::array(bareString(), "Words of the rules to remove. At least one.") } },
            { "words" }),
        MCPSchema::object({ { "removed",
            MCPSchema::array(bareString(),
                "Words the user confirmed removing. A rule that was not in the vocabulary is not an error — it "
                "simply does not appear here.") } }),
        hints(false, true, false), true };
}

MCPTool modelsList()
{
    // Uses primitive directly for "installed", because the boolean helper demands a description.
    const auto model = MCPSchema::object({
        { "identifier", bareString() },
        { "displayName", bareString() },
        { "installed", MCPSchema::primitive("boolean") },
    });
    return { "models_list", Descriptions::modelsList, MCPSchema::object({}),
        MCPSchema::object({ { "models", MCPSchema::array(model) } }), hints(true, false, false), false };
}

// Marked open-world for the download of the weights. The result tells the state after the call,
// not whether this call did the installing.
MCPTool modelInstall()
{
    return { "model_install", Descriptions::modelInstall,
        MCPSchema::object({ { "identifier", string(Descriptions::modelIdentifier) } }, { "identifier" }),
        MCPSchema::object({ { "installed", boolean("Whether the model is installed after this call.") } }),
        hints(false, false, true), false };
}

// Carries the same pair of flags as vocabularyRemove, as it too waits for the user's confirmation.
// "removed" is described as false when the model was not installed to begin with.
MCPTool modelRemove()
{
    return { "model_remove", Descriptions::modelRemove,
        MCPSchema::object({ { "identifier", string(Descriptions::modelIdentifier) } }, { "identifier" }),
        MCPSchema::object({ { "removed", boolean("Whether the model was installed and got removed.") } }),
        hints(false, true, false), true };
}

// Each definition is built on first use, once, even under concurrent first calls.
template <MCPTool (*build)()> const MCPTool& definition()
{
    // The builder is a template argument, so each one gets its own static; as an ordinary
    // parameter, all builders would share the first tool built. If a builder throws, the static
    // stays uninitialised and the next call tries again.
    static const MCPTool tool = build();
    return tool;
}

} // namespace

// Covers two answers with no member in common: "text" and "segments" for a whole transcript, the
// other four for a cut one. Those four must keep the names that MCPOutputLimit::shape writes. With
// its limit of 500000, a transcript of 600000 characters gives "shownLength" 500000 and
// "originalLength" 600000.
MCPSchema transcriptionResultSchema()
{
    return MCPSchema::object({
        { "text", string("Full transcribed text.") },
        { "segments",
            segmentsArray("Per-token segments with timestamps, in case a caller needs alignment rather than only "
                          "the full text.") },
        // A transcript over the output limit is answered cut, and its structured
        // result then describes the cut instead of carrying text and segments.
        { "truncated",
            boolean("Present, and true, only when the transcript was longer than the answer may be: the text "
                    "answer is then cut, and text and segments are absent.") },
        { "shownLength",
            integer("How many characters of the transcript the cut answer shows. Present only when "
                    "truncated.") },
        { "originalLength", integer("How many characters the whole transcript has. Present only when truncated.") },
        { "transcriptPath",
            string("Where the whole transcript was saved as a text file. Present only when truncated and the file "
                   "could be written.") },
    });
}

// The two counts tell a client whether to ask again: with 120 matches and a limit of 50,
// "returnedCount" is 50 and "totalCount" 120. The caller's key must differ from both count names,
// or the count's schema would replace the array's.
MCPSchema listResultSchema(const std::string& key, const MCPSchema& items)
{
    return MCPSchema::object({
        { key, MCPSchema::array(items) },
        { "returnedCount", integer("How many entries this call returned.") },
        { "totalCount",
            integer("How many entries matched since/until in total, before the limit was applied. Larger than "
                    "returnedCount means the window was truncated.") },
    });
}

// Returns copies, so a caller may change its list without touching the cached definitions. The
// result holds 11 tools, or 12 with YouTube, whose tool then comes second.
std::vector<MCPTool> tools(bool includeYouTube)
{
    std::vector<MCPTool> list;
    // 12 is the full count with YouTube included; a larger list would still work but reallocate.
    list.reserve(12);
    list.push_back(definition<transcribeFile>());
    // When excluded, the YouTube definition is not even built by this call.
    if (includeYouTube)
        list.push_back(definition<transcribeURL>());
    // Looping over pointers copies each tool once, into the list; an initialiser list of MCPTool
    // values would copy it a second time. The order here is the published order, and a new builder
    // stays invisible to clients until it is added.
    for (const auto* tool : { &definition<historyList>(), &definition<transcriptsList>(), &definition<recordingsList>(),
             &definition<recordingGet>(), &definition<vocabularyList>(), &definition<vocabularyAdd>(),
             &definition<vocabularyRemove>(), &definition<modelsList>(), &definition<modelInstall>(),
             &definition<modelRemove>() })
        list.push_back(*tool);
    return list;
}

} // namespace mivato::MCPToolCatalogue
