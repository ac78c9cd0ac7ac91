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
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>En este escritorio un atajo solo puede ser una combinación de teclas: una tecla modificadora sola o un botón del ratón se ofrece como la combinación más parecida, que puedes cambiar en los ajustes de atajos del escritorio.</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>Mivato no puede detectar tu atajo en esta sesión de escritorio.</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>otro micrófono</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>Tu micrófono cambió — ahora se graba con %@.</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>El almacenamiento de modelos no está disponible.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>Mivato no puede cambiar de modelo mientras hay una grabación en curso.</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato no pudo cargar %@.</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>¡Estás al día!</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@ es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>¡Hay una nueva versión de Mivato disponible!</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Mivato %@ ya está disponible — tienes %@. ¿Quieres abrir su página de descarga?</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — grabando</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — transcribiendo</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — grabando una llamada</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>Detener grabación de llamada</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Abrir Mivato</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Salir de Mivato</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>Archivos de audio y vídeo</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribir</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Te damos la bienvenida a Mivato</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Mivato necesita un procesador Intel, AMD o ARM de 64 bits (x86_64 o aarch64) para el reconocimiento de voz en el dispositivo. Este ordenador no es compatible, así que la app no puede iniciarse.</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato necesita un escritorio Linux con una sesión X11. Elige una sesión X11 al iniciar sesión y vuelve a abrir Mivato.</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>La dirección de la información de actualización no es segura (https): %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>No se pudo descargar la información de actualización: %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>El servidor de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>La información de actualización no se puede leer: %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>La actualización ofrecida no enlaza a una página de descarga segura (https).</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato grabará esta llamada en tu ordenador. Avisar a los demás participantes de que se les está grabando es cosa tuya — en muchos lugares lo exige la ley.</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato no pudo iniciar la grabación.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>No se grabó nada.</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato no oye el audio del sistema. Si tú oyes bien la llamada, comprueba en los ajustes de sonido que el dispositivo de salida es el que usa la llamada.</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>El disco está casi lleno — la grabación se detuvo y se guardó.</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>El audio del sistema ha desaparecido — Mivato sigue grabando tu micrófono.</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>El micrófono ha desaparecido — Mivato sigue grabando al otro lado.</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>Mivato se cerró mientras esta llamada se estaba grabando.</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>La transcripción se detuvo al cerrarse Mivato. Vuelve a transcribir para terminarla.</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>No se pudo transcribir ninguna de las dos pistas.</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>La grabación empezó %lld s después del atajo — el dispositivo de audio tardó eso en abrirse. Lo dicho antes no está en la grabación.</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato no pudo empezar a grabar desde tu micrófono.</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>Demasiado corto para transcribir — mantén el atajo mientras hablas.</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato no pudo transcribir esa grabación.</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>No se reconoció nada en esa grabación.</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>No había ningún campo de texto donde pegar. Tu texto está guardado en el Historial.</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato no tiene permiso para enviar pulsaciones de teclas, así que no pudo pegar. Tu texto está guardado en el Historial.</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>La app no aceptó el pegado. Tu texto está guardado en el Historial.</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>el micrófono predeterminado del sistema</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>El micrófono elegido no está disponible — se graba con %@ en su lugar.</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>La traducción no está configurada — añade una clave de OpenRouter y elige un modelo en Traducción.</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato está cambiando de modelo — inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>No hay ningún modelo de voz listo. Elige uno en la biblioteca de modelos.</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>Una app lo está usando.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>Estado desconocido «%@» — esta grabación se hizo con una versión más reciente de Mivato.</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>Cero KB</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>Eliminar la regla de vocabulario: %@.</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>Eliminar %lld reglas de vocabulario:</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>«%@» — ninguna regla coincide ahora con esta palabra</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>«%@» — un término: solo corrige ortografía/mayúsculas, sin sustitución</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>Eliminar «%@» del disco y liberar %@.</translation>
    </message>
    <message>
        <source>added</source>
        <translation>añadió</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>actualizó</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>«%@» (término: solo ortografía/mayúsculas, sin sustitución)</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>El agente %@ un reemplazo de dictado: %@.</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>%lld añadidos</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>%lld actualizados</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>El agente cambió %@ reemplazos de dictado: %@.</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Micrófonos</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>Dispositivos virtuales</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>Predeterminado del sistema (%@)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>Las dos fuentes de audio han desaparecido — la grabación se guardó.</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato no pudo seguir el cambio de salida de audio — la grabación se guardó.</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>El dispositivo de entrada de audio cambió y la grabación no pudo continuar. Lo que dijiste hasta ahora se conservó.</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>La carpeta vigilada «%@» no está disponible. Puede que se haya desconectado, eliminado o movido.</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>El archivo no tiene pista de audio.</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>El contenido protegido no se puede transcribir.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Este formato de archivo no es compatible.</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>El archivo parece estar dañado.</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>La transcripción falló.</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>No se pudo guardar la transcripción: %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>La transcripción de enlaces aún no está disponible.</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Error de red: %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>No se pudo leer la información del vídeo: %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>Esto no parece un enlace de YouTube</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>Vídeo no disponible</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>El vídeo es privado</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>El vídeo tiene restricción de edad</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>No se puede descargar una emisión en directo</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>El vídeo es solo para miembros</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>El vídeo no está disponible en tu región</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>No se encontró ninguna pista de audio descargable para este vídeo</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>El archivo de audio descargado está dañado</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>No hay conexión a internet. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>No se pudo leer este vídeo ahora. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>Es un enlace de lista de reproducción — pega el enlace de un vídeo concreto</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>Pega un enlace a un vídeo de YouTube</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semana</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semanas</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para siempre</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>no hay ningún modelo de voz instalado — instala uno en la biblioteca de modelos</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>Este instalador no admite el modelo %@.</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>La carpeta de modelos de voz no está disponible.</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>La descarga del modelo se interrumpió: %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>No se puede acceder al servidor del modelo: %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>El archivo de modelo %@ tiene %lld bytes en lugar de %lld.</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>El archivo de modelo %@ no superó la suma de verificación.</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>Los archivos del modelo en %@ faltan o están incompletos.</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>Falta la lista de archivos del repositorio del modelo.</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>La descarga del modelo se canceló.</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>Variante de Whisper no reconocida: %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>No se pudo determinar la codificación del archivo: no se lee como texto en UTF-8 ni en Windows-1251. Guarda el archivo como UTF-8 e impórtalo de nuevo.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>El archivo empieza con una marca de orden de bytes UTF-8, pero los bytes siguientes no son UTF-8 válido. Guarda el archivo como UTF-8 e impórtalo de nuevo.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>El archivo empieza con una marca de orden de bytes UTF-16, pero los bytes siguientes no son UTF-16 válido. Guarda el archivo como UTF-8 e impórtalo de nuevo.</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>No se pudo determinar la codificación del archivo: algunos caracteres se sustituirían o perderían. Guarda el archivo como UTF-8 e impórtalo de nuevo.</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>El archivo parece texto en %@, una codificación que no se espera en un diccionario. Guarda el archivo como UTF-8 e impórtalo de nuevo.</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>una codificación desconocida</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>Gratis (OpenRouter elige un modelo gratuito)</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — rápido, de pago</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>La cuota gratuita de traducción de hoy se ha agotado — añade 10 $ en créditos de OpenRouter para un límite diario mucho mayor, o espera al reinicio a medianoche UTC. Se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>El modelo «%@» no está disponible — elige otro en Traducción. Se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>No se pudo leer la clave de OpenRouter del llavero del sistema — inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>Tu clave de OpenRouter fue rechazada — revísala en Integraciones. Se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>Tu saldo de OpenRouter es negativo — añade créditos en Integraciones. Se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>Ningún proveedor ofrece este modelo sin recopilar datos — elige otro modelo. Se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>La moderación de OpenRouter marcó este texto — se insertó el original en su lugar.</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>El modelo se negó a traducir esto — se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>El límite de longitud del modelo cortó la traducción — se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>El modelo no devolvió nada utilizable — se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter está sobrecargado ahora mismo — se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>No hay conexión de red — se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>La solicitud de traducción agotó el tiempo de espera — se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>OpenRouter tuvo un error del servidor — se insertó el texto original en su lugar.</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>1 entrada añadida</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>%lld entradas añadidas</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>1 entrada actualizada</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>%lld entradas actualizadas</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 entrada sin cambios</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>%lld entradas sin cambios</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>No se pudo leer 1 línea:</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>No se pudieron leer %lld líneas:</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…y 1 línea más.</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…y %lld líneas más.</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>El campo entre comillas no se cierra antes del final del archivo.</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>Se esperaban 2 columnas (palabra, reemplazo), se encontraron %lld.</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>La columna de palabras está vacía.</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>El archivo no es texto: contiene datos binarios. Exporta el vocabulario como CSV e impórtalo de nuevo.</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>El archivo es demasiado grande para un vocabulario: el límite es %lld MB. Importa un archivo más pequeño.</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>Nada que importar: el archivo no tiene entradas.</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>No se importó ninguna entrada.</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>No es un archivo normal, así que no se puede importar como vocabulario. Elige un archivo CSV o de texto guardado en el disco.</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>No se pudo leer el archivo (%@). No se importó nada.</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>La columna de palabras no tiene texto utilizable.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>Ratón %lld</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>Conectando con tu micrófono…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>Línea %lld: %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>El servidor de modelos respondió %lld para %@.</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>No hay espacio suficiente en el disco para el modelo: se necesitan %lld bytes y hay %lld disponibles.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>Mivato no puede cambiar de modelo mientras se transcriben archivos o enlaces.</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato no pudo iniciar el dictado.</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>El micrófono que elegiste no está conectado. Conéctalo o elige otro en Ajustes.</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>El disco está casi lleno: libera algo de espacio para grabar una llamada.</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>Solo se pueden transcribir archivos normales.</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>El archivo es demasiado grande para transcribirlo.</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>La palabra o el reemplazo supera los %@ caracteres.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Idioma de reconocimiento</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Buscar idiomas</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>Ningún idioma coincide con «%@»</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulario</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integraciones</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>Biblioteca de modelos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>La grabación de llamadas no está disponible</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato no pudo configurar la grabación de llamadas en este ordenador.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>No se pudo eliminar este dictado. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>Aún no has dictado nada</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>Todo lo que dictes aparece aquí, incluido lo que Mivato no pudo pegar, para que tus palabras nunca se pierdan.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Pegado</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>No pegado</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>Falló la traducción: se insertó el original</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>Traducido con %@</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Dictados</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Palabras por día</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>No dictaste nada en este periodo.</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>palabra dictada</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>palabras dictadas</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>vez que hablaste</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>veces que hablaste</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>palabras por minuto</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>aún sin medir</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>Últimos %lld días</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>Buscar modelos</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>Ningún modelo coincide con «%@»</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Verificada</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>¿Has encontrado un error o tienes una idea?</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>Escríbenos. Cada correo lo lee la persona que desarrolla Mivato. Mivato no envía informes de fallos ni datos de uso, así que un error que no nos cuentas es un error que no conocemos, y una idea que no nos envías es una idea que nunca oímos.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Escríbenos</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar correo</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato no pudo abrir tu aplicación de correo. Copia la dirección y escríbenos desde donde leas tu correo.</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>Esto va con tu correo, para que no tengamos que preguntar:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>ninguno seleccionado</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>Hace posible dictar con traducción. Tu propia clave, tu propio uso.</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>Clave de API de OpenRouter</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Quitar clave</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato no envía nada por su cuenta. Cuando dictas con traducción, el texto va a OpenRouter y al proveedor del modelo que elegiste. Verificar envía tu clave a %@; al abrir Traducción se descarga de allí la lista de modelos. El audio nunca sale de este ordenador.</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>Leer la política de privacidad de OpenRouter</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>No se pudo quitar la clave. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>Verificada. No se informa de cuota gratuita para esta clave.</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>Quedan %lld de %lld solicitudes gratuitas hoy</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>Añade una vez 10 $ de crédito para subir el límite diario a 1000.</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>Esa clave fue rechazada. Revísala e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>No se pudo contactar con OpenRouter. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>Verificada, pero la clave no se pudo guardar en el llavero del sistema.</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>No se pudo leer la clave guardada del llavero del sistema.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>Modelo de traducción</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>¿No está en la lista? Pega aquí cualquier id de modelo de OpenRouter</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Instrucción</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>Marcadores: {{source_language}}, {{target_language}}, {{text}}. Si tu instrucción omite {{text}}, Mivato envía la transcripción como un mensaje aparte justo después.</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>Añade tu clave de OpenRouter en Integraciones para traducir</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>Solo gratuitos</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>El atajo de ratón necesita un botón del ratón, no una tecla.</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>Este atajo necesita una tecla del teclado, no un botón del ratón.</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>Los clics izquierdo y derecho son para tu ordenador: elige otro botón del ratón.</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ ya está asignado a %@.</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super derecho</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super izquierdo</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt izquierdo</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt derecho</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl izquierdo</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl derecho</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>Tecla %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>Este atajo no funcionará mientras otro programa tenga el teclado, por ejemplo una solicitud de contraseña.</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>La mayoría de los teclados nunca comunican la tecla Fn al ordenador, así que este atajo puede no funcionar nunca.</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>Mivato pulsa Ctrl izquierdo por su cuenta al pegar. Funciona igualmente, pero Ctrl derecho deja más margen de error.</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>Alternar grabación</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Cancelar grabación</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Pulsar para hablar</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>Atajo del ratón</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>Grabación de llamadas</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Pulsa las teclas…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Borrar atajo</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar valor predeterminado</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>Ruta desactualizada</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>El nombre ya está en uso</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Ya instalado</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>Actualizar ruta</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>Aquí ya hay una entrada llamada «%@» registrada para otro servidor (%@). Mivato no la sobrescribirá: tendrás que resolverlo a mano en el archivo de configuración del cliente.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>Esperando confirmación</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>Denegado (%@)</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>herramienta desactivada</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>%lld herramientas, %lld destructivas</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Mostrar configuración</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>Ofrecer herramientas a los agentes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>Copiar configuración</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>Confirmaciones pendientes</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>No hay nada pendiente</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>Mivato mostrará aquí una solicitud cada vez que un agente conectado pida eliminar una regla de vocabulario o un modelo. Leer archivos no requiere confirmación: un agente puede transcribir cualquier archivo que tu cuenta pueda abrir.</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato no pudo completar esta acción: </translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>No se pudo completar esta acción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>Caducada: ya no espera respuesta</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Denegar</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>Aún no hay llamadas</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>Cada llamada a una herramienta que haga un agente conectado aparece aquí: cuándo ocurrió, qué agente la hizo, qué herramienta y cómo terminó. Nunca el texto de la transcripción.</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>Si está activado, un cliente MCP conectado (un agente de IA de terceros) puede usar las herramientas de abajo: transcribir archivos y enlaces, leer y editar tu vocabulario y gestionar los modelos instalados. Mivato no envía nada a ningún sitio; solo se intercambian con ese agente las llamadas a herramientas y sus resultados.</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>Permitir que los agentes lean tu historial y grabaciones</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>Desactivado por defecto. Si está activado, un agente conectado puede leer lo que dictaste, las transcripciones de archivos y enlaces que procesaste con Mivato y las de las llamadas que grabaste; por ejemplo, para detectar palabras que el reconocimiento sigue entendiendo mal y crear reglas de vocabulario con ellas. Solo lectura: un agente no puede cambiar ni borrar nada. Si lo desactivas, las mismas herramientas responden con una negativa.</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Clientes conectados</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato no envía tus datos a ningún sitio por sí mismo. Pero en cuanto lo activas, las herramientas de arriba las usa otro programa, el cliente MCP, que puede conectarse a la red por su cuenta. Lo que ese programa haga con los resultados queda fuera del control de Mivato.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>Destructiva</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>La herramienta del cliente falló sin indicar el motivo.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Grabando…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivato oye</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>Obtienes</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>“%@” ya no se escribirá a tu manera en las transcripciones nuevas.</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>“%@” ya no se sustituirá por “%@” en las transcripciones nuevas.</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivato no guarda copia del audio ni del texto originales, así que no se puede deshacer, y las transcripciones ya corregidas se quedan como están. Siempre puedes volver a escribir la palabra.</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Aún no hay palabras</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Añade una palabra que Mivato escribe mal una y otra vez —un nombre, una marca, un término— y aparecerá a tu manera en cada transcripción. Puedes importar una lista cuando quieras.</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>cualquier grafía</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>Editar esta palabra</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>Eliminar esta palabra de tu vocabulario</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>Obtienes — déjalo vacío para fijar solo la grafía</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Editar “%@”</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>Eliminar “%@”</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>Probar el ejemplo “%@”</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>Poner este ejemplo en el campo de arriba</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Volver a cargar el archivo</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>No se pudieron leer algunas palabras</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>Se combinaron palabras repetidas</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>No se pudo leer 1 entrada de vocabulary.json, así que falta en la lista de abajo.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>No se pudieron leer %lld entradas de vocabulary.json, así que faltan en la lista de abajo.</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>El archivo en sí está intacto: puedes abrirlo en un editor de texto y rescatarlas. Guardar cualquier cosa aquí reescribe el archivo y las elimina para siempre.</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>1 entrada de vocabulary.json repetía una palabra que ya estaba en la lista, así que se combinó.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>%lld entradas de vocabulary.json repetían palabras que ya estaban en la lista, así que se combinaron.</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivato conserva la última versión de cada palabra, la que aplica el dictado, combinada o no. El archivo no cambia hasta que guardes; al guardar se reescribe sin las repeticiones.</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>Archivo de ejemplo guardado como “%@”.</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>No se pudo guardar el archivo de ejemplo: %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>Suelta aquí un archivo de vocabulario</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivato lee: %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>Archivo de ejemplo</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>No se pudo detectar la codificación del archivo</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Importar de todos modos</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>Archivos de vocabulario</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>Esto aún no cambia nada: escribe la palabra como quieres verla escrita.</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>Los términos fijan la grafía y las mayúsculas de palabras que Mivato ya oye bien; no le enseñan palabras nuevas.</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>Sustitución de “%@”</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>Escríbelo como quieres verlo</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>Añade una palabra: un nombre, una marca, un término</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ guarda el par · Esc vuelve a la palabra</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ lo guarda como término · Ctrl+⏎ te deja escribir una sustitución</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>No se guardó nada: Mivato sigue sin poder leer tu archivo de vocabulario.</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>Aún no se ha guardado nada. Guardar ahora eliminaría las entradas que Mivato no pudo leer. Rescátalas en un editor de texto y elige Volver a cargar el archivo, o elige Guardar de todos modos para seguir sin ellas.</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>No se pudo guardar tu vocabulario: %@ Tus palabras en el disco no han cambiado.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>El vocabulario no está disponible</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivato no pudo leer vocabulary.json. Tu archivo quedó exactamente como estaba —no se sobrescribió nada—, así que puedes abrirlo en un editor de texto y rescatar su contenido. Añadir, editar e importar seguirán desactivados hasta que se pueda volver a leer el archivo.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivato no pudo abrir la carpeta donde está tu vocabulario, así que ahora no hay dónde leer ni guardar palabras. El dictado sigue funcionando, solo que sin tu vocabulario.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivato no pudo abrir tu vocabulario: %@ No se cambió nada.</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>¿Eliminar esta palabra?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>“%@” no se importó. Mivato lee: %@.</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>No se importaron %lld archivos (%@). Mivato lee: %@.</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>Se omitió “%@”</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>Se omitieron %lld archivos (%@)</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@: Mivato importa un archivo cada vez.</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>Nada que importar. Suelta un archivo que Mivato lea: %@.</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>“%@” añadida.</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>“%@” actualizada.</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>“%@” ya está en tu vocabulario.</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>Escribe primero una palabra.</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>Fijar la grafía</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivato ya oye la palabra; solo quieres que se escriba a tu manera.</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>Sustituir una palabra</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivato oye algo totalmente distinto: cámbialo por la palabra correcta.</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>Suelta aquí un archivo de audio o vídeo</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato abre: %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>Elegir archivos…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>Copiar enlace del vídeo</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>Quita esta fila de la lista. La transcripción se conserva en el historial.</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>Transcribiendo %@</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld por ciento</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>Copiar el enlace del vídeo: %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>Quitar %@ de la lista</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>Mivato no puede transcribir ahora: no se ha podido configurar su cola de transcripción.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Borrar terminados</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>Quitar de la lista todas las filas terminadas, fallidas y canceladas</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>No hay ningún modelo de voz instalado</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>Los archivos y enlaces se transcriben con el modelo que elegiste como activo, el mismo que usa el dictado. Instala un modelo en la biblioteca de modelos y vuelve aquí para poner archivos y enlaces en cola.</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>Ir a la biblioteca de modelos</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>O pega un enlace de YouTube</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>«%@» no tiene un formato compatible. Mivato abre: %@.</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>%lld archivos no tienen un formato compatible (%@). Mivato abre: %@.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Transcribiendo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>Grabación de llamada — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Carpeta vigilada</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>Los archivos nuevos que se guarden en la carpeta que elijas se ponen en cola automáticamente.</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>«%@» no está disponible. Puede que se haya desconectado, eliminado o movido.</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Texto sin formato (.txt)</translation>
    </message>
    <message>
        <source>SubRip (.srt)</source>
        <translation>SubRip (.srt)</translation>
    </message>
    <message>
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT (.vtt)</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato no admite ninguno de los archivos seleccionados.</translation>
    </message>
    <message>
        <source>Zero MB</source>
        <translation>Cero MB</translation>
    </message>
    <message>
        <source>%@ GB</source>
        <translation>%@ GB</translation>
    </message>
    <message>
        <source>%@ MB</source>
        <translation>%@ MB</translation>
    </message>
    <message>
        <source>Downloading — file %lld of %lld</source>
        <translation>Descargando — archivo %lld de %lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>Buscando los archivos del modelo…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>Preparando el modelo…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>El modelo necesita %@, pero solo hay %@ libres. Libera algo de espacio e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>La descarga se interrumpió. Al reintentar, continúa donde se detuvo: no empezarás de cero.</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato no puede conectar con el servidor de modelos. Normalmente se debe a un filtro de red o a un proxy de empresa que lo bloquea. Reintentar no servirá hasta que eso cambie; también puedes instalar el modelo manualmente.</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>El servidor de modelos respondió con un error inesperado (%lld). Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>El modelo descargado no coincidía con su suma de verificación, así que Mivato lo eliminó. Un modelo dañado es peor que ninguno. Vuelve a descargarlo.</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>El modelo instalado está incompleto. Descargarlo de nuevo lo reparará.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versión %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Dictado en el dispositivo para Linux. %@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>Tu voz nunca sale de este ordenador. Tu texto también se queda aquí, salvo que actives tú la traducción.</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>Qué sale de este ordenador</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>Leer la %@</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>El reconocimiento de voz puede usar el modelo %@ de %@, con licencia %@.</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>La carga y la inferencia de los modelos usan %@, con licencia %@.</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Los modelos Whisper se ejecutan con %@, con licencia %@.</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>Descarga el modelo de voz</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ se ejecuta por completo en este ordenador y será tu modelo predeterminado. Ocupa unos %@.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>El modelo está instalado y verificado.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Empezar a usar Mivato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>Modelo de voz</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>Tu atajo</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>Tu voz nunca sale de tu ordenador.</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato convierte la voz en texto aquí mismo, en este ordenador. Sin cuenta, sin subidas, sin servidor, salvo que actives tú la traducción. La configuración lleva alrededor de un minuto.</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>Descarga de modelos — una vez por modelo, solo cuando decides instalarlo en la biblioteca de modelos. Descarga los pesos del modelo desde %@, nunca desde los sitios de los fabricantes.</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Búsqueda de actualizaciones — solo cuando la pides, a %@. Descarga una lista de versiones publicadas y no se envía nada sobre ti. Si hay una versión más reciente, Mivato solo abre su página de descarga.</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Búsqueda de actualizaciones — una vez al día mientras las comprobaciones automáticas estén activadas, a %@. Descarga una lista de versiones publicadas y no se envía nada sobre ti. Si hay una versión más reciente, Mivato solo abre su página de descarga.</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>Transcripción de enlaces — solo cuando pegas tú un enlace. Envía la dirección del vídeo a YouTube y descarga su pista de audio. No se envía nada sobre ti y el audio se transcribe en este ordenador como cualquier otro archivo.</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>Traducción — solo cuando dictas con el atajo Traducir dictado y solo después de añadir tu propia clave de OpenRouter en Integraciones. Envía el texto dictado a %@ y al proveedor del modelo que elegiste. Al abrir la sección Traducción se obtiene la lista pública de modelos de %@ (sin texto y sin clave, salvo que hayas guardado una); Verificar en Integraciones envía la clave allí. El audio nunca se envía; el dictado normal no hace ninguna conexión de red.</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>Lo que nunca sale de este ordenador: tu audio y los archivos que abres, tu texto dictado (salvo que lo traduzcas), tu diccionario personalizado y tus estadísticas de uso. Los identificadores de hardware de tu ordenador nunca se envían.</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato no envía tus datos a ningún sitio por su cuenta. Pero en cuanto activas MCP, sus herramientas las usa un programa aparte — el cliente MCP — que puede acceder a la red por su cuenta. Lo que ese programa haga con los resultados queda fuera del control de Mivato.</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>La carpeta de modelos no está disponible.</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>Preparando este modelo por primera vez</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Cargando el modelo…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>La primera carga lee el modelo completo del disco; puede tardar un poco.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>%lld:%@ transcurridos</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Modelo activo</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>Con Automático, el modelo averigua el idioma por sí mismo. Elegir uno evita que se desvíe hacia un idioma parecido y le ahorra a Whisper una pasada de detección.</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Descargando el modelo</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>Puntuación de %@</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato todavía está preparando otro modelo.</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 idioma</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld idiomas</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>«%@» se eliminará de este ordenador.</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>Si eliminas «%@», el dictado dejará de funcionar hasta que elijas otro modelo. Tu historial y tus ajustes se conservan.</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>También se detiene la transcripción de archivos y enlaces, incluidas las carpetas vigiladas y los archivos abiertos con Mivato.</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>«%@» ya está instalado: actívalo para seguir dictando.</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>No se ha podido eliminar «%@»: %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>No hay ningún modelo instalado</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>El dictado necesita un modelo de voz. Descarga uno para volver a usar Mivato; no se ha perdido nada más de lo que configuraste.</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>%@ ocupados en este ordenador</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>¿Eliminar este modelo?</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Mini</translation>
    </message>
    <message>
        <source>Promo</source>
        <translation>Promo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>Tu escritorio no permitió que Mivato cambiara esto. Comprueba que la carpeta de inicio automático %@ existe y se puede escribir, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivato consulta %@ una vez al día y siempre pregunta antes de instalar nada.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>No se han encontrado micrófonos. Conecta un micrófono o revisa la configuración de sonido.</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Abrir configuración de sonido</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Ventana de grabación</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>Automático sigue el idioma de tu escritorio. Los idiomas de reconocimiento se eligen para cada modelo.</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>Actualizar la aplicación</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>Mivato espera en la bandeja del sistema desde que inicias sesión.</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Conservar el historial durante</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>Los dictados y las transcripciones de archivos más antiguos se eliminan automáticamente.</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>Grabando desde %@.</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>Inicia y detiene la grabación</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>Descarta la grabación en curso</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>Mantén pulsado para grabar y suelta al terminar</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>Pulsa para alternar o mantén pulsado y suelta al terminar</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>Como «Alternar grabación», pero el texto se traduce antes de insertarse</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>Graba el audio del sistema y tu micrófono</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Los atajos no responden hasta que Mivato pueda observar el teclado: esta sesión de escritorio no le deja ver las pulsaciones globales.</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>ninguna pantalla X11 responde, así que no se pueden vigilar ni enviar teclas</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>al servidor X le falta la extensión RECORD o XTEST</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>este escritorio Wayland no ofrece el portal GlobalShortcuts, así que ningún programa puede vigilar teclas aquí</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>este escritorio Wayland no ofrece el portal RemoteDesktop, así que ningún programa puede enviar aquí las teclas de pegar</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>aquí no se pueden vigilar ni enviar teclas</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>Los atajos y el pegado no pueden funcionar en esta sesión de escritorio: %@. Aun así puedes continuar y transcribir archivos.</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>La prueba está en pausa mientras esta ventana está en segundo plano: tráela al frente y Mivato volverá a escuchar.</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato está grabando ahora mismo; la prueba se reanudará en un momento.</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato aún está preparando el micrófono; un momento.</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>Di algo: la onda debería moverse.</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato te oye.</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>No llega ningún audio a Mivato: la grabación nunca empezó. Suele deberse al servidor de sonido: comprueba que PulseAudio o PipeWire esté en marcha y ofrezca una entrada, y vuelve a abrir este paso.</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>Este dispositivo no envía ningún sonido, ni siquiera silencio. Comprueba que esté conectado y encendido, o elige otra entrada abajo.</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>«%@» no envía ningún sonido, ni siquiera silencio. Comprueba que esté conectado y encendido, o elige otra entrada abajo.</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>La entrada del sistema indica un formato inservible (%lld Hz, %lld canales), así que Mivato no puede grabar con ella. Elige otra entrada en los ajustes de sonido del sistema.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>No se pudo usar «%@» para grabar. Elige otra entrada en los ajustes de sonido del sistema.</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>No se pudo usar la entrada seleccionada para grabar. Elige otra entrada en los ajustes de sonido del sistema.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato no pudo empezar a escuchar: %@. Comprueba la conexión del micrófono y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato no pudo empezar a escuchar: %@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Prueba tu micrófono</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>Di unas palabras y comprueba que Mivato te oye.</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>No se encontraron micrófonos. Conecta uno o revisa los ajustes de sonido del sistema.</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Ningún dispositivo de entrada</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>Dos permisos</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato necesita oírte y escribir por ti. Nada sale de este ordenador.</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Para que Mivato oiga lo que dictas.</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>Acceso al teclado</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Para que Mivato pegue tus palabras donde está el cursor.</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>Ya lo permití: comprobar de nuevo</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>Ningún servidor de sonido responde o no ofrece ninguna entrada. Conecta un micrófono o inicia el servidor de sonido y vuelve a comprobar.</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>Primero permite el micrófono.</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>«Alternar grabación» no está asignado. Abre Configuración → Atajos de teclado para definirlo.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Pulsa</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>una vez, di algo y vuelve a pulsarla.</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>Ha sido demasiado corto. Pulsa el atajo, di algo y vuelve a pulsarlo.</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>No se reconoció nada. Comprueba que esté seleccionado el micrófono correcto y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato no pudo abrir el micrófono. Vuelve un paso atrás y comprueba el permiso.</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>El modelo de voz aún no está listo. Vuelve un paso atrás y termina la descarga.</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>Pruébalo una vez</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>El dictado funciona. Ya está.</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>Tus palabras aparecerán aquí.</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>Esta transcripción no tiene marcas de tiempo, así que solo se puede guardar como texto sin formato.</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>El almacenamiento de transcripciones no está disponible.</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>No se pudieron leer las transcripciones guardadas: %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>Todavía no hay ninguna transcripción guardada de «%@».</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>No se pudo guardar el archivo: %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Exportar %@</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>Guardar la transcripción como TXT, SRT o VTT, o copiar el texto</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>Volver a transcribir</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>Guardar o copiar la transcripción, mostrar el audio en el gestor de archivos o volver a transcribir</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>Eliminar esta grabación: la transcripción y las dos pistas de audio se borran de este ordenador</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>Acciones para la grabación del %@</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>Eliminar la grabación del %@</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>Para obtener la transcripción más limpia, usa auriculares. Con altavoces, tu micrófono también oye a la otra parte y Mivato tiene que restar ese eco de tu propia pista.</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>Aún no hay grabaciones</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>Asigna un atajo en Configuración › Atajos de teclado y púlsalo durante una llamada. Mivato graba lo que oyes y lo que dices, y lo transcribe aquí.</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>El audio de esta grabación ya no está en el disco.</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>Transcribiendo… %lld %%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>Grabación de llamada %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Transcribir archivo…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>Pegar enlace…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>Exportar como %@</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>Cancelar transcripción</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>Una clave de OpenRouter tiene de 1 a 512 letras, dígitos y signos de puntuación, sin espacios, saltos de línea ni otros caracteres.</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>La clave guardada no se puede usar, así que la traducción funciona como si no hubiera ninguna clave.</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>«%@» no puede ser la carpeta vigilada: pertenece al sistema o contiene archivos de otras personas. Elige una carpeta propia.</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato solo vigila las primeras %lld carpetas dentro de «%@». Los archivos de las demás carpetas no se transcriben.</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>El Mivato en ejecución no aceptó %@ de los %@ archivos; no están en su cola.</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>No se puede leer el historial de dictados</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato no pudo abrir el archivo que guarda tus dictados. Siguen donde estaban; vuelve a abrir esta pantalla para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>El archivo ya no está. Puede que se haya movido, renombrado o eliminado.</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato está ocupado con demasiadas conexiones. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>«%@» lo está usando.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Otra app ha tomado el teclado, así que las pulsaciones solo llegan a esa app. %@ Tu atajo de dictado sigue iniciando una grabación, pero el texto no se pegará hasta que suelte el teclado.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Otra app ha tomado el teclado, así que las pulsaciones solo llegan a esa app. %@ El dictado sigue iniciándose con tu atajo de tecla modificadora, pero el texto no se pegará hasta que suelte el teclado.</translation>
    </message>
</context>
</TS>
