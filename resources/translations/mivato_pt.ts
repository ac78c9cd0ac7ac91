<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Falha ao preparar o motor de ASR: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Falha na transcrição de ASR: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>O motor de ASR não está preparado. Chame prepare() antes de transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Falha ao preparar o transcritor de arquivos: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Falha na transcrição do arquivo: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>não medido</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× mais rápido que o tempo real · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Apenas inglês</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Chinês, cantonês, inglês, japonês, coreano</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Pode inventar palavras durante silêncio ou em clipes muito curtos e baixos — um comportamento conhecido do Whisper, mais perceptível nesta variante turbo comprimida (menos camadas de decodificador).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Pode inventar palavras durante silêncio ou em clipes muito curtos e baixos — um comportamento conhecido do Whisper, esperado em qualquer variante compacta.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>O fornecedor anuncia mais de 50 idiomas, mas o vocabulário do modelo não tem caracteres cirílicos, árabes ou índicos — a fala em russo sai transliterada para o alfabeto latino. Escolha o Whisper para esses idiomas.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Transcrição concluída</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 arquivo está pronto.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld arquivos estão prontos.</translation>
    </message>
</context>
</TS>
