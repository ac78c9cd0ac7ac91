/* Declarations of the part of the sherpa-onnx 1.13.4 C interface that Mivato
 * uses (offline recognition), written for the prebuilt x86_64 Linux library.
 * The layout changes between releases, so every struct size is asserted here
 * and the library's version is checked at run time before first use
 * (SherpaOnnxRecognizer). Zeroed fields mean "library default". */
#ifndef MIVATO_SHERPA_ONNX_C_API_H
#define MIVATO_SHERPA_ONNX_C_API_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The release that the sizes and offsets below describe; change it only together with the
   declarations and the asserts. */
#define MIVATO_SHERPA_ONNX_VERSION "1.13.4"

/* Both handle types stay incomplete: callers can hold and pass pointers but cannot create, copy or
   look into the objects, which come from the library and go back to it. */
typedef struct SherpaOnnxOfflineRecognizer SherpaOnnxOfflineRecognizer;
typedef struct SherpaOnnxOfflineStream SherpaOnnxOfflineStream;

typedef struct SherpaOnnxFeatureConfig {
    int32_t sample_rate;
    int32_t feature_dim;
} SherpaOnnxFeatureConfig;

typedef struct SherpaOnnxOfflineTransducerModelConfig {
    const char* encoder;
    const char* decoder;
    const char* joiner;
} SherpaOnnxOfflineTransducerModelConfig;

typedef struct SherpaOnnxOfflineParaformerModelConfig {
    const char* model;
} SherpaOnnxOfflineParaformerModelConfig;

typedef struct SherpaOnnxOfflineNemoEncDecCtcModelConfig {
    const char* model;
} SherpaOnnxOfflineNemoEncDecCtcModelConfig;

/* Four pointers and three integers take 32 + 12 = 44 bytes; 4 bytes of tail padding keep the
   8-byte alignment and give 48. */
typedef struct SherpaOnnxOfflineWhisperModelConfig {
    const char* encoder;
    const char* decoder;
    const char* language;
    const char* task;
    int32_t tail_paddings;
    int32_t enable_token_timestamps;
    int32_t enable_segment_timestamps;
} SherpaOnnxOfflineWhisperModelConfig;

typedef struct SherpaOnnxOfflineTdnnModelConfig {
    const char* model;
} SherpaOnnxOfflineTdnnModelConfig;

typedef struct SherpaOnnxOfflineSenseVoiceModelConfig {
    const char* model;
    const char* language;
    int32_t use_itn;
} SherpaOnnxOfflineSenseVoiceModelConfig;

typedef struct SherpaOnnxOfflineMoonshineModelConfig {
    const char* preprocessor;
    const char* encoder;
    const char* uncached_decoder;
    const char* cached_decoder;
    const char* merged_decoder;
} SherpaOnnxOfflineMoonshineModelConfig;

typedef struct SherpaOnnxOfflineFireRedAsrModelConfig {
    const char* encoder;
    const char* decoder;
} SherpaOnnxOfflineFireRedAsrModelConfig;

typedef struct SherpaOnnxOfflineDolphinModelConfig {
    const char* model;
} SherpaOnnxOfflineDolphinModelConfig;

typedef struct SherpaOnnxOfflineZipformerCtcModelConfig {
    const char* model;
} SherpaOnnxOfflineZipformerCtcModelConfig;

typedef struct SherpaOnnxOfflineCanaryModelConfig {
    const char* encoder;
    const char* decoder;
    const char* src_lang;
    const char* tgt_lang;
    /* Ends at byte 36, which the alignment of the pointers rounds up to 40. */
    int32_t use_pnc;
} SherpaOnnxOfflineCanaryModelConfig;

typedef struct SherpaOnnxOfflineWenetCtcModelConfig {
    const char* model;
} SherpaOnnxOfflineWenetCtcModelConfig;

typedef struct SherpaOnnxOfflineOmnilingualAsrCtcModelConfig {
    const char* model;
} SherpaOnnxOfflineOmnilingualAsrCtcModelConfig;

