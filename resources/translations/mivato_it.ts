<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Impossibile preparare il motore ASR: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Trascrizione ASR non riuscita: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>Il motore ASR non è pronto. Chiama prepare() prima di transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Impossibile preparare il trascrittore di file: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Trascrizione del file non riuscita: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non misurato</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@% · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× più veloce del tempo reale · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Solo inglese</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Cinese, cantonese, inglese, giapponese, coreano</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Può inventare parole durante il silenzio o in clip molto brevi e a basso volume — un comportamento noto di Whisper, più evidente in questa variante turbo compressa (meno livelli del decoder).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Può inventare parole durante il silenzio o in clip molto brevi e a basso volume — un comportamento noto di Whisper, da aspettarsi da qualsiasi variante compatta.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>Il fornitore dichiara oltre 50 lingue, ma il vocabolario del modello non contiene affatto caratteri cirillici, arabi o indiani — il parlato russo viene traslitterato in caratteri latini. Scegli Whisper per queste lingue.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Trascrizione completata</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 file è pronto.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld file sono pronti.</translation>
    </message>
</context>
</TS>
