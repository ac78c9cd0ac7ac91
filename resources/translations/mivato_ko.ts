<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>ASR 엔진을 준비하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>ASR 전사에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>ASR 엔진이 준비되지 않았습니다. transcribe() 전에 prepare()를 호출하세요.</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>파일 전사기를 준비하지 못했습니다: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>파일 전사에 실패했습니다: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>측정되지 않음</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>실시간보다 약 %@배 빠름 · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>영어만</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>중국어, 광둥어, 영어, 일본어, 한국어</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>무음이나 매우 짧고 조용한 클립에서 단어를 만들어 낼 수 있습니다 — 알려진 Whisper 동작으로, 이 압축된 turbo 변형(디코더 레이어가 더 적음)에서 더 두드러집니다.</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>무음이나 매우 짧고 조용한 클립에서 단어를 만들어 낼 수 있습니다 — 알려진 Whisper 동작으로, 모든 소형 변형에서 예상할 수 있습니다.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>공급업체는 50개 이상의 언어를 지원한다고 홍보하지만, 모델의 어휘에는 키릴 문자, 아랍 문자, 인도계 문자가 전혀 없습니다 — 러시아어 음성은 라틴 문자로 음역되어 나옵니다. 이러한 언어에는 Whisper를 선택하세요.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>전사 완료</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>파일 1개가 준비되었습니다.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>파일 %lld개가 준비되었습니다.</translation>
    </message>
</context>
</TS>
