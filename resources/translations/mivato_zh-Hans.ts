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
        <source>Download</source>
        <translation>下载</translation>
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
    </message>
    <message>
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
        <source>Search models</source>
        <translation>搜索模型</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>没有与“%@”匹配的模型</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>已验证</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>发现了问题或有想法？</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>给我们写信吧。每封邮件都由开发 Mivato 的人亲自阅读。Mivato 不发送崩溃报告，也不发送使用数据，所以你不报告的问题我们无从得知，你不发送的想法我们也永远听不到。</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>给我们写信</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>复制邮箱地址</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato 无法打开你的邮件应用。请复制地址，从你平常收发邮件的地方给我们写信。</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>以下信息会随邮件一起发送，免得我们再问你：</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>用于带翻译的听写。使用你自己的密钥，计入你自己的用量。</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter API 密钥</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>移除密钥</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato 不会主动发送任何内容。当你使用翻译听写时，文本会发送到 OpenRouter 以及你所选模型的提供方。“验证”会把你的密钥发送到 %@；打开“翻译”会从那里获取模型列表。音频永远不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>阅读 OpenRouter 隐私政策</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>无法移除密钥，请重试。</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>正在验证…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>已验证。此密钥未报告免费额度。</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>今天剩余 %lld / %lld 次免费请求</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>一次性充值 10 美元额度，即可将每日上限提高到 1000。</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>该密钥被拒绝。请检查后重试。</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>无法连接 OpenRouter。请稍后重试。</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>已验证，但无法将密钥保存到系统密钥环。</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>无法从系统密钥环读取已保存的密钥。</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源语言</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>翻译模型</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>列表里没有？在此粘贴任意 OpenRouter 模型 ID</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示词</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>占位符：{{source_language}}、{{target_language}}、{{text}}。如果提示词中没有 {{text}}，Mivato 会在其后单独发送转写文本。</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>请在“集成”中添加 OpenRouter 密钥以进行翻译</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>仅免费</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>鼠标快捷键需要使用鼠标按钮，而不是键盘按键。</translation>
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
    </message>
    <message>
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
        <source>Recording…</source>
        <translation>正在录音…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivato 听到</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>你得到</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>新的转写中，“%@”将不再按你的写法书写。</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>新的转写中，“%@”将不再被替换为“%@”。</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivato 不保留原始音频或文字的副本，因此无法撤销，已修正的转写保持不变。你随时可以重新输入这个词。</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>还没有词语</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>添加 Mivato 总是写错的词——人名、品牌、术语——它会在每份转写中按你的写法出现。随时可以导入列表。</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>不分大小写</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>编辑这个词</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>从词汇表中删除这个词</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>你得到——只修正写法则留空</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>编辑“%@”</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>删除“%@”</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>试一试</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>试试示例“%@”</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>把这个示例填入上方的输入框</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>重新载入文件</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>有些词无法读取</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>重复的词已合并</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>vocabulary.json 中有 1 个条目无法读取，因此下方列表中没有它。</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>vocabulary.json 中有 %lld 个条目无法读取，因此下方列表中没有它们。</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>文件本身未被改动——你可以用文本编辑器打开它并找回这些条目。在这里保存任何内容都会重写文件，它们将永久丢失。</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>vocabulary.json 中有 1 个条目与列表中已有的词重复，因此已合并。</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>vocabulary.json 中有 %lld 个条目与列表中已有的词重复，因此已合并。</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivato 保留每个词的最后一个版本——无论是否合并，听写应用的都是它。在你保存之前文件不会改动；保存时会去掉重复项重写文件。</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>示例文件已保存为“%@”。</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>无法保存示例文件：%@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>将词汇文件拖放到这里</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivato 可读取：%@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>示例文件</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>无法识别文件的编码</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>仍然导入</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>词汇文件</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>这样还不会改变任何内容——请按你希望的写法输入这个词。</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>术语只固定 Mivato 已经听对的词的写法和大小写——不会教它新词。</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>“%@”的替换</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>按你想看到的样子书写</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>添加词语——人名、品牌、术语</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ 保存这一对 · Esc 返回到词</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ 保存为术语 · Ctrl+⏎ 改为输入替换</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>未保存任何内容：Mivato 仍然无法读取你的词汇文件。</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>尚未保存任何内容。现在保存会丢弃 Mivato 无法读取的条目。请在文本编辑器中找回它们并选择“重新载入文件”，或选择“仍然保存”在没有它们的情况下继续。</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>无法保存你的词汇：%@ 磁盘上的词语没有变化。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>词汇不可用</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivato 无法读取 vocabulary.json。你的文件保持原样——没有被覆盖——你可以用文本编辑器打开它并找回其中的内容。在文件能再次读取之前，添加、编辑和导入都不可用。</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivato 无法打开词汇所在的文件夹，因此目前无处读取或保存词语。听写仍可使用——只是不带你的词汇。</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivato 无法打开你的词汇：%@ 没有做任何更改。</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>删除这个词？</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>“%@”未导入。Mivato 可读取：%@。</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>%lld 个文件未导入（%@）。Mivato 可读取：%@。</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>已跳过“%@”</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>已跳过 %lld 个文件（%@）</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@：Mivato 一次只导入一个文件。</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>没有可导入的内容。请拖入 Mivato 可读取的文件：%@。</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>已添加“%@”。</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>已更新“%@”。</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>“%@”已在你的词汇中。</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>请先输入一个词。</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>修正写法</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivato 已经能听到这个词——你只是想让它按你的写法出现。</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>替换一个词</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivato 听成了完全不同的东西——把它换成正确的词。</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>将音频或视频文件拖放到此处</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato 可打开：%@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>拷贝视频链接</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>从列表中移除此行。转写文本仍保留在历史记录中。</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>正在转写 %@</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>百分之 %lld</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>拷贝视频链接：%@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>从列表中移除 %@</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>Mivato 目前无法转写：未能设置转写队列。</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>清除已完成</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>从列表中移除所有已完成、失败和已取消的行</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>未安装语音模型</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>文件和链接将使用你选为当前模型的模型进行转写——也就是听写所用的同一个模型。请先在模型库中安装模型，然后回到这里将文件和链接加入队列。</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>前往模型库</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>或粘贴 YouTube 链接</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>“%@”不是受支持的格式。Mivato 可打开：%@。</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>%lld 个文件的格式不受支持（%@）。Mivato 可打开：%@。</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>正在转写</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>通话录音 — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>监视文件夹</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>放入所选文件夹的新文件会自动加入队列。</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>“%@”不可用。它可能已断开连接、被删除或被移动。</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>纯文本 (.txt)</translation>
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
        <translation>转写文本</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato 不支持所选的任何文件。</translation>
    </message>
    <message>
        <source>Zero MB</source>
        <translation>0 MB</translation>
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
        <translation>正在下载 — 第 %lld 个文件，共 %lld 个</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>正在查找模型文件…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>正在准备模型…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>模型需要 %@，但只有 %@ 可用空间。请释放一些空间后重试。</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>下载已中断。重试会从中断处继续，不会从头开始。</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato 无法连接到模型服务器。这通常意味着网络过滤器或公司代理阻止了连接。在情况改变之前重试也无济于事——你也可以手动安装模型。</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>模型服务器返回了意外错误（%lld）。请稍后重试。</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>下载的模型与校验和不符，Mivato 已将其删除。损坏的模型比没有模型更糟。请重新下载。</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>已安装的模型不完整。重新下载即可修复。</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>版本 %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>适用于 Linux 的本地听写。%@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>你的声音永远不会离开这台电脑。你的文字也会留在这里——除非你自己开启翻译。</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>哪些内容会离开这台电脑</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>阅读 %@</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>语音识别可以使用 %@ 模型（%@ 出品，采用 %@ 许可）。</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>模型加载和推理使用 %@，采用 %@ 许可。</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Whisper 模型由 %@ 运行，采用 %@ 许可。</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>下载语音模型</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ 完全在这台电脑上运行，并将成为你的默认模型。大小约为 %@。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>模型已安装并通过验证。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>开始使用 Mivato</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>语音模型</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>你的快捷键</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>你的声音永远不会离开你的电脑。</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato 就在这台电脑上把语音转成文字。无需账户，无需上传，无需服务器——除非你自己开启翻译。设置大约需要一分钟。</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>模型下载——每个模型一次，仅在你于模型库中选择安装时进行。模型权重从 %@ 下载，绝不从模型开发者自己的网站下载。</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>检查更新——仅在你请求时连接 %@。只下载已发布版本的列表，不会发送任何关于你的信息。如果有新版本，Mivato 只会打开它的下载页面。</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>检查更新——在开启自动检查期间每天一次，连接 %@。只下载已发布版本的列表，不会发送任何关于你的信息。如果有新版本，Mivato 只会打开它的下载页面。</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>链接转写——仅在你自己粘贴链接时进行。将视频地址发送给 YouTube 并下载其音轨。不会发送任何关于你的信息，音频会像其他文件一样在这台电脑上转写。</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>翻译——仅在你使用“翻译听写”快捷键听写时进行，并且只有在你于“集成”中添加了自己的 OpenRouter 密钥之后。会将听写的文字发送到 %@ 以及你所选模型的提供方。打开“翻译”部分会从 %@ 获取公开的模型列表（不含文字，除非你保存过密钥，否则也不含密钥）；“集成”中的“验证”会把密钥发送到那里。音频从不发送；普通听写不会发起任何网络请求。</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>永远不会离开这台电脑的内容：你的音频和你打开的文件、你听写的文字（除非你翻译它）、你的自定义词典以及你的使用统计。你电脑的硬件标识符永远不会被发送。</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato 不会主动把你的数据发送到任何地方。但一旦你开启 MCP，它的工具就会被一个独立的程序——MCP 客户端——使用，该程序可能自行访问网络。该程序如何处理结果不在 Mivato 的控制范围内。</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>模型文件夹不可用。</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>正在首次准备此模型</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>正在载入模型…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>首次载入会从磁盘读取整个模型，可能需要一些时间。</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>已过 %lld:%@</translation>
    </message>
    <message>
        <source>active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>当前模型</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>设为当前</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>选择“自动”时，模型会自行判断语言。指定一种语言可以防止它偏向相近的语言，还能为 Whisper 省去一次语言检测。</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>正在下载模型</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>%@评分</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato 仍在准备另一个模型。</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 种语言</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld 种语言</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>将从这台电脑上移除“%@”。</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>移除“%@”后，在你选择其他模型之前听写将无法使用。你的历史记录和设置会保留。</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>文件和链接的转写也会停止，包括监视的文件夹和用 Mivato 打开的文件。</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>“%@”已经安装，将它设为当前模型即可继续听写。</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>无法移除“%@”：%@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>未安装模型</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>听写需要一个语音模型。下载一个即可重新使用 Mivato，你设置的其他内容都没有丢失。</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>在这台电脑上占用 %@</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>要移除此模型吗？</translation>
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
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>没有 X11 显示器响应，因此无法监听也无法发送按键</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>X 服务器缺少 RECORD 或 XTEST 扩展</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>此 Wayland 桌面没有 GlobalShortcuts 门户，因此任何程序都无法在此监听按键</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>此 Wayland 桌面没有 RemoteDesktop 门户，因此任何程序都无法在此发送粘贴按键</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>此处无法监听也无法发送按键</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>在此桌面会话中快捷键和粘贴无法使用：%@。你仍可继续并转写文件。</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>此窗口位于后台时检查已暂停——将它切回前台，Mivato 就会重新开始聆听。</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato 正在录音——检查稍后将继续。</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato 仍在准备麦克风——请稍候。</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>说点什么——波形应该会动起来。</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato 能听到你的声音。</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>Mivato 完全没有收到音频——录音从未开始。这通常是声音服务器的问题：请检查 PulseAudio 或 PipeWire 是否正在运行并列出了输入设备，然后重新打开此步骤。</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>此设备完全没有发送任何声音——连静音都没有。请检查它是否已连接并打开，或在下方选择其他输入设备。</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>“%@”完全没有发送任何声音——连静音都没有。请检查它是否已连接并打开，或在下方选择其他输入设备。</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>系统输入报告了无法使用的格式（%lld Hz，%lld 个声道），因此 Mivato 无法从中录音。请在系统的声音设置中选择其他输入。</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>无法使用“%@”录音。请在系统的声音设置中选择其他输入。</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>无法使用所选输入录音。请在系统的声音设置中选择其他输入。</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato 无法开始聆听：%@。请检查麦克风连接后重试。</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato 无法开始聆听：%@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>检查你的麦克风</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>说几句话，确认 Mivato 能听到你。</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>未找到麦克风。请连接麦克风或检查系统的声音设置。</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>无输入设备</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>两项权限</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato 需要听到你并替你输入。任何内容都不会离开这台电脑。</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>让 Mivato 能听到你口述的内容。</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>键盘访问</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>让 Mivato 能把你的话粘贴到光标处。</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>我已允许——重新检查</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>没有声音服务器响应，或其中没有输入设备。请连接麦克风或启动声音服务器，然后重新检查。</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>请先允许麦克风。</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>“切换录音”尚未分配。请打开 配置 → 键盘快捷键 进行设置。</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>轻按</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>一次，说点什么，然后再按一次。</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>时间太短了。按下快捷键，说点什么，然后再按一次。</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>未识别到任何内容。请检查是否选择了正确的麦克风，然后重试。</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato 无法打开麦克风。请返回上一步检查权限。</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>语音模型尚未就绪。请返回上一步完成下载。</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>试一次</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>听写可以正常使用。你已完成。</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>你说的话会显示在这里。</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>此转写没有时间信息，只能保存为纯文本。</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>转写存储不可用。</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>无法读取已保存的转写：%@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>尚未找到“%@”的已保存转写。</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>无法保存文件：%@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>拷贝文本</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>导出 %@</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>将转写存储为 TXT、SRT 或 VTT，或拷贝文本</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>重新转写</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>存储或拷贝转写、在文件管理器中显示音频，或重新转写</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>删除此录音——转写和两条音轨都会从这台电脑上移除</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>%@ 录音的操作</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>删除 %@ 的录音</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>想要最干净的转写，请使用耳机。使用扬声器时，你的麦克风也会听到对方的声音，Mivato 必须从你自己的音轨中减去这段回声。</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>还没有录音</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>在“配置 › 键盘快捷键”中指定一个快捷键，然后在通话时按下它。Mivato 会录下你听到和说出的内容，并在这里转写。</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>此录音的音频已不在磁盘上。</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>正在转写… %lld%%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>通话录音 %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>转写文件…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>粘贴链接…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>导出为 %@</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>取消转写</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>OpenRouter 密钥由 1 到 512 个字母、数字和标点符号组成，不含空格、换行或其他字符。</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>已保存的密钥无法使用，因此翻译会按未设置密钥的情况运行。</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>“%@”不能作为监视的文件夹：它属于系统，或包含其他人的文件。请选择你自己的文件夹。</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato 只监视“%2$@”中的前 %1$lld 个文件夹。其他文件夹中的文件不会被转写。</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>正在运行的 Mivato 未接收 %2$@ 个文件中的 %1$@ 个；它们不在其队列中。</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>无法读取听写历史记录</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato 无法打开保存你听写内容的文件。这些内容仍在原处；重新打开此页面即可再试一次。</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>文件已不在原处，可能已被移动、重命名或删除。</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato 的连接过多，暂时无法处理。请稍后再试。</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>“%@”正在占用它。</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>另一个应用占用了键盘，按键只会发送到该应用。%@ 听写快捷键仍会开始录音，但在它释放键盘之前，文本不会被粘贴。</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>另一个应用占用了键盘，按键只会发送到该应用。%@ 听写仍可通过修饰键快捷键开始，但在它释放键盘之前，文本不会被粘贴。</translation>
    </message>
</context>
</TS>
