<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>ASR エンジンの準備に失敗しました: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>ASR の文字起こしに失敗しました: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>ASR エンジンが準備されていません。transcribe() の前に prepare() を呼び出してください。</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>ファイル文字起こしの準備に失敗しました: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>ファイルの文字起こしに失敗しました: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>未測定</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>実時間の約 %@ 倍の速さ · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>英語のみ</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>中国語、広東語、英語、日本語、韓国語</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>無音やごく短く小さな音声で単語を作り出すことがあります — Whisper の既知の挙動で、この圧縮された turbo 版（デコーダー層が少ない）ではより目立ちます。</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>無音やごく短く小さな音声で単語を作り出すことがあります — Whisper の既知の挙動で、どの小型版でも起こり得ます。</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>ベンダーは 50 以上の言語に対応とうたっていますが、モデルの語彙にはキリル文字、アラビア文字、インド系文字がまったくありません — ロシア語の音声はラテン文字に翻字されて出力されます。これらの言語には Whisper を選んでください。</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>文字起こしが完了しました</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 件のファイルの準備ができました。</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld 件のファイルの準備ができました。</translation>
    </message>
</context>
</TS>