typedef struct SherpaOnnxOfflineMedAsrCtcModelConfig {
    const char* model;
} SherpaOnnxOfflineMedAsrCtcModelConfig;

/* Field order decides the layout here. The four 4-byte fields from max_new_tokens to seed fill
   bytes 48 to 63 without a gap, so language falls at 64. The lone itn at 72 leaves 4 bytes of
   padding before hotwords at 80, for 88 in all. */
typedef struct SherpaOnnxOfflineFunASRNanoModelConfig {
    const char* encoder_adaptor;
    const char* llm;
    const char* embedding;
    const char* tokenizer;
    const char* system_prompt;
    const char* user_prompt;
    int32_t max_new_tokens;
    float temperature;
    float top_p;
    int32_t seed;
    const char* language;
    int32_t itn;
    const char* hotwords;
} SherpaOnnxOfflineFunASRNanoModelConfig;

typedef struct SherpaOnnxOfflineFireRedAsrCtcModelConfig {
    const char* model;
} SherpaOnnxOfflineFireRedAsrCtcModelConfig;

/* The five 4-byte fields end at byte 52, so hotwords moves up to 56 and the struct takes 64 bytes. */
typedef struct SherpaOnnxOfflineQwen3ASRModelConfig {
    const char* conv_frontend;
    const char* encoder;
    const char* decoder;
    const char* tokenizer;
    int32_t max_total_len;
    int32_t max_new_tokens;
    float temperature;
    float top_p;
    int32_t seed;
    const char* hotwords;
} SherpaOnnxOfflineQwen3ASRModelConfig;

typedef struct SherpaOnnxOfflineCohereTranscribeModelConfig {
    const char* encoder;
    const char* decoder;
    const char* language;
    int32_t use_punct;
    int32_t use_itn;
} SherpaOnnxOfflineCohereTranscribeModelConfig;

/* Holds the config of each model family by value, so all of them take up room whichever one is
   used. A field added to one family can shift everything after it: if tdnn grew by a pointer,
   tokens would move from 96 to 104. */
typedef struct SherpaOnnxOfflineModelConfig {
    SherpaOnnxOfflineTransducerModelConfig transducer;
    SherpaOnnxOfflineParaformerModelConfig paraformer;
    SherpaOnnxOfflineNemoEncDecCtcModelConfig nemo_ctc;
    SherpaOnnxOfflineWhisperModelConfig whisper;
    SherpaOnnxOfflineTdnnModelConfig tdnn;
    const char* tokens;
    /* This and debug share the 8 bytes at 104, so provider lands at 112 without padding. */
    int32_t num_threads;
    int32_t debug;
    const char* provider;
    const char* model_type;
    const char* modeling_unit;
    const char* bpe_vocab;
    const char* telespeech_ctc;
    SherpaOnnxOfflineSenseVoiceModelConfig sense_voice;
    SherpaOnnxOfflineMoonshineModelConfig moonshine;
    SherpaOnnxOfflineFireRedAsrModelConfig fire_red_asr;
    SherpaOnnxOfflineDolphinModelConfig dolphin;
    SherpaOnnxOfflineZipformerCtcModelConfig zipformer_ctc;
    SherpaOnnxOfflineCanaryModelConfig canary;
    SherpaOnnxOfflineWenetCtcModelConfig wenet_ctc;
    SherpaOnnxOfflineOmnilingualAsrCtcModelConfig omnilingual;
    SherpaOnnxOfflineMedAsrCtcModelConfig medasr;
    SherpaOnnxOfflineFunASRNanoModelConfig funasr_nano;
    SherpaOnnxOfflineFireRedAsrCtcModelConfig fire_red_asr_ctc;
    SherpaOnnxOfflineQwen3ASRModelConfig qwen3_asr;
    SherpaOnnxOfflineCohereTranscribeModelConfig cohere_transcribe;
} SherpaOnnxOfflineModelConfig;

