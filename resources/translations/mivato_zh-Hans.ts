<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>ASR 引擎准备失败：%@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>ASR 转写失败：%@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>ASR 引擎尚未准备。请先调用 prepare() 再调用 transcribe()。</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>文件转写器准备失败：%@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>文件转写失败：%@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>比实时快约 %@ 倍 · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>仅英语</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>中文、粤语、英语、日语、韩语</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>在静音或非常短、音量很低的片段中可能会凭空生成词语——这是 Whisper 的已知行为，在此压缩的 turbo 版本（解码器层更少）上更明显。</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>在静音或非常短、音量很低的片段中可能会凭空生成词语——这是 Whisper 的已知行为，任何精简版本都可能出现。</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>厂商宣称支持 50 多种语言，但该模型的词表中完全没有西里尔、阿拉伯或印度文字的字符——俄语语音会被音译为拉丁字母。这些语言请选择 Whisper。</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>转写完成</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 个文件已就绪。</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld 个文件已就绪。</translation>
    </message>
</context>
</TS>
