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
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>在此桌面上，快捷键只能是组合键：单个修饰键或鼠标按键会以最接近的组合键提供，你可以在桌面的快捷键设置中更改。</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>在此桌面会话中，Mivato 无法监听你的快捷键。</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>其他麦克风</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>麦克风已更改 — 现在使用 %@ 录音。</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>模型存储不可用。</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>录音期间 Mivato 无法切换模型。</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato 无法加载 %@。</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>已是最新版本！</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@ 是目前可用的最新版本。</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>更新出错！</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>Mivato 有新版本可用！</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Mivato %@ 现已推出 — 你当前的版本是 %@。要打开下载页面吗？</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>打开下载页面</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — 正在录音</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — 正在转写</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — 正在录制通话</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>停止通话录音</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>打开 Mivato</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>退出 Mivato</translation>
    </message>
    <message>
        <source>That was too short. Hold the shortcut a little longer while you speak.</source>
        <translation>时间太短。说话时请多按住快捷键一会儿。</translation>
    </message>
    <message>
        <source>Mivato heard only silence. Check your microphone and try again.</source>
        <translation>Mivato 只听到了静音。请检查麦克风后重试。</translation>
    </message>
    <message>
        <source>The microphone is not available.</source>
        <translation>麦克风不可用。</translation>
    </message>
    <message>
        <source>The speech model is not ready yet.</source>
        <translation>语音模型尚未就绪。</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在转写…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>音频和视频文件</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>欢迎使用 Mivato</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>模型文件夹不可用。</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Mivato 需要 64 位 Intel、AMD 或 ARM 处理器（x86_64 或 aarch64）才能在本机进行语音识别。此电脑不受支持，因此应用无法启动。</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato 需要带 X11 会话的 Linux 桌面。请在登录时选择 X11 会话，然后重新打开 Mivato。</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>更新信息地址不是安全（https）地址：%@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>无法下载更新信息：%@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>更新服务器未及时响应。</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>无法读取更新信息：%@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>提供的更新未指向安全（https）下载页面。</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato 将在你的电脑上录制此通话。告知其他参与者正在录音是你的责任 — 在许多地方这是法律要求。</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato 无法开始录音。</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>没有录到任何内容。</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato 听不到系统音频。如果你能正常听到通话，请在声音设置中检查输出设备是否为通话所用的设备。</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>磁盘快满了 — 录音已停止并保存。</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>系统音频已中断 — Mivato 会继续录制你的麦克风。</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>麦克风已中断 — Mivato 会继续录制对方的声音。</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>此通话仍在录制时 Mivato 已退出。</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>Mivato 退出时转写已停止。请重新转写以完成。</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>两条音轨都无法转写。</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>录音在按下快捷键 %lld 秒后才开始 — 音频设备打开花了这么长时间。此前说的话未被录下。</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato 无法从你的麦克风开始录音。</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>时间太短，无法转写 — 说话时请按住快捷键。</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato 无法转写该录音。</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>该录音中未识别到任何内容。</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>没有可粘贴的文本框。你的文本已保存在历史记录中。</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato 无权发送按键，因此无法粘贴。你的文本已保存在历史记录中。</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>该应用未接受粘贴。你的文本已保存在历史记录中。</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>系统默认麦克风</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>所选麦克风不可用 — 改用 %@ 录音。</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>翻译尚未设置 — 请添加 OpenRouter 密钥，然后在“翻译”中选择模型。</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato 正在切换模型 — 请稍后再试。</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>没有就绪的语音模型。请在模型库中选择一个。</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>有应用正在占用它。</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>简洁</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>未知状态“%@” — 此录音由更新版本的 Mivato 创建。</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>删除词汇规则：%@。</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>删除 %lld 条词汇规则：</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>“%@” — 目前没有规则匹配此词</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>“%@” — 术语：仅修正拼写/大小写，不做替换</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>从磁盘删除“%@”，释放 %@。</translation>
    </message>
    <message>
        <source>added</source>
        <translation>添加了</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>更新了</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>“%@”（术语：仅拼写/大小写，不做替换）</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>代理%@一条听写替换：%@。</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>添加 %lld 条</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>更新 %lld 条</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>代理更改了 %@ 条听写替换：%@。</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>虚拟设备</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>系统默认（%@）</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>两个音频源都已中断 — 录音已保存。</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato 无法跟随音频输出的变化 — 录音已保存。</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>音频输入设备已更改，录音无法继续。此前说的内容已保留。</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>监视的文件夹“%@”不可用。它可能已断开连接、被删除或被移动。</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>该文件没有音轨。</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>受保护的内容无法转写。</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>不支持此文件格式。</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>文件似乎已损坏。</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>转写失败。</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>无法保存转写稿：%@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>链接转写暂不可用。</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>网络错误：%@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>无法读取视频信息：%@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>这看起来不是 YouTube 链接</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>视频不可用</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>视频为私享</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>视频有年龄限制</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>无法下载直播</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>视频仅限会员观看</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>视频在你所在的地区不可用</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>未找到此视频可下载的音轨</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>下载的音频文件已损坏</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>没有互联网连接。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>暂时无法读取此视频。请稍后再试。</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>这是播放列表链接 — 请改为粘贴单个视频的链接</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>粘贴 YouTube 视频链接</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 周</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 周</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 个月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>未安装语音模型 — 请在模型库中安装一个</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>此安装程序不支持模型 %@。</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>语音模型文件夹不可用。</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>模型下载中断：%@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>无法连接模型服务器：%@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>模型文件 %@ 大小为 %lld 字节，而非 %lld 字节。</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>模型文件 %@ 校验和不符。</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>%@ 中的模型文件缺失或不完整。</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>模型仓库的文件列表缺失。</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>模型下载已取消。</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>无法识别的 Whisper 变体：%@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>无法确定文件的文本编码：文件既不能按 UTF-8 也不能按 Windows-1251 读取。请将文件另存为 UTF-8 后重新导入。</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>文件以 UTF-8 字节顺序标记开头，但其后的字节不是有效的 UTF-8。请将文件另存为 UTF-8 后重新导入。</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>文件以 UTF-16 字节顺序标记开头，但其后的字节不是有效的 UTF-16。请将文件另存为 UTF-8 后重新导入。</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>无法确定文件的文本编码：部分字符会被替换或丢失。请将文件另存为 UTF-8 后重新导入。</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>文件看起来是 %@ 文本，这不是词典应有的编码。请将文件另存为 UTF-8 后重新导入。</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>未知编码</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>免费（由 OpenRouter 选择免费模型）</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — 快速，付费</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>今日免费翻译额度已用完 — 在 OpenRouter 充值 10 美元可大幅提高每日上限，或等待 UTC 午夜重置。已改为插入原文。</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>模型“%@”不可用 — 请在“翻译”中选择其他模型。已改为插入原文。</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>无法从系统钥匙环读取 OpenRouter 密钥 — 请稍后再试。</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>你的 OpenRouter 密钥被拒绝 — 请在“集成”中检查。已改为插入原文。</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>你的 OpenRouter 余额为负 — 请在“集成”中充值。已改为插入原文。</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>没有提供商能在不收集数据的情况下提供此模型 — 请选择其他模型。已改为插入原文。</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>OpenRouter 的内容审核标记了此文本 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>模型拒绝翻译此内容 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>翻译因模型长度限制被截断 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>模型未返回可用的结果 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter 当前负载过高 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>没有网络连接 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>翻译请求超时 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>OpenRouter 出现服务器错误 — 已改为插入原文。</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>已添加 1 个条目</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>已添加 %lld 个条目</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>已更新 1 个条目</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>已更新 %lld 个条目</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 个条目未更改</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>%lld 个条目未更改</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>有 1 行无法读取：</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>有 %lld 行无法读取：</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…还有 1 行。</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…还有 %lld 行。</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>带引号的字段直到文件末尾都未闭合。</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>应有 2 列（词语、替换），实际为 %lld 列。</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>词语列为空。</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>文件不是文本：其中包含二进制数据。请将词汇导出为 CSV 后重新导入。</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>文件过大，无法作为词汇导入：上限为 %lld MB。请导入较小的文件。</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>没有可导入的内容：文件中没有条目。</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>未导入任何条目。</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>这不是常规文件，因此无法作为词汇导入。请选择保存在磁盘上的 CSV 或文本文件。</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>无法读取文件（%@）。未导入任何内容。</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>词语列中没有可用的文本。</translation>
    </message>
    <message>
        <source>Two steps and you can dictate into any application.</source>
        <translation>只需两步，即可在任何应用中听写。</translation>
    </message>
    <message>
        <source>1. Download the speech model %@</source>
        <translation>1. 下载语音模型 %@</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>2. Try your shortcut</source>
        <translation>2. 试用快捷键</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>试用</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Installed.</source>
        <translation>已安装。</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Press your shortcut and say a few words.</source>
        <translation>按下快捷键，说几句话。</translation>
    </message>
    <message>
        <source>Mivato heard: “%@”</source>
        <translation>Mivato 听到：“%@”</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>回车</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>鼠标 %lld</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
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
        <translation>左</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>正在连接麦克风…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>第 %lld 行：%@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>模型服务器对 %2$@ 的应答为 %1$lld。</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>磁盘空间不足，无法保存模型：需要 %lld 字节，可用 %lld 字节。</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>转写文件或链接期间 Mivato 无法切换模型。</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato 无法开始听写。</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>你选择的麦克风未连接。请连接它，或在设置中选择其他麦克风。</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>磁盘空间即将用尽——请释放一些空间后再录制通话。</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>只能转写普通文件。</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>文件太大，无法转写。</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>词语或替换内容超过 %@ 个字符。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>识别语言</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>搜索语言</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>没有与“%@”匹配的语言</translation>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>词汇</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>集成</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>模型库</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>通话录音不可用</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato 无法在此电脑上设置通话录音。</translation>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>鼠标快捷键需要使用鼠标按键，而不是键盘按键。</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>此快捷键需要使用键盘按键，而不是鼠标按键。</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>左键和右键留给电脑使用——请选择其他鼠标按键。</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ 已分配给“%@”。</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>右 Super</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>左 Super</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>左 Shift</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>右 Shift</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>左 Alt</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>右 Alt</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>左 Ctrl</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>右 Ctrl</translation>
    </message>
    <message>
        <source>Key %lld</source>
        <translation>按键 %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>当其他程序占用键盘时（例如密码输入框），此快捷键不会生效。</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>大多数键盘从不向电脑报告 Fn 键，因此此快捷键可能永远不会生效。</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>Mivato 粘贴时会自己按下左 Ctrl。这样仍然可用，但右 Ctrl 更不容易出错。</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>开始/停止录音</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>取消录音</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>按住说话</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>鼠标快捷键</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>通话录音</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>请按下按键…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>录制快捷键</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>清除快捷键</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>恢复默认</translation>
        <source>Path is outdated</source>
        <translation>路径已过时</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>名称已被占用</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>已安装</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>更新路径</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>此处已为另一个服务器注册了名为“%@”的条目（%@）。Mivato 不会覆盖它——你需要在客户端的配置文件中手动解决。</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>等待确认</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>已拒绝（%@）</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>工具已停用</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>%lld 个工具，%lld 个具破坏性</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>显示配置</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>向代理开放工具</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>复制配置</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>待确认</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>没有等待你处理的请求</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>每当已连接的代理请求移除词汇规则或模型时，Mivato 会在此显示请求。读取文件无需确认：代理可以转写你的账户能打开的任何文件。</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato 无法完成此操作：</translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>无法完成此操作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>已过期——不再等待回应</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>调用日志</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>暂无调用</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>已连接代理的每次工具调用都会显示在这里——发生时间、调用的代理、所用工具以及结果。绝不显示转写文本本身。</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>开启后，已连接的 MCP 客户端（第三方 AI 代理）可以调用下面的工具：转写文件和链接、读取和编辑你的词汇，以及管理已安装的模型。Mivato 本身不会向任何地方发送任何内容；与该代理交换的只有工具调用及其结果。</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>允许代理读取你的历史记录和录音</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>默认关闭。开启后，已连接的代理可以读取你听写的内容、你通过 Mivato 处理的文件和链接的转写，以及你录制的通话的转写——例如找出识别总是出错的词并据此建立词汇规则。仅可读取：代理无法更改或删除任何内容。关闭后，同样的工具会以拒绝作答。</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>已连接的客户端</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato 不会主动将你的数据发送到任何地方。但一旦开启，上面的工具将由另一个程序（MCP 客户端）使用，它可能会自行访问网络。该程序如何处理结果不在 Mivato 的控制范围内。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>具破坏性</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>客户端工具失败，但未说明原因。</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>无法删除此听写内容。请重试。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>尚无听写内容</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>你听写的所有内容都会显示在这里——包括 Mivato 未能粘贴的内容，因此你的话永远不会丢失。</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>已粘贴</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>未粘贴</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>翻译失败——已插入原文</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>由 %@ 翻译</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>字数</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>听写次数</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>每日字数</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>此时间段内没有听写内容。</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>个词已听写</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>个词已听写</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>次发言</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>次发言</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>词/分钟</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>尚未测量</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>最近 %lld 天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>路径已过时</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>迷你</translation>
    </message>
    <message>
        <source>Promo</source>
        <translation>宣传</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>桌面环境不允许 Mivato 更改此设置。请确认自动启动文件夹 %@ 存在且可写入，然后重试。</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivato 每天检查一次 %@，安装任何内容前都会先征求你的同意。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>未找到麦克风。请连接麦克风或检查声音设置。</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>打开声音设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>录音窗口</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>“自动”跟随桌面的语言。识别语言按模型分别选择。</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>更新应用程序</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>从你登录起，Mivato 就在系统托盘中待命。</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>历史记录保留时长</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>早于此时长的听写和文件转写将被自动删除。</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>正在从 %@ 录音。</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>鼠标快捷键需要使用鼠标按钮，而不是键盘按键。</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>正在录制…</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>开始和停止录音</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>丢弃当前录音</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>按住录音，完成后松开</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>轻点切换，或按住并在完成后松开</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>与“开始/停止录音”相同，但文本会在插入前翻译</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>录制系统音频和你的麦克风</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>在 Mivato 能够监听键盘之前，快捷键不会响应——当前桌面会话不允许它看到全局按键。</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
</TS>