typedef struct SherpaOnnxOfflineLMConfig {
    const char* model;
    float scale;
} SherpaOnnxOfflineLMConfig;

typedef struct SherpaOnnxHomophoneReplacerConfig {
    const char* dict_dir;
    const char* lexicon;
    const char* rule_fsts;
} SherpaOnnxHomophoneReplacerConfig;

/* The nested configs are embedded, not pointed to, so zeroing this one struct clears them as well.
   Their offsets add up: tokens sits at 8 + 96 = 104 from the start of this struct. */
typedef struct SherpaOnnxOfflineRecognizerConfig {
    SherpaOnnxFeatureConfig feat_config;
    SherpaOnnxOfflineModelConfig model_config;
    SherpaOnnxOfflineLMConfig lm_config;
    const char* decoding_method;
    int32_t max_active_paths;
    const char* hotwords_file;
    float hotwords_score;
    const char* rule_fsts;
    const char* rule_fars;
    float blank_penalty;
    SherpaOnnxHomophoneReplacerConfig hr;
} SherpaOnnxOfflineRecognizerConfig;

/* The arrays carry no length of their own: count goes with the token arrays and segment_count with
   the segment arrays. */
typedef struct SherpaOnnxOfflineRecognizerResult {
    const char* text;
    float* timestamps;
    int32_t count;
    const char* tokens;
    const char* const* tokens_arr;
    const char* json;
    const char* lang;
    const char* emotion;
    const char* event;
    float* durations;
    float* ys_log_probs;
    const float* segment_timestamps;
    const float* segment_durations;
    const char* segment_texts;
    const char* const* segment_texts_arr;
    int32_t segment_count;
} SherpaOnnxOfflineRecognizerResult;

/* num_samples counts floats, not bytes: 16000 samples at a sample_rate of 16000 are one second. */
typedef struct SherpaOnnxWave {
    const float* samples;
    int32_t sample_rate;
    int32_t num_samples;
} SherpaOnnxWave;

/* Takes and returns no struct, so it can be called before any of the layouts above is relied on. */
const char* SherpaOnnxGetVersionStr(void);
const char* SherpaOnnxGetGitSha1(void);
const char* SherpaOnnxGetGitDate(void);

/* The library reads the config by its own compiled layout, so a field at another offset here would
   be taken for a different one. */
const SherpaOnnxOfflineRecognizer* SherpaOnnxCreateOfflineRecognizer(const SherpaOnnxOfflineRecognizerConfig* config);
void SherpaOnnxDestroyOfflineRecognizer(const SherpaOnnxOfflineRecognizer* recognizer);
/* A stream carries the audio of one recognition: create it from the recognizer, feed it, decode
   it, then fetch the result. */
const SherpaOnnxOfflineStream* SherpaOnnxCreateOfflineStream(const SherpaOnnxOfflineRecognizer* recognizer);
void SherpaOnnxDestroyOfflineStream(const SherpaOnnxOfflineStream* stream);
void SherpaOnnxAcceptWaveformOffline(const SherpaOnnxOfflineStream* stream, int32_t sample_rate, const float* samples,
                                     int32_t n);
/* Comes after the audio was accepted and before the result is fetched; the recognizer must still
   exist at this point. */
void SherpaOnnxDecodeOfflineStream(const SherpaOnnxOfflineRecognizer* recognizer, const SherpaOnnxOfflineStream* stream);
/* The result is a separate object from the stream, and the caller releases it with
   SherpaOnnxDestroyOfflineRecognizerResult, not with free(). */
const SherpaOnnxOfflineRecognizerResult* SherpaOnnxGetOfflineStreamResult(const SherpaOnnxOfflineStream* stream);
void SherpaOnnxDestroyOfflineRecognizerResult(const SherpaOnnxOfflineRecognizerResult* result);

