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
    <message>
        <source>On this desktop a shortcut can only be a key combination: a single modifier key or a mouse button is offered as the nearest combination, which you can change in the desktop’s shortcut settings.</source>
        <translation>このデスクトップではショートカットはキーの組み合わせに限られます。単独の修飾キーやマウスボタンは最も近い組み合わせとして登録されるので、デスクトップのショートカット設定で変更できます。</translation>
    </message>
    <message>
        <source>Mivato can’t listen for your shortcut in this desktop session.</source>
        <translation>このデスクトップセッションでは、Mivato はショートカットを検知できません。</translation>
    </message>
    <message>
        <source>a different microphone</source>
        <translation>別のマイク</translation>
    </message>
    <message>
        <source>Your microphone changed — now recording on %@.</source>
        <translation>マイクが変わりました — 現在 %@ で録音しています。</translation>
    </message>
    <message>
        <source>Model storage is unavailable.</source>
        <translation>モデルの保存場所を利用できません。</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while a recording is in progress.</source>
        <translation>録音中は Mivato のモデルを切り替えられません。</translation>
    </message>
    <message>
        <source>Mivato could not load %@.</source>
        <translation>Mivato は %@ を読み込めませんでした。</translation>
    </message>
    <message>
        <source>You’re up to date!</source>
        <translation>最新の状態です！</translation>
    </message>
    <message>
        <source>Mivato %@ is currently the newest version available.</source>
        <translation>Mivato %@ が現在利用できる最新バージョンです。</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>アップデートエラー！</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>A new version of Mivato is available!</source>
        <translation>Mivato の新しいバージョンがあります！</translation>
    </message>
    <message>
        <source>Mivato %@ is now available — you have %@. Would you like to open its download page?</source>
        <translation>Mivato %@ が利用可能です — 現在のバージョンは %@ です。ダウンロードページを開きますか？</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Mivato — recording</source>
        <translation>Mivato — 録音中</translation>
    </message>
    <message>
        <source>Mivato — transcribing</source>
        <translation>Mivato — 文字起こし中</translation>
    </message>
    <message>
        <source>Mivato — recording a call</source>
        <translation>Mivato — 通話を録音中</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Stop Call Recording</source>
        <translation>通話の録音を停止</translation>
    </message>
    <message>
        <source>Open Mivato</source>
        <translation>Mivato を開く</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Quit Mivato</source>
        <translation>Mivato を終了</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>オーディオファイルとビデオファイル</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Welcome to Mivato</source>
        <translation>Mivato へようこそ</translation>
    </message>
    <message>
        <source>Mivato needs a 64-bit Intel, AMD or ARM processor (x86_64 or aarch64) to run its on-device speech recognition. This computer isn't supported, so the app can't start.</source>
        <translation>Mivato のデバイス上の音声認識には、64 ビットの Intel、AMD、または ARM プロセッサ（x86_64 または aarch64）が必要です。このコンピュータには対応していないため、アプリを起動できません。</translation>
    </message>
    <message>
        <source>Mivato needs a Linux desktop with an X11 session. Please choose an X11 session when you log in, then open Mivato again.</source>
        <translation>Mivato には X11 セッションの Linux デスクトップが必要です。ログイン時に X11 セッションを選び、もう一度 Mivato を開いてください。</translation>
    </message>
    <message>
        <source>The update feed address is not a secure (https) address: %@</source>
        <translation>アップデート情報のアドレスが安全な（https）アドレスではありません: %@</translation>
    </message>
    <message>
        <source>The update information could not be downloaded: %@</source>
        <translation>アップデート情報をダウンロードできませんでした: %@</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>アップデートサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The update information is not readable: %@</source>
        <translation>アップデート情報を読み取れません: %@</translation>
    </message>
    <message>
        <source>The offered update does not link to a secure (https) download page.</source>
        <translation>提示されたアップデートは、安全な（https）ダウンロードページを指していません。</translation>
    </message>
    <message>
        <source>Mivato will record this call on your computer. Telling the other participants that they are being recorded is up to you — in many places it is required by law.</source>
        <translation>Mivato はこの通話をコンピュータ上で録音します。録音していることを他の参加者に伝えるのはあなたの責任です — 多くの地域で法律により義務付けられています。</translation>
    </message>
    <message>
        <source>Mivato could not start the recording.</source>
        <translation>Mivato は録音を開始できませんでした。</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>何も録音されませんでした。</translation>
    </message>
    <message>
        <source>Mivato isn’t hearing system audio. If the call sounds fine to you, check in the sound settings that the output device is the one the call plays through.</source>
        <translation>Mivato にシステムオーディオが聞こえません。通話が問題なく聞こえている場合は、サウンド設定で出力デバイスが通話の再生先と同じか確認してください。</translation>
    </message>
    <message>
        <source>The disk is almost full — the recording was stopped and saved.</source>
        <translation>ディスクがほぼいっぱいです — 録音を停止して保存しました。</translation>
    </message>
    <message>
        <source>System audio is gone — Mivato keeps recording your microphone.</source>
        <translation>システムオーディオが途切れました — Mivato はマイクの録音を続けます。</translation>
    </message>
    <message>
        <source>The microphone is gone — Mivato keeps recording the other side.</source>
        <translation>マイクが途切れました — Mivato は相手側の録音を続けます。</translation>
    </message>
    <message>
        <source>Mivato quit while this call was still recording.</source>
        <translation>この通話の録音中に Mivato が終了しました。</translation>
    </message>
    <message>
        <source>Transcription stopped when Mivato quit. Transcribe again to finish it.</source>
        <translation>Mivato の終了により文字起こしが中断されました。完了するにはもう一度文字起こししてください。</translation>
    </message>
    <message>
        <source>Neither track could be transcribed.</source>
        <translation>どちらのトラックも文字起こしできませんでした。</translation>
    </message>
    <message>
        <source>Recording started %lld s after the shortcut — the audio device took that long to open. Anything said before that is not in the recording.</source>
        <translation>録音はショートカットの %lld 秒後に始まりました — オーディオデバイスを開くのにその時間がかかりました。それより前の発言は録音されていません。</translation>
    </message>
    <message>
        <source>Mivato could not start recording from your microphone.</source>
        <translation>Mivato はマイクからの録音を開始できませんでした。</translation>
    </message>
    <message>
        <source>That was too short to transcribe — hold the shortcut while you speak.</source>
        <translation>短すぎて文字起こしできません — 話している間はショートカットを押し続けてください。</translation>
    </message>
    <message>
        <source>Mivato could not transcribe that recording.</source>
        <translation>Mivato はその録音を文字起こしできませんでした。</translation>
    </message>
    <message>
        <source>Nothing was recognised in that recording.</source>
        <translation>その録音からは何も認識されませんでした。</translation>
    </message>
    <message>
        <source>There was no text field to paste into. Your text is saved in History.</source>
        <translation>貼り付け先のテキストフィールドがありませんでした。テキストは履歴に保存されています。</translation>
    </message>
    <message>
        <source>Mivato is not allowed to send keystrokes, so it could not paste. Your text is saved in History.</source>
        <translation>Mivato にはキー入力を送信する権限がないため、貼り付けできませんでした。テキストは履歴に保存されています。</translation>
    </message>
    <message>
        <source>The app did not accept the paste. Your text is saved in History.</source>
        <translation>アプリが貼り付けを受け付けませんでした。テキストは履歴に保存されています。</translation>
    </message>
    <message>
        <source>the system default microphone</source>
        <translation>システムのデフォルトマイク</translation>
    </message>
    <message>
        <source>Your selected microphone isn’t available — recording on %@ instead.</source>
        <translation>選択したマイクを利用できません — 代わりに %@ で録音しています。</translation>
    </message>
    <message>
        <source>Translation is not set up — add an OpenRouter key, then choose a model in Translation.</source>
        <translation>翻訳が設定されていません — OpenRouter キーを追加し、「翻訳」でモデルを選んでください。</translation>
    </message>
    <message>
        <source>Mivato is switching models — try again in a moment.</source>
        <translation>Mivato がモデルを切り替えています — しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No speech model is ready. Pick one in Models library.</source>
        <translation>準備ができた音声モデルがありません。モデルライブラリで選んでください。</translation>
    </message>
    <message>
        <source>An app is holding it.</source>
        <translation>別のアプリが使用しています。</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Unknown state “%@” — this recording was made by a newer version of Mivato.</source>
        <translation>不明な状態「%@」— この録音は新しいバージョンの Mivato で作成されました。</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>Remove the vocabulary rule: %@.</source>
        <translation>語彙ルールを削除: %@。</translation>
    </message>
    <message>
        <source>Remove %lld vocabulary rules:</source>
        <translation>%lld 件の語彙ルールを削除:</translation>
    </message>
    <message>
        <source>"%@" — no rule currently matches this word</source>
        <translation>「%@」— 現在この単語に一致するルールはありません</translation>
    </message>
    <message>
        <source>"%@" — a term: spelling/casing fix only, no substitution</source>
        <translation>「%@」— 用語: 綴りと大文字小文字の修正のみ、置換なし</translation>
    </message>
    <message>
        <source>Remove "%@" from disk, freeing %@.</source>
        <translation>「%@」をディスクから削除して %@ を解放します。</translation>
    </message>
    <message>
        <source>added</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>"%@" (term: spelling/casing only, no substitution)</source>
        <translation>「%@」（用語: 綴りと大文字小文字のみ、置換なし）</translation>
    </message>
    <message>
        <source>Agent %@ a dictation replacement: %@.</source>
        <translation>エージェントがディクテーションの置換を%@しました: %@。</translation>
    </message>
    <message>
        <source>added %lld</source>
        <translation>%lld 件追加</translation>
    </message>
    <message>
        <source>updated %lld</source>
        <translation>%lld 件更新</translation>
    </message>
    <message>
        <source>Agent changed %@ dictation replacements: %@.</source>
        <translation>エージェントが %@ 件のディクテーションの置換を変更しました: %@。</translation>
    </message>
    <message>
        <source>Microphones</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Virtual devices</source>
        <translation>仮想デバイス</translation>
    </message>
    <message>
        <source>System default (%@)</source>
        <translation>システムのデフォルト（%@）</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Both audio sources are gone — the recording was saved.</source>
        <translation>両方のオーディオソースが途切れました — 録音を保存しました。</translation>
    </message>
    <message>
        <source>Mivato could not follow the audio output change — the recording was saved.</source>
        <translation>Mivato はオーディオ出力の変更に追従できませんでした — 録音を保存しました。</translation>
    </message>
    <message>
        <source>The audio input device changed and recording could not resume. Your speech so far was kept.</source>
        <translation>オーディオ入力デバイスが変わり、録音を再開できませんでした。それまでの音声は保存されています。</translation>
    </message>
    <message>
        <source>The watched folder “%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>監視フォルダ「%@」を利用できません。接続が切れたか、削除または移動された可能性があります。</translation>
    </message>
    <message>
        <source>The file has no audio track.</source>
        <translation>このファイルにはオーディオトラックがありません。</translation>
    </message>
    <message>
        <source>Protected content cannot be transcribed.</source>
        <translation>保護されたコンテンツは文字起こしできません。</translation>
    </message>
    <message>
        <source>This file format is not supported.</source>
        <translation>このファイル形式には対応していません。</translation>
    </message>
    <message>
        <source>The file appears to be damaged.</source>
        <translation>ファイルが破損しているようです。</translation>
    </message>
    <message>
        <source>Transcription failed.</source>
        <translation>文字起こしに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save the transcript: %@</source>
        <translation>文字起こしを保存できませんでした: %@</translation>
    </message>
    <message>
        <source>Link transcription is not available yet.</source>
        <translation>リンクの文字起こしはまだ利用できません。</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>ネットワークエラー: %@</translation>
    </message>
    <message>
        <source>Couldn't read video info: %@</source>
        <translation>動画の情報を読み取れませんでした: %@</translation>
    </message>
    <message>
        <source>This doesn't look like a YouTube link</source>
        <translation>YouTube のリンクではないようです</translation>
    </message>
    <message>
        <source>Video unavailable</source>
        <translation>動画を利用できません</translation>
    </message>
    <message>
        <source>Video is private</source>
        <translation>動画は非公開です</translation>
    </message>
    <message>
        <source>Video is age restricted</source>
        <translation>動画には年齢制限があります</translation>
    </message>
    <message>
        <source>Can't download a live stream</source>
        <translation>ライブ配信はダウンロードできません</translation>
    </message>
    <message>
        <source>Video is members only</source>
        <translation>動画はメンバー限定です</translation>
    </message>
    <message>
        <source>Video is not available in your region</source>
        <translation>動画はお住まいの地域では利用できません</translation>
    </message>
    <message>
        <source>No downloadable audio track found for this video</source>
        <translation>この動画にはダウンロードできるオーディオトラックがありません</translation>
    </message>
    <message>
        <source>Downloaded audio file is damaged</source>
        <translation>ダウンロードしたオーディオファイルが破損しています</translation>
    </message>
    <message>
        <source>No internet connection. Check your connection and try again.</source>
        <translation>インターネットに接続されていません。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn't read this video right now. Try again in a moment.</source>
        <translation>現在この動画を読み取れません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>This is a playlist link — paste a link to a specific video instead</source>
        <translation>これは再生リストのリンクです — 個別の動画のリンクを貼り付けてください</translation>
    </message>
    <message>
        <source>Paste a link to a YouTube video</source>
        <translation>YouTube 動画のリンクを貼り付けてください</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 週間</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 週間</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 か月</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>no speech model is installed — install one in the Models library</source>
        <translation>音声モデルがインストールされていません — モデルライブラリからインストールしてください</translation>
    </message>
    <message>
        <source>This installer does not handle the model %@.</source>
        <translation>このインストーラはモデル %@ に対応していません。</translation>
    </message>
    <message>
        <source>The folder for speech models is unavailable.</source>
        <translation>音声モデルのフォルダを利用できません。</translation>
    </message>
    <message>
        <source>The model download was interrupted: %@</source>
        <translation>モデルのダウンロードが中断されました: %@</translation>
    </message>
    <message>
        <source>The model host cannot be reached: %@</source>
        <translation>モデルのホストに接続できません: %@</translation>
    </message>
    <message>
        <source>The model file %@ has %lld bytes instead of %lld.</source>
        <translation>モデルファイル %@ のサイズは %lld バイトで、%lld バイトではありません。</translation>
    </message>
    <message>
        <source>The model file %@ failed its checksum.</source>
        <translation>モデルファイル %@ のチェックサムが一致しません。</translation>
    </message>
    <message>
        <source>The model files in %@ are missing or incomplete.</source>
        <translation>%@ 内のモデルファイルが見つからないか不完全です。</translation>
    </message>
    <message>
        <source>The model repository's file list is missing.</source>
        <translation>モデルリポジトリのファイル一覧がありません。</translation>
    </message>
    <message>
        <source>The model download was cancelled.</source>
        <translation>モデルのダウンロードがキャンセルされました。</translation>
    </message>
    <message>
        <source>Unrecognized Whisper variant: %@</source>
        <translation>認識できない Whisper のバリアント: %@</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: the file does not read as text in UTF-8 or Windows-1251. Save the file as UTF-8 and import it again.</source>
        <translation>ファイルの文字コードを判別できませんでした: UTF-8 でも Windows-1251 でもテキストとして読めません。ファイルを UTF-8 で保存して、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>The file starts with a UTF-8 byte order mark, but the bytes after it are not valid UTF-8. Save the file as UTF-8 and import it again.</source>
        <translation>ファイルは UTF-8 のバイトオーダーマークで始まっていますが、その後のバイトが有効な UTF-8 ではありません。ファイルを UTF-8 で保存して、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>The file starts with a UTF-16 byte order mark, but the bytes after it are not valid UTF-16. Save the file as UTF-8 and import it again.</source>
        <translation>ファイルは UTF-16 のバイトオーダーマークで始まっていますが、その後のバイトが有効な UTF-16 ではありません。ファイルを UTF-8 で保存して、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>The text encoding of the file could not be determined: some characters would be replaced or lost. Save the file as UTF-8 and import it again.</source>
        <translation>ファイルの文字コードを判別できませんでした: 一部の文字が置き換えられるか失われます。ファイルを UTF-8 で保存して、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>The file looks like %@ text, which is not an encoding expected for a dictionary. Save the file as UTF-8 and import it again.</source>
        <translation>ファイルは %@ のテキストのようですが、辞書には想定されない文字コードです。ファイルを UTF-8 で保存して、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>an unknown encoding</source>
        <translation>不明な文字コード</translation>
    </message>
    <message>
        <source>Free (OpenRouter picks a free model)</source>
        <translation>無料（OpenRouter が無料モデルを選択）</translation>
    </message>
    <message>
        <source>DeepSeek Flash — fast, paid</source>
        <translation>DeepSeek Flash — 高速・有料</translation>
    </message>
    <message>
        <source>Today's free translation quota is used up — add $10 in OpenRouter credits for a much higher daily limit, or wait for the reset at UTC midnight. The original text was inserted instead.</source>
        <translation>本日の無料翻訳枠を使い切りました — OpenRouter に 10 ドル分のクレジットを追加すると 1 日の上限が大幅に増えます。または UTC の午前 0 時のリセットをお待ちください。代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>Model “%@” is unavailable — choose another one in Translation. The original text was inserted instead.</source>
        <translation>モデル「%@」を利用できません —「翻訳」で別のモデルを選んでください。代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>Couldn't read the OpenRouter key from the system keyring — try again in a moment.</source>
        <translation>システムのキーリングから OpenRouter キーを読み取れませんでした — しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Your OpenRouter key was rejected — check it in Integrations. The original text was inserted instead.</source>
        <translation>OpenRouter キーが拒否されました —「連携」で確認してください。代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>Your OpenRouter balance is negative — add credits in Integrations. The original text was inserted instead.</source>
        <translation>OpenRouter の残高がマイナスです —「連携」でクレジットを追加してください。代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>No provider serves this model without collecting data — choose another model. The original text was inserted instead.</source>
        <translation>データを収集せずにこのモデルを提供するプロバイダがありません — 別のモデルを選んでください。代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>OpenRouter's moderation flagged this text — the original was inserted instead.</source>
        <translation>OpenRouter のモデレーションがこのテキストを検出しました — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>The model refused to translate this — the original text was inserted instead.</source>
        <translation>モデルが翻訳を拒否しました — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>The translation was cut off by the model's length limit — the original text was inserted instead.</source>
        <translation>モデルの長さ制限で翻訳が途中で切れました — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>The model returned nothing usable — the original text was inserted instead.</source>
        <translation>モデルから使える結果が返りませんでした — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>OpenRouter is overloaded right now — the original text was inserted instead.</source>
        <translation>OpenRouter が現在混み合っています — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>There is no network connection — the original text was inserted instead.</source>
        <translation>ネットワークに接続されていません — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>The translation request timed out — the original text was inserted instead.</source>
        <translation>翻訳リクエストがタイムアウトしました — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>OpenRouter had a server error — the original text was inserted instead.</source>
        <translation>OpenRouter でサーバーエラーが発生しました — 代わりに元のテキストを入力しました。</translation>
    </message>
    <message>
        <source>1 entry added</source>
        <translation>1 件のエントリを追加しました</translation>
    </message>
    <message>
        <source>%lld entries added</source>
        <translation>%lld 件のエントリを追加しました</translation>
    </message>
    <message>
        <source>1 entry updated</source>
        <translation>1 件のエントリを更新しました</translation>
    </message>
    <message>
        <source>%lld entries updated</source>
        <translation>%lld 件のエントリを更新しました</translation>
    </message>
    <message>
        <source>1 entry unchanged</source>
        <translation>1 件のエントリは変更なし</translation>
    </message>
    <message>
        <source>%lld entries unchanged</source>
        <translation>%lld 件のエントリは変更なし</translation>
    </message>
    <message>
        <source>1 line could not be read:</source>
        <translation>1 行を読み取れませんでした:</translation>
    </message>
    <message>
        <source>%lld lines could not be read:</source>
        <translation>%lld 行を読み取れませんでした:</translation>
    </message>
    <message>
        <source>…and 1 more line.</source>
        <translation>…ほか 1 行。</translation>
    </message>
    <message>
        <source>…and %lld more lines.</source>
        <translation>…ほか %lld 行。</translation>
    </message>
    <message>
        <source>The quoted field is never closed before the end of the file.</source>
        <translation>引用符で囲まれたフィールドがファイルの終わりまでに閉じられていません。</translation>
    </message>
    <message>
        <source>Expected 2 columns (word, replacement), found %lld.</source>
        <translation>2 列（単語、置換）が必要ですが、%lld 列ありました。</translation>
    </message>
    <message>
        <source>The word column is empty.</source>
        <translation>単語の列が空です。</translation>
    </message>
    <message>
        <source>The file is not text: it contains binary data. Export the vocabulary as CSV and import it again.</source>
        <translation>ファイルがテキストではありません: バイナリデータが含まれています。語彙を CSV として書き出し、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>The file is too large for a vocabulary: the limit is %lld MB. Import a smaller file.</source>
        <translation>語彙ファイルが大きすぎます: 上限は %lld MB です。小さいファイルを読み込んでください。</translation>
    </message>
    <message>
        <source>Nothing to import: the file has no entries.</source>
        <translation>読み込むものがありません: ファイルにエントリがありません。</translation>
    </message>
    <message>
        <source>No entries imported.</source>
        <translation>エントリは読み込まれませんでした。</translation>
    </message>
    <message>
        <source>This is not a regular file, so it cannot be imported as a vocabulary. Choose a CSV or text file saved on disk.</source>
        <translation>通常のファイルではないため、語彙として読み込めません。ディスクに保存された CSV またはテキストファイルを選んでください。</translation>
    </message>
    <message>
        <source>The file could not be read (%@). Nothing was imported.</source>
        <translation>ファイルを読み取れませんでした（%@）。何も読み込まれていません。</translation>
    </message>
    <message>
        <source>The word column has no usable text.</source>
        <translation>単語の列に使えるテキストがありません。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Mouse %lld</source>
        <translation>マウス %lld</translation>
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
        <translation>未接続</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>ベータ</translation>
    </message>
    <message>
        <source>Connecting to your microphone…</source>
        <translation>マイクに接続中…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Line %lld: %@</source>
        <translation>%lld 行目: %@</translation>
    </message>
    <message>
        <source>The model host answered %lld for %@.</source>
        <translation>モデルサーバーの応答は %lld でした（%@）。</translation>
    </message>
    <message>
        <source>Not enough disk space for the model: %lld bytes needed, %lld available.</source>
        <translation>モデルを保存するディスク容量が足りません: 必要 %lld バイト、空き %lld バイト。</translation>
    </message>
    <message>
        <source>Mivato can’t switch models while files or links are being transcribed.</source>
        <translation>ファイルやリンクの文字起こし中は Mivato のモデルを切り替えられません。</translation>
    </message>
    <message>
        <source>Mivato could not start dictation.</source>
        <translation>Mivato は音声入力を開始できませんでした。</translation>
    </message>
    <message>
        <source>Your chosen microphone is not connected. Connect it, or choose another one in Settings.</source>
        <translation>選択したマイクが接続されていません。接続するか、設定で別のマイクを選んでください。</translation>
    </message>
    <message>
        <source>The disk is almost full — free some space to record a call.</source>
        <translation>ディスクの空き容量がほとんどありません。通話を録音するには空き容量を増やしてください。</translation>
    </message>
    <message>
        <source>Only regular files can be transcribed.</source>
        <translation>文字起こしできるのは通常のファイルだけです。</translation>
    </message>
    <message>
        <source>The file is too large to transcribe.</source>
        <translation>ファイルが大きすぎて文字起こしできません。</translation>
    </message>
    <message>
        <source>The word or replacement is longer than %@ characters.</source>
        <translation>単語または置き換えが %@ 文字を超えています。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Recognition language</source>
        <translation>認識言語</translation>
    </message>
    <message>
        <source>Search languages</source>
        <translation>言語を検索</translation>
    </message>
    <message>
        <source>No language matches “%@”</source>
        <translation>「%@」に一致する言語はありません</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>語彙</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>連携</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Models library</source>
        <translation>モデルライブラリ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Call recording is unavailable</source>
        <translation>通話録音は利用できません</translation>
    </message>
    <message>
        <source>Mivato could not set up call recording on this computer.</source>
        <translation>Mivato はこのコンピュータで通話録音を設定できませんでした。</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Couldn’t delete this dictation. Try again.</source>
        <translation>この音声入力を削除できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Nothing dictated yet</source>
        <translation>まだ音声入力はありません</translation>
    </message>
    <message>
        <source>Everything you dictate shows up here — including anything Mivato couldn’t paste, so your words are never lost.</source>
        <translation>音声入力した内容はすべてここに表示されます。Mivato が貼り付けられなかった内容も含まれるので、言葉が失われることはありません。</translation>
    </message>
    <message>
        <source>Pasted</source>
        <translation>貼り付け済み</translation>
    </message>
    <message>
        <source>Not pasted</source>
        <translation>貼り付けられませんでした</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>· %@</source>
        <translation>· %@</translation>
    </message>
    <message>
        <source>Translation failed — original inserted</source>
        <translation>翻訳に失敗しました — 原文を挿入しました</translation>
    </message>
    <message>
        <source>Translated with %@</source>
        <translation>%@ で翻訳</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>単語数</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>1日あたりの単語数</translation>
    </message>
    <message>
        <source>Nothing dictated in this period.</source>
        <translation>この期間の音声入力はありません。</translation>
    </message>
    <message>
        <source>word dictated</source>
        <translation>単語を入力</translation>
    </message>
    <message>
        <source>words dictated</source>
        <translation>単語を入力</translation>
    </message>
    <message>
        <source>time you spoke</source>
        <translation>回話しました</translation>
    </message>
    <message>
        <source>times you spoke</source>
        <translation>回話しました</translation>
    </message>
    <message>
        <source>words per minute</source>
        <translation>単語/分</translation>
    </message>
    <message>
        <source>not measured yet</source>
        <translation>まだ計測されていません</translation>
    </message>
    <message>
        <source>Last %lld days</source>
        <translation>過去 %lld 日間</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>モデルを検索</translation>
    </message>
    <message>
        <source>No model matches “%@”</source>
        <translation>「%@」に一致するモデルはありません</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>確認済み</translation>
    </message>
    <message>
        <source>Found a bug or have an idea?</source>
        <translation>不具合を見つけた、またはアイデアがありますか？</translation>
    </message>
    <message>
        <source>Write to us. Every email is read by the person who builds Mivato. Mivato sends no crash reports and no usage data, so a bug you don't report is a bug we don't know about — and an idea you don't send is one we never hear.</source>
        <translation>ご連絡ください。メールはすべて Mivato を作っている本人が読みます。Mivato はクラッシュレポートも利用データも送信しないため、報告されない不具合は私たちには分からず、送られないアイデアは私たちに届きません。</translation>
    </message>
    <message>
        <source>Write to us</source>
        <translation>メールを書く</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Mivato couldn't open your email app. Copy the address and write to us from wherever you read your mail.</source>
        <translation>Mivato はメールアプリを開けませんでした。アドレスをコピーして、普段お使いのメールから送ってください。</translation>
    </message>
    <message>
        <source>This goes with your email, so we don't have to ask:</source>
        <translation>質問の手間を省くため、次の内容がメールに添えられます：</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Powers dictate-with-translation. Your own key, your own usage.</source>
        <translation>翻訳付き音声入力に使います。あなた自身のキーで、あなた自身の利用量です。</translation>
    </message>
    <message>
        <source>OpenRouter API key</source>
        <translation>OpenRouter API キー</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Remove key</source>
        <translation>キーを削除</translation>
    </message>
    <message>
        <source>Mivato sends nothing on its own. When you dictate with translation, the text goes to OpenRouter and to the provider of the model you picked. Verify sends your key to %@; opening Translation fetches the model list from there. Audio never leaves this computer.</source>
        <translation>Mivato が自分から何かを送ることはありません。翻訳付きで音声入力すると、テキストは OpenRouter と選んだモデルの提供元に送られます。「確認」はキーを %@ に送ります。「翻訳」を開くとそこからモデル一覧を取得します。音声がこのコンピュータの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Read the OpenRouter privacy policy</source>
        <translation>OpenRouter のプライバシーポリシーを読む</translation>
    </message>
    <message>
        <source>Couldn't remove the key. Try again.</source>
        <translation>キーを削除できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Verified. Free quota isn't reported for this key.</source>
        <translation>確認しました。このキーの無料枠は報告されていません。</translation>
    </message>
    <message>
        <source>%lld of %lld free requests left today</source>
        <translation>本日の無料リクエスト残り %lld / %lld</translation>
    </message>
    <message>
        <source>Add $10 of credits once to raise the daily limit to 1000.</source>
        <translation>一度 10 ドル分のクレジットを追加すると、1 日の上限が 1000 に上がります。</translation>
    </message>
    <message>
        <source>That key was rejected. Check it and try again.</source>
        <translation>このキーは拒否されました。確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn't reach OpenRouter. Try again in a moment.</source>
        <translation>OpenRouter に接続できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Verified, but the key couldn't be saved in the system keyring.</source>
        <translation>確認できましたが、キーをシステムのキーリングに保存できませんでした。</translation>
    </message>
    <message>
        <source>Couldn't read the saved key from the system keyring.</source>
        <translation>保存されたキーをシステムのキーリングから読み取れませんでした。</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>元の言語</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Translation model</source>
        <translation>翻訳モデル</translation>
    </message>
    <message>
        <source>Not in the list? Paste any OpenRouter model id here</source>
        <translation>一覧にない場合は、OpenRouter のモデル ID をここに貼り付けてください</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Placeholders: {{source_language}}, {{target_language}}, {{text}}. If your prompt omits {{text}}, Mivato sends the transcript as a separate message right after it.</source>
        <translation>プレースホルダー：{{source_language}}、{{target_language}}、{{text}}。プロンプトに {{text}} がない場合、Mivato は文字起こしをその直後に別のメッセージとして送ります。</translation>
    </message>
    <message>
        <source>Add your OpenRouter key in Integrations to translate</source>
        <translation>翻訳するには「連携」で OpenRouter のキーを追加してください</translation>
    </message>
    <message>
        <source>Free only</source>
        <translation>無料のみ</translation>
    </message>
    <message>
        <source>Mouse shortcut takes a mouse button, not a keyboard key.</source>
        <translation>マウスショートカットにはキーボードのキーではなく、マウスボタンを指定してください。</translation>
    </message>
    <message>
        <source>This shortcut takes a keyboard key, not a mouse button.</source>
        <translation>このショートカットには、マウスボタンではなくキーボードのキーを使います。</translation>
    </message>
    <message>
        <source>Left and right clicks stay with your computer — pick another mouse button.</source>
        <translation>左クリックと右クリックはコンピュータ用に残されています。別のマウスボタンを選んでください。</translation>
    </message>
    <message>
        <source>%@ is already set to %@.</source>
        <translation>%@ はすでに「%@」に設定されています。</translation>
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
        <translation>キー %lld</translation>
    </message>
    <message>
        <source>This shortcut won't fire while another program holds the keyboard, a password prompt for example.</source>
        <translation>ほかのプログラムがキーボードを占有している間（パスワードの入力画面など）は、このショートカットは動作しません。</translation>
    </message>
    <message>
        <source>Most keyboards never report Fn to the computer, so this shortcut may never fire.</source>
        <translation>ほとんどのキーボードは Fn キーをコンピュータに伝えないため、このショートカットは動作しない可能性があります。</translation>
    </message>
    <message>
        <source>Mivato presses left Ctrl itself when it pastes. This still works, but right Ctrl leaves more margin for error.</source>
        <translation>Mivato は貼り付けのときに自分で左 Ctrl を押します。このままでも動作しますが、右 Ctrl のほうが誤作動の余地が少なくなります。</translation>
    </message>
    <message>
        <source>Toggle Recording</source>
        <translation>録音の開始/停止</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>録音をキャンセル</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>押して話す</translation>
    </message>
    <message>
        <source>Mouse shortcut</source>
        <translation>マウスショートカット</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Call Recording</source>
        <translation>通話録音</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>キーを押してください…</translation>
    </message>
    <message>
        <source>Record shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>ショートカットを消去</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Path is outdated</source>
        <translation>パスが古くなっています</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>名前はすでに使用されています</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>Already installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Update path</source>
        <translation>パスを更新</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>An entry named "%@" is already registered here for another server (%@). Mivato won't overwrite it — you'll need to resolve this manually in the client's config file.</source>
        <translation>「%@」という名前のエントリが、別のサーバー用にすでに登録されています（%@）。Mivato は上書きしません。クライアントの設定ファイルで手動で解決してください。</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Awaiting confirmation</source>
        <translation>確認待ち</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Denied (%@)</source>
        <translation>拒否（%@）</translation>
    </message>
    <message>
        <source>tool disabled</source>
        <translation>ツールが無効</translation>
    </message>
    <message>
        <source>%lld tools, %lld destructive</source>
        <translation>ツール %lld 個、うち破壊的 %lld 個</translation>
    </message>
    <message>
        <source>Show config</source>
        <translation>設定を表示</translation>
    </message>
    <message>
        <source>Expose tools to agents</source>
        <translation>エージェントにツールを公開</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy config</source>
        <translation>設定をコピー</translation>
    </message>
    <message>
        <source>Pending confirmations</source>
        <translation>保留中の確認</translation>
    </message>
    <message>
        <source>Nothing waiting for you</source>
        <translation>確認待ちはありません</translation>
    </message>
    <message>
        <source>Mivato will show a request here whenever a connected agent asks to remove a vocabulary rule or remove a model. Reading files needs no confirmation: an agent may transcribe any file your account can open.</source>
        <translation>接続中のエージェントが語彙ルールやモデルの削除を求めると、ここにリクエストが表示されます。ファイルの読み取りには確認は不要です。エージェントは、あなたのアカウントで開けるファイルならどれでも文字起こしできます。</translation>
    </message>
    <message>
        <source>Mivato couldn't complete this action: </source>
        <translation>Mivato はこの操作を完了できませんでした：</translation>
    </message>
    <message>
        <source>Couldn't complete this action</source>
        <translation>この操作を完了できませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Expired — no longer waiting for a response</source>
        <translation>期限切れ — 応答を待っていません</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
    <message>
        <source>Call journal</source>
        <translation>呼び出し履歴</translation>
    </message>
    <message>
        <source>No calls yet</source>
        <translation>呼び出しはまだありません</translation>
    </message>
    <message>
        <source>Every tool call a connected agent makes shows up here — when it happened, which agent called, which tool, and how it ended. Never the transcript text itself.</source>
        <translation>接続中のエージェントによるツール呼び出しはすべてここに表示されます。いつ、どのエージェントが、どのツールを呼び出し、どう終わったか。文字起こしのテキストそのものは表示されません。</translation>
    </message>
    <message>
        <source>When on, a connected MCP client — a third-party AI agent — can call the tools below: transcribe files and links, read and edit your vocabulary, and manage installed models. Mivato itself sends nothing anywhere; only the tool calls and their results are exchanged with that connected agent.</source>
        <translation>オンにすると、接続中の MCP クライアント（サードパーティの AI エージェント）が以下のツールを呼び出せます：ファイルやリンクの文字起こし、語彙の閲覧と編集、インストール済みモデルの管理。Mivato 自身はどこにも何も送信しません。その接続中のエージェントとやり取りされるのは、ツール呼び出しとその結果だけです。</translation>
    </message>
    <message>
        <source>Let agents read your history and recordings</source>
        <translation>エージェントに履歴と録音の読み取りを許可</translation>
    </message>
    <message>
        <source>Off by default. When on, a connected agent can read what you dictated, the transcripts of files and links you ran through Mivato, and the transcripts of calls you recorded — for example, to spot words recognition keeps getting wrong and build vocabulary rules from them. Reading only: an agent can’t change or delete any of it. Turn it off and the same tools answer with a refusal.</source>
        <translation>既定ではオフです。オンにすると、接続中のエージェントが、あなたが音声入力した内容、Mivato で処理したファイルやリンクの文字起こし、録音した通話の文字起こしを読めるようになります。たとえば、認識が何度も間違える単語を見つけて語彙ルールを作るためです。読み取りのみで、エージェントが変更や削除をすることはできません。オフにすると、同じツールは拒否を返します。</translation>
    </message>
    <message>
        <source>Connected clients</source>
        <translation>接続クライアント</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn this on, the tools above are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato が自らデータをどこかへ送ることはありません。ただし、これをオンにすると、上のツールは別のプログラム（MCP クライアント）によって使われ、そのプログラムは独自にネットワークへアクセスすることがあります。そのプログラムが結果をどう扱うかは、Mivato の管理外です。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Destructive</source>
        <translation>破壊的</translation>
    </message>
    <message>
        <source>The client's tool failed without saying why.</source>
        <translation>クライアントのツールが理由を示さずに失敗しました。</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>録音中…</translation>
    </message>
    <message>
        <source>Mivato hears</source>
        <translation>Mivatoが聞き取る語</translation>
    </message>
    <message>
        <source>You get</source>
        <translation>表示される語</translation>
    </message>
    <message>
        <source>“%@” will no longer be spelled your way in new transcripts.</source>
        <translation>新しい文字起こしでは、「%@」はあなたの表記で書かれなくなります。</translation>
    </message>
    <message>
        <source>“%@” will no longer be replaced with “%@” in new transcripts.</source>
        <translation>新しい文字起こしでは、「%@」は「%@」に置き換えられなくなります。</translation>
    </message>
    <message>
        <source>Mivato keeps no copy of the original audio or wording, so this can’t be undone, and transcripts it already fixed stay as they are. You can always type the word in again.</source>
        <translation>Mivatoは元の音声や文面のコピーを保存しないため、元に戻せません。すでに修正された文字起こしはそのまま残ります。単語はいつでも入力し直せます。</translation>
    </message>
    <message>
        <source>No words yet</source>
        <translation>まだ単語がありません</translation>
    </message>
    <message>
        <source>Add a word Mivato keeps misspelling — a name, a brand, a term — and it will be written your way in every transcript. Import a list at any time.</source>
        <translation>Mivatoがいつも書き間違える単語（名前、ブランド、用語など）を追加すると、すべての文字起こしであなたの表記で書かれます。リストはいつでも読み込めます。</translation>
    </message>
    <message>
        <source>any case</source>
        <translation>大文字小文字を問わない</translation>
    </message>
    <message>
        <source>Edit this word</source>
        <translation>この単語を編集</translation>
    </message>
    <message>
        <source>Delete this word from your vocabulary</source>
        <translation>この単語を語彙から削除</translation>
    </message>
    <message>
        <source>You get — leave empty to just fix the spelling</source>
        <translation>表示される語 — 表記を直すだけなら空欄のまま</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>「%@」を編集</translation>
    </message>
    <message>
        <source>Delete “%@”</source>
        <translation>「%@」を削除</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>試す</translation>
    </message>
    <message>
        <source>Try the example “%@”</source>
        <translation>例「%@」を試す</translation>
    </message>
    <message>
        <source>Put this example into the field above</source>
        <translation>この例を上の欄に入れる</translation>
    </message>
    <message>
        <source>Reload File</source>
        <translation>ファイルを再読み込み</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>それでも保存</translation>
    </message>
    <message>
        <source>Some words couldn’t be read</source>
        <translation>一部の単語を読み込めませんでした</translation>
    </message>
    <message>
        <source>Repeated words were merged</source>
        <translation>重複した単語をまとめました</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json couldn’t be read, so it’s missing from the list below.</source>
        <translation>vocabulary.json の 1 件の項目を読み込めなかったため、下の一覧にありません。</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json couldn’t be read, so they’re missing from the list below.</source>
        <translation>vocabulary.json の %lld 件の項目を読み込めなかったため、下の一覧にありません。</translation>
    </message>
    <message>
        <source>The file itself is untouched — you can open it in a text editor and rescue them. Saving anything here rewrites the file and drops them for good.</source>
        <translation>ファイル自体は変更されていません。テキストエディタで開いて救出できます。ここで何かを保存するとファイルが書き直され、それらは完全に失われます。</translation>
    </message>
    <message>
        <source>1 entry in vocabulary.json repeated a word already in the list, so it was merged.</source>
        <translation>vocabulary.json の 1 件の項目が一覧にある単語と重複していたため、まとめました。</translation>
    </message>
    <message>
        <source>%lld entries in vocabulary.json repeated words already in the list, so they were merged.</source>
        <translation>vocabulary.json の %lld 件の項目が一覧にある単語と重複していたため、まとめました。</translation>
    </message>
    <message>
        <source>Mivato keeps the last version of each word — the one dictation applies, merged or not. The file is untouched until you save; saving rewrites it without the repeats.</source>
        <translation>Mivatoは各単語の最後の版（まとめたかどうかにかかわらず、音声入力が適用するもの）を残します。保存するまでファイルは変更されず、保存すると重複なしで書き直されます。</translation>
    </message>
    <message>
        <source>Example file saved as “%@”.</source>
        <translation>例のファイルを「%@」として保存しました。</translation>
    </message>
    <message>
        <source>Couldn’t save the example file: %@</source>
        <translation>例のファイルを保存できませんでした: %@</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Drop a vocabulary file here</source>
        <translation>ここに語彙ファイルをドロップ</translation>
    </message>
    <message>
        <source>Mivato reads: %@</source>
        <translation>Mivatoが読める形式: %@</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Example File</source>
        <translation>例のファイル</translation>
    </message>
    <message>
        <source>Couldn’t detect the file’s encoding</source>
        <translation>ファイルの文字コードを判別できませんでした</translation>
    </message>
    <message>
        <source>Import Anyway</source>
        <translation>それでも読み込む</translation>
    </message>
    <message>
        <source>Vocabulary files</source>
        <translation>語彙ファイル</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSVファイル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>This changes nothing yet — type the word the way you want to see it written.</source>
        <translation>このままでは何も変わりません。書いてほしい表記で単語を入力してください。</translation>
    </message>
    <message>
        <source>Terms fix spelling and capitalisation of words Mivato already heard correctly — they don’t teach it new words.</source>
        <translation>用語は、Mivatoがすでに正しく聞き取れている単語の表記と大文字小文字を決めるものです。新しい単語を覚えさせるものではありません。</translation>
    </message>
    <message>
        <source>Replacement for “%@”</source>
        <translation>「%@」の置き換え</translation>
    </message>
    <message>
        <source>Write it the way you want to see it</source>
        <translation>表示したい表記で入力</translation>
    </message>
    <message>
        <source>Add a word — a name, a brand, a term</source>
        <translation>単語を追加（名前、ブランド、用語など）</translation>
    </message>
    <message>
        <source>⏎ saves the pair · Esc goes back to the word</source>
        <translation>⏎ でペアを保存 · Esc で単語に戻る</translation>
    </message>
    <message>
        <source>⏎ saves it as a term · Ctrl+⏎ lets you type a replacement instead</source>
        <translation>⏎ で用語として保存 · Ctrl+⏎ で置き換えを入力</translation>
    </message>
    <message>
        <source>Nothing was saved: Mivato still can’t read your vocabulary file.</source>
        <translation>何も保存されていません: Mivatoはまだ語彙ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Nothing was saved yet. Saving now would drop the entries Mivato couldn’t read. Rescue them in a text editor and choose Reload File, or choose Save Anyway to continue without them.</source>
        <translation>まだ何も保存されていません。今保存すると、Mivatoが読み込めなかった項目が失われます。テキストエディタで救出して「ファイルを再読み込み」を選ぶか、「それでも保存」を選んでそれらなしで続けてください。</translation>
    </message>
    <message>
        <source>Couldn’t save your vocabulary: %@ Your words on disk are unchanged.</source>
        <translation>語彙を保存できませんでした: %@ ディスク上の単語は変更されていません。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Vocabulary is unavailable</source>
        <translation>語彙を利用できません</translation>
    </message>
    <message>
        <source>Mivato couldn’t read vocabulary.json. Your file was left exactly as it is — nothing was overwritten — so you can open it in a text editor and rescue what’s inside. Adding, editing and importing stay off until the file can be read again.</source>
        <translation>Mivatoは vocabulary.json を読み込めませんでした。ファイルはそのまま残っており、何も上書きされていないので、テキストエディタで開いて中身を救出できます。ファイルを再び読み込めるまで、追加・編集・読み込みはできません。</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the folder your vocabulary lives in, so there’s nowhere to read or save words right now. Dictation keeps working — just without your vocabulary.</source>
        <translation>Mivatoは語彙を保存するフォルダを開けなかったため、今は単語を読み込むことも保存することもできません。音声入力はそのまま使えます（語彙なしで）。</translation>
    </message>
    <message>
        <source>Mivato couldn’t open your vocabulary: %@ Nothing was changed.</source>
        <translation>Mivatoは語彙を開けませんでした: %@ 何も変更されていません。</translation>
    </message>
    <message>
        <source>Delete this word?</source>
        <translation>この単語を削除しますか?</translation>
    </message>
    <message>
        <source>“%@” was not imported. Mivato reads: %@.</source>
        <translation>「%@」は読み込まれませんでした。Mivatoが読める形式: %@。</translation>
    </message>
    <message>
        <source>%lld files were not imported (%@). Mivato reads: %@.</source>
        <translation>%lld 件のファイルは読み込まれませんでした（%@）。Mivatoが読める形式: %@。</translation>
    </message>
    <message>
        <source>“%@” was skipped</source>
        <translation>「%@」はスキップされました</translation>
    </message>
    <message>
        <source>%lld files were skipped (%@)</source>
        <translation>%lld 件のファイルはスキップされました（%@）</translation>
    </message>
    <message>
        <source>%@: Mivato imports one file at a time.</source>
        <translation>%@: Mivatoは一度に 1 つのファイルを読み込みます。</translation>
    </message>
    <message>
        <source>Nothing to import. Drop a file Mivato reads: %@.</source>
        <translation>読み込むものがありません。Mivatoが読める形式のファイルをドロップしてください: %@。</translation>
    </message>
    <message>
        <source>“%@” added.</source>
        <translation>「%@」を追加しました。</translation>
    </message>
    <message>
        <source>“%@” updated.</source>
        <translation>「%@」を更新しました。</translation>
    </message>
    <message>
        <source>“%@” is already in your vocabulary.</source>
        <translation>「%@」はすでに語彙にあります。</translation>
    </message>
    <message>
        <source>Type a word first.</source>
        <translation>まず単語を入力してください。</translation>
    </message>
    <message>
        <source>Fix the spelling</source>
        <translation>表記を直す</translation>
    </message>
    <message>
        <source>Mivato hears the word already — you just want it written your way.</source>
        <translation>Mivatoはすでにその単語を聞き取れています。あとはあなたの表記で書かせるだけです。</translation>
    </message>
    <message>
        <source>Replace a word</source>
        <translation>単語を置き換える</translation>
    </message>
    <message>
        <source>Mivato hears something else entirely — swap it for the right word.</source>
        <translation>Mivatoがまったく別の語として聞き取る場合は、正しい単語に置き換えます。</translation>
    </message>
    <message>
        <source>Drop an audio or video file here</source>
        <translation>ここにオーディオファイルまたはビデオファイルをドロップ</translation>
    </message>
    <message>
        <source>Mivato opens: %@</source>
        <translation>Mivato で開けるファイル: %@</translation>
    </message>
    <message>
        <source>Choose Files…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Copy video link</source>
        <translation>ビデオのリンクをコピー</translation>
    </message>
    <message>
        <source>Remove this row from the list. The transcript stays in History.</source>
        <translation>この行をリストから削除します。書き起こしは履歴に残ります。</translation>
    </message>
    <message>
        <source>Transcribing %@</source>
        <translation>%@ を書き起こし中</translation>
    </message>
    <message>
        <source>%lld percent</source>
        <translation>%lld パーセント</translation>
    </message>
    <message>
        <source>Copy the video link: %@</source>
        <translation>ビデオのリンクをコピー: %@</translation>
    </message>
    <message>
        <source>Remove %@ from the list</source>
        <translation>%@ をリストから削除</translation>
    </message>
    <message>
        <source>Mivato can’t transcribe right now: its transcription queue could not be set up.</source>
        <translation>Mivato は現在書き起こしできません: 書き起こしキューを設定できませんでした。</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Clear finished</source>
        <translation>完了した項目を消去</translation>
    </message>
    <message>
        <source>Remove all finished, failed, and cancelled rows from the list</source>
        <translation>完了、失敗、キャンセルしたすべての行をリストから削除</translation>
    </message>
    <message>
        <source>No speech model installed</source>
        <translation>音声モデルがインストールされていません</translation>
    </message>
    <message>
        <source>Files and links are transcribed with the model you picked as active — the same one dictation uses. Install a model in Models library, then come back here to queue files and links.</source>
        <translation>ファイルとリンクは、アクティブに選んだモデル(音声入力と同じモデル)で書き起こされます。モデルライブラリでモデルをインストールしてから、ここに戻ってファイルやリンクをキューに追加してください。</translation>
    </message>
    <message>
        <source>Go to Models Library</source>
        <translation>モデルライブラリへ移動</translation>
    </message>
    <message>
        <source>Or paste a YouTube link</source>
        <translation>または YouTube のリンクをペースト</translation>
    </message>
    <message>
        <source>“%@” is not a supported format. Mivato opens: %@.</source>
        <translation>“%@”はサポートされていない形式です。Mivato で開けるファイル: %@。</translation>
    </message>
    <message>
        <source>%lld files are not a supported format (%@). Mivato opens: %@.</source>
        <translation>%lld 個のファイルはサポートされていない形式です(%@)。Mivato で開けるファイル: %@。</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Transcribing</source>
        <translation>書き起こし中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>ダウンロード中</translation>
    </message>
    <message>
        <source>Call recording — %@</source>
        <translation>通話録音 — %@</translation>
    </message>
    <message>
        <source>Watched folder</source>
        <translation>監視フォルダ</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>New files dropped into a folder you choose are queued automatically.</source>
        <translation>選んだフォルダに入れた新しいファイルは自動的にキューに追加されます。</translation>
    </message>
    <message>
        <source>“%@” is unavailable. It may have been disconnected, deleted, or moved.</source>
        <translation>“%@”は利用できません。接続が解除されたか、削除または移動された可能性があります。</translation>
    </message>
    <message>
        <source>Plain Text (.txt)</source>
        <translation>プレーンテキスト(.txt)</translation>
    </message>
    <message>
        <source>SubRip (.srt)</source>
        <translation>SubRip(.srt)</translation>
    </message>
    <message>
        <source>WebVTT (.vtt)</source>
        <translation>WebVTT(.vtt)</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>書き起こし</translation>
    </message>
    <message>
        <source>Mivato doesn't support any of the selected files.</source>
        <translation>Mivato は選択したファイルのいずれにも対応していません。</translation>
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
        <translation>ダウンロード中 — ファイル %lld / %lld</translation>
    </message>
    <message>
        <source>Looking up the model files…</source>
        <translation>モデルファイルを確認しています…</translation>
    </message>
    <message>
        <source>Preparing the model…</source>
        <translation>モデルを準備しています…</translation>
    </message>
    <message>
        <source>The model needs %@, but only %@ is free. Free up some space and try again.</source>
        <translation>モデルには %@ が必要ですが、空き容量は %@ しかありません。空き容量を増やしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>The download was interrupted. Retrying picks up where it stopped — you won’t start over.</source>
        <translation>ダウンロードが中断されました。再試行すると中断したところから再開します。最初からやり直す必要はありません。</translation>
    </message>
    <message>
        <source>Mivato can’t reach the model host. This usually means a network filter or company proxy is blocking it. Retrying won’t help until that changes — you can also install the model manually.</source>
        <translation>Mivato はモデルのホストに接続できません。通常、ネットワークフィルターや社内プロキシがブロックしています。その状況が変わるまで再試行しても解決しません。モデルを手動でインストールすることもできます。</translation>
    </message>
    <message>
        <source>The model host answered with an unexpected error (%lld). Try again in a moment.</source>
        <translation>モデルのホストが予期しないエラー（%lld）を返しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The downloaded model didn’t match its checksum, so Mivato removed it. A broken model is worse than none. Try downloading again.</source>
        <translation>ダウンロードしたモデルがチェックサムと一致しなかったため、Mivato は削除しました。壊れたモデルはないよりも悪いものです。もう一度ダウンロードしてください。</translation>
    </message>
    <message>
        <source>The installed model is incomplete. Downloading it again will repair it.</source>
        <translation>インストールされたモデルが不完全です。もう一度ダウンロードすると修復されます。</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>バージョン %@</translation>
    </message>
    <message>
        <source>On-device dictation for Linux. %@</source>
        <translation>Linux 向けのオンデバイス音声入力。%@</translation>
    </message>
    <message>
        <source>Your voice never leaves this computer. Your text stays here too — unless you turn on translation yourself.</source>
        <translation>あなたの声がこのコンピュータの外に出ることはありません。翻訳を自分でオンにしない限り、テキストもここに留まります。</translation>
    </message>
    <message>
        <source>What leaves this computer</source>
        <translation>このコンピュータから送信されるもの</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Read the %@</source>
        <translation>%@ を読む</translation>
    </message>
    <message>
        <source>Speech recognition can use the %@ model by %@, licensed under %@.</source>
        <translation>音声認識には %@（%@ 製、%@ ライセンス）を使用できます。</translation>
    </message>
    <message>
        <source>Model loading and inference use %@, licensed under the %@.</source>
        <translation>モデルの読み込みと推論には %@（%@）を使用しています。</translation>
    </message>
    <message>
        <source>Whisper models run on %@, licensed under the %@.</source>
        <translation>Whisper モデルは %@（%@）で動作します。</translation>
    </message>
    <message>
        <source>Download the speech model</source>
        <translation>音声モデルをダウンロード</translation>
    </message>
    <message>
        <source>%@ runs entirely on this computer and becomes your default model. It’s about %@.</source>
        <translation>%@ はすべてこのコンピュータ上で動作し、デフォルトのモデルになります。サイズは約 %@ です。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The model is installed and verified.</source>
        <translation>モデルはインストールされ、検証済みです。</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Start using Mivato</source>
        <translation>Mivato を使い始める</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Speech model</source>
        <translation>音声モデル</translation>
    </message>
    <message>
        <source>Your shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Your voice never leaves your computer.</source>
        <translation>あなたの声がコンピュータの外に出ることはありません。</translation>
    </message>
    <message>
        <source>Mivato turns speech into text right here, on this computer. No account, no upload, no server — unless you turn on translation yourself. Setup takes about a minute.</source>
        <translation>Mivato はこのコンピュータ上で音声をテキストに変換します。アカウントもアップロードもサーバーも不要です（翻訳を自分でオンにした場合を除く）。セットアップは 1 分ほどで終わります。</translation>
    </message>
    <message>
        <source>Model download — once per model, only when you choose to install it in Models library. Downloads model weights from %@, never from the model makers’ own sites.</source>
        <translation>モデルのダウンロード — モデルごとに 1 回、モデルライブラリでインストールを選んだときだけ。モデルの重みは %@ からダウンロードし、モデル開発元のサイトからは取得しません。</translation>
    </message>
    <message>
        <source>Update check — only when you ask for one, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>アップデートの確認 — 確認を指示したときだけ、%@ に接続します。公開済みバージョンの一覧をダウンロードするだけで、あなたに関する情報は送信されません。新しいバージョンがある場合、Mivato はそのダウンロードページを開くだけです。</translation>
    </message>
    <message>
        <source>Update check — once a day while automatic checks are on, to %@. Downloads a list of released versions and nothing about you goes with the request. If a newer version is there, Mivato only opens its download page.</source>
        <translation>アップデートの確認 — 自動確認がオンの間、1 日 1 回 %@ に接続します。公開済みバージョンの一覧をダウンロードするだけで、あなたに関する情報は送信されません。新しいバージョンがある場合、Mivato はそのダウンロードページを開くだけです。</translation>
    </message>
    <message>
        <source>Link transcription — only when you paste a link yourself. Sends the video address to YouTube and downloads its audio track. Nothing about you goes with the request, and the audio is transcribed on this computer like any other file.</source>
        <translation>リンクの文字起こし — 自分でリンクを貼り付けたときだけ。動画のアドレスを YouTube に送り、音声トラックをダウンロードします。あなたに関する情報は送信されず、音声は他のファイルと同じくこのコンピュータ上で文字起こしされます。</translation>
    </message>
    <message>
        <source>Translation — only when you dictate with the Translate Dictation shortcut, and only after you add your own OpenRouter key in Integrations. Sends the dictated text to %@ and to the provider of the model you chose. Opening the Translation section fetches the public model list from %@ (no text, and no key unless you saved one); Verify in Integrations sends the key there. Audio is never sent; ordinary dictation makes no network calls.</source>
        <translation>翻訳 — 「翻訳して音声入力」ショートカットで音声入力したときだけ、しかも「連携」で自分の OpenRouter キーを追加した後に限ります。音声入力したテキストを %@ と、選んだモデルの提供元に送信します。「翻訳」セクションを開くと %@ から公開モデル一覧を取得します（テキストは送らず、キーは保存している場合のみ）。「連携」の「確認」はキーをそこへ送信します。音声は決して送信されず、通常の音声入力はネットワークに接続しません。</translation>
    </message>
    <message>
        <source>What never leaves this computer: your audio and the files you open, your dictated text (unless you translate it), your custom dictionary, and your usage statistics. Your computer's hardware identifiers are never sent.</source>
        <translation>このコンピュータから決して出ないもの: あなたの音声と開いたファイル、音声入力したテキスト（翻訳する場合を除く）、カスタム辞書、利用統計。コンピュータのハードウェア識別子が送信されることはありません。</translation>
    </message>
    <message>
        <source>Mivato doesn't send your data anywhere on its own. But once you turn MCP on, its tools are used by a separate program — the MCP client — which may reach the network on its own account. What that program does with the results is outside Mivato's control.</source>
        <translation>Mivato が自らデータをどこかへ送信することはありません。ただし MCP をオンにすると、そのツールは別のプログラム（MCP クライアント）によって使用され、そのプログラムは独自にネットワークへアクセスする場合があります。そのプログラムが結果をどう扱うかは Mivato の管理外です。</translation>
    </message>
    <message>
        <source>The model folder is not available.</source>
        <translation>モデルフォルダを利用できません。</translation>
    </message>
    <message>
        <source>Getting this model ready for the first time</source>
        <translation>このモデルを初めて準備しています</translation>
    </message>
    <message>
        <source>Loading the model…</source>
        <translation>モデルを読み込んでいます…</translation>
    </message>
    <message>
        <source>The first load reads the whole model from disk — this can take a while.</source>
        <translation>初回の読み込みではモデル全体をディスクから読み取るため、しばらく時間がかかることがあります。</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>%lld:%@ elapsed</source>
        <translation>%lld:%@ 経過</translation>
    </message>
    <message>
        <source>active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Active model</source>
        <translation>使用中のモデル</translation>
    </message>
    <message>
        <source>Make active</source>
        <translation>使用する</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Auto lets the model work out the language itself. Naming one keeps it from drifting into a similar language — and saves Whisper a detection pass.</source>
        <translation>「自動」ではモデルが言語を自分で判断します。言語を指定すると似た言語への取り違えを防ぎ、Whisper の言語判定も省けます。</translation>
    </message>
    <message>
        <source>Downloading model</source>
        <translation>モデルをダウンロード中</translation>
    </message>
    <message>
        <source>%@ score</source>
        <translation>%@の評価</translation>
    </message>
    <message>
        <source>Mivato is still getting another model ready.</source>
        <translation>Mivato はまだ別のモデルを準備しています。</translation>
    </message>
    <message>
        <source>1 language</source>
        <translation>1 言語</translation>
    </message>
    <message>
        <source>%lld languages</source>
        <translation>%lld 言語</translation>
    </message>
    <message>
        <source>“%@” will be removed from this computer.</source>
        <translation>「%@」をこのコンピュータから削除します。</translation>
    </message>
    <message>
        <source>Removing “%@” stops dictation from working until you pick another model. Your history and settings stay.</source>
        <translation>「%@」を削除すると、別のモデルを選ぶまで音声入力は使えなくなります。履歴と設定はそのまま残ります。</translation>
    </message>
    <message>
        <source>Transcribing files and links stops as well — including watched folders and files opened with Mivato.</source>
        <translation>ファイルやリンクの文字起こしも止まります（監視フォルダや Mivato で開いたファイルを含む）。</translation>
    </message>
    <message>
        <source>“%@” is already installed — make it active to keep dictating.</source>
        <translation>「%@」はインストール済みです。使用するモデルにすれば音声入力を続けられます。</translation>
    </message>
    <message>
        <source>Couldn’t remove “%@”: %@</source>
        <translation>「%@」を削除できませんでした: %@</translation>
    </message>
    <message>
        <source>No model installed</source>
        <translation>モデルがインストールされていません</translation>
    </message>
    <message>
        <source>Dictation needs a speech model. Download one to start using Mivato again — nothing else you set up was lost.</source>
        <translation>音声入力には音声モデルが必要です。モデルをダウンロードすれば Mivato をまた使えます。ほかの設定はすべて残っています。</translation>
    </message>
    <message>
        <source>%@ used on this computer</source>
        <translation>このコンピュータで %@ 使用中</translation>
    </message>
    <message>
        <source>Remove this model?</source>
        <translation>このモデルを削除しますか？</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Mini</source>
        <translation>ミニ</translation>
    </message>
    <message>
        <source>Promo</source>
        <translation>プロモ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Your desktop didn’t let Mivato change this. Check that the autostart folder %@ exists and can be written, then try again.</source>
        <translation>デスクトップがMivatoによるこの変更を許可しませんでした。自動起動フォルダ %@ が存在し、書き込み可能であることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Mivato checks %@ once a day and always asks before installing anything.</source>
        <translation>Mivatoは1日に1回 %@ を確認し、何かをインストールする前に必ず確認します。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your sound settings.</source>
        <translation>マイクが見つかりません。マイクを接続するか、サウンド設定を確認してください。</translation>
    </message>
    <message>
        <source>Open Sound Settings</source>
        <translation>サウンド設定を開く</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Recording window</source>
        <translation>録音ウインドウ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Auto follows the language of your desktop. Recognition languages are chosen per model.</source>
        <translation>「自動」はデスクトップの言語に従います。認識言語はモデルごとに選択します。</translation>
    </message>
    <message>
        <source>Update application</source>
        <translation>アプリケーションのアップデート</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Launch on login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Mivato waits in the system tray from the moment you log in.</source>
        <translation>ログインした時点から、Mivatoはシステムトレイで待機します。</translation>
    </message>
    <message>
        <source>Keep history for</source>
        <translation>履歴の保存期間</translation>
    </message>
    <message>
        <source>Dictations and file transcripts older than this are deleted automatically.</source>
        <translation>これより古い音声入力とファイルの書き起こしは自動的に削除されます。</translation>
    </message>
    <message>
        <source>Recording from %@.</source>
        <translation>%@ から録音しています。</translation>
    </message>
    <message>
        <source>Starts and stops recording</source>
        <translation>録音を開始・停止します</translation>
    </message>
    <message>
        <source>Discards the active recording</source>
        <translation>進行中の録音を破棄します</translation>
    </message>
    <message>
        <source>Hold to record, release when done</source>
        <translation>押している間録音し、終わったら離します</translation>
    </message>
    <message>
        <source>Tap to toggle, or hold and release when done</source>
        <translation>タップで切り替え、または押し続けて終わったら離します</translation>
    </message>
    <message>
        <source>Like Toggle Recording, but the text is translated before it is inserted</source>
        <translation>「録音の開始/停止」と同じですが、テキストは挿入前に翻訳されます</translation>
    </message>
    <message>
        <source>Records system audio and your microphone</source>
        <translation>システムオーディオとマイクを録音します</translation>
    </message>
    <message>
        <source>Shortcuts stay silent until Mivato can watch the keyboard — this desktop session doesn’t let it see global key presses.</source>
        <translation>Mivatoがキーボードを監視できるまで、ショートカットは反応しません。このデスクトップセッションでは、グローバルなキー入力を取得できません。</translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>no X11 display answers, so keys can be neither watched nor sent</source>
        <translation>X11 ディスプレイが応答しないため、キーの監視も送信もできません</translation>
    </message>
    <message>
        <source>the X server lacks the RECORD or XTEST extension</source>
        <translation>X サーバーに RECORD または XTEST 拡張がありません</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no GlobalShortcuts portal, so no program may watch keys here</source>
        <translation>この Wayland デスクトップには GlobalShortcuts ポータルがないため、ここではどのプログラムもキーを監視できません</translation>
    </message>
    <message>
        <source>this Wayland desktop offers no RemoteDesktop portal, so no program may send the paste keys here</source>
        <translation>この Wayland デスクトップには RemoteDesktop ポータルがないため、ここではどのプログラムも貼り付けキーを送信できません</translation>
    </message>
    <message>
        <source>keys can be neither watched nor sent here</source>
        <translation>ここではキーの監視も送信もできません</translation>
    </message>
    <message>
        <source>Shortcuts and pasting can’t work in this desktop session: %@. You can still go on and transcribe files.</source>
        <translation>このデスクトップセッションではショートカットと貼り付けが使えません：%@。このまま進んでファイルを文字起こしすることはできます。</translation>
    </message>
    <message>
        <source>The check is paused while this window is in the background — bring it back to the front and Mivato will start listening again.</source>
        <translation>このウインドウが背面にある間はチェックを一時停止しています。前面に戻すと Mivato が再び聞き取りを始めます。</translation>
    </message>
    <message>
        <source>Mivato is recording right now — the check will resume in a moment.</source>
        <translation>Mivato は現在録音中です。まもなくチェックを再開します。</translation>
    </message>
    <message>
        <source>Mivato is still getting the microphone ready — one moment.</source>
        <translation>Mivato はまだマイクを準備しています。少々お待ちください。</translation>
    </message>
    <message>
        <source>Say something — the wave should move.</source>
        <translation>何か話してください。波形が動くはずです。</translation>
    </message>
    <message>
        <source>Mivato can hear you.</source>
        <translation>Mivato にあなたの声が届いています。</translation>
    </message>
    <message>
        <source>No audio is reaching Mivato at all — the recorder never started. This is usually the sound server: check that PulseAudio or PipeWire is running and lists an input, then reopen this step.</source>
        <translation>Mivato に音声がまったく届いていません。録音が開始されませんでした。多くの場合はサウンドサーバーが原因です。PulseAudio または PipeWire が動作していて入力が表示されているか確認してから、この手順を開き直してください。</translation>
    </message>
    <message>
        <source>This device isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>このデバイスからは音がまったく送られていません（無音すら届いていません）。接続されて電源が入っているか確認するか、下で別の入力を選んでください。</translation>
    </message>
    <message>
        <source>“%@” isn’t sending any sound at all — not even silence. Check that it’s connected and switched on, or choose another input below.</source>
        <translation>「%@」からは音がまったく送られていません（無音すら届いていません）。接続されて電源が入っているか確認するか、下で別の入力を選んでください。</translation>
    </message>
    <message>
        <source>Your system input reports an unusable format (%lld Hz, %lld channels), so Mivato can’t record from it. Pick a different input in your system’s sound settings.</source>
        <translation>システムの入力が使用できない形式（%lld Hz、%lld チャンネル）を報告しているため、Mivato は録音できません。システムのサウンド設定で別の入力を選んでください。</translation>
    </message>
    <message>
        <source>“%@” couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>「%@」を録音に使用できませんでした。システムのサウンド設定で別の入力を選んでください。</translation>
    </message>
    <message>
        <source>The selected input couldn’t be used for recording. Pick a different input in your system’s sound settings.</source>
        <translation>選択した入力を録音に使用できませんでした。システムのサウンド設定で別の入力を選んでください。</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@. Check your microphone connection and try again.</source>
        <translation>Mivato は聞き取りを開始できませんでした：%@。マイクの接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Mivato couldn’t start listening: %@</source>
        <translation>Mivato は聞き取りを開始できませんでした：%@</translation>
    </message>
    <message>
        <source>Check your microphone</source>
        <translation>マイクを確認</translation>
    </message>
    <message>
        <source>Say a few words and check that Mivato hears you.</source>
        <translation>いくつか言葉を話して、Mivato に聞こえているか確認してください。</translation>
    </message>
    <message>
        <source>Input device</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <source>No microphones found. Connect a microphone or check your system’s sound settings.</source>
        <translation>マイクが見つかりません。マイクを接続するか、システムのサウンド設定を確認してください。</translation>
    </message>
    <message>
        <source>No input device</source>
        <translation>入力デバイスなし</translation>
    </message>
    <message>
        <source>Two permissions</source>
        <translation>2 つの許可</translation>
    </message>
    <message>
        <source>Mivato needs to hear you and to type for you. Nothing leaves this computer.</source>
        <translation>Mivato にはあなたの声を聞き、代わりに入力する必要があります。何もこのコンピュータの外に出ません。</translation>
    </message>
    <message>
        <source>So Mivato can hear what you dictate.</source>
        <translation>Mivato が口述内容を聞き取れるようにします。</translation>
    </message>
    <message>
        <source>Keyboard access</source>
        <translation>キーボードへのアクセス</translation>
    </message>
    <message>
        <source>So Mivato can paste your words where the cursor is.</source>
        <translation>Mivato がカーソル位置に言葉を貼り付けられるようにします。</translation>
    </message>
    <message>
        <source>I allowed it — check again</source>
        <translation>許可しました — もう一度確認</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>No sound server answers, or it lists no input. Connect a microphone or start the sound server, then check again.</source>
        <translation>サウンドサーバーが応答しないか、入力がありません。マイクを接続するかサウンドサーバーを起動してから、もう一度確認してください。</translation>
    </message>
    <message>
        <source>Allow the microphone first.</source>
        <translation>先にマイクを許可してください。</translation>
    </message>
    <message>
        <source>Toggle Recording isn’t assigned. Open Configuration → Keyboard Shortcuts to set it.</source>
        <translation>「録音の切り替え」が割り当てられていません。構成 → キーボードショートカットで設定してください。</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>次のキー</translation>
    </message>
    <message>
        <source>once, say something, then tap it again.</source>
        <translation>を1回押して何か話し、もう一度押してください。</translation>
    </message>
    <message>
        <source>That was too short. Tap the shortcut, say something, then tap it again.</source>
        <translation>短すぎました。ショートカットを押して何か話し、もう一度押してください。</translation>
    </message>
    <message>
        <source>Nothing was recognised. Check that the right microphone is selected and try again.</source>
        <translation>何も認識されませんでした。正しいマイクが選択されているか確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the microphone. Go back a step and check the permission.</source>
        <translation>Mivato はマイクを開けませんでした。1 つ前の手順に戻って許可を確認してください。</translation>
    </message>
    <message>
        <source>The speech model isn’t ready yet. Go back a step and finish the download.</source>
        <translation>音声モデルの準備がまだできていません。1 つ前の手順に戻ってダウンロードを完了してください。</translation>
    </message>
    <message>
        <source>Try it once</source>
        <translation>一度試してみましょう</translation>
    </message>
    <message>
        <source>Dictation works. You’re done.</source>
        <translation>音声入力は動作しています。これで完了です。</translation>
    </message>
    <message>
        <source>Your words will appear here.</source>
        <translation>ここに言葉が表示されます。</translation>
    </message>
    <message>
        <source>This transcript has no timing, so it can only be saved as plain text.</source>
        <translation>この文字起こしにはタイミング情報がないため、プレーンテキストとしてのみ保存できます。</translation>
    </message>
    <message>
        <source>Transcript storage is not available.</source>
        <translation>文字起こしの保存先を利用できません。</translation>
    </message>
    <message>
        <source>Couldn’t read saved transcripts: %@</source>
        <translation>保存された文字起こしを読み込めませんでした: %@</translation>
    </message>
    <message>
        <source>No saved transcript found for “%@” yet.</source>
        <translation>「%@」の保存された文字起こしはまだありません。</translation>
    </message>
    <message>
        <source>Couldn’t save the file: %@</source>
        <translation>ファイルを保存できませんでした: %@</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>%@を書き出す</translation>
    </message>
    <message>
        <source>Save the transcript as TXT, SRT, or VTT — or copy the text</source>
        <translation>文字起こしを TXT、SRT、VTT で保存するか、テキストをコピーします</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Transcribe Again</source>
        <translation>もう一度文字起こし</translation>
    </message>
    <message>
        <source>Save the transcript, copy it, show the audio in the file manager, or transcribe again</source>
        <translation>文字起こしを保存・コピーする、音声をファイルマネージャで表示する、またはもう一度文字起こしします</translation>
    </message>
    <message>
        <source>Delete this recording — the transcript and both audio tracks are removed from this computer</source>
        <translation>この録音を削除します — 文字起こしと両方の音声トラックがこのコンピュータから削除されます</translation>
    </message>
    <message>
        <source>Actions for the recording from %@</source>
        <translation>%@ の録音の操作</translation>
    </message>
    <message>
        <source>Delete the recording from %@</source>
        <translation>%@ の録音を削除</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>For the cleanest transcript, use headphones. Through speakers your microphone also hears the other side, and Mivato has to subtract that echo from your own track.</source>
        <translation>最もきれいな文字起こしにはヘッドフォンを使ってください。スピーカーでは相手の声もマイクに入り、Mivato はそのエコーをあなたのトラックから取り除く必要があります。</translation>
    </message>
    <message>
        <source>No recordings yet</source>
        <translation>まだ録音はありません</translation>
    </message>
    <message>
        <source>Assign a shortcut in Configuration › Keyboard Shortcuts, then press it during a call. Mivato records what you hear and what you say, and transcribes it here.</source>
        <translation>設定 › キーボードショートカットでショートカットを割り当て、通話中に押してください。Mivato が聞こえる音声と話した内容を録音し、ここで文字起こしします。</translation>
    </message>
    <message>
        <source>The audio for this recording is no longer on disk.</source>
        <translation>この録音の音声はもうディスク上にありません。</translation>
    </message>
    <message>
        <source>Transcribing… %lld%%</source>
        <translation>文字起こし中… %lld%%</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Call recording %@</source>
        <translation>通話録音 %@</translation>
    </message>
    <message>
        <source>Transcribe File…</source>
        <translation>ファイルを文字起こし…</translation>
    </message>
    <message>
        <source>Paste Link…</source>
        <translation>リンクをペースト…</translation>
    </message>
    <message>
        <source>Export as %@</source>
        <translation>%@ として書き出す</translation>
    </message>
    <message>
        <source>Cancel Transcription</source>
        <translation>文字起こしをキャンセル</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
    <message>
        <source>An OpenRouter key is 1 to 512 letters, digits and punctuation marks, with no spaces, line breaks or other characters.</source>
        <translation>OpenRouter のキーは、1〜512 文字の英字・数字・記号で、スペースや改行、その他の文字は含みません。</translation>
    </message>
    <message>
        <source>The saved key can’t be used, so translation works as if no key were set.</source>
        <translation>保存されたキーは使用できないため、翻訳はキーが設定されていないものとして動作します。</translation>
    </message>
    <message>
        <source>“%@” can’t be the watched folder: it belongs to the system or holds other people’s files. Choose a folder of your own.</source>
        <translation>「%@」は監視フォルダにできません。システムのフォルダであるか、他のユーザーのファイルを含んでいます。自分のフォルダを選んでください。</translation>
    </message>
    <message>
        <source>Mivato watches only the first %lld folders inside “%@”. Files in the other folders aren’t transcribed.</source>
        <translation>Mivato が監視するのは「%2$@」内の最初の %1$lld 個のフォルダだけです。ほかのフォルダのファイルは文字起こしされません。</translation>
    </message>
    <message>
        <source>The running Mivato did not take %@ of the %@ files; they are not in its queue.</source>
        <translation>実行中の Mivato は %2$@ 件のファイルのうち %1$@ 件を受け取りませんでした。これらはキューに入っていません。</translation>
    </message>
    <message>
        <source>The dictation history can’t be read</source>
        <translation>音声入力の履歴を読み込めません</translation>
    </message>
    <message>
        <source>Mivato couldn’t open the file that holds your dictations. They stay where they are; reopen this screen to try again.</source>
        <translation>Mivato は音声入力を保存しているファイルを開けませんでした。データはそのまま残っています。もう一度試すには、この画面を開き直してください。</translation>
    </message>
    <message>
        <source>The file is no longer there. It may have been moved, renamed or deleted.</source>
        <translation>ファイルが見つかりません。移動、名前の変更、または削除された可能性があります。</translation>
    </message>
    <message>
        <source>Mivato is busy with too many connections. Try again in a moment.</source>
        <translation>Mivato は接続が多すぎて処理できません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>“%@” is holding it.</source>
        <translation>「%@」が使用しています。</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Your dictation shortcut still starts a recording, but the text will not paste until it lets go of the keyboard.</source>
        <translation>別のアプリがキーボードを占有しているため、キー入力はそのアプリにしか届きません。%@ 音声入力のショートカットで録音は始まりますが、キーボードが解放されるまでテキストは貼り付けられません。</translation>
    </message>
    <message>
        <source>Another app has taken the keyboard, so keystrokes reach only that app. %@ Dictation still starts from your modifier shortcut, but the text will not paste until it lets go of the keyboard.</source>
        <translation>別のアプリがキーボードを占有しているため、キー入力はそのアプリにしか届きません。%@ 修飾キーのショートカットで音声入力は始まりますが、キーボードが解放されるまでテキストは貼り付けられません。</translation>
    </message>
</context>
</TS>
