<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>No se pudo preparar el motor de ASR: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Error en la transcripción de ASR: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>El motor de ASR no está preparado. Llama a prepare() antes de transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>No se pudo preparar el transcriptor de archivos: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Error en la transcripción del archivo: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>sin medir</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@ % · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× más rápido que el tiempo real · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Solo inglés</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Chino, cantonés, inglés, japonés, coreano</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Puede inventar palabras durante silencios o en clips muy cortos y bajos — un comportamiento conocido de Whisper, más notable en esta variante turbo comprimida (menos capas de decodificador).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Puede inventar palabras durante silencios o en clips muy cortos y bajos — un comportamiento conocido de Whisper que cabe esperar de cualquier variante compacta.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>El proveedor anuncia más de 50 idiomas, pero el vocabulario del modelo no tiene caracteres cirílicos, árabes ni índicos — el habla rusa sale transliterada al alfabeto latino. Elige Whisper para esos idiomas.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Transcripción completada</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 archivo está listo.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld archivos están listos.</translation>
    </message>
</context>
</TS>