const SherpaOnnxWave* SherpaOnnxReadWave(const char* filename);
/* Releases what SherpaOnnxReadWave returned, samples included. */
void SherpaOnnxFreeWave(const SherpaOnnxWave* wave);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* The layout of 1.13.4 on LP64; a mismatch here would corrupt every call. */
#define MIVATO_SHERPA_ASSERT_SIZE(type, size) _Static_assert(sizeof(type) == (size), #type " size")
/* A size does not change when two equally large fields trade places, so chosen fields are pinned
   by offset too. The message names the field, as in "SherpaOnnxOfflineModelConfig.tokens offset". */
#define MIVATO_SHERPA_ASSERT_OFFSET(type, field, offset) \
    _Static_assert(offsetof(type, field) == (offset), #type "." #field " offset")
#ifdef __cplusplus
#undef MIVATO_SHERPA_ASSERT_SIZE
#undef MIVATO_SHERPA_ASSERT_OFFSET
/* _Static_assert is a C11 keyword and not part of standard C++, so C++ makes the same checks
   through static_assert. */
#define MIVATO_SHERPA_ASSERT_SIZE(type, size) static_assert(sizeof(type) == (size), #type " size")
#define MIVATO_SHERPA_ASSERT_OFFSET(type, field, offset) \
    static_assert(offsetof(type, field) == (offset), #type "." #field " offset")
#endif

MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxFeatureConfig, 8);
/* Three pointers of 8 bytes. A target with 4-byte pointers would get 12 and stop compiling here. */
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineTransducerModelConfig, 24);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineParaformerModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineNemoEncDecCtcModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineWhisperModelConfig, 48);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineTdnnModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineSenseVoiceModelConfig, 24);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineMoonshineModelConfig, 40);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineFireRedAsrModelConfig, 16);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineDolphinModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineZipformerCtcModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineCanaryModelConfig, 40);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineWenetCtcModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineOmnilingualAsrCtcModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineMedAsrCtcModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineFunASRNanoModelConfig, 88);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineFireRedAsrCtcModelConfig, 8);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineQwen3ASRModelConfig, 64);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineCohereTranscribeModelConfig, 32);
/* 96 bytes up to tdnn, 56 from tokens to telespeech_ctc and 352 from sense_voice to the end. */
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineModelConfig, 504);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineLMConfig, 16);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxHomophoneReplacerConfig, 24);
/* 8 + 504 + 16 = 528 for the first three configs, 56 for the fields from decoding_method to
   blank_penalty with their padding, and 24 for hr. */
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineRecognizerConfig, 608);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxOfflineRecognizerResult, 128);
MIVATO_SHERPA_ASSERT_SIZE(SherpaOnnxWave, 16);

MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineModelConfig, nemo_ctc, 32);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineModelConfig, tokens, 96);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineModelConfig, model_type, 120);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineModelConfig, sense_voice, 152);
/* The nine configs from sense_voice to medasr take 160 bytes, and 152 + 160 = 312. */
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineModelConfig, funasr_nano, 312);
/* 312 + 88 + 8 + 64, the sizes of funasr_nano, fire_red_asr_ctc and qwen3_asr. */
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineModelConfig, cohere_transcribe, 472);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerConfig, model_config, 8);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerConfig, lm_config, 512);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerConfig, decoding_method, 528);
/* max_active_paths ends at 540, and the pointer after it needs a multiple of 8. */
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerConfig, hotwords_file, 544);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerConfig, blank_penalty, 576);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerConfig, hr, 584);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerResult, count, 16);
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerResult, lang, 48);
/* count is padded to 24, and the six pointers from tokens to event add 48. */
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerResult, durations, 72);
/* Six more pointers lead from 72 to 120; the count ends at 124 and tail padding makes the 128
   asserted above. */
MIVATO_SHERPA_ASSERT_OFFSET(SherpaOnnxOfflineRecognizerResult, segment_count, 120);

#endif
