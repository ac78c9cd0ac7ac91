<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Échec de la préparation du moteur ASR : %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Échec de la transcription ASR : %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>Le moteur ASR n’est pas prêt. Appelez prepare() avant transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Échec de la préparation du transcripteur de fichiers : %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Échec de la transcription du fichier : %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>non mesuré</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@ % · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× plus rapide que le temps réel · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Anglais uniquement</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Chinois, cantonais, anglais, japonais, coréen</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Peut inventer des mots pendant les silences ou sur des extraits très courts et faibles — un comportement connu de Whisper, plus marqué sur cette variante turbo compressée (moins de couches de décodeur).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Peut inventer des mots pendant les silences ou sur des extraits très courts et faibles — un comportement connu de Whisper, à prévoir avec toute variante compacte.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>L’éditeur annonce plus de 50 langues, mais le vocabulaire du modèle ne contient aucun caractère cyrillique, arabe ou indien — le russe est translittéré en alphabet latin. Choisissez Whisper pour ces langues.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Transcription terminée</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 fichier est prêt.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>%lld fichiers sont prêts.</translation>
    </message>
</context>
</TS>
