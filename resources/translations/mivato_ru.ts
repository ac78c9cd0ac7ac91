<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Localized</name>
    <message>
        <source>ASR engine failed to prepare: %@</source>
        <translation>Не удалось подготовить движок ASR: %@</translation>
    </message>
    <message>
        <source>ASR transcription failed: %@</source>
        <translation>Ошибка распознавания ASR: %@</translation>
    </message>
    <message>
        <source>ASR engine is not prepared. Call prepare() before transcribe().</source>
        <translation>Движок ASR не подготовлен. Вызовите prepare() перед transcribe().</translation>
    </message>
    <message>
        <source>File transcriber failed to prepare: %@</source>
        <translation>Не удалось подготовить расшифровку файлов: %@</translation>
    </message>
    <message>
        <source>File transcription failed: %@</source>
        <translation>Не удалось расшифровать файл: %@</translation>
    </message>
    <message>
        <source>not measured</source>
        <translation>не измерено</translation>
    </message>
    <message>
        <source>WER %@% · %@</source>
        <translation>WER %@ % · %@</translation>
    </message>
    <message>
        <source>≈%@× faster than real time · %@</source>
        <translation>≈%@× быстрее реального времени · %@</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Только английский</translation>
    </message>
    <message>
        <source>Chinese, Cantonese, English, Japanese, Korean</source>
        <translation>Китайский, кантонский, английский, японский, корейский</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior, more noticeable on this compressed turbo variant (fewer decoder layers).</source>
        <translation>Может придумывать слова в тишине или на очень коротких тихих записях — известная особенность Whisper, сильнее заметная в этом сжатом варианте turbo (меньше слоёв декодера).</translation>
    </message>
    <message>
        <source>May invent words during silence or very short, quiet clips — a known Whisper behavior worth expecting from any compact variant.</source>
        <translation>Может придумывать слова в тишине или на очень коротких тихих записях — известная особенность Whisper, которую стоит ожидать от любого компактного варианта.</translation>
    </message>
    <message>
        <source>The vendor advertises 50+ languages, but the model's vocabulary has no Cyrillic, Arabic or Indic characters at all — Russian speech comes out transliterated into Latin. Pick Whisper for those languages.</source>
        <translation>Производитель заявляет более 50 языков, но в словаре модели вообще нет кириллических, арабских и индийских символов — русская речь выходит транслитерированной латиницей. Для этих языков выберите Whisper.</translation>
    </message>
    <message>
        <source>Transcription complete</source>
        <translation>Расшифровка завершена</translation>
    </message>
    <message>
        <source>1 file is ready.</source>
        <translation>1 файл готов.</translation>
    </message>
    <message>
        <source>%lld files are ready.</source>
        <translation>Готово файлов: %lld.</translation>
    </message>
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>В этой среде рабочего стола сочетанием клавиш может быть только комбинация: отдельная клавиша-модификатор или кнопка мыши предлагается как ближайшая комбинация, которую можно изменить в настройках комбинаций клавиш рабочего стола.</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>Mivato не может отслеживать ваше сочетание клавиш в этом сеансе рабочего стола.</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>другой микрофон</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>Микрофон сменился — теперь запись идёт через %@.</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>Хранилище моделей недоступно.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>Mivato не может сменить модель во время записи.</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato не удалось загрузить %@.</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>У вас последняя версия!</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@ — самая новая доступная версия.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>Доступна новая версия Mivato!</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Доступна версия Mivato %@ — у вас %@. Открыть страницу загрузки?</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — запись</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — расшифровка</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — запись звонка</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>Остановить запись звонка</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Открыть Mivato</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Выйти из Mivato</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Расшифровка…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>Аудио- и видеофайлы</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Расшифровать</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Добро пожаловать в Mivato</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Для распознавания речи на устройстве Mivato нужен 64-битный процессор Intel, AMD или ARM (x86_64 или aarch64). Этот компьютер не поддерживается, поэтому приложение не может запуститься.</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato нужен рабочий стол Linux с сеансом X11. Выберите сеанс X11 при входе в систему и снова откройте Mivato.</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>Адрес сведений об обновлениях не является защищённым (https): %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>Не удалось загрузить сведения об обновлениях: %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>Сервер обновлений не ответил вовремя.</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>Сведения об обновлениях не читаются: %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>Предложенное обновление не ведёт на защищённую (https) страницу загрузки.</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato запишет этот звонок на вашем компьютере. Сообщить остальным участникам о записи — ваша ответственность: во многих странах этого требует закон.</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato не удалось начать запись.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato не слышит системный звук. Если вы хорошо слышите звонок, проверьте в настройках звука, что выбрано устройство вывода, через которое идёт звонок.</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>Диск почти заполнен — запись остановлена и сохранена.</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>Системный звук пропал — Mivato продолжает записывать ваш микрофон.</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>Микрофон пропал — Mivato продолжает записывать собеседника.</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>Mivato был закрыт, пока шла запись этого звонка.</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>Расшифровка прервалась при закрытии Mivato. Запустите расшифровку снова, чтобы завершить её.</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>Не удалось расшифровать ни одну из дорожек.</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>Запись началась через %lld с после нажатия сочетания — столько времени открывалось аудиоустройство. Сказанное до этого в запись не попало.</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato не удалось начать запись с вашего микрофона.</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>Слишком коротко для расшифровки — удерживайте сочетание клавиш, пока говорите.</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato не удалось расшифровать эту запись.</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>В этой записи ничего не распознано.</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>Не нашлось текстового поля для вставки. Ваш текст сохранён в истории.</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato не разрешено отправлять нажатия клавиш, поэтому вставить не удалось. Ваш текст сохранён в истории.</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>Приложение не приняло вставку. Ваш текст сохранён в истории.</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>системный микрофон по умолчанию</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>Выбранный микрофон недоступен — запись идёт через %@.</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>Перевод не настроен — добавьте ключ OpenRouter, затем выберите модель в разделе «Перевод».</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato меняет модель — попробуйте ещё раз через минуту.</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>Нет готовой речевой модели. Выберите её в библиотеке моделей.</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>Её занимает другое приложение.</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>Неизвестное состояние «%@» — эта запись сделана более новой версией Mivato.</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 КБ</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>Удалить правило словаря: %@.</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>Удалить правила словаря (%lld):</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>«%@» — сейчас этому слову не соответствует ни одно правило</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>«%@» — термин: только исправление написания и регистра, без замены</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>Удалить «%@» с диска и освободить %@.</translation>
    </message>
    <message>
        <source>added</source>
        <translation>добавил</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>обновил</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>«%@» (термин: только написание и регистр, без замены)</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>Агент %@ замену для диктовки: %@.</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>добавлено: %lld</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>обновлено: %lld</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>Агент изменил замены для диктовки (%@): %@.</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>Микрофоны</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>Виртуальные устройства</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>Системное по умолчанию (%@)</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системное по умолчанию</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>Оба источника звука пропали — запись сохранена.</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato не смог переключиться на новый аудиовыход — запись сохранена.</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>Устройство аудиовхода сменилось, и запись не удалось продолжить. Сказанное до этого сохранено.</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>Отслеживаемая папка «%@» недоступна. Возможно, она отключена, удалена или перемещена.</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>В файле нет звуковой дорожки.</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>Защищённое содержимое нельзя расшифровать.</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>Этот формат файла не поддерживается.</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>Похоже, файл повреждён.</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>Расшифровка не удалась.</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>Не удалось сохранить расшифровку: %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>Расшифровка по ссылкам пока недоступна.</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Ошибка сети: %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>Не удалось прочитать сведения о видео: %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>Это не похоже на ссылку YouTube</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>Видео недоступно</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>Видео скрыто владельцем</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>Видео с возрастным ограничением</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>Прямую трансляцию скачать нельзя</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>Видео только для спонсоров канала</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>Видео недоступно в вашем регионе</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>Для этого видео не найдено скачиваемой звуковой дорожки</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>Скачанный аудиофайл повреждён</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>Нет подключения к интернету. Проверьте подключение и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>Сейчас не удалось прочитать это видео. Попробуйте ещё раз через минуту.</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>Это ссылка на плейлист — вставьте ссылку на конкретное видео</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>Вставьте ссылку на видео YouTube</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 недели</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 месяцев</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Всегда</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>не установлено ни одной речевой модели — установите её в библиотеке моделей</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>Этот установщик не поддерживает модель %@.</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>Папка речевых моделей недоступна.</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>Загрузка модели прервана: %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>Сервер модели недоступен: %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>Файл модели %@ имеет размер %lld байт вместо %lld.</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>Файл модели %@ не прошёл проверку контрольной суммы.</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>Файлы модели в %@ отсутствуют или неполны.</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>Отсутствует список файлов репозитория модели.</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>Загрузка модели отменена.</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>Неизвестный вариант Whisper: %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>Не удалось определить кодировку файла: он не читается как текст ни в UTF-8, ни в Windows-1251. Сохраните файл в UTF-8 и импортируйте его снова.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>Файл начинается с метки порядка байтов UTF-8, но следующие байты не являются корректным UTF-8. Сохраните файл в UTF-8 и импортируйте его снова.</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>Файл начинается с метки порядка байтов UTF-16, но следующие байты не являются корректным UTF-16. Сохраните файл в UTF-8 и импортируйте его снова.</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>Не удалось определить кодировку файла: некоторые символы были бы заменены или потеряны. Сохраните файл в UTF-8 и импортируйте его снова.</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>Файл похож на текст в %@ — для словаря такая кодировка не ожидается. Сохраните файл в UTF-8 и импортируйте его снова.</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>неизвестной кодировке</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>Бесплатно (OpenRouter выбирает бесплатную модель)</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — быстрая, платная</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>Бесплатный лимит переводов на сегодня исчерпан — пополните счёт OpenRouter на 10 $, чтобы получить гораздо больший дневной лимит, или дождитесь сброса в полночь UTC. Вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>Модель «%@» недоступна — выберите другую в разделе «Перевод». Вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>Не удалось прочитать ключ OpenRouter из системной связки ключей — попробуйте ещё раз через минуту.</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>Ваш ключ OpenRouter отклонён — проверьте его в разделе «Интеграции». Вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>Баланс OpenRouter отрицательный — пополните его в разделе «Интеграции». Вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>Ни один провайдер не предоставляет эту модель без сбора данных — выберите другую модель. Вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>Модерация OpenRouter отметила этот текст — вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>Модель отказалась это переводить — вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>Перевод обрезан из-за ограничения длины модели — вместо него вставлен исходный текст.</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>Модель не вернула ничего пригодного — вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter сейчас перегружен — вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>Нет подключения к сети — вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>Время ожидания запроса на перевод истекло — вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>На сервере OpenRouter произошла ошибка — вместо перевода вставлен исходный текст.</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>Добавлена 1 запись</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>Добавлено записей: %lld</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>Обновлена 1 запись</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>Обновлено записей: %lld</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 запись без изменений</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>Без изменений записей: %lld</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>Не удалось прочитать 1 строку:</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>Не удалось прочитать строк: %lld</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…и ещё 1 строка.</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…и ещё строк: %lld.</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>Поле в кавычках не закрыто до конца файла.</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>Ожидалось 2 столбца (слово, замена), найдено: %lld.</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>Столбец слов пуст.</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>Файл не является текстом: он содержит двоичные данные. Экспортируйте словарь в CSV и импортируйте его снова.</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>Файл слишком велик для словаря: ограничение — %lld МБ. Импортируйте файл поменьше.</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>Нечего импортировать: в файле нет записей.</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>Записи не импортированы.</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>Это не обычный файл, поэтому его нельзя импортировать как словарь. Выберите файл CSV или текстовый файл, сохранённый на диске.</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>Не удалось прочитать файл (%@). Ничего не импортировано.</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>В столбце слов нет пригодного текста.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>Кнопка мыши %lld</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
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
        <translation>Shift</translation>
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
        <translation>Слева</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Бета</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>Подключение к микрофону…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Собеседники</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>Строка %lld: %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>Сервер моделей ответил %lld на запрос %@.</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>Недостаточно места на диске для модели: нужно %lld байт, доступно %lld.</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>Mivato не может сменить модель, пока транскрибируются файлы или ссылки.</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato не удалось начать диктовку.</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>Выбранный микрофон не подключён. Подключите его или выберите другой в настройках.</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>Диск почти заполнен — освободите место, чтобы записать звонок.</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>Расшифровать можно только обычные файлы.</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>Файл слишком большой для расшифровки.</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>Слово или замена длиннее %@ символов.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>Язык распознавания</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>Поиск языков</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>Нет языков, соответствующих «%@»</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Словарь</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Интеграции</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Перевод</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>Библиотека моделей</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>Запись звонков недоступна</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato не удалось настроить запись звонков на этом компьютере.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>Не удалось удалить эту диктовку. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>Пока ничего не надиктовано</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>Здесь появляется всё, что вы надиктовали, — включая то, что Mivato не смог вставить, поэтому ваши слова никогда не теряются.</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>Вставлено</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>Не вставлено</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Выполняется</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>Не удалось перевести — вставлен оригинал</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>Переведено с помощью %@</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Диктовки</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Слов в день</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>За этот период ничего не надиктовано.</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>слово надиктовано</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>слов надиктовано</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>раз вы говорили</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>раз вы говорили</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>слов в минуту</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>ещё не измерено</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>Последние %lld дней</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Прошлая неделя</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Прошлый месяц</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>За всё время</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>Поиск моделей</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>Нет моделей по запросу «%@»</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Проверен</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>Нашли ошибку или есть идея?</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>Напишите нам. Каждое письмо читает человек, который делает Mivato. Mivato не отправляет отчёты о сбоях и данные об использовании, поэтому об ошибке, о которой вы не сообщили, мы не узнаем, а идею, которую вы не прислали, не услышим.</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>Написать нам</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Скопировать адрес</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato не удалось открыть почтовую программу. Скопируйте адрес и напишите нам оттуда, где вы читаете почту.</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>Это будет в вашем письме, чтобы нам не пришлось переспрашивать:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>не выбрана</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>Нужен для диктовки с переводом. Ваш ключ — ваш расход.</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>API-ключ OpenRouter</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>Удалить ключ</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato ничего не отправляет сам. Когда вы диктуете с переводом, текст уходит в OpenRouter и поставщику выбранной модели. «Проверить» отправляет ваш ключ на %@; при открытии «Перевода» оттуда загружается список моделей. Звук никогда не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>Политика конфиденциальности OpenRouter</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>Не удалось удалить ключ. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>Проверен. Бесплатная квота для этого ключа не сообщается.</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>Сегодня осталось %lld из %lld бесплатных запросов</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>Пополните счёт один раз на 10 $, чтобы поднять дневной лимит до 1000.</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>Этот ключ отклонён. Проверьте его и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>Не удалось связаться с OpenRouter. Попробуйте чуть позже.</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>Ключ проверен, но его не удалось сохранить в системной связке ключей.</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>Не удалось прочитать сохранённый ключ из системной связки ключей.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Целевой</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>Модель перевода</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>Нет в списке? Вставьте сюда любой идентификатор модели OpenRouter</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Промпт</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>Подстановки: {{source_language}}, {{target_language}}, {{text}}. Если в промпте нет {{text}}, Mivato отправит расшифровку отдельным сообщением сразу после него.</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>Чтобы переводить, добавьте ключ OpenRouter в разделе «Интеграции»</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>Только бесплатные</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>Для сочетания мыши нужна кнопка мыши, а не клавиша клавиатуры.</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>Для этого сочетания нужна клавиша клавиатуры, а не кнопка мыши.</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>Левая и правая кнопки остаются за компьютером — выберите другую кнопку мыши.</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ уже используется для действия «%@».</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Правый Super</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Левый Super</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Левый Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Правый Shift</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Левый Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Правый Alt</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Левый Ctrl</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Правый Ctrl</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>Клавиша %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>Это сочетание не сработает, пока клавиатуру захватила другая программа, например окно ввода пароля.</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>Большинство клавиатур вообще не сообщают компьютеру о нажатии Fn, поэтому это сочетание может не сработать никогда.</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>При вставке Mivato сам нажимает левый Ctrl. Это работает, но правый Ctrl оставляет больше запаса на ошибки.</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>Начать/остановить запись</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Отменить запись</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Удерживать для записи</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>Сочетание мыши</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Перевести диктовку</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>Запись звонков</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Нажмите клавиши…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>Записать сочетание</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Удалить сочетание</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>Путь устарел</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>Имя уже занято</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найден</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Не установлен</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>Уже установлен</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>Обновить путь</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>Здесь уже зарегистрирована запись «%@» для другого сервера (%@). Mivato не станет её перезаписывать — исправьте это вручную в файле конфигурации клиента.</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>Ожидает подтверждения</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>Отклонено (%@)</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>инструмент отключён</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>Инструментов: %lld, разрушительных: %lld</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>Показать конфигурацию</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>Открыть инструменты агентам</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>Скопировать конфигурацию</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>Ожидающие подтверждения</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>Ничего не ждёт вашего ответа</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>Mivato покажет здесь запрос, когда подключённый агент попросит удалить правило словаря или модель. Чтение файлов подтверждения не требует: агент может расшифровать любой файл, который может открыть ваша учётная запись.</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato не удалось выполнить это действие: </translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>Не удалось выполнить действие</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>Истёк срок — ответ больше не ожидается</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>Журнал вызовов</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>Вызовов пока нет</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>Здесь появляется каждый вызов инструмента подключённым агентом — когда он был, какой агент его сделал, какой инструмент и чем всё закончилось. Сам текст расшифровки — никогда.</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>Если включено, подключённый MCP-клиент — сторонний ИИ-агент — может вызывать инструменты ниже: расшифровывать файлы и ссылки, читать и изменять ваш словарь и управлять установленными моделями. Сам Mivato ничего никуда не отправляет; с подключённым агентом передаются только вызовы инструментов и их результаты.</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>Разрешить агентам читать историю и записи</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>По умолчанию выключено. Если включено, подключённый агент может читать то, что вы надиктовали, расшифровки файлов и ссылок, обработанных в Mivato, и расшифровки записанных звонков — например, чтобы найти слова, которые распознавание постоянно путает, и составить для них правила словаря. Только чтение: агент ничего не может изменить или удалить. Выключите — и те же инструменты ответят отказом.</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>Подключённые клиенты</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato сам никуда не отправляет ваши данные. Но когда вы это включите, инструментами выше будет пользоваться отдельная программа — MCP-клиент, — которая может сама выходить в сеть. Что эта программа делает с результатами, Mivato не контролирует.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>Разрушительный</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>Инструмент клиента завершился с ошибкой без объяснения причины.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Запись…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivato слышит</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>Вы получаете</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>В новых расшифровках «%@» больше не будет писаться по-вашему.</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>В новых расшифровках «%@» больше не будет заменяться на «%@».</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivato не хранит копий исходного звука или текста, поэтому отменить это нельзя, а уже исправленные расшифровки останутся как есть. Слово всегда можно ввести снова.</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>Слов пока нет</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Добавьте слово, которое Mivato всё время пишет неправильно, — имя, бренд, термин, — и оно будет писаться по-вашему в каждой расшифровке. Список можно импортировать в любой момент.</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>любой регистр</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>Изменить это слово</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>Удалить это слово из словаря</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>Вы получаете — оставьте пустым, чтобы только исправить написание</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Изменить «%@»</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>Удалить «%@»</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>Попробовать</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>Попробовать пример «%@»</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>Вставить этот пример в поле выше</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>Перечитать файл</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>Некоторые слова не удалось прочитать</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>Повторяющиеся слова объединены</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>1 запись в vocabulary.json не удалось прочитать, поэтому её нет в списке ниже.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>Записей в vocabulary.json, которые не удалось прочитать: %lld; в списке ниже их нет.</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>Сам файл не тронут — его можно открыть в текстовом редакторе и спасти эти записи. Любое сохранение здесь перезапишет файл, и они пропадут навсегда.</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>1 запись в vocabulary.json повторяла слово, уже имеющееся в списке, поэтому она объединена с ним.</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>Записей в vocabulary.json, повторявших слова из списка: %lld; они объединены.</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivato оставляет последнюю версию каждого слова — ту, что применяет диктовка, с объединением или без. Файл не меняется, пока вы не сохраните; при сохранении он перезапишется без повторов.</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>Файл-пример сохранён как «%@».</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>Не удалось сохранить файл-пример: %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>Перетащите сюда файл словаря</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivato читает: %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Выбрать файл…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>Файл-пример</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>Не удалось определить кодировку файла</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>Всё равно импортировать</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>Файлы словаря</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>Пока это ничего не меняет — введите слово так, как хотите его видеть.</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>Термины задают написание и регистр слов, которые Mivato уже слышит правильно, — новым словам они его не учат.</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>Замена для «%@»</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>Напишите так, как хотите видеть</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>Добавьте слово — имя, бренд, термин</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ сохраняет пару · Esc возвращает к слову</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ сохраняет как термин · Ctrl+⏎ — ввести замену</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>Ничего не сохранено: Mivato всё ещё не может прочитать файл словаря.</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>Пока ничего не сохранено. Сохранение сейчас уничтожит записи, которые Mivato не смог прочитать. Спасите их в текстовом редакторе и выберите «Перечитать файл» или выберите «Всё равно сохранить», чтобы продолжить без них.</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>Не удалось сохранить словарь: %@ Слова на диске не изменились.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>Словарь недоступен</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivato не смог прочитать vocabulary.json. Файл остался в точности как был — ничего не перезаписано, — так что его можно открыть в текстовом редакторе и спасти содержимое. Добавление, изменение и импорт отключены, пока файл снова не станет читаемым.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivato не смог открыть папку словаря, поэтому сейчас слова негде читать и сохранять. Диктовка продолжит работать — просто без вашего словаря.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivato не смог открыть словарь: %@ Ничего не изменено.</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>Удалить это слово?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>«%@» не импортирован. Mivato читает: %@.</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>Не импортировано файлов: %lld (%@). Mivato читает: %@.</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>«%@» пропущен</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>Пропущено файлов: %lld (%@)</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@: Mivato импортирует по одному файлу за раз.</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>Нечего импортировать. Перетащите файл, который читает Mivato: %@.</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>«%@» добавлено.</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>«%@» обновлено.</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>«%@» уже есть в словаре.</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>Сначала введите слово.</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>Исправить написание</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivato уже слышит это слово — нужно лишь, чтобы оно писалось по-вашему.</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>Заменить слово</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivato слышит совсем другое — замените это на правильное слово.</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>Перетащите сюда аудио- или видеофайл</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato открывает: %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>Выбрать файлы…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>Скопировать ссылку на видео</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>Убрать эту строку из списка. Расшифровка останется в истории.</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>Расшифровка: %@</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld процентов</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>Скопировать ссылку на видео: %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>Убрать «%@» из списка</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>Mivato сейчас не может расшифровывать: не удалось создать очередь расшифровки.</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>Убрать завершённые</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>Убрать из списка все завершённые, неудавшиеся и отменённые строки</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>Не установлена модель распознавания речи</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>Файлы и ссылки расшифровываются моделью, которую вы выбрали активной, — той же, что и для диктовки. Установите модель в библиотеке моделей, а затем вернитесь сюда, чтобы ставить файлы и ссылки в очередь.</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>Открыть библиотеку моделей</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>Или вставьте ссылку на YouTube</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>«%@» — неподдерживаемый формат. Mivato открывает: %@.</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>Файлов в неподдерживаемом формате: %lld (%@). Mivato открывает: %@.</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>Запись звонка — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>Отслеживаемая папка</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>Новые файлы, попавшие в выбранную папку, автоматически ставятся в очередь.</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>Папка «%@» недоступна. Возможно, она отключена, удалена или перемещена.</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>Простой текст (.txt)</translation>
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
        <translation>Расшифровка</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato не поддерживает ни один из выбранных файлов.</translation>
    </message>
    <message>
        <source>Zero MB</source>
        <translation>0 МБ</translation>
    </message>
    <message>
        <source>%@ GB</source>
        <translation>%@ ГБ</translation>
    </message>
    <message>
        <source>%@ MB</source>
        <translation>%@ МБ</translation>
    </message>
    <message>
        <source>Downloading — file %lld of %lld</source>
        <translation>Загрузка — файл %lld из %lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>Поиск файлов модели…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>Подготовка модели…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>Модели нужно %@, но свободно только %@. Освободите место и попробуйте снова.</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>Загрузка прервалась. Повторная попытка продолжит с места остановки — начинать заново не придётся.</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato не может связаться с сервером моделей. Обычно это значит, что его блокирует сетевой фильтр или корпоративный прокси. Повторные попытки не помогут, пока это не изменится — модель можно также установить вручную.</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>Сервер моделей ответил неожиданной ошибкой (%lld). Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>Загруженная модель не совпала с контрольной суммой, поэтому Mivato её удалил. Повреждённая модель хуже, чем никакой. Попробуйте загрузить снова.</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>Установленная модель неполная. Повторная загрузка её исправит.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Версия %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Диктовка на устройстве для Linux. %@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>Ваш голос никогда не покидает этот компьютер. Текст тоже остаётся здесь — если только вы сами не включите перевод.</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>Что покидает этот компьютер</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>Прочитать %@</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>Для распознавания речи можно использовать модель %@ от %@ по лицензии %@.</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>Загрузка моделей и распознавание выполняются с помощью %@ по лицензии %@.</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Модели Whisper работают на %@ по лицензии %@.</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>Загрузите модель речи</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ работает полностью на этом компьютере и станет моделью по умолчанию. Размер — около %@.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>Модель установлена и проверена.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Начать работу с Mivato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>Модель речи</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>Ваше сочетание клавиш</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>Ваш голос никогда не покидает ваш компьютер.</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato превращает речь в текст прямо здесь, на этом компьютере. Без учётной записи, без загрузок на сервер, без сервера — если только вы сами не включите перевод. Настройка займёт около минуты.</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>Загрузка моделей — один раз для каждой модели и только когда вы сами устанавливаете её в библиотеке моделей. Веса модели загружаются с %@, а не с сайтов разработчиков моделей.</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Проверка обновлений — только по вашему запросу, к %@. Загружается список выпущенных версий, никаких сведений о вас не передаётся. Если есть новая версия, Mivato только открывает её страницу загрузки.</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>Проверка обновлений — раз в день, пока включены автоматические проверки, к %@. Загружается список выпущенных версий, никаких сведений о вас не передаётся. Если есть новая версия, Mivato только открывает её страницу загрузки.</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>Расшифровка по ссылке — только когда вы сами вставляете ссылку. Адрес видео отправляется на YouTube, и загружается его звуковая дорожка. Никаких сведений о вас не передаётся, а звук расшифровывается на этом компьютере, как любой другой файл.</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>Перевод — только когда вы диктуете с сочетанием «Диктовка с переводом» и только после того, как добавите свой ключ OpenRouter в разделе «Интеграции». Продиктованный текст отправляется на %@ и поставщику выбранной модели. При открытии раздела «Перевод» загружается общедоступный список моделей с %@ (без текста и без ключа, если вы его не сохранили); кнопка «Проверить» в «Интеграциях» отправляет туда ключ. Звук никогда не отправляется; обычная диктовка не обращается к сети.</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>Что никогда не покидает этот компьютер: ваш звук и открываемые файлы, продиктованный текст (если вы его не переводите), ваш словарь и статистика использования. Аппаратные идентификаторы компьютера никогда не отправляются.</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato сам никуда не отправляет ваши данные. Но когда вы включаете MCP, его инструментами пользуется отдельная программа — клиент MCP, — которая может самостоятельно обращаться к сети. Что эта программа делает с результатами, Mivato не контролирует.</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>Папка моделей недоступна.</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>Первая подготовка этой модели</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>Загрузка модели…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>При первой загрузке модель целиком читается с диска — это может занять некоторое время.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Прошло времени</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>прошло %lld:%@</translation>
    </message>
    <message>
        <source>active</source>
        <translation>активна</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>Активная модель</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>Сделать активной</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>В режиме «Авто» модель сама определяет язык. Если указать язык, она не собьётся на похожий — а Whisper не придётся его распознавать.</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>Загрузка модели</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>Оценка: %@</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato ещё готовит другую модель.</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 язык</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>Языков: %lld</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>«%@» будет удалена с этого компьютера.</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>После удаления «%@» диктовка не будет работать, пока вы не выберете другую модель. История и настройки сохранятся.</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>Расшифровка файлов и ссылок тоже остановится — включая отслеживаемые папки и файлы, открытые в Mivato.</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>«%@» уже установлена — сделайте её активной, чтобы продолжать диктовать.</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>Не удалось удалить «%@»: %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>Модель не установлена</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>Для диктовки нужна речевая модель. Загрузите её, чтобы снова пользоваться Mivato, — остальные ваши настройки не потеряны.</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>%@ занято на этом компьютере</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>Удалить эту модель?</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>Мини</translation>
    </message>
    <message>
        <source>Promo</source>
        <translation>Промо</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>Рабочий стол не позволил Mivato изменить этот параметр. Убедитесь, что папка автозапуска %@ существует и доступна для записи, и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivato проверяет %@ раз в день и всегда спрашивает, прежде чем что-либо устанавливать.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>Микрофоны не найдены. Подключите микрофон или проверьте настройки звука.</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>Открыть настройки звука</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>Окно записи</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>«Авто» следует языку рабочего стола. Языки распознавания выбираются для каждой модели.</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>Обновление приложения</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Проверять обновления автоматически</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>Mivato ждёт в системном трее с момента входа в систему.</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>Хранить историю</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>Диктовки и расшифровки файлов старше этого срока удаляются автоматически.</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>Запись с устройства %@.</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>Начинает и останавливает запись</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>Отменяет текущую запись</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>Удерживайте для записи, отпустите по окончании</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>Нажмите для переключения или удерживайте и отпустите по окончании</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>Как «Начать/остановить запись», но текст переводится перед вставкой</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>Записывает системный звук и ваш микрофон</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Сочетания клавиш не работают, пока Mivato не может следить за клавиатурой: этот сеанс рабочего стола не даёт ему видеть глобальные нажатия клавиш.</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>Звуковые эффекты</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>дисплей X11 не отвечает, поэтому клавиши нельзя ни отслеживать, ни отправлять</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>у X-сервера нет расширения RECORD или XTEST</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>этот рабочий стол Wayland не предоставляет портал GlobalShortcuts, поэтому здесь ни одна программа не может отслеживать клавиши</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>этот рабочий стол Wayland не предоставляет портал RemoteDesktop, поэтому здесь ни одна программа не может отправлять клавиши вставки</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>здесь клавиши нельзя ни отслеживать, ни отправлять</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>Сочетания клавиш и вставка не работают в этом сеансе рабочего стола: %@. Вы всё равно можете продолжить и расшифровывать файлы.</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>Проверка приостановлена, пока это окно в фоне, — верните его на передний план, и Mivato снова начнёт слушать.</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato сейчас записывает — проверка скоро продолжится.</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato ещё готовит микрофон — минутку.</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>Скажите что-нибудь — волна должна двигаться.</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato вас слышит.</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>Звук вообще не доходит до Mivato — запись так и не началась. Обычно дело в звуковом сервере: проверьте, что PulseAudio или PipeWire запущен и показывает вход, затем снова откройте этот шаг.</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>Это устройство вообще не передаёт звук — даже тишину. Проверьте, что оно подключено и включено, или выберите другой вход ниже.</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>«%@» вообще не передаёт звук — даже тишину. Проверьте, что устройство подключено и включено, или выберите другой вход ниже.</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>Системный вход сообщает непригодный формат (%lld Гц, %lld каналов), поэтому Mivato не может с него записывать. Выберите другой вход в настройках звука системы.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Не удалось использовать «%@» для записи. Выберите другой вход в настройках звука системы.</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>Не удалось использовать выбранный вход для записи. Выберите другой вход в настройках звука системы.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato не удалось начать слушать: %@. Проверьте подключение микрофона и попробуйте снова.</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato не удалось начать слушать: %@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>Проверьте микрофон</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>Скажите несколько слов и убедитесь, что Mivato вас слышит.</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>Устройство ввода</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>Микрофоны не найдены. Подключите микрофон или проверьте настройки звука системы.</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>Нет устройства ввода</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>Два разрешения</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato должен вас слышать и печатать за вас. Ничто не покидает этот компьютер.</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Чтобы Mivato слышал, что вы диктуете.</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>Доступ к клавиатуре</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Чтобы Mivato вставлял ваши слова туда, где стоит курсор.</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>Я разрешил — проверить снова</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Разрешено</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>Звуковой сервер не отвечает или не показывает ни одного входа. Подключите микрофон или запустите звуковой сервер, затем проверьте снова.</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>Сначала разрешите микрофон.</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>«Переключить запись» не назначено. Откройте Конфигурация → Сочетания клавиш, чтобы задать его.</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Нажмите</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>один раз, скажите что-нибудь и нажмите снова.</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>Слишком коротко. Нажмите сочетание, скажите что-нибудь и нажмите его снова.</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>Ничего не распознано. Проверьте, что выбран нужный микрофон, и попробуйте снова.</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato не удалось открыть микрофон. Вернитесь на шаг назад и проверьте разрешение.</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>Речевая модель ещё не готова. Вернитесь на шаг назад и завершите загрузку.</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>Попробуйте один раз</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>Диктовка работает. Готово.</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>Здесь появятся ваши слова.</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>В этой расшифровке нет временных меток, поэтому её можно сохранить только как обычный текст.</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>Хранилище расшифровок недоступно.</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>Не удалось прочитать сохранённые расшифровки: %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>Сохранённой расшифровки для «%@» пока нет.</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>Не удалось сохранить файл: %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Копировать текст</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Экспортировать %@</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>Сохранить расшифровку как TXT, SRT или VTT — или скопировать текст</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>Расшифровать заново</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>Сохранить или скопировать расшифровку, показать аудио в файловом менеджере или расшифровать заново</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>Удалить эту запись — расшифровка и обе звуковые дорожки будут удалены с этого компьютера</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>Действия для записи от %@</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>Удалить запись от %@</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>Для самой чистой расшифровки используйте наушники. Через динамики ваш микрофон слышит и собеседника, и Mivato приходится вычитать это эхо из вашей дорожки.</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>Записей пока нет</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>Назначьте сочетание клавиш в разделе Настройки › Сочетания клавиш и нажмите его во время звонка. Mivato запишет то, что вы слышите и говорите, и расшифрует это здесь.</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>Аудио этой записи больше нет на диске.</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>Расшифровка… %lld %%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>Запись звонка %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>Расшифровать файл…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>Вставить ссылку…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>Экспортировать как %@</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>Отменить расшифровку</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>Ключ OpenRouter — это от 1 до 512 латинских букв, цифр и знаков препинания, без пробелов, переводов строки и других символов.</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>Сохранённый ключ нельзя использовать, поэтому перевод работает так, будто ключ не задан.</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>«%@» нельзя сделать отслеживаемой папкой: она принадлежит системе или содержит файлы других людей. Выберите свою папку.</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato отслеживает только первые %lld папок внутри «%@». Файлы в остальных папках не расшифровываются.</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>Запущенный Mivato не принял %@ из %@ файлов; их нет в его очереди.</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>Не удаётся прочитать историю диктовок</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato не удалось открыть файл с вашими диктовками. Они остаются на месте; откройте этот экран снова, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>Файла больше нет на месте. Возможно, его переместили, переименовали или удалили.</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato занят: слишком много подключений. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>Её занимает «%@».</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Другое приложение захватило клавиатуру, поэтому нажатия клавиш доходят только до него. %@ Сочетание для диктовки по-прежнему начинает запись, но текст не будет вставлен, пока оно не отпустит клавиатуру.</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>Другое приложение захватило клавиатуру, поэтому нажатия клавиш доходят только до него. %@ Диктовка по-прежнему запускается клавишей-модификатором, но текст не будет вставлен, пока оно не отпустит клавиатуру.</translation>
    </message>
</context>
</TS>
