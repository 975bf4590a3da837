<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>アプリケーションを選択</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>インストール済みのアプリケーション:</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>ほかを選択</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>クリックするとファイルブラウザーが開き、インストール済みの一覧にないアプリケーションを選択できます。</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>選択したアプリケーション</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;標準の画像ビューアー&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>アプリケーションの選択をキャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>選択したアプリケーションを確定してダイアログを閉じます。</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>アプリケーションを選択:</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>通常表示に切り替え、調整は近似的に表示されます</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>100% 表示に切り替え、調整は詳細に表示されます</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>コピースタンプ</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>Alt キーを押したまま画像内をクリックして、コピー元を選択してください。</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬さ</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>クローン履歴</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>Kelvaraについて</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>ビルド番号</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Velmoraについて</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>バージョンリビジョン</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>ビルド番号: NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>現在の一意のビルド番号です</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>スキャナー名</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>サードパーティーライセンス</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora および Kelvara は %1 の商標です。&lt;/p&gt;&lt;p&gt;%1 の次の特許により保護されています: %2。&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;本社電話:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;本社FAX:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;支社FAX:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;ホームページ:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;本ソフトウェアの一部は Independent JPEG Group の成果に基づいています。&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;本ソフトウェアの画像編集プラグインは Adobe Software Developer&apos;s Kit を使用して作成されています。&lt;br&gt;&lt;b&gt;Flickr および Dropbox&lt;/b&gt;&lt;br&gt;本製品は Flickr API を使用していますが、Flickr による推奨または認定を受けたものではありません。本製品は Dropbox API を使用していますが、Dropbox による推奨または認定を受けたものではありません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>   Ok   </source>
        <translation>   OK   </translation>
    </message>
</context>
<context>
    <name>CqvAnalogGainDialog</name>
    <message>
        <source>Analog Gain</source>
        <comment>Analog Gain Dialog Title</comment>
        <translation>アナログゲイン</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>フレームを検出しています...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>ユーザー指定の「フレーム検出: 外側余白」設定を適用した結果、使用できないスキャンフレームになりました。そのため、外側余白の設定を調整しました。</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>フレームを作成しています...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>高解像度データを
待っています...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>準備しています...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>解析ウィンドウを準備しています...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>この表の行を区別できません。</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>行 %1 はもう表にありません。</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>ここには行を追加できません。</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>ここでは行を削除できません。</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>カラーキャリブレーションターゲット</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>アドバンストカラーキャリブレーションターゲット</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>キャリブレーションが完了しました。</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>%1 によるプロファイル作成は、平均 deltaE 値 %2 で成功しました。この計算には %3 個のパッチが使用されました。</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora は、色の再現性を高めるため、お使いのスキャナー専用のカラープロファイルを作成します。</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>正確な色をお楽しみください。</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>キャリブレーションは定期的に、特に温度変化の後に繰り返すことをお勧めします。平均 deltaE 値の詳しい説明は、</translation>
    </message>
    <message>
        <source>here!</source>
        <translation>こちらをご覧ください。</translation>
    </message>
</context>
<context>
    <name>CqvDensitometerUI</name>
    <message>
        <source>Pixel</source>
        <translation>ピクセル</translation>
    </message>
</context>
<context>
    <name>CqvDialogMaskDelete</name>
    <message>
        <source>Delete Masks</source>
        <translation>マスクの削除</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>削除するマスクを選択してください:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>カラーモードの選択</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>現在のタスクのカラーモードを選択してください:</translation>
    </message>
    <message>
        <source>RGB 24</source>
        <translation>RGB 24</translation>
    </message>
    <message>
        <source>RGB 48</source>
        <translation>RGB 48</translation>
    </message>
    <message>
        <source>RGB 48 RIR</source>
        <translation>RGB 48 RIR</translation>
    </message>
    <message>
        <source>RGB 64 Quorra</source>
        <translation>RGB 64 Quorra</translation>
    </message>
    <message>
        <source>Gray 8</source>
        <translation>グレー 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>グレー 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>グレー 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>グレー 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>白黒 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>保存先モードの選択</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>現在のタスクの保存先モードを選択してください:</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>Tonaquist プロファイルの削除</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>インストールされている Velmora のバージョンとビルド識別子</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>ユーザーインターフェースの言語</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>オペレーティングシステムの名前</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>接続されているスキャナーの製品識別子</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Velmora のアップデート</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>Velmora ソフトウェアのパフォーマンスと安定性を高め、不具合を修正し、新しい無償機能を含むこともある無償のソフトウェアアップデートをご提供したいと考えています。製品を最適な状態でご利用いただくためです。</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>お客様のプライバシーを大切にしています。データ保護法に従い、無償アップデートの取得に必要なデータを送信することについて、お客様の同意をお願いしています。</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>通信は暗号化され、データが第三者に渡ることはありません。送信されるデータ:</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>今後も無償の Velmora アップデートをダウンロードするため、データの送信に同意します。</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>今回の無償の Velmora アップデートをダウンロードするため、データの送信に同意します。</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>(後で考えが変わった場合は、Velmora の環境設定の「一般」タブでデータ送信の設定をリセットできます。)</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>ダイアログを展開</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>ダイアログを折りたたむ</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>ダイアログをフローティング</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>ダイアログをドッキング</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>このツールを無効にしてダイアログを閉じる</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>このツールを無効にする</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>このツールを有効にする</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>入力プロファイル: %1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>アップロードした画像を Dropbox フォルダーで表示</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Dropbox アカウント:</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>Dropbox で共有</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>Dropbox での共有に失敗しました</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>Dropbox への接続中に問題が発生しました。
しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>開いた Web ページで「許可」をクリックして、Velmora に Dropbox アカウントへのアクセスを許可してください。</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>Dropbox から提供された認証コードをここに入力してください。</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>ノーマルプログラム</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>絞り優先</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>シャッター優先</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>クリエイティブプログラム</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>アクションプログラム</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>ポートレートモード</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>風景モード</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>中央重点平均</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>スポット</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>マルチスポット</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>昼光</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>蛍光灯</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>白熱灯</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>曇天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>日陰</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>昼光色蛍光灯</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>昼白色蛍光灯</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>白色蛍光灯 (クールホワイト)</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>白色蛍光灯</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>標準光源 A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>標準光源 B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>標準光源 C</translation>
    </message>
    <message>
        <source>D55</source>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translation>D75</translation>
    </message>
    <message>
        <source>D50</source>
        <translation>D50</translation>
    </message>
    <message>
        <source>ISO studio tungsten</source>
        <translation>ISO スタジオタングステン</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>その他の光源</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>フラッシュは発光しませんでした。</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>フラッシュが発光しました。</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>ストロボの反射光は検出されませんでした。</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>ストロボの反射光が検出されました。</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>フラッシュ発光、強制発光モード</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>フラッシュ発光、強制発光モード、反射光検出なし</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>フラッシュ発光、強制発光モード、反射光検出あり</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>フラッシュ非発光、強制発光モード</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>フラッシュ非発光、オートモード</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>フラッシュ発光、オートモード</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>フラッシュ発光、オートモード、反射光検出なし</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>フラッシュ発光、オートモード、反射光検出あり</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>フラッシュ機能なし</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>フラッシュ発光、赤目軽減モード</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>フラッシュ発光、赤目軽減モード、反射光検出なし</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>フラッシュ発光、赤目軽減モード、反射光検出あり</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>フラッシュ発光、強制発光モード、赤目軽減モード</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>フラッシュ発光、強制発光モード、赤目軽減モード、反射光検出なし</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>フラッシュ発光、強制発光モード、赤目軽減モード、反射光検出あり</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>フラッシュ発光、オートモード、赤目軽減モード</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>フラッシュ発光、オートモード、反射光検出なし、赤目軽減モード</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>フラッシュ発光、オートモード、反射光検出あり、赤目軽減モード</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>マニュアル露出</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>オートブラケット</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>マニュアルホワイトバランス</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>近景</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>遠景</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> inch</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> ym</source>
        <translation> ym</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>nicht benennbar</comment>
        <translation>未定義</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>サンプルあたりのビット数</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> ビット</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>ドキュメント名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>ピクセルあたりのサンプル数</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> サンプル</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>F値</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>露出プログラム</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO感度</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>フィルム情報</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>デジタル化日時</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>絞り</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>露出補正</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>最大絞り</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>被写体距離</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> メートル</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>測光モード</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>焦点面解像度</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>ユーザーコメント</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>フラッシュ強度</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>露出モード</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>デジタルズーム倍率</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>35mm換算焦点距離</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>撮影シーンタイプ</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>ゲインコントロール</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>被写体距離範囲</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>固有画像ID</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>画像名</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>画像タイトル</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>画像パス</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Facebook ユーザー</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Flickr ユーザー</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Picasa ユーザー</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>色温度</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Input image</source>
        <translation>入力画像</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>使用したホルダー</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>ホルダー位置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>値の変更後にフレーム検出を開始</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>アルゴリズム設定を変更したらすぐにフレーム検出を実行します</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> ガンマ </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> ボックスフィルター</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>水平線</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>垂直線</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>斜線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy the selected measurement object&lt;/p&gt;&lt;p&gt;STRG+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択した測定オブジェクトをコピー&lt;/p&gt;&lt;p&gt;Ctrl+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択した測定オブジェクトを削除&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;アクティブなタブに応じて測定オブジェクトの追加を開始&lt;/p&gt;&lt;p&gt;Ctrl+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl++, Ctrl+S</source>
        <translation>Ctrl++, Ctrl+S</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Cancel current frame finding</source>
        <translation>現在のフレーム検出をキャンセル</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>基準点の検索の詳細</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>フィルムホルダーの基準点を検索しますか？</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>基準点の検索範囲、しきい値画像、検出した基準点を表示</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>表示する基準点の検索範囲、しきい値画像、基準点の不透明度</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>検出した 2 つの基準点の間の想定距離に対する許容値</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>画像全体に適用するガンマフィルター</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>ぼかした画像を表示</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>適用するガンマ値</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>表示する背景画像の不透明度</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>ぼかしに使うボックスフィルターの数</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>表示するぼかし画像の不透明度</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>向きの検索の詳細</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;画像の向きを求める検索範囲と途中結果を表示します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;表示する向きの検索範囲と途中の値の不透明度&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>検出したストリップフィルムの短辺を表示</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>表示する検出ストリップフィルムの短辺の不透明度</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>表示する検出ストリップフィルムの短辺の不透明度</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>縦方向の検索範囲としきい値画像を表示</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>表示する縦方向の検索範囲としきい値画像の不透明度</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>横方向の検索範囲としきい値画像を表示</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>表示する横方向の検索範囲としきい値画像の不透明度</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>しきい値画像を表示</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>表示するしきい値画像の不透明度</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>選択した線の左位置</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>線の右位置</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>左位置</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>右位置</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>上位置</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>下位置</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>開始位置 左</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>開始位置 上</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>終了位置 左</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>終了位置 上</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>左位置</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>すべての測定オブジェクトを XML ファイルに保存します。</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>保存した XML ファイルから測定オブジェクトを読み込みます。</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>指定した設定でフレーム検出を実行します。</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseWindow</name>
    <message>
        <source>HolderBasedFrameFindingAnalyser</source>
        <translation>HolderBasedFrameFindingAnalyser</translation>
    </message>
</context>
<context>
    <name>CqvFileDialog</name>
    <message>
        <source>Process</source>
        <translation>処理</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>貼り付けた画像のデータベース</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>CqvFilterCMS</name>
    <message>
        <source>CMS</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>CMS</translation>
    </message>
</context>
<context>
    <name>CqvFilterDescreening</name>
    <message>
        <source>Descreening</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>モアレ除去</translation>
    </message>
</context>
<context>
    <name>CqvFilterGamma</name>
    <message>
        <source>Gamma</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>ガンマ</translation>
    </message>
</context>
<context>
    <name>CqvFilterGradation</name>
    <message>
        <source>Gradation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>階調</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR1</name>
    <message>
        <source>iQLR Part 1</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR パート 1</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR パート 2</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR パート 3</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR パート 4</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation>カラーモードはまだ不明です</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>CMS 設定</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>画像のカラーモード</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>入力プロファイル</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>埋め込みプロファイルなし</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>埋め込みプロファイル</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>埋め込みプロファイルを優先します。</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>出力プロファイル</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>プロファイルなし</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>入力プロファイル</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>双方向プロファイル</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>出力プロファイル</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>カメラ設定</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>正確なプレビューを準備しています。</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>クローンツールを使用するには、
HQ モードを有効にする必要があります。</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動スキャン 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>個別</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>透過</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>加算</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>ヒストグラムを計算するため、フルサイズの画像を読み込んで処理しています。お待ちください。</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>入力ヒストグラムは現在、縮小したプレビュー画像を表しています。</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>このボタンをクリックすると、フルサイズ画像のヒストグラムを準備して表示します。</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>グレースケール:</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>レッド: </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>グリーン: </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>ブルー: </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動スキャン 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;消しゴムを使うと、特定の領域を補正の対象から外せます。Alt キーを押すと、このツールの動作が反転します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>写植 (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>写真品質 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>写真品質 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>ドラフト (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>Web (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>ppi</source>
        <comment>ppi</comment>
        <translation>ppi</translation>
    </message>
    <message>
        <source>lpcm</source>
        <comment>lpcm</comment>
        <translation>lpcm</translation>
    </message>
    <message>
        <source>No frame finding</source>
        <comment>Entry in frame finding menu of single archive command tab in prefs dialog</comment>
        <translation>フレーム検出なし</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>フレーム設定なし</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>バッチスキャン時に自動フレーム検出を実行</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>画像を初めてプレビューしたとき、またはプレビューを行わずにバッチスキャンしたときに、スキャン範囲が自動的に調整されます。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>ネガモードではアナログゲインは無効です。</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>各カラーチャンネルのアナログゲインを設定します。</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>特殊</translation>
    </message>
    <message>
        <source>ZRX</source>
        <translation>ZRX</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Pixel</source>
        <comment>Pixel</comment>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <comment>first entry in Option&apos;s Default setting popup</comment>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>現在選択している画像に埋め込まれた ICC プロファイルは、次の名前で一時保存されます:</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>Tonaquist のため、以前に選択した入力プロファイルは無視されます</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>入力プロファイルの選択は無効です。先に「入力 -&gt; 作業用色空間」変換のカラーマネジメントエンジンを選択してください。</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>知覚的</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相対的な色域を維持</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絶対的な色域を維持</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>フォルダーを選択:</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>自動 CCR</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>風景</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>テクニック</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>夕景</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪景色</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS かぶり</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H かぶり</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S かぶり</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>肌色</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>DNG</source>
        <comment>DNG</comment>
        <translation>DNG</translation>
    </message>
    <message>
        <source>TIFF</source>
        <comment>TIFF</comment>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>PSD</source>
        <comment>PSD</comment>
        <translation>PSD</translation>
    </message>
    <message>
        <source>JPEG</source>
        <comment>JPEG</comment>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>JP2</source>
        <comment>JP2</comment>
        <translation>JP2</translation>
    </message>
    <message>
        <source>PDF</source>
        <comment>PDF</comment>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation>組み込みタスクの保存先モードは変更できません。</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>サウンドファイルを選択</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>無効なファイルが選択されました</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora は選択したオーディオファイルを再生できません。</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>内部色空間を選択してください。</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>有効な入力プロファイルは自動露光と干渉します。&lt;br&gt;そのため、自動露光オプションは無効になりました。</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>ご注意ください</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>内部色空間が ECI RGB v2 に設定されました。</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>内部色空間が Adobe RGB に設定されました。</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>自動露光はカラーマネジメントと干渉するため、入力プロファイルは無効になりました。</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>有効にするとアプリケーションの動作が遅くなる場合があります。</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>大量のデータに対して追加の計算が必要になります。アプリケーションの動作が遅くなる場合があるため、慎重に有効にしてください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>選択したツールダイアログプリセットにより、すべてのスキャンフレームで、プリセットに含まれるすべてのダイアログの位置と状態が変更されます。プリセットに含まれない有効なツールはリセットされ、閉じられます。続行しますか?</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>ツールプリセットを適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>同じ名前のプリセットが既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>ツールプリセットを保存できませんでした。</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>ツールプリセットを削除できませんでした。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>リセットしました。</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora は、個人の更新データを送信する前に許可を求めます。</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>タスク名:</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>タスク名 </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> は既に存在します。先に削除してください。</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>現在のタスクを複製</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>次のユーザー定義タスクを削除してもよろしいですか: </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>組み込みタスクは削除できません。</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>スキャン解像度が高すぎます</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>現在の設定では、スキャナーの最大光学解像度を超えてしまいます。</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>ディスクの空き容量が不足しています</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>現在の設定では、ディスクの空き容量がなくなるまでに、あと %1 回しかアーカイブを実行できません。</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>選択したフレーム設定 %1 は、選択したスキャン原稿と互換性がないため使用できません。</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>選択したフレーム設定 %1 は、選択した出力カラー形式と互換性がないため使用できません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>パスワードを変更しました</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>パスワードが変更されました。</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>パスワードが設定されていません。</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>シングルアーカイブモードを開始できませんでした。</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;デフォルト&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動スキャン 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>正確なプレビューを有効にしました。</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>全範囲の正確なプレビューを有効にしました。</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>正確なプレビューを無効にしました。</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>正確なプレビューを準備しています。</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動スキャン 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;マーカーを使うと、選択した画像領域の検出強度を微調整できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;消しゴムを使うと、特定の領域を補正の対象から外せます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>プリセットを保存</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>色をリセット</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>新規プリセット</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>プリセット名:</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>拡大・縮小の設定</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>補間アルゴリズム</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>Tonaquist プロファイルを保存できません</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>プロファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>名前を付けてプロファイルを保存</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>フィルム名 (メーカー ブランド タイプ):</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動スキャン 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自動シャープ弱め (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自動シャープ弱め</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自動シャープ</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自動シャープ強め</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自動シャープ強め (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>CqvFilterMZWR</name>
    <message>
        <source>MZWR</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>MZWR</translation>
    </message>
</context>
<context>
    <name>CqvFilterOptions</name>
    <message>
        <source>Archive</source>
        <comment>default file name for single archive command</comment>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>名前が指定されていません。</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>パスが指定されていません。</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>指定したパスは存在せず、作成することもできませんでした。</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>指定したパスはフォルダーではありません。</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>選択した出力カラー形式とフレーム設定には互換性がありません。</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>選択したスキャン原稿とフレーム設定には互換性がありません。</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>出力サイズが指定されていません。</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>フレーム設定なし</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>現在のパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>環境設定を保存</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 環境設定 (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>環境設定を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>CqvFilterPLIX</name>
    <message>
        <source>PLIX</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>PLIX</translation>
    </message>
</context>
<context>
    <name>CqvFilterQLR</name>
    <message>
        <source>QLR</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>QLR</translation>
    </message>
</context>
<context>
    <name>CqvFilterRotation</name>
    <message>
        <source>Rotation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>回転</translation>
    </message>
</context>
<context>
    <name>CqvFilterSCC</name>
    <message>
        <source>SCC</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>SCC</translation>
    </message>
</context>
<context>
    <name>CqvFilterSaturation</name>
    <message>
        <source>Saturation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>彩度</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>拡大・縮小</translation>
    </message>
</context>
<context>
    <name>CqvFilterTORM</name>
    <message>
        <source>TORM</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>TORM</translation>
    </message>
</context>
<context>
    <name>CqvFilterTonaquist</name>
    <message>
        <source>Tonaquist</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Tonaquist</translation>
    </message>
</context>
<context>
    <name>CqvFilterUSM</name>
    <message>
        <source>USM</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>USM</translation>
    </message>
</context>
<context>
    <name>CqvFinishedHotFolderProcessModel</name>
    <message>
        <source>Explorer</source>
        <translation>エクスプローラー</translation>
    </message>
    <message>
        <source>Processed file</source>
        <translation>処理済みファイル</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>%1 で表示</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>処理済みファイルの名前</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>プレビュー画像。画像のサイズは表の下部にあるスライダーで変更できます</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>処理済みの画像を表示するには、目のアイコンをクリックしてください。標準の画像ビューアーで開きます。</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>処理済み画像ファイルのサイズ</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>ファイルが処理された日時</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>保存先のフォルダーはまだ存在しますか? %1 アイコンをクリックすると開きます</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>処理済み画像が保存されたフォルダーのパス</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>ネットワーク接続に問題があります。</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>アップロードした画像を Flickr フォトストリームで表示</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Flickr アカウント:</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>新規セット</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>Flickr への接続中に問題が発生しました。
しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>Flickr での共有に失敗しました</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>Flickr で共有</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>Web ブラウザーで認証を完了したら、OK ボタンを押してください。</translation>
    </message>
    <message>
        <source>Photostream</source>
        <translation>フォトストリーム</translation>
    </message>
</context>
<context>
    <name>CqvFolderSelectionLineEdit</name>
    <message>
        <source>Select Folder:</source>
        <translation>フォルダーを選択:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>フォルダーを選択:</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditorUI</name>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>A4</source>
        <comment>A4</comment>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <comment>A5</comment>
        <translation>A5</translation>
    </message>
    <message>
        <source>10 cm x 15 cm</source>
        <comment>10 x 15 cm</comment>
        <translation>10 cm x 15 cm</translation>
    </message>
    <message>
        <source>9 cm x 13 cm</source>
        <comment>9 x 13 cm</comment>
        <translation>9 cm x 13 cm</translation>
    </message>
    <message>
        <source>US Legal</source>
        <comment>US Legal</comment>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>US Letter</source>
        <comment>US Letter</comment>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>resolution</source>
        <comment>second part of &apos;1/2 resolution&apos;</comment>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>最大解像度</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>サンプルファイルを表示</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>サンプルファイルが見つかりません: </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>プレビュー用 HTML ファイルを生成できません: </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>最大画像サイズを</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>超えています</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 が対応するのは</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>4 GB までのファイルサイズのみです</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG が対応する範囲は</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>65535x65535 ピクセルまでです</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 が対応する範囲は</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>65535x65535 ピクセルまでです</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD が対応する範囲は</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>30000x30000 ピクセルまでです</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Pica</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>極小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>13x18 cm</source>
        <translation>13x18 cm</translation>
    </message>
    <message>
        <source>18x24 cm</source>
        <translation>18x24 cm</translation>
    </message>
    <message>
        <source>18x43 cm</source>
        <translation>18x43 cm</translation>
    </message>
    <message>
        <source>20x40 cm</source>
        <translation>20x40 cm</translation>
    </message>
    <message>
        <source>24x30 cm</source>
        <translation>24x30 cm</translation>
    </message>
    <message>
        <source>30x40 cm</source>
        <translation>30x40 cm</translation>
    </message>
    <message>
        <source>35x35 cm</source>
        <translation>35x35 cm</translation>
    </message>
    <message>
        <source>35x43 cm</source>
        <translation>35x43 cm</translation>
    </message>
    <message>
        <source>8x10 Inches</source>
        <translation>8x10 インチ</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 インチ</translation>
    </message>
    <message>
        <source>2x3 cm</source>
        <translation>2x3 cm</translation>
    </message>
    <message>
        <source>3x4 cm</source>
        <translation>3x4 cm</translation>
    </message>
    <message>
        <source>4x5 cm</source>
        <translation>4x5 cm</translation>
    </message>
    <message>
        <source>6x8 cm</source>
        <translation>6x8 cm</translation>
    </message>
    <message>
        <source>2,5x5 cm</source>
        <translation>2,5x5 cm</translation>
    </message>
    <message>
        <source>Standard TV</source>
        <comment>TV format in routewise for presentation</comment>
        <translation>標準テレビ</translation>
    </message>
    <message>
        <source>HD ready</source>
        <comment>TV format in routewise for presentation</comment>
        <translation>HD ready</translation>
    </message>
    <message>
        <source>Full HD</source>
        <comment>TV format in routewise for presentation</comment>
        <translation>Full HD</translation>
    </message>
    <message>
        <source>DCI 4k native</source>
        <comment>TV format in routewise for presentation</comment>
        <translation>DCI 4k native</translation>
    </message>
    <message>
        <source>DCI 4k CinemaScope</source>
        <comment>TV format in routewise for presentation</comment>
        <translation>DCI 4k CinemaScope</translation>
    </message>
    <message>
        <source>4K UHD</source>
        <comment>TV format in routewise for presentation</comment>
        <translation>4K UHD</translation>
    </message>
    <message>
        <source>High (600 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>高 (600 ppi)</translation>
    </message>
    <message>
        <source>Standard (300 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>標準 (300 ppi)</translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation>低 (150 ppi)</translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>ダークグレー</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>色を指定</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>フルスクリーンモードを準備しています...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>ESC キーを押すと「消灯」表示を終了します。</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>ESC キーを押すとフルスクリーン表示を終了します。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>アクティブなスキャンフレームが表示範囲の外にあります。</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>「消灯」表示は、アクティブなスキャンフレームがプレビュー領域に表示されている場合にのみ使用できます。</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>期待されるチェックサム</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>実際のチェックサム</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>ご注意ください。RAW 画像データは作成後に変更されています。</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>入力 CMS プロファイルが見つからないため、既定値に戻しました。必要なプロファイル:</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>画像ファイルを開く</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>あるフレームの設定をコピーして 1 つ以上のフレームに貼り付けます</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>出力</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
</context>
<context>
    <name>CqvHelpButton</name>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
</context>
<context>
    <name>CqvHistoryItem</name>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
</context>
<context>
    <name>CqvHistoryWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation>ホルダーがフラットベッド上の正しい位置に置かれていません。調整してください。</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>自動フレーム検出の結果を向上させるため、ホルダーを正しい位置に置いてください。</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>フレーム検出にはプレスキャンが必要です。プレスキャンの後でフレーム検出を使用してください。</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>Velmora で今すぐ自動プレスキャンを行いますか?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>表示範囲が小さすぎます</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>フィルムホルダーによるフレーム検出は、(%1/%2) mm の定義済み範囲を検索します。現在の表示範囲は (%3/%4) mm しかないため使用できません。</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>表示範囲に有効なデータがありません</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>フィルムホルダーによるフレーム検出は、(%1/%2) mm の定義済み範囲を検索します。現在の表示範囲にはこのサイズの範囲が含まれていないため使用できません。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>ホットフォルダー: %1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>%1 フォルダーが指定されていません</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>%1 という名前のファイルは既に存在します</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>フォルダー %1 への書き込み権限がありません</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>名前が指定されていません。</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>名前「%1」はファイル名として使用できません。</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>フォルダー %1 は既に使用されています。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>フレーム設定 %1 はもう存在しません。</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>%1 フォルダー %2 は存在せず、作成することもできませんでした</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>監視中</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>標準</translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation>緊急</translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation>HotFolder %1 と HotFolder %2 は互いに入力し合っています。一方の結果がもう一方で際限なく再処理されます。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>%1 フォルダー %2 は絶対パスではありません。HotFolder のフォルダーはルートから指定します（例: /home/scans/in）</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>フレーム設定 %1 は使用できません: %2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>アーカイブフォルダーは、ホットフォルダーが未処理の元ファイルを移動するフォルダーです。</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>アーカイブフォルダー</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>処理が正常に完了した後、ホットフォルダーが未処理の元ファイルを移動するフォルダーを指定してください。複数のホットフォルダーで同じアーカイブフォルダーを使用できます。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>フォルダーアイコンをクリックして、フォルダーを選択するか新しく作成してください。入力、保存先、アーカイブ、エラーの各フォルダーには、それぞれ別のフォルダーを指定する必要があります。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>ホットフォルダーが受け取るファイルを監視する入力フォルダー</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>システムのファイルブラウザーを開いてフォルダーを指定</translation>
    </message>
    <message>
        <source>error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>ホットフォルダーの名前</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>ホットフォルダーの説明</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>ホットフォルダーの優先度。優先度の高いホットフォルダーは、優先度の低いホットフォルダーより先に処理されます</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>エラーの説明</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>基本属性</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>新しいホットフォルダーの基本属性を指定してください。ホットフォルダー名と説明 (任意) を入力し、優先度を選択します。複数のホットフォルダーが同時に処理している場合は、優先度の高いものが速く実行されます。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>名前「%1」は一意ではありません。</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>フレーム設定がありません:</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>一覧のフレーム設定は、実行中のホットフォルダーで使用されているため削除できません: %1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>一覧のフレーム設定はホットフォルダーに割り当てられています: %1
本当に削除しますか? </translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>このフレーム設定は削除できません。</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>フレーム設定を削除</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>無効なホットフォルダーがあります。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>新しいホットフォルダーを作成しました。</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>ホットフォルダーを実行する準備ができました。メインウィンドウ右下の全体の開始ボタンをクリックすると、すべてのホットフォルダーが開始されます。表ビューでは、「開始/停止」列の項目をクリックして個々のホットフォルダーを開始できます。</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>新しく作成したホットフォルダーは無効です。</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>ホットフォルダーは変更されていません。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>保存されていない変更があります</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>ホットフォルダー %1 の設定に保存されていない変更があります。自動的に保存しますか?</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>コピー</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>ホットフォルダーをコピーできるのは、現在エラーがない場合のみです</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>エラーの説明:</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>ホットフォルダーの削除</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>選択したホットフォルダーを本当に削除しますか?</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>一部のホットフォルダーを開始できませんでした:</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>ホットフォルダーが処理中です</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>処理中のホットフォルダーがあります。処理を停止しますか?</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>定義 %1 は使用できません: %2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>カラーサーバーのオプションを完全には読み込めませんでした (%1)。そのため、どの HotFolder が実行中だったかも分かりません。次の HotFolder は開始するまで一時停止しています: %2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>HotFolder は一時停止中です</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>保存先フォルダーは、ホットフォルダーが処理済みファイルを保存するフォルダーです。</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>保存先フォルダーを指定してください。ホットフォルダーは処理済みの画像をここに保存します。複数のホットフォルダーで同じ保存先フォルダーを使用できます。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>フォルダーアイコンをクリックして、フォルダーを選択するか新しく作成してください。入力、保存先、アーカイブ、エラーの各フォルダーには、それぞれ別のフォルダーを指定する必要があります。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>エラーフォルダーは、ホットフォルダーが処理できなかったファイルを保存するフォルダーです。</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>エラーフォルダー</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>エラーなしで処理できなかったファイルを、ホットフォルダーが移動するフォルダーを指定してください。複数のホットフォルダーで同じエラーフォルダーを使用できます。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>フォルダーアイコンをクリックして、フォルダーを選択するか新しく作成してください。入力、保存先、アーカイブ、エラーの各フォルダーには、それぞれ別のフォルダーを指定する必要があります。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>ファイルサイズを制限</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>オンにすると、処理済み画像の最大幅と最大高さを設定できます</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>処理済み画像の最大幅</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>処理済み画像の最大高さ</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>出力解像度を指定</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>オンにすると出力解像度を指定できます</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>出力解像度 (ppi)</translation>
    </message>
    <message>
        <source>ppi</source>
        <translation>ppi</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWizardPage</name>
    <message>
        <source>Optional: Output Size</source>
        <translation>オプション: 出力サイズ</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>処理済み画像ファイルの出力サイズの上限 (ピクセル x ピクセル) または出力解像度 (ppi) を指定できます。</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>制限は、指定したサイズまたは解像度を超える画像にのみ適用されます。それより小さい画像のサイズは変更されません。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>JPEG 圧縮の品質</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 ビット</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 ビット</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>オプション: ファイル形式</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>処理済みファイルのファイル形式をドロップダウンメニューから選択してください。.jpg または .jpg2 を選択した場合は、画質、つまり画像の圧縮率も指定できます。画質を低くするとファイルサイズが小さくなります。一部のファイル形式では、8 ビットと 16 ビットの画像データを選択することもできます。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Velmora または RIR で作成したプリセットを選択してください</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;フレーム設定で定義されている管理対象フィルターの詳しい説明を表示します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>プリセット一覧を更新</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>クリックしてアプリケーションを開く</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWizardPage</name>
    <message>
        <source>HotFolder Preset</source>
        <translation>ホットフォルダープリセット</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>ホットフォルダープリセットは、お気に入りのパラメーターとツールをまとめたもので、Velmora スキャナーソフトウェアまたは Velmora RIR ソフトウェアの「フレーム」メニューにある「ホットフォルダープリセットとして書き出し」コマンドで書き出せます。ドロップダウンリストからホットフォルダープリセットを選択すると、ホットフォルダーが自動的に適用します。</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>独自のホットフォルダープリセットをまだ作成していない場合や新しく作成する場合は、下の Velmora アイコンをクリックして Velmora または Velmora RIR を起動し、新しいホットフォルダープリセットを準備できます。</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>この Setup-Navrel は開いたままにしておき、新しいプリセットを書き出した後に、隣の「再読み込み」ボタンをクリックしてリストを更新できます。</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>アプリケーションは既に実行中です。前面に表示します。</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>アプリケーションを起動しました</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>アプリケーションを起動できませんでした。ログファイルを確認してください。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>自動画像最適化を選択</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>自動画像補正</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>自動画像最適化</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>自動画像最適化は、ハイライト、シャドウ、明るさの点で画像を最適化します。</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>ほとんどの用途に適した一般的な最適化プリセット (「自動」) を色かぶり補正 (CCR) の有無で選ぶか、下のドロップダウンメニューから典型的な設定向けの最適化プリセットを選択できます。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>この Setup-Navrel では、新しいホットフォルダーの設定を順に進めます。</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>次の手順で、ホットフォルダーの名前と説明を入力します。また、入力フォルダー、保存先フォルダー、エラーフォルダー、アーカイブフォルダーとして使用する 4 つのフォルダーを指定します。</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>入力フォルダーに置かれた画像は、設定に従って自動的に調整されます。処理済みファイルは保存先フォルダーに移動されます。さらに、元の画像はバックアップとして入力フォルダーからアーカイブフォルダーに移動されます。エラーなしで処理できなかったファイルはエラーフォルダーに移動されます。</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>最後に、画像に適用する最適化ツールと設定を選択します。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>開始/停止</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>入力フォルダー</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>エラーフォルダー</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>アーカイブフォルダー</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>クリックすると、対応するホットフォルダーのファイル処理を開始または停止します</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>ホットフォルダーの処理状態: 一時停止中、監視中、処理中</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>ホットフォルダーの名前</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>ホットフォルダーのプリセット</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>ホットフォルダーの優先度。新しく受け取ったタスクはホットフォルダーの優先度に従ってスケジュールされます。</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>受け取るファイルを監視する、ローカルファイルシステム上の入力フォルダー。この属性は必須です。</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>処理済みファイルを保存する、ローカルファイルシステム上の保存先フォルダー。この属性は必須です。</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>処理でエラーが発生したファイルを移動する、ローカルファイルシステム上のエラーフォルダー。</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>処理が正常に完了した後にファイルを移動する、ローカルファイルシステム上のアーカイブフォルダー。</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>ホットフォルダーが無効です:</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>ホットフォルダー Setup-Navrel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>フォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>フォルダー %1 は存在せず、作成することもできませんでした。そのフォルダーへの書き込み権限があるか確認してもう一度お試しいただくか、別の名前を選択してください。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>入力フォルダーは、ホットフォルダーが受け取るファイルを監視するフォルダーです。</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>入力フォルダー</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>ホットフォルダーは 4 つの%1異なる%2フォルダーを使用します。処理する画像が届くのをホットフォルダーが確認する入力フォルダーを指定してください。複数のホットフォルダーで同じ入力フォルダーを監視できます。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>フォルダーアイコンをクリックして、フォルダーを選択するか新しく作成してください。入力、保存先、アーカイブ、エラーの各フォルダーには、それぞれ別のフォルダーを指定する必要があります。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>ホットフォルダー作成の最初の手順</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>ホットフォルダーの作成を順を追って案内する Setup-Navrel を使用するか、</translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1: 追加ボタンを押して、表に新しいホットフォルダーの項目を作成します</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2: 「名前」欄にホットフォルダー名を入力します</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3: 任意: 「説明」欄に説明を入力します</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4: 任意: 更新ボタンを押して、フレーム設定を</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     (Varnel で作成) 「フレーム設定」メニューから選択します</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     または</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     CMS タブと書き出しタブを開いてさらに設定します</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5: 任意: 「優先度」メニューから優先度を選択します</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6: 入力フォルダーと保存先フォルダーを作成して指定します</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7: エラーフォルダーとアーカイブフォルダーを作成して指定します</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8: 右下の保存ボタンを押してホットフォルダーを作成します</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>新しいホットフォルダーの最小限の設定が完了しました。ファイル形式や出力サイズを変更する場合は、オプションの手順が 2 つあります。これらの設定を省略すると、ファイル形式、出力サイズ、解像度は元のままになります。「完了」ボタンでホットフォルダーの設定を終了します。</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>プロファイルエディター</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>ステップ 1/2</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>ニュートラルターゲットの印刷</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>すべてのターゲット (デフォルト)</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>プロファイルエディター</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>ステップ 2/2</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>プロファイルを調整</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>サンプル画像を開く</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>プロファイルマネージャー</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>プロファイルを無効にする</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>プロファイルを有効にする</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>選択した ICC プロファイルを本当に削除しますか?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>選択したプロファイルの一部を削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>テストチャート</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>プロファイルエディター</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>ステップサイズ:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>編集した ICC プロファイルを保存</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>編集したプロファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>プロファイルは変更されていません。
編集を終了しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>ユーザーによりキャンセルされました</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>プレビューでエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>FindFrameIT8 でエラーが発生しました</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>バーコードがありません</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>ターゲットの種類が違います</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>IT8 ターゲットの種類が違います</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>検出したバーコードが選択したターゲットの種類と一致しません。キャリブレーションをやり直してください。</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>ターゲットの種類が異なります</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>IT8 ターゲットの種類が異なります</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>検出したバーコードが異なります。同じバーコードのターゲットを使ってキャリブレーションをやり直してください。</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>リファレンスでエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>チャートでエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>測定でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>パッチの均一性でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>グレースケールの直線性でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>パッチの平均均一性でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>CreateICC でエラーが発生しました</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta-E が大きすぎます</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC でエラーが発生しました</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>ICC プロファイルの保存名:</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>すべてのプロファイル (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>無効な入力</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>入力「%1」の一部の文字を置き換えました。
結果は「%2」になります。
よろしいですか?</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>使用できる文字: 英字 (大文字・小文字)、数字、_、.、+、-、スペース、( と )。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>ICC プロファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>ファイル名は 40 文字以内にしてください。
選択した名前「%1」は %2 文字です (拡張子を含む)。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>この ICC プロファイルは既に存在します。
上書きしますか?</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>自動 IT8</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>IT8 キャリブレーション</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>または</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>「開始」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>プレスキャン</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>IT8 チャートを検出</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>1 枚目</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>2 枚目</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>3 枚目</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>%1 スライドをズーム</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>やり直すには「開始」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>図のようにスキャンフレームを調整してください。
その後「開始」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>IT8 の向きを検出</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>バーコードを読み取り中</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>リファレンスファイルを検索中</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>現在のキャリブレーションターゲットをスライド %1 に交換し、「開始」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>ICC プロファイルを作成</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功しました</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>ファイルが最終行の前で終わっています</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;なし&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>カーブを隠す</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>カーブを表示</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>RGB を表示</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>CMY を表示</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>measurement unit</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>measurement unit</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>measurement unit</comment>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>RIR モード</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Kodachrome モード</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>ネガモード</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>赤外線</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>入力 &lt;html&gt;&amp;#8594;&lt;/html&gt; 内部</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>内部 &lt;html&gt;&amp;#8594;&lt;/html&gt; モニター</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>内部 &lt;html&gt;&amp;#8594;&lt;/html&gt; 出力</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>入力のパス</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>内部のパス</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>グレーのパス</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>出力/プリンター</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>出力/プリンターのパス</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>知覚的</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相対的な色域を維持</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絶対的な色域を維持</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>レンダリングインテント</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>ICC プロファイルを埋め込む</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>埋め込むプロファイル</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>埋め込むプロファイルのパス</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>カラーマネジメント</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>画像設定</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>黒の限界 - レッド</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>黒の限界 - グリーン</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>黒の限界 - ブルー</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>黒の限界 - シアン</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>黒の限界 - マゼンタ</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>黒の限界 - イエロー</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>白の限界 - レッド</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>白の限界 - グリーン</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>白の限界 - ブルー</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>白の限界 - シアン</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>白の限界 - マゼンタ</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>白の限界 - イエロー</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>最小 レッド</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>最小 グリーン</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>最小 ブルー</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>最小 シアン</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>最小 マゼンタ</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>最小 イエロー</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>最大 レッド</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>最大 グリーン</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>最大 ブルー</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>最大 シアン</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>最大 マゼンタ</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>最大 イエロー</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>色空間の圧縮</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>色かぶり補正</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>明るく</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>強く</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>弱く</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>くすませる</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>暖かく</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>冷たく</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>マゼンタを弱く</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>マゼンタを強く</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>レッドを強く</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>シアンを強く</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>スカイブルーを強く</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>グリーンを強く</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>ブルーを強く</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>オレンジを強く</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>半径レベル</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>シャドウの幅</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部の限界</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>オーバーシャープ</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>暗部のシャープ</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>明部のシャープ</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>補正モード</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>欠陥のサイズ</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>網点 (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>柔らかさ</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>テキストを保持</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Gamma Out</source>
        <translation>出力ガンマ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>明るさ レッド</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>明るさ グリーン</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>明るさ ブルー</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>コントラスト レッド</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>コントラスト グリーン</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>コントラスト ブルー</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>ハイライト レッド</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>ハイライト グリーン</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>ハイライト ブルー</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>中間調 レッド</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>中間調 グリーン</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>中間調 ブルー</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>シャドウ レッド</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>シャドウ グリーン</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>シャドウ ブルー</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>処理リストとフィルターリストを取得できません</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC (レイヤー %1)</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR (レイヤー %1)</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR (レイヤー %1)</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>ソフトシャドウ</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>欠陥の種類</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>「すべての欠陥を処理」</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>「黒い欠陥を処理」</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>「白い欠陥を処理」</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>カラーマトリックス 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>カラーマトリックス 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>輝度値</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>ブルーの重み</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>グリーンの重み</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>レッドの重み</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露光</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>基準点 レッド (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>基準点 グリーン (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>基準点 ブルー (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>基準点 シアン (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>基準点 マゼンタ (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>基準点 イエロー (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>基準点 ニュートラル (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>基準点 (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>保存... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>PDF を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>画像として保存... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>ムービーの URL を取得できませんでした</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora は起動時ムービーの正しい URL を取得できませんでした。
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>ムービーは次の場所でご覧いただけます:
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>ファイル形式のバージョン</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>サービス識別子</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>エンベロープ番号</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>製品 ID</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>エンベロープ優先度</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>送信日</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>送信時刻</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>ARM 識別子</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>ARM バージョン</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>オブジェクトタイプ参照</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>オブジェクト属性参照</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>オブジェクト名</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>編集ステータス</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>編集上の更新</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>緊急度</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>サブジェクト参照</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>補助カテゴリー</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>フィクスチャー識別子</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>コンテンツの場所コード</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>コンテンツの場所名</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>リリース日</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>リリース時刻</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>有効期限日</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>有効期限時刻</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>特別な指示</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>推奨アクション</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>参照サービス</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>参照日</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>作成時刻</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>デジタル作成日</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>デジタル作成時刻</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>作成プログラム</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>プログラムのバージョン</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>オブジェクトサイクル</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>作成者の肩書き</translation>
    </message>
    <message>
        <source>City</source>
        <translation>市区町村</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>都道府県/州</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>国コード</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>国名</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>元の送信参照</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>著作権表示</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>キャプション要約</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>キャプション作成者</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>ラスタライズされたキャプション</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>画像の種類</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>画像の向き</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>言語識別子</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>ジョブマネージャー</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>ジョブの操作</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>ジョブを開く</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>新規ジョブを作成</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>ジョブを保存</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>現在のジョブの設定をリセット</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>選択した項目を削除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>現在読み込まれているジョブの一覧</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>現在のジョブの処理をキャンセル</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>ジョブの読み込みをキャンセル</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>ジョブの保存をキャンセル</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>このツールを無効にしてダイアログを閉じるには、現在のジョブが終了するまで待つか、ジョブをキャンセルしてください。</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>このツールを無効にしてダイアログを閉じる</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>ジョブを読み込む</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>読み込むジョブがありません</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>解析中</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>現在のジョブ:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora はファイルを見つけられません。</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora はすべてのファイルを見つけることができません。</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>ジョブマネージャーに追加した後は、ファイルを削除したり名前を変更したりしないでください。名前を変更したり削除したりした場合は、変更を元に戻してからやり直すか、最初からやり直してください。</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>すべてのフィルター設定</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>自動画像補正を適用</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>スキャン寸法の設定をコピー</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>出力パスを含める</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>出力ファイル名を含める</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>解像度を含める</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>フレーム検出</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>画像の向きを含める</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>カラー形式とビット深度</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>%1 を抽出して適用</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>設定を選択して適用</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>有効にすると、このフィルター設定がコピーされます</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>使用できるフィルターがありません</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>有効にすると、すべてのフィルターがコピーされます</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Kodachrome モード</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>ネガモード</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>ポジモード</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、感光材料の種類がコピーされます</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、カラー形式とビット深度がコピーされます</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、画像の読み込み後にフレーム検出が適用されます</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、画像の読み込み/スキャン後に自動画像補正が適用されます</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、画像の向きがコピーされます</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、スキャン寸法の設定がコピーされます</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、スキャン解像度の設定がコピーされます</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、出力パスがコピーされます</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>有効にすると、出力ファイル名がコピーされます</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>ジョブパラメーターを貼り付け</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>ジョブの項目を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>フレーム番号</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden に接続済み:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Taskwarden に
接続されていません</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>ジョブマネージャー iOS
監視は無効です</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>Tonaquist プロファイルを読み込んでいます</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>Velmora のヘルプは、プログラムのオンラインヘルプ（ヘルプ メニュー）にあります。
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>サポートへの連絡: プログラムのヘルプ メニューにあるサポート依頼をご利用ください。このファイルが一緒に送信されます。
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>このファイルにはサポートチーム向けの情報が含まれています。送信する前に、共有したくない部分は削除してかまいません。
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>画像の寸法</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>濃度計</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> プレビュー</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> 設定</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>ナビゲーター</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation>Velmora 8 Kelvara</translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation>管理</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>処理済み</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>すべてのホットフォルダーを開始</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>すべてのホットフォルダーを停止</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>Setup-Navrel を開きます。新しいホットフォルダーの作成を順を追って案内します。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>新しいホットフォルダーを追加します。現在選択しているホットフォルダーの選択を解除し、新しい値を入力できるようにホットフォルダーの属性をクリアします。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>選択したホットフォルダーを削除</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>選択したホットフォルダーをコピー</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>ホットフォルダーの名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>ホットフォルダーの説明</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>Velmora または RIR で作成したプリセットを選択してください</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>フレーム設定で定義されている管理対象フィルターの詳しい説明を表示します。</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>新しい設定プリセットを作成した場合は、プリセットの一覧を更新してください</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>ホットフォルダーの優先度。優先度の高いホットフォルダーは、優先度の低いホットフォルダーより先に処理されます</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>入力フォルダー</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>ホットフォルダーが受け取るファイルを監視する入力フォルダー</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>ホットフォルダーが処理済みファイルを保存する保存先フォルダー</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>エラーフォルダー</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>処理に失敗した場合に、ホットフォルダーが元のファイルを移動するエラーフォルダー</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>アーカイブフォルダー</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>処理後に、ホットフォルダーが元のファイルを移動するアーカイブフォルダー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>変更した属性をホットフォルダーに保存</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>デフォルトの入力プロファイル</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>埋め込みを優先</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>作業用色空間</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>出力プロファイル</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>レンダリングインテント</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>自動画像補正</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>フレーム検出</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>ファイル名の変更:</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>ファイルサイズを制限</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>出力解像度を指定</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>行の高さを変更してサムネイルを大きく表示</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>ホットフォルダーの作成、変更、削除</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>実行中のホットフォルダー処理を表示</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>完了したホットフォルダー処理を表示</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>Kelvara アプリケーションの環境設定を変更</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>知覚的</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相対的な色域を維持</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絶対的な色域を維持</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 ビット</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 ビット</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>新しいフレーム設定が 1 件ありました。</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>新しいフレーム設定が %1 件ありました。</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>新しいフレーム設定は見つからず、既存のフレーム設定も削除されませんでした。</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>フレーム設定が 1 件削除されました。</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>フレーム設定が %1 件削除されました。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>フレーム設定を再読み込みしました。</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>選択したホットフォルダーの詳しい属性を含む、ウィンドウの下部を隠します。</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>選択したホットフォルダーの詳しい属性を含む、ウィンドウの下部を表示します。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>バックグラウンドで実行</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>有効にすると、ユーザーインターフェースを閉じてもホットフォルダーは実行を続けます。ユーザーインターフェースは、通知領域のホットフォルダーアイコンをクリックすると再び開けます。</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>有効にすると、コンピューターの起動時にホットフォルダーが自動的に開始されます</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>アニメーションの時間</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>ドックウィジェットのアニメーション速度を設定します。スライダーでアニメーションの時間を 1 秒 (遅い) から 0 秒 (速い、アニメーションなし) の間で調整します。</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>ユーザーインターフェースのいくつかの要素のアニメーション速度を設定します。スライダーでアニメーションの時間を 1 秒 (遅い) から 0 秒 (速い、アニメーションなし) の間で調整します。</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>古い項目をデータベースに保持</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>処理済みファイルの古い項目をデータベースに保持する日数。0 を指定すると、項目は無期限に保持されます。</translation>
    </message>
    <message>
        <source>for </source>
        <translation>保持期間 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>処理済みファイルの古い項目をデータベースに保持する日数。</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>ファイル処理の開始順</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>ホットフォルダーは開始時に入力フォルダーを解析します。メニューで選択した値に応じて、現在の画像ファイルの一覧が並べ替えられてから処理されます。</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>画像表示用のアプリケーションを設定</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>画像ファイルを表示するアプリケーションを選択してください。選択しない場合は、標準の画像ビューアーが使用されます。</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;標準の画像ビューアー&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>アプリケーションを選択するダイアログを開く</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>クリックすると、設定した画像ビューアーを開きます</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>画像でテスト</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>選択したフレーム設定を削除</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>マークしたフレーム設定を削除</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>削除するフレーム設定を選択</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...マスクを処理中 </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>マスク_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;新規多角形マスク&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;新規パスマスク&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;新規ブラシマスク&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;編集&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;反転&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;移動&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;追加&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;減算&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;削除&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;操作なし&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>サーバーに接続されていません</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>ムービーを開けません。ムービーファイルがディスク上に見つかりません。Velmora にはファイルをダウンロードする権限がありません。
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>このツールを最小化して 1 項目だけを表示</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>このツールのダイアログウィンドウを最小化前のサイズに戻す</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>このツールを無効にしてダイアログを閉じる</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Velmora サポートリクエスト</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;問題の簡単な説明を入力し、「リクエストを送信」をクリックしてください。&lt;/p&gt;&lt;p&gt;サポートでの解析のため、環境設定とログデータが添付されます。すべてのデータは暗号化された接続で送信されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>言語の選択:</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>メールアドレス: </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>メールアドレスの確認: </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>チケット番号 (任意): </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>問題の内容を入力してください: </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>環境設定をリセット</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>リクエストを送信</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>データの転送に失敗しました</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>有効なメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>メールアドレスを確認してください。</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>有効なチケット番号を入力するか、対応するテキスト欄に問題の内容を入力してください。</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>有効なチケット番号を入力するか、この欄を空白のままにしてください。</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>ログファイルと環境設定ファイルが見つかりません。サポート担当までお問い合わせください。</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora は環境設定のアーカイブファイルを開けませんでした。サポート担当までお問い合わせください。</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora は必要なデータを転送できませんでした。
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>このエラーメッセージが再び表示される場合は、サポート担当までお問い合わせください。</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>データを送信しました</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora は必要なデータを送信しました。
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>このダイアログは閉じてもかまいません。</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>SSL エラーが発生しました</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora はサーバーとの安全な接続を
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>確立できませんでした。次の SSL エラーが
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>発生しました:
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>キャプション:</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>画像の説明のテキスト欄</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>キャプション作成者:</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>IPTC データ作成者名のテキスト欄</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>見出し:</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>見出しのテキスト欄</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>特別な指示:</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>特別な指示のテキスト欄</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>作成者:</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>画像の作成者名のテキスト欄</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>作成者の肩書き:</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>画像の作成者が画像に付けたタイトルのテキスト欄</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>クレジット:</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>クレジットのテキスト欄 (通常は写真家と写真エージェンシー)</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>提供元:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>この画像を最初に公開した者のテキスト欄</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>オブジェクト名:</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>この画像の正式名称 (多くの場合ファイル名) のテキスト欄</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>作成日:</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>作成日を選択</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>市区町村:</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>作成された市区町村のテキスト欄</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>都道府県/州:</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>作成された都道府県/州のテキスト欄</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>国名:</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>作成された国のテキスト欄</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>元の送信参照:</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>画像が最初に送信された場所のテキスト欄</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>著作権表示:</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>著作権表示 (年、全部または一部の保護、著作権者名など) のテキスト欄</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>ファイルを読み込む</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>画像の説明</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>キャプション</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>出所</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>作成日として「今日」を選択</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>キーワードまたはキーフレーズを入力して Enter キーを押してください</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>この画像を説明するキーワードの一覧</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>新しいキーワードを追加</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>キーワードを選択し、新しいキーワードを入力してこのボタンをクリックすると置き換えられます</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>選択したキーワードを削除</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>最大長に達しました</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>IPTC 値を保存できませんでした。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>ファイルが大きすぎて IPTC 値を格納できません。</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>ファイルに IPTC 値がありません。</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG</name>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>画質を設定します。画質を高くするとファイルが大きくなります</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>プリセットの画質係数を選択</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>画質係数 (パーセント)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>ベースライン (標準)</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>標準の JPEG 圧縮</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>ベースライン (最適化)</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>ファイルサイズが小さくなるよう圧縮を最適化します。ファイルを開くのが少し遅くなる場合があります</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>プログレッシブ</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>Web 用に圧縮を最適化します。ファイルが少し大きくなる場合があります</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>非可逆</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>可逆</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>圧縮の種類を選択</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>圧縮の種類を選択</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>画質で画像の圧縮を設定します。画質を高くするとファイルが大きくなります</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>プリセットの画質係数を選択</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>画質係数 (パーセント)</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>圧縮率で画像の圧縮を設定します。比率を小さくするとファイルが大きくなります</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation>ファイルサイズで画像の圧縮を設定します。ファイルサイズを小さくすると画質が低下します</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>推定ファイルサイズ</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>ファイルサイズ:</translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation>0 kB</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
</context>
<context>
    <name>CqvOrvalink</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>マガジンの設定</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>現在の位置:</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>スライドの最大枚数:</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>ロータリーマガジン</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>スキャンするスライド</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>現在の位置からスキャンするスライドの枚数:</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>現在の位置からマガジンの最後までスキャン:</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>スライドを選択してスキャン (例: 1,3,5-12):</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>概要スキャンが終了しました</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>印刷者</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>インク</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>* 「入力 -&gt; 内部」のカラーマネジメントが無効です。
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* 入力プロファイルが設定されていません。
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* 標準の入力プロファイルを使用しています。個別の IT8 スキャナーキャリブレーションで結果を最適化してください。
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* 内部プロファイルが設定されていません。
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* 内部プロファイルは AdobeRGB (1998) に設定してください。
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>ご注意ください</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>カラーマネジメントの設定がプリンターキャリブレーションに適していないようです。
最適な結果を得るには、IT8 スキャナーキャリブレーションを実行し、反射原稿用の Velmora IT8 ターゲットを使用してください。</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>「環境設定 &gt; CMS」の入力プロファイル、内部プロファイル、カラーマッチングを確認してください。
詳しいエラーメッセージ:
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>今すぐ IT8 スキャナーキャリブレーションを実行するか、スキャナーのキャリブレーションが済んでいる場合は CMS 設定を確認してください。
現在の設定を維持するには「無視」をクリックしてください。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>スキャナーをキャリブレーション</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>再スキャンしますか?</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>「開始」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>図のようにスキャンフレームを調整してください。
その後「開始」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>プレスキャン</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>キャリブレーションチャートを検出</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>プレビュー画像を取得中</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>キャリブレーションチャートの向きを検出</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>リファレンスファイルを検索中</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>パッチを測定中</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>スキャン &amp; 前処理が完了しました。</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>ICC プロファイルを作成</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>プロファイルの作成が完了しました。プロファイルを保存しています。</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功しました</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>プロファイル作成用ターゲットが見つかりません。有効なプロファイル作成用ターゲットをフラットベッドに置いてください。</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>新しい ICC プリンタープロファイルを作成して保存しました。</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>作成したプロファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
このダイアログを終了するには「完了」をクリックしてください。</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>スキャンして測定したデータはまだ処理されていません。ICC プロファイルを作成せずに終了しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>ターゲットが見つからず、ユーザーがキャンセルしました。</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>測定結果が期待した結果と一致しません。透過原稿ユニットのカバーとスキャナーのふたを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>プレスキャン中にエラーが発生しました。
PrinterProfilingNavrel を閉じ、スキャナーが正しく接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>プレビューの取得中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>FindFrame PC でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>リファレンスでエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>チャートでエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>測定でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>パッチの均一性でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>プロファイルの作成中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>プリンターキャリブレーションが成功しました。平均 DeltaE: </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation>、最大 DeltaE: </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE (平均または最大) が大きすぎるか、負の値です。</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>ICC プロファイルを保存中</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC でエラーが発生しました</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>測定したカラーパッチの事前チェックが期待した結果と一致しません。
白い背景を広げるため、ターゲットの印刷に使用した用紙の白紙を 1 枚以上、フラットベッド上のプリンターターゲットの後ろに置いて、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>プロファイルエディター</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Printer Profiling Navrel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>知覚的</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相対的な色域を維持</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絶対的な色域を維持</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>プリンタードライバーのカラーマネジメントをオフにしてください。</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>プリンタードライバーのカラーマネジメントをオンにしてください。</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>ジョブをプリンターに送信中</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>印刷をキャンセルしました</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;高品質の 1:1 表示に切り替え、調整内容を表示します。有効なすべてのフィルターの効果が、表示範囲だけでなく画像全体に対して計算されます。黄色のナビゲーション枠を動かすと、すぐに結果が表示されます。大きな画像では計算に時間がかかることがあります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>100% 自動プレビューのオプション</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>クイック</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>設定を削除</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>RwS プリセット</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>現在の設定を保存</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>設定名:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>は Velmora で保護されているため上書きできません。別の名前を選択してください。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>選択した名前のパラメーターセットは既に存在します。上書きしますか? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>この設定を本当に削除しますか?</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>パラメーターセットを削除中</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>パラメーターセットは Routewise オプションで使用されているため削除できません。</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>パスワードの誤りが多すぎます。%n 秒後に再試行できます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>ソフトウェアのリセット</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>QV8 の設定ファイルをすべて削除しました。</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>一部の QV8 設定ファイルを削除できませんでした。</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>環境設定を読み込む</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>現在の環境設定は上書きされます。
よろしいですか?</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>環境設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>この環境設定はこのバージョンではサポートされていません。</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>環境設定を読み込みました。</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>ファイル %1 は拒否されました: %2。</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>プレスキャン</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>画像をスキャン中</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>Deepstack 画像をスキャン中</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>赤外線をスキャン中</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>RotCW</source>
        <translation>RotCW</translation>
    </message>
    <message>
        <source>FlipH</source>
        <translation>FlipH</translation>
    </message>
    <message>
        <source>FlipV</source>
        <translation>FlipV</translation>
    </message>
    <message>
        <source>Before starting to use the Clone-Tool, please determine a source area by holding down the </source>
        <translation>クローンツールを使い始める前に、</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> キーを押しながらプレビューウィンドウ内をクリックして、コピー元の領域を指定してください。</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>クローンのコピー元が選択されていません</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>このマスクには別の名前を選択してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>マスク名:</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>入力した名前はマスク名として無効です。
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>選択した名前は QLRx マスクのもので、上書きできません。
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>選択した名前は iQLR マスクのもので、上書きできません。
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>入力した名前は別のツールのマスクで既に使用されています。
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>マスク名は既に存在します。
上書きしますか</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora はファイルを見つけられません。</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora はすべてのファイルを見つけることができません。</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>ジョブマネージャーに追加した後は、ファイルを削除したり名前を変更したりしないでください。名前を変更したり削除したりした場合は、変更を元に戻してからやり直すか、最初からやり直してください。</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>プレビュー領域に追加した後は、ファイルを削除したり名前を変更したりしないでください。名前を変更したり削除したりした場合は、変更を元に戻してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>最後に保存したジョブを読み込みますか?</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>最後に保存したジョブを読み込みますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>スキャナーの状態</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>Deepstack プレビューが要求されましたが、
入力画像が足りません。

今すぐ新しいプレスキャンを開始しますか?</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>スキャンしようとしているスキャンフレームは推奨ファイルサイズを超えます。</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>スキャンしようとしているスキャンフレームのうち、少なくとも 1 つが推奨ファイルサイズを超えます。</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>スキャン処理を続行</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>スキャンを続行しますか?</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>この操作によりメモリの問題が発生し、Velmora とホストアプリケーションがクラッシュする可能性があります。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>フォルダー名を確認してください。</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>警告: フォルダー </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> は無効です</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>警告: ファイル名 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>処理の状態</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>スキャナーとの接続が切断されました。</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>データケーブルと電源を確認してください。</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>スキャナーのキャリブレーションが必要です。
キャリブレーション用定規をスキャナーに置いて、もう一度開始してください。</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>スキャナーに接続できませんでした。
USB ケーブルを確認してください。</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>スライドまたはストリップフィルムをスキャンするには、スキャナーのふたから白いカバーを取り外してください。</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>最初にフレームホルダーを挿入してください。その後、スキャンボタンまたはプレビューボタンを押してください。</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>ホルダーを挿入し、プレスキャンを押してもう一度開始してください。</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>ホルダーがありません。
透過モードでスキャンする場合は、スキャナーに付属のホルダーを使用してください。</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>エラー: 状態を確認できませんでした。</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>エラー: タイムアウトのため、スキャナーのキャリブレーションに失敗しました。</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>バッチスキャンが完了しました。</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>スキャンに失敗しました。
フィルムが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>スキャンに失敗しました。フィルムホルダーと原稿を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>スキャナーのキャリブレーションのため、フィルムキャリアを取り外してください。</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;正しいソフトプルーフを行うには、Velmora で特定の CMS 条件が必要です。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;画像のソフトプルーフを行うには、環境設定で次の項目を設定してください:&lt;/p&gt;&lt;p&gt;* 入力 → 作業用色空間&lt;/p&gt;&lt;p&gt;* 作業用色空間 → モニター&lt;/p&gt;&lt;p&gt;* 作業用色空間 → 出力&lt;/p&gt;&lt;p&gt;* 入力プロファイル&lt;/p&gt;&lt;p&gt;* 出力プロファイル&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>環境設定を開く</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>自動露光を有効にすると、使用中の IT8 プロファイルは無効になります。&lt;br&gt;また、「入力 -&gt; 作業用色空間」のカラーマネジメントも無効になります。</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>画像のオフセットを左に調整</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>画像のオフセットを右に調整</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>スキャンに失敗しました。
フィルムが見つからないか、ストリップフィルムが長すぎます (最大 35mm 画像 6 コマ分)。</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>スキャンに失敗しました。
フィルムが見つからないか、背面のフラップが閉じています。</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>スキャナーの状態の取得中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>概要スキャンをキャンセルしています</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>CCD キャリブレーション: 既存のファイル 120WhiteCaliData.raw を削除できませんでした。</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>ファイル </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> を手動で削除してください。</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>スキャナーのキャリブレーションに失敗しました。</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>フィルムホルダーを取り外して、キャリブレーションをやり直してください (「ツール &gt; CCD のキャリブレーション...」)。</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>接続されているスキャナーはキャリブレーションが必要です。</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>フィルムホルダーを取り外し、OK ボタンをクリックすると自動的にキャリブレーションを開始します。
キャリブレーションは「ツール &gt; CCD のキャリブレーション...」から手動で実行することもできます。</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>ホルダーを読み込んでいます。
Velmora 8 を再起動します。</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>アナログゲインが</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>無効になりました。</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>有効になりました。</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>変更内容は、次のプレスキャン後に初めて&lt;br&gt;プレビューに正しく反映されます。</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>今すぐ新しいプレスキャンを開始しますか?</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>現在のプレビューが小さすぎるため、最適な結果が得られません。</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>ズームインしてから、自動画像補正をもう一度適用してください。</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>有効な原稿を挿入して、原稿の種類をもう一度設定してください。</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>ファイルの追加チャンネルは使用されません。</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>画像 %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>画像の一時ファイル用のディスク容量が不足しています。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>画像 %1 の一時ファイル用のディスク容量が不足しています。</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>赤外線未使用：RAWスキャンの印なし</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>ファイルの赤外線画像は使用されません：メーカーノートがこのプログラムのRAWスキャンとして示していないため、赤外線ディレクトリの内容は不明です。</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>画像 %1 は一時ファイル用フォルダーの空き容量に対して大きすぎます。</translation>
    </message>
</context>
<context>
    <name>CqvPreviewUI</name>
    <message>
        <source>Tonaquist</source>
        <comment>Title of Tonaquist window</comment>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Gradation</source>
        <comment>Title of Gradation window</comment>
        <translation>階調</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>全体の色補正</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>ニュートラルスポイト</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>特定色の補正</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>アンシャープマスク</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>クローンツール</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>モアレ除去</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>画像設定</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - ゴミ・キズ除去</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - ゴミ・キズ除去</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>共有</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>現在のフィーダーのすべての画像で、アクティブなフレームのスキャンを開始</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>すべてのフレームの処理を開始</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>スキャンを開始できませんでした。</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>1 つ以上のスキャンフレームがスキャナーの能力を超えています。それらのフレームのサイズまたはスキャン解像度を下げない限り、スキャンはスキップされます。</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>スキャンフレームがスキャナーの能力を超えています。サイズまたはスキャン解像度を下げない限りスキャンできません。</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>スキャンフレームの制限を使用</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>有効にすると、スキャナーが扱える大きさを超えるスキャンフレームは描画できなくなります。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>最近使用したもの</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>スキャンモード</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>画像の種類</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>色深度</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>回転/反転</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>自動補正</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>プリンターキャリブレーション機能を使用するには、反射原稿スキャンモードに切り替えてください。</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>プリンターキャリブレーションを開始</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>CCD のキャリブレーション...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>フレームセット</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>フレームセットを読み込む</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>フレームセットを削除</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>ジョブを読み込む</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>ジョブを削除</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>フレーム設定</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>フレーム設定を保存</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>フレーム設定を読み込む</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>フレーム設定を削除</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>フレームを検出</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>ニュートラルスポイト</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>プレビューを反転、ミラー、回転</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>回転/反転</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>IT8 キャリブ</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - 画像ファイル</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>処理する画像原稿の種類を選択</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>フォーカスを固定</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>プレビューを開始</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>処理を開始</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>処理の状態</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>スキャナーの状態</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>スキャナーの状態</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>ランプのキャリブレーション...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>自動露光のための粗スキャンを準備しています。</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>粗スキャンが完了しました。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>ご注意ください</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>マニュアルフォーカスのヒント:</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>十分な画像ディテールのあるフォーカスポイントを選択してください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>APS フィルム</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>画像情報を読み込み中:</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>次の画像を開けませんでした:</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>RAW DNG 画像と非可逆圧縮のリニア DNG 画像はサポートされていません。可逆圧縮のリニア DNG 形式に変換してください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>RAW</source>
        <comment>Extension for output color formats if RIR RAW is activated; added to normal hdr-menu entry strings</comment>
        <translation>RAW</translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation>16 Bit RIR</translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation>32 Bit Quorra</translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation>48 Bit RIR</translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation>64 Bit Quorra</translation>
    </message>
    <message>
        <source>Refreshing preview...</source>
        <translation>プレビューを更新しています...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>値を初期設定に戻す (Shift キー + クリック = すべてのフレームを削除)</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>現在のフレームセットを保存</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>フレームセット名:</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>この名前のフレームセットは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>現在のジョブを保存</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>現在のジョブの名前を入力してください:</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>この名前のジョブは既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>現在のフレーム設定を保存</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>フレーム設定名:</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>この名前のフレーム設定は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>この名前は無効です。
A-Z、a-z、0-9、_ のみを使用してください。</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>フレームセットを削除しますか?</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>ジョブを削除しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>このフレームセットを本当に削除しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>このジョブを本当に削除しますか?</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>現在のフレームセットを保存しますか?</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>現在のジョブを保存しますか?</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>現在のフレームセットを保存しますか?</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>現在のジョブを保存しますか?</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>現在のフレーム設定をホットフォルダープリセットとして書き出し</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>ホットフォルダープリセット名:</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>この名前の Kelvara 設定は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>ファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>既存のファイル %1 の削除に失敗しました。エラーメッセージ: %2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>ジョブが空のため保存されません</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>ジョブを読み込む</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>ジョブを削除</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>すべてのジョブを削除</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>この名前は無効です。</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>この名前は無効です。
文字「%1」は使用しないでください。</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>現在のジョブを保存</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>現在のジョブの名前を入力してください:</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>同じ名前のジョブファイルが既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>ジョブファイルを保存できませんでした</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>すべてのジョブを削除しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>保存されているすべてのジョブを本当に削除しますか?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>終了する前に現在のジョブを保存しますか?</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>JPEG 形式での推定ファイルサイズが 5 MB を超えています。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>Routewise に切り替える前に現在のジョブを保存しますか?</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>Routewise に切り替えますか?</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>正しいフィルムホルダーを設定し、概要から画像を選択しましたか?</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel は有効です。クリックすると無効にします</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel は無効です。クリックすると有効にします</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise は有効です。クリックすると無効にします</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise は無効です。クリックすると有効にします</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>Ostrel Navrel を開始</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise を開始</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - 前の手順に戻る</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel が有効です&lt;/b&gt;。画像取り込みの手順を案内します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise が有効です&lt;/b&gt;。画像取り込みの手順を案内します。</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>&lt;b&gt;カラーモード&lt;/b&gt; (ビット深度) を選択してください。</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>&lt;b&gt;ソース&lt;/b&gt;、&lt;b&gt;タスク&lt;/b&gt;、&lt;b&gt;カラーモード&lt;/b&gt; (ビット深度) を選択してください。</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>続行するには &lt;b&gt;「開始」&lt;/b&gt; ボタンをクリックするか &lt;b&gt;「Return」&lt;/b&gt; キーを押してください。</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Ostrel Navrel モードを終了するには、左上の青い &lt;b&gt;「Ostrel Navrel」&lt;/b&gt; アイコンをクリックしてください。通常のユーザーインターフェースに切り替わります。</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>Routewise モードを終了するには、左上の青い &lt;b&gt;「Routewise」&lt;/b&gt; アイコンをクリックしてください。通常のユーザーインターフェースに切り替わります。</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>ムービーチュートリアル</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Ostrel Navrel アシスタント</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Routewise アシスタント</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>自動補正なし</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - 次の手順に進む</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - 次の手順に進む</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>新しくプレスキャンしますか?</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>後続のフィルターツールを使用した後に、スキャンフレームの形状を変更しました。</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
後続のフィルターツールをリセットしますか?</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>Routewise を終了</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>スキャン解像度を変更したため、現在の手順のフィルターパラメーターを変更する必要がある場合があります。</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

1:1 プレビューを表示してパラメーターを確認しますか?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>ハロゲン化銀を多く含む白黒フィルムは赤外線を通しません。その場合 iQLR は機能しません。詳しくはこちら:</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (今後警告しない)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;「リセット」&lt;/b&gt;ボタンで変更を元に戻せます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;&lt;b&gt;100%&lt;/b&gt; にズームして画像の一部を選択すると、フィルターの強さを確認できます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;続行するには &lt;b&gt;「続行」&lt;/b&gt;をクリックするか &lt;b&gt;「Return」&lt;/b&gt; キーを押してください。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;プレビュー&lt;/b&gt;を開始しました。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;プレスキャン&lt;/b&gt;を開始しました。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;最終処理&lt;/b&gt;を開始しました。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;本スキャン&lt;/b&gt;処理を開始しました。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;解像度&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;赤いスキャンフレームの辺または角をドラッグしてサイズを調整します。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; スキャン解像度を選択します。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; 出力形式を選択します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;フィルムのメーカー、種類、感度を選択します。</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; CCR (色かぶり補正) は有効です。無効にするにはチェックを外してください。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; スライダーで露光と許容値 (オレンジマスクのしきい値) を調整します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;ニュートラルスポイト&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; ニュートラルスポイトによる画像補正は既に適用されています。もう一度適用するには、ツールボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 選択したスキャンフレームにズームを合わせた後、ニュートラルスポイトが適用されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  ニュートラルスポイトツールを選択し、色かぶりしているが本来ニュートラルグレーであるべき画像の部分をクリックします。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;自動補正&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; 自動画像補正は既に適用されています。もう一度適用するには、ツールボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 選択したスキャンフレームにズームを合わせた後、自動画像補正が適用されます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 自動画像補正を適用しました。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;ヒストグラム&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; 選択したスキャンフレームにズームを合わせた後、グラフの下のスライダーでシャドウ、ハイライト、中間調のポイントを設定します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;グラフの下のスライダーでシャドウ、ハイライト、中間調のポイントを設定します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;階調&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;グラフ内の黒い点を動かすとカーブを変更できます。</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;スライダーで中間調とコントラストを変更できます。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;警告:&lt;/b&gt; 調整は慎重に行ってください。急激に動かすと画像が大きく変わることがあります。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;全体の色補正 (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;カラーサークル内の黒い点を動かすか、カラーサークルの外側のカラーフィールドをクリックして、全体の色補正を行います。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;特定色の補正 (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;KVL ボタンまたは下のスライダーで、画像全体の色の濃さを回復します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 個々の色を置き換えたり、彩度を上げたり下げたりします。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;サークルの外側の色を内側に動かすと彩度が下がります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;画像上の色をクリックすると、その色の彩度を上げたり置き換えたりできます。</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; サークルの中心から外側の目的の色に向かって色を動かします。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 縦のスライダーで色相、彩度、明度を調整します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;目的の色 (またはそのグレーの濃淡) の明度を、対応する縦のスライダーで調整します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; ハイライトのディテールを保ちながら、暗い部分のディテールを引き出します。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; スライダーで効果の強さと大きさを調整します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;アンシャープマスク (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; スライダーでシャープの強さ、半径、しきい値を調整します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;モアレ除去&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;モアレ除去は、画像や文書の印刷に使われた網点を認識して除去します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;有効にすると網点を除去します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;無効にすると網点を保持します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;スキャナーのダイナミックレンジを広げ、デジタル画像のノイズを減らします。</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;このツールは自動的に&lt;b&gt;オン&lt;/b&gt;になります。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;Deepstack を無効にするには、画像の上のツールバーにあるボタンをクリックします。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;赤外線 Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;ドロップダウンメニューからオプションを選択し、対応するスライダーで調整を設定します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;ドロップダウンメニューからオプションを選択し、対応するスライダーで調整を設定します。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;ファイル&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;ドロップダウンメニューから出力ファイルの形式を選択します。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;名前を付け、保存先のパスを選択します。</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>デフォルトのプリンターが見つかりません。</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>IPTC なし</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>申し訳ありませんが、このファイル形式では IPTC タグを使用できません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>シングルアーカイブモードを開始できませんでした。</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>RIR Raw ファイルの一部の設定をこのシステムで再現できませんでした。下の詳細を確認してください。</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>%1 のジョブファイルは破損しているか不完全です。読み取れた部分を読み込みました: %2 フレーム。</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>ジョブ %1 の次の画像はこのコンピューターにありません。これらのフレームは読み込まれませんでした:</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>開くことのできない種類の DNG</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>ダークグレー</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>ユーザー定義</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>色を指定</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>ズームする領域を選択するには、</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>プレビュー領域の上にマウスを</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>移動してください。キャンセルするには</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>「Escape」キーを押してください。</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>画像の境界を検出中</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>印刷用にスキャン中</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>キュー登録済み</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>キューから削除済み</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセルしました</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>フィルターエラー</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>正常に保存されませんでした</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>状態不明</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>二回目の露光ができるのはスキャナーだけです。この画像のマルチ露光をオフにしてください。</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>%1 で表示</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>エクスプローラー</translation>
    </message>
</context>
<context>
    <name>CqvProcessManager</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>エラーの発生元</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>名前なし (破損している可能性があります)</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Kodachrome モード:</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>ポジモード:</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>プロファイルの選択</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>埋め込みプロファイルが見つかりません。プロファイルを選択してください。</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>提供元:</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>RAW スキャン</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>Web</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>プレゼンテーション</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>プレゼンテーション: ユーザー定義</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>クイック補正: 自動補正</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>クイック補正: 露光 +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>クイック補正: 露光 +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>クイック補正: 露光 -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>クイック補正: 露光 -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>クイック補正: ハイライトを保護</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>クイック補正: シャドウのディテール</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>修復: 暗い写真</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>修復: 色かぶりを除去</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>修復: 強い色かぶりを除去</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>修復: ゴミ &amp; キズを除去</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>修復: 粒子とノイズを除去</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>カラー: 色の復元</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>カラー: カラーから白黒へ</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>白黒</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>カラー: 色の濃さ</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>B&amp;W: レッドフィルター</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>B&amp;W: グリーンフィルター</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>B&amp;W: ブルーフィルター</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>B&amp;W: イエローフィルター</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>B&amp;W: オレンジフィルター</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Ostrel スキャン</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>自動補正なし</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>プレゼンテーション: 標準テレビ</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>プレゼンテーション: HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>プレゼンテーション: Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>メール: 極小サイズ</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>メール: 小サイズ</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>メール: 中サイズ</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>メール: 大サイズ</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>メール: 特大サイズ</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>モアレ除去: 新聞</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>モアレ除去: 雑誌</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>モアレ除去: 美術印刷</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>編集: 簡易編集</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>編集: 詳細編集</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>印刷物</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>写真</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>ネガ</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>不明な原稿</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>リファレンスファイルを選択</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>リファレンスファイル</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>指定された renameType の値 (%1) が範囲外です (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>指定された startIndex の値 (%1) が範囲外です (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>指定された baseName の値 (%1) は有効なファイル名ではありません</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>画像の境界を検出中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>コピー中</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>サムネイルを作成中</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>キャンセル中</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>待機中: ファイルが空です</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>ホットフォルダー</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>検出日時</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>有効なホットフォルダーとその内容</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>ホットフォルダーのパス</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>処理の状態</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>このホットフォルダー内の現在のファイル数</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>元の画像ファイルのサイズ</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>この画像ファイルが処理キューに追加された時刻</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>アーカイブ実行</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>シングルアーカイブコマンド</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>Taskwarden に接続済み:
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>Taskwarden に
接続されていません</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>ジョブマネージャー iOS
監視は無効です</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>ディスクの空き容量:</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>可能なアーカイブ実行回数:</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>次のアーカイブ実行を開始します。</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>現在のアーカイブ実行を停止します。</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>アーカイブ実行はユーザーにより停止されました。</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>外部エラーのため、アーカイブ実行はキャンセルされました。</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>アーカイブ実行が終了しました。</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>%1x プレスキャンを開始中</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>高解像度プレスキャンデータの保存を待っています。</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>フレーム検出を開始:</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>%1 個のフレームの作成を開始</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>検出したフレーム: %1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>フレーム %1 をスキャンして処理</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>最後に作成した %1 個のファイルが削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>パスワードを入力 + ENTER または ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>パスワードを入力し、ENTER キーで確定するか ESC キーでキャンセルしてください</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>入力したパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>現在のアーカイブジョブが実行中です。</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>アプリケーションを終了する前に、現在のアーカイブ実行を停止してください。</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>現在のアーカイブ実行の処理がすべて終了していません。</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>終了するまでお待ちください。</translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItem</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1.%2 MB</translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItemModel</name>
    <message>
        <source>Explorer</source>
        <translation>エクスプローラー</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>日時</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>画像が最終的に作成された時刻</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>状態</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>処理済みの画像を表示するには、目のアイコンをクリックしてください。標準の画像ビューアーで開きます。一覧の項目を右クリックして、対応するメニュー項目を選択することもできます。</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>下部のスライダーでプレビュー画像のサイズを変更します</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>処理済み画像ファイルのファイル名</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>処理済み画像ファイルのサイズ</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>%1 で表示</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>%1 アイコンをクリックすると開きます。一覧の項目を右クリックして、対応するメニュー項目を選択することもできます。</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>パス</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>処理済み画像が保存されたフォルダーのパス</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>日時</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>操作が開始された時刻</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>状態</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>操作の状態。処理済みの画像を表示するには、目のアイコンをクリックしてください。標準の画像ビューアーで開きます。一覧の項目を右クリックして、対応するメニュー項目を選択することもできます。</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>操作に関する詳しい情報</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>操作の進行状況に関する情報</translation>
    </message>
</context>
<context>
    <name>CqvScanFrame</name>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>モアレ除去</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC</source>
        <translation>SCC</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Gradation MZWR</source>
        <translation>階調 MZWR</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>全体の色補正</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>ニュートラルスポイト</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>クローンツール</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>不明なフィルター</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>CqvScannerFocusPreviewDialog</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>フォーカスを合わせるポイントを設定 (大きいプレビュー内をクリック)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>現在のフォーカス値でプレビューを更新</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>スキャナーのオートフォーカスを開始 (数秒かかる場合があります)</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>変更を保持</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>変更せずにダイアログを閉じる</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>フォーカスプレビュー</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>以前のフォーカス値でのプレビュー</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>以前のフォーカス値</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>現在のフォーカス値を調整</translation>
    </message>
    <message>
        <source>After</source>
        <translation>後</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>現在のフォーカス値でのプレビュー</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>現在のフォーカス値</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>スキャナーが最適な焦点距離を検索しています</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>色相の値を設定</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>彩度の値を設定</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>輝度の値を設定</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>このボタンを押すと、ソフトウェアアップデートを確認できます。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>一般の環境設定をすべてリセットします。変更内容は失われます。</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> ソフトウェアのリセット </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>警告: ソフトウェアをリセットし、保存した設定を含む環境設定を削除します</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>このオプションをオンにすると、スキャナーでの作業を続けたときに、スキャナー固有の環境設定が削除されます。変更内容は失われます。</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>スキャナーの環境設定を削除</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>オンにすると工場出荷時の環境設定にリセットします</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>書き出した環境設定は、サービスダイアログで再読み込みできます。</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>環境設定を読み込む</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>有効にすると、同じ Wi-Fi ネットワーク内の Taskwarden アプリから Velmora ソフトウェアが見えるようになります。</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN コード</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>4 桁の PIN コードを入力してください。数字のみを使用してください。</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>ログファイルを表示します。</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>ログファイルを開く</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>読み込むジョブを選択</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>すべてのジョブを選択</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>保存されたジョブはありません</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>チェックボックスをオンにするとセッションを読み込みます。項目をドラッグすると、読み込むセッションの順序を変更できます。</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>選択したジョブを削除</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>ボタンをクリックするとテキスト欄をクリアします</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>アドレス %1 は許可されていません</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>%1 秒以内に応答がありません</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>このバージョンのアップデート方法を選択してください:</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>アップデートを自動的にインストール </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>アップデートをダウンロードし、インストールのタイミングは自分で選ぶ</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>Velmora ユーザーの皆様 </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>インターネットからコンテンツを読み込んでいます...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>このメッセージが消えない場合は、インターネット</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>接続またはファイアウォールの設定に問題があります。</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>新しいアップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>起動するたび</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;リリースノート&lt;/title&gt;&lt;/head&gt;&lt;body&gt;リリースノートを読み込んでいます。お待ちください...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>リリースノートを読み込めませんでした。</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>Velmora の新しいバージョンを無料でご利用いただけます。</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>%1 個のファイルのアップデートサイズ: </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>現在インストールされているバージョン: &lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>新しいバージョン: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>リリース日: &lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>現在利用できるアップデートはありません。</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>フォルダーを選択:</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara が実行中です。Kelvara を停止しないと自動アップデートは失敗します。自動的に停止しますか?</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>Kelvara をシャットダウン中...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>ダウンロード後、%1 個のインストーラーがすべて自動的に実行されます。</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>ダウンロードが完了したら、%1 個のインストーラーをすべて手動で実行してください。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>注意: 複数のファイルをダウンロードします。</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>Velmora をアップデートするには、接続されている異なるモデルクラスのスキャナーごとに、個別のアップデートインストーラーをダウンロードする必要があります。
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>ダウンロードフォルダーがありません</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>%1 %2/%3 をダウンロード中 (%4 %5)。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>ダウンロードしたファイル %1 は公開されているチェックサムと一致しないため、保持されませんでした。</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>%1 を書き込み用に開けませんでした: %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>アップデートはインストールされませんでした: %1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>アップデートキーが設定されていません。</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>: パラメーターに制御文字が含まれています。</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>インストーラーはダウンロードされませんでした。</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>インストーラーを起動できませんでした。</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>アップデートキーが設定されていないため、アップデートをダウンロードできません。</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>ダウンロードしたファイル %1 は保持されませんでした: %2。</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>アップデートが保存されていないファイルを指定しています: %1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>: ダウンロード後にファイルが変更されました。</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>アップデートサーバーに接続できませんでした（%1）。</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>インターネット接続とファイアウォールの設定を確認し、後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>キャンセル。&lt;ALT&gt; を押したままにすると、保留中のすべてのスキャンをキャンセルします</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>画像ファイルを開く</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>アップロードが完了しました</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>フィルターを処理中</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Velmora ジョブマネージャーはキャンセルされました。</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Velmora ジョブマネージャーはすべてのタスクを完了しました。所要時間: %1時間 %2分 %3秒。</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>標準のアイコンサイズ</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>中サイズのアイコン</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>小サイズのアイコン</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>テキストを非表示</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>データを転送しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>ムービーの URL を取得できませんでした</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora は起動時ビデオの正しい URL を
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>取得できませんでした。</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>Velmora の起動時ムービーの再生中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora は起動時ムービーを再生できませんでした。
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>これにはいくつかの原因が考えられます。ムービーサーバーへの接続に失敗した可能性があります。
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>ムービーは次の場所でご覧いただけます:
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>ユーザーアカウントを切り替え</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>現在のアカウント設定をリセットし、別のユーザー情報でログイン</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>最適化</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>画像は 1024px に拡大・縮小されます。</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>画像は 1920px に拡大・縮小されます。</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>画像は「画像の寸法」ダイアログで設定した実際のサイズでアップロードされます。</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>オンラインサポートをリクエスト</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>サーバーに接続されていません</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>オンラインサポートは無効です。システム管理者にお問い合わせください。
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Velmora オンラインサポート</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>特許</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Taskwarden の設定: iOS デバイスでジョブマネージャーを監視できるようにします (Taskwarden アプリが必要です)。</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> セキュリティのため、4 桁の PIN コードを設定できます。</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>Bonjour がインストールされていません</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>このコンピューターには Bonjour がインストールされていません。Taskwarden を使用するには Bonjour をインストールしてください。</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>環境設定を読み込む</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 環境設定 (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs. Velmora および Routewise は Quillmoor Labs の商標です。</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>登録なし</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindowForm</name>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Welcome to Velmora 8</source>
        <translation>Velmora 8 へようこそ</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Routewise コンセプト</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Routewise コンセプト</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>サービスダイアログ</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Velmora 独自の機能</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>ムービーを再生</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>Velmora 8 の紹介ムービーを再生</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise は、最初のプレスキャンからアーカイブされたファイルまで、すべてのスキャンを案内します。フレームごとに設定を提案し、その設定をフレームと一緒に保持して、以後の実行のたびに再び適用します。そのため、フィルム 1 本全体が最初の 1 コマと同じように丁寧に扱われます。</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>Velmora 8 Routewise の紹介ムービーを再生</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>画像ソース</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>画像ソースを選択</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>言語の選択</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



開始</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>Velmora を起動</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>現在のフォルダー</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>左へスクロール</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>右へスクロール</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>ファイルダイアログを開いて、下のリストにフォルダーを追加します。フォルダーはサムネイル領域へのドラッグ&amp;ドロップでも追加できます。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>下のリストからフォルダーを削除</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>フォルダーを削除</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>追加するフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>選択したサムネイルを再作成</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>選択したファイルの名前を変更</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>選択した画像をジョブマネージャーに追加</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>Quorra RAW データをリセット</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>RIR RAW データをリセット</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>種類</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>RIR の種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>評価 / ラベル</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>寸法</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailObj</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation>%1.%2 MB</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailWidget</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>RIR の種類</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>ファイル数: %1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>IT8 キャリブレーションが完了しました</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>クリックするとダイアログを閉じて ICC プロファイルを保存します。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DensitometerWidget</name>
    <message>
        <source>Channel</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>元の値</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>変更後の値</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>後</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>クリックしたままにするとブラックポイントを表示</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>クリックしたままにするとホワイトポイントを表示</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>クリックしてブラックポイントを設定</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>クリックしてホワイトポイントを設定</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>PixelZoom プレビューと OutputRotation プレビューを切り替え</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>スキャン枠を時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>スキャン枠を左右反転</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>スキャン枠を上下反転</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>カラーサンプル</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>測定点の位置</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>測定単位を選択</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>表示するビット深度の精度を選択</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 ビット</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>サンプラーの半径を選択</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>カラーモードを選択</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMY</source>
        <translation>CMY</translation>
    </message>
    <message>
        <source>LAB</source>
        <translation>LAB</translation>
    </message>
    <message>
        <source>LCH</source>
        <translation>LCH</translation>
    </message>
    <message>
        <source>HSL</source>
        <translation>HSL</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>測定点を選択</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>通常表示に切り替え、調整内容は表示されません</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>100% 表示に切り替え、調整内容が表示されます</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>プレビューなし</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>プリセットを選択</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>文字を保持（新聞）</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>文字を保持（雑誌）</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>スクリーン線数 (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>スクリーンの種類と線数を選択</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>新聞 (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>雑誌 (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>アートプリント (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>スクリーン線数を 1 インチあたりの線数で設定</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>柔らかさ</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>柔らかさのレベルを設定</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>柔らかさの値</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>文字保持フィルターのしきい値を設定。値を大きくすると文字がより多く保持されますが、モアレ除去の効果は弱くなります</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字認識</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>文字保持フィルターに影響する彩度の値を設定</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>ファイル名を設定</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>ファイル形式を選択</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>形式のオプションを設定</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>フォルダーのパスを設定</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>スキャン画像を保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>IPTC 情報を編集</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Select an output format</source>
        <translation>出力形式を選択</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>縦長の形式を選択</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>横長の形式を選択</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>解像度プリセットを選択</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>解像度を設定</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>解像度の単位を選択</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>出力解像度を設定</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>出力サイズを固定</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>スキャン解像度</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>出力スキャン解像度</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>Web ブラウザーでサンプルを開きます</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  Web ブラウザーでサンプルを表示  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>スキャンフレームを選択した出力形式に固定</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>入力の幅を設定</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>入力の高さを設定</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>幅の倍率を設定</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>高さの倍率を設定</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>正方形ピクセルを維持</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>出力の幅を固定</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>出力の高さを固定</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>出力の幅を設定</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>出力の高さを設定</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>幅の単位を選択</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>寸法設定ダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>値を初期設定に戻す (Shift キー + クリック = すべてのフレームを削除)</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>すべての階調を補正</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>1/4 階調を補正 (12.5 ～ 50 %)</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>1/2 階調を補正 (25 ～ 75 %)</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>3/4 階調を補正 (50 ～ 87.5 %)</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>黒い点を動かして全体の色補正を設定します。細かく補正するには、外側のサークルの色をクリックしてください</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>シアン &lt;---&gt; レッド軸</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>マゼンタ &lt;---&gt; グリーン軸</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>イエロー &lt;---&gt; ブルー軸</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>現在の階調の補正をリセット (Alt キー + クリック = すべてリセット)</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>値を初期設定に戻す (Shift キー + クリック = すべてのフレームを削除)</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>出力ヒストグラムの表示/非表示</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>ヒストグラムの種類を選択</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>出力ヒストグラム</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>カラーモード: RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>すべてのチャンネル</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>このチャンネルのみ</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>塗りつぶされたポイントを動かしてカーブを調整</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>0 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>12.5 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>25 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>37.5 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>50 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>62.5 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>75 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>87.5 % の値の入力欄</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>100 % の値の入力欄</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>中間調の値を設定 (実効的な明るさ)</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>中間調: (N) 標準 または (L) 対数</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>コントラストの値を設定</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>ハイライトを設定 (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>シャドウを設定 (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>明るさを設定</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>現在のチャンネルの補正をリセット (Alt キー + クリック = すべてリセット)</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>入力ヒストグラムと出力ヒストグラムを切り替え</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>カラーモードを選択: RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>すべてのチャンネル</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>このチャンネルのみ</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>ヒストグラムの種類を選択</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>ヒストグラムの倍率</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>入力ヒストグラムは現在、縮小したプレビュー画像を表しています。
このボタンをクリックすると、フルサイズ画像のヒストグラムを準備して表示します。</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>シャドウ、中間調、ハイライトを設定</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>表示: (N) 標準 または (L) 対数</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>グレー値</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>中間調: (N) 標準 または (L) 対数</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>中間調の値</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>ハイライトとシャドウの最小値と最大値を調整</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>色空間の圧縮の最小値と最大値を調整</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>色空間の最小圧縮</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>色空間の圧縮</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>色空間の最大圧縮</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>色かぶり補正の有効/無効</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>色かぶり補正</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>色かぶり補正の度合い (自動画像補正機能を実行します)</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>色かぶり補正の度合い (パーセント、自動画像補正機能を使用した場合のみ)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>現在のチャンネルの補正をリセット (Alt キー + クリック = すべてリセット)</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>通常表示に切り替え、調整内容は表示されません</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>100% 表示、調整をプレビューに表示</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>表示の種類を選択</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>検出感度を設定</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>欠陥のサイズ</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>欠陥として認識するアーティファクトのサイズを設定</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>iQLR の欠陥検出を評価しやすくするため、欠陥マーカーのサイズを調整します。</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>手動オフセットを使用</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora は通常スキャンと赤外線スキャンを自動的に位置合わせします。このボックスをオンにすると、位置合わせのオフセットを下のスライダーで手動設定します。</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>赤外線スキャンの位置合わせの水平オフセットを調整します。負の値で左へ、正の値で右へ移動します。</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>赤外線スキャンの位置合わせの垂直オフセットを調整します。負の値で上へ、正の値で下へ移動します。</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>消しゴムのサイズを設定</translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>フィルター設定</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>フィルター設定の表示/非表示</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>詳細設定の表示/非表示</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>スキャン寸法の設定</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>選択に適用</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>アクティブなジョブの選択したフレームにフィルター設定を適用します。</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>この操作で選択されたフレームには、左側にオレンジ色のラベルが付いています。</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>現在のジョブのすべてのフレームに設定を適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>設定を適用せずにダイアログを閉じます</translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>ジョブ名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Med</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
</context>
<context>
    <name>MZWRWidget</name>
    <message>
        <source>Set grayscale for Red</source>
        <translation>レッドのグレースケールを設定</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>イエローのグレースケールを設定</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>グリーンのグレースケールを設定</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>シアンのグレースケールを設定</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>ブルーのグレースケールを設定</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>マゼンタのグレースケールを設定</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>クリックしたままにすると RGB プレビューを表示</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>RGB 混合係数を設定</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>編集 </translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>ヘルプ </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>カラーモードを切り替え RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>このチャンネルの元の値</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>このチャンネルの目標値</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>このポイントを削除</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
</context>
<context>
    <name>NqvWebServiceLoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>or</source>
        <translation>または</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora の環境設定を書き出します。書き出した環境設定は、サービスダイアログで再読み込みできます。</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>ホワイトポイントのしきい値オプションを設定</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>ハイライトの自動しきい値</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>画像のホワイトポイントを自動的に決定するときに無視する、画像の最も明るいピクセルの割合をパーミルで設定します。「レベル」を無効にする必要があります</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>有効にすると、ホワイトポイントの周囲のしきい値 (パーセント) の範囲にあるピクセルが白に設定されます</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>ブラックポイントのしきい値オプションを設定</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>シャドウの自動しきい値</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>画像のブラックポイントを自動的に決定するときに無視する、画像の最も暗いピクセルの割合をパーミルで設定します。「レベル」を無効にする必要があります</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>有効にすると、ブラックポイントの周囲のしきい値 (パーセント) の範囲にあるピクセルが黒に設定されます</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>ホワイトポイントのオフセットをパーセントで設定</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>ハイライトのオフセット</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>ブラックポイントのオフセットをパーセントで設定</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>シャドウのオフセット</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>色かぶり補正のオプション</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>色かぶり補正</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>ヒストグラムダイアログで色かぶり補正の値をリセットしたときに設定される値を設定します</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>標準の自動補正フィルターとしての自動 CCR の有効/無効。変更は Velmora の再起動後に有効になります </translation>
    </message>
    <message>
        <source>active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>フィルター効果の計算時に画像から除外する内側余白を、画像領域に対するパーセントで設定します</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>自動フレーム内側余白</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>自動フレーム内側余白機能の有効/無効。変更はすぐに反映されます。</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>現在のフレーム内側余白の設定に基づいて、自動補正に使用する画像部分をマークします。</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>可視化</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>暗い画像を自動的に明るくします (中間調カーブの変更による)</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>自動補正で明るく</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>明るい画像を自動的に暗くします (中間調カーブの変更による)</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>自動補正で暗く</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>自動コントラスト最適化の有効/無効</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>自動コントラスト</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>MidPip 固定ターゲットの有効/無効。有効にすると明るさが設定値になり、無効にすると元の明るさが維持されます</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>MidPip 固定ターゲット</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>自動 IT8 キャリブレーションの有効/無効。自動 IT8 キャリブレーションには Quillmoor Labs IT8 ターゲットが必要です。無効にすると通常の IT8 キャリブレーションを実行できます</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>自動 IT8</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>IT8 キャリブレーションで作成される ICC プロファイルに独自の名前を入力できるようにするかどうか</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>独自の ICC プロファイル名</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>有効にすると、IT8 キャリブレーション用の新しいフォルダーがデスクトップに作成され、詳しい解析のための多数の中間ビットマップと測定データが保存されます。</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>IT8 の中間結果を記録</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;有効にすると、IT8 キャリブレーション用の新しいフォルダーがデスクトップに作成され、詳しい解析のための多数の中間ビットマップと測定データが保存されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>バッチスキャン時に自動フレーム検出を実行</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>画像の長辺を基準に、スキャンフレームをこの割合だけ大きくします</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>フレーム検出: 外側余白</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ストリップフィルムホルダーでフレームを検出する場合、フィルムのデータのサイズは異なることがあります。より良い結果を得るため、画像データの想定サイズを指定できます。&lt;/p&gt;&lt;p&gt;有効な値の範囲は 15.0 ～ 80.0 mm です。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>フレーム検出: ストリップフィルムの画像サイズ</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ストリップフィルムホルダーでフレームを検出する場合、各コマの間隔は異なることがあります。より良い結果を得るため、間隔の想定幅を指定できます。&lt;/p&gt;&lt;p&gt;有効な値の範囲は 0.1 ～ 4.0 mm です。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>フレーム検出: ストリップフィルムのコマ間隔</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>選択した自動画像最適化フィルターを新しいスキャンフレームすべてに適用します。</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>デフォルトで自動画像最適化</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;利用可能な場合、すべてのスキャンフレームで USM を自動的に有効にするかどうかを設定します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>USM を自動的に有効化</translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora の環境設定を書き出します。書き出した環境設定は、サービスダイアログで再読み込みできます。</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>カラーマネジメント</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>スキャナーと内部色空間の間で使用するカラーマネジメント方式を選択</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>入力 → 作業用色空間</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>自動露光によりカラーマネジメントが無効になりました</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>内部色空間とモニターの間で使用するカラーマネジメント方式を選択</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>作業用色空間 → モニター</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>作業用色空間 → 出力</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>内部色空間と出力ファイルの間で使用するカラーマネジメント方式を選択</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>スキャナーのカラープロファイルを選択</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>内部色空間を選択してください。</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>グレーのカラープロファイルを選択</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>出力色空間またはプリンタープロファイルを選択</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>出力/プリンター</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>カラーレンダリングのスタイルを選択</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>レンダリングインテント</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>埋め込み ICC プロファイル</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>画像への ICC プロファイルの埋め込みの有効/無効</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>埋め込みプロファイル</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>ICC プロファイルを埋め込む</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>画像に埋め込まれる ICC プロファイル</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>埋め込むプロファイル</translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora の環境設定を書き出します。書き出した環境設定は、サービスダイアログで再読み込みできます。</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>表示のカラーモデルを選択</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>カラーモデル</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>測定単位を選択</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>測定単位</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>濃度計のピクセル半径を選択</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>濃度計の半径</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>デフォルト設定として読み込む設定を選択</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>デフォルト設定</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>高解像度プレスキャンの倍率を選択</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>高解像度プレスキャン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;入力ヒストグラムと出力ヒストグラムの計算に高解像度データを使用します。大量のデータに対して追加の計算が必要になるため、アプリケーションの動作が遅くなる場合があります。慎重に有効にしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>ヒストグラムに使用</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>ガンマ階調の値を設定</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>ガンマ階調</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>RIR/Quorra ファイルで想定するガンマ値を設定</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>48Bit/RIR のガンマ</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>L* トーンカーブを使用します。内部色空間は ECI_RGBv2 に設定されます</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>L* 階調</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;RIR RAW ワークフローを有効にします。最新のフィルター設定は、画像データを変更せずに画像ファイル内に保存されます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>スキャン後に画像を表示</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>スキャン画像を開くアプリケーションを選択</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>デフォルト設定にリセット</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>一時ファイル用に選択した保存フォルダー</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>一時ファイルの保存先</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>一時ファイルを保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>ビットマップに使用するメモリの最大量です。</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>RAM の上限 (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>RAM の上限を自動的に調整</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>ツールの調整内容にかかわらず、選択したプリセットのツールのダイアログが表示されます。</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>固定のツールダイアログプリセット</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>現在のツールセットに名前を付けてください。</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>新しいプリセット名をここに入力</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>現在のツールセットを新しいプリセットとして保存します。</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>現在のツールプリセットを更新または保存します。</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>現在のツールプリセットを削除</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>AutoScan のアドレスとポート</translation>
    </message>
    <message>
        <source>localhost</source>
        <translation>localhost</translation>
    </message>
    <message>
        <source>9876</source>
        <translation>9876</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You agreed with the transfer of data for the purpose of downloading free Velmora updates.&lt;/p&gt;&lt;p&gt;Click the reset button to disable the transfer of personal update data. Velmora will ask your permission to send the necessary data when an update is available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;無料の Velmora アップデートをダウンロードする目的でのデータ転送に同意しました。&lt;/p&gt;&lt;p&gt;個人の更新データの転送を無効にするには、リセットボタンをクリックしてください。アップデートが利用可能になると、Velmora は必要なデータを送信する許可を求めます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>データ転送の設定をリセット</translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>編集するワークフロー</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>このワークフローのソースとなる原稿の種類を選択</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>このワークフローで作成する画像の用途となるタスクを選択</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>有効なフィルター:</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>定義済みのパラメーターセット:</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>このワークフローの自動補正の有効/無効</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>自動補正</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>このワークフローの自動補正の種類を選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>このワークフローのヒストグラムの有効/無効</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>このワークフローのヒストグラムプリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>このワークフローの階調カーブの有効/無効</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>このワークフローの階調カーブプリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>このワークフローの Tormalux の有効/無効</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>このワークフローの Tormalux プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>このワークフローの全体の色補正の有効/無効</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>全体の色補正</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>このワークフローの全体の色補正プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>このワークフローの特定色の補正の有効/無効</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>特定色の補正</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>このワークフローの特定色の補正プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>このワークフローの Plixara の有効/無効</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>このワークフローの PLIX プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>このワークフローのモアレ除去の有効/無効</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>モアレ除去</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>このワークフローのモアレ除去プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>このワークフローのアンシャープマスクの有効/無効</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>このワークフローのアンシャープマスクプリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>このワークフローの Quelrin の有効/無効</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>このワークフローの QLR プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>このワークフローの赤外線 Quelrin の有効/無効</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>このワークフローの iQLR プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>このワークフローの Deepstack の有効/無効</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>Mezwara の有効/無効</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>このワークフローの MZWR プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>このワークフローの Tonaquist の有効/無効</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>このワークフローの Tonaquist プリセットを選択</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>スキャン寸法のプリセットを選択</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>スキャン寸法&lt;br&gt;設定</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>このワークフローのスキャン寸法プリセットを選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>このワークフローのニュートラルスポイトの有効/無効</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>ニュートラルスポイト</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>新しいカスタムワークフローを作成</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新規タスク</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>既存のワークフローを複製</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>タスクを複製</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>保存先モード</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>現在のワークフローのカラーモードを選択</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>カラーモード</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>現在のワークフローを削除</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>タスクを削除</translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;このプレビューは読み取り専用です。パラメーターを変更しても反映されません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>現在アクティブなスキャンフレームからフレーム設定をコピー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>基本ファイル名を設定</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>ファイル形式を選択</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>形式のオプションを設定</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>フォルダーのパスを設定</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>スキャン画像を保存するフォルダーを選択</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>解像度プリセットを選択</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>解像度を設定</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>解像度の単位を選択</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>出力解像度を設定</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>スキャン解像度</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>出力サイズ</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>出力サイズの制約を選択</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>出力サイズを設定</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>出力サイズの単位を選択</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>スキャン原稿</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>スキャンする原稿を選択</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>ポジ/ネガモード</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>カラーモードを選択</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>出力カラー形式とビット深度</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>カラー形式とビット深度を選択</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>有効にすると、画像は Deepstack でスキャンされます</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>自動フレーム検出</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>プレスキャン後の自動フレーム検出のアルゴリズムを選択</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>フレームプリセット</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>新しいフレームに適用するフレームプリセットを選択</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>新しく作成したフレーム用のプリセットを選択</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>シングルアーカイブコマンドモードに入る</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>高解像度プレスキャン</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>プレスキャンの倍率を選択</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>項目をデータベースに保持</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>処理済みフレームの情報をデータベースに保持する日数。 </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>処理済みファイルの古い項目をデータベースに保持する日数。</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>シングルアーカイブコマンドのパスワード</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>SCA 管理者だけが SCA モードに出入りできるように、SCA パスワードを入力します</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>シングルアーカイブコマンドモードに出入りするために必要なパスワードを指定します</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>パスワードの再入力</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>シングルアーカイブコマンドのパスワードを再入力</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>SCA パスワードを再入力</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>現在のパスワードの確認</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>新しいパスワードを受け付ける前に、現在のパスワードを入力する必要があります</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>新しいパスワードを設定する前に、現在のパスワードを入力する必要があります</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>アーカイブ実行 1 回あたりの総データ量:</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>シングルアーカイブコマンドの実行中に生成されるファイルの推定総データ量</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>シングルアーカイブコマンドの 1 回の実行で生成されるファイルの合計サイズの目安</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>ディスクの空き容量:</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>選択したパスのハードディスクの空き容量。</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>10600dpi</source>
        <translation>10600dpi</translation>
    </message>
    <message>
        <source>120 MB</source>
        <translation>120 MB</translation>
    </message>
    <message>
        <source>3 GB </source>
        <translation>3 GB </translation>
    </message>
    <message>
        <source>for </source>
        <translation>保持期間 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 日</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>長辺</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>短辺</translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora の環境設定を書き出します。書き出した環境設定は、サービスダイアログで再読み込みできます。</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>低解像度でのプレスキャンの有効/無効</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>ドラフトプレスキャン</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>低解像度でのスキャンの有効/無効</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>ドラフトスキャン</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>プレビューでの Deepstack の有効/無効 (該当する場合)</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Deepstack プレビュー</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>100% ズームを備えたフィルターダイアログを開いたときに、100% プレスキャンを自動的に実行するかどうか</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>自動プレスキャン 100%</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>100% プレスキャンを実行するときに、赤外線プレスキャンを自動的に追加で実行するかどうか</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>常に赤外線プレスキャン 100%</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>光学解像度で 3 ラインスキャンを実行</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>グレースケールモードでの色補正の有効/無効</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>グレースケールでの色補正</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>各カラーチャンネルのアナログゲインを設定します</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>アナログゲイン</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>自動露光によりアナログゲインが無効になりました</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>アナログゲインの値に影響する、プレスキャン前のスキャンの有効/無効。</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露光</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>アプリケーションの起動時に、最後に保存したジョブを読み込むかどうかを確認します</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>起動時に最後のジョブを提案</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>現在のジョブの保存を提案</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>概要ダイアログを初めて開いたときに、サムネイルを自動的に更新します。</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>初回表示時に概要を自動更新</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;概要ダイアログからジョブマネージャーに追加した後、すべての画像を 1 回のバッチでプレスキャンします。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>概要から画像を自動プレスキャン</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>ホルダー上で検出したスキャンフレームには、オートフォーカスの代わりにあらかじめ設定した焦点距離を使用します</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>ホルダーには設定済みの焦点距離を使用</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>バッチモードでのスキャン回数を指定します</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>バッチモードでのスキャン回数</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>画像サイズが十分に大きい場合に、RoDiRU を TIFF 内に埋め込むかどうかを決めます。</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>RoDiRU を含める</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;すべてのスキャンフレームで、デフォルトの自動シャープの有効/無効を設定します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>自動シャープ</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>RGB チャンネルと赤外線チャンネルの間の最大オフセットをピクセル単位で設定します。</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>iQLR の位置合わせの最大オフセット</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>通常スキャンと高露光スキャンの間の最大オフセットを設定します。</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Deepstack の位置合わせの最大オフセット</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;ドックウィジェットのアニメーション速度を設定します。スライダーでアニメーションの時間を 1 秒 (遅い) から 0 秒 (速い、アニメーションなし) の間で調整します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>ドックウィジェットのアニメーション時間</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>ドックウィジェットのアニメーション速度を設定します。スライダーでアニメーションの時間を 1 秒 (遅い) から 0 秒 (速い、アニメーションなし) の間で調整します。</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ジョブマネージャーのサムネイルを正方形で表示するか、個々の縦横比で表示するかを決めます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>ジョブマネージャーのサムネイルを正方形に</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ostrel スキャンに関係のないツールを隠す、簡易ユーザーインターフェースを有効にします。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Ostrel モード</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>バッチ処理が終了したときに再生するサウンドファイルを選択します。</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>処理完了時のサウンド</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>OptionZRXWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>Velmora の環境設定を書き出します。書き出した環境設定は、サービスダイアログで再読み込みできます。</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>サムネイル領域での横スクロールの、マウスホイール (またはマウス領域) の速度を設定します。</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>マウスホイールのスクロール速度</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>現在アクティブな ZRX フォルダーで、ファイルの追加と削除を監視します。</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>フォルダー内のファイルの追加と削除を監視</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>有効にすると、ZRX は現在のフォルダー内の画像が他のプログラムによって変更されていないかを定期的に確認します。2000 枚を超える画像を含むフォルダーでは、計算に時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>フォルダー内のファイルの変更を監視</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>通常表示に切り替え、調整内容は表示されません</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>100% 表示に切り替え、調整内容が表示されます</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>PLIX プリセットを選択</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX 弱</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX 中</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX 強</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>PLIX 効果の強さを設定 – 高すぎると画像が不自然に見えることがあります</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>強さの値 (%)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>ノイズ検出のしきい値を設定します。値が高いと画像の細部がノイズとして検出されることがあります</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>PLIX の対象から暗い階調を除外するしきい値を設定 (値が高いほど除外)</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部の限界</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>通常表示に切り替え、調整内容は表示されません</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>100% 表示に切り替え、調整内容が表示されます</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>表示の種類を選択</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>検出された欠陥をマークする色を選択します。</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>欠陥の種類</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>処理する欠陥の種類を選択</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>暗い欠陥</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>明るい欠陥</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>検出感度を設定</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>タイルサイズ</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>欠陥として認識するアーティファクトのサイズを設定</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>欠陥のマーク</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>マーカーのサイズを設定</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>マーカーの強度を設定</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>弱める</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>強める</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>消しゴムのサイズを設定</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>OK (今後警告しない)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>今後警告を表示しない。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>今後このメッセージを表示しない。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>ご注意ください。ログファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>ファイルパスは %1 です。そのフォルダーのアクセス権を確認してください。このようなアクセス権の問題があると、アプリケーションが正しく動作しない場合があります。</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>送信</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>データベースビューアー</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>編集内容を保存できませんでした。</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>カスタム: </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>すべてのスキャナー</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>位置合わせ</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>エラーをマーク</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>トリミングモード</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>トリミング範囲を移動</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>影を追加</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>影を削除</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>影を編集</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>画像の寸法</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>スキャン寸法</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>スキャナーの起動中に問題が発生しました。
ドライバーが正しくインストールされていることを確認してください。
終了します...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>重要なフォルダーがありません。Velmora が正しくインストールされていません。
再インストールしてください。終了します。</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>スキャナーの起動中に問題が発生しました。
ドライバーが正しくインストールされていることを確認してください。
現在このスキャナーは使用できません...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>画像設定</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>全体の色補正</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>特定色の補正</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>クローンツール</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>モアレ除去</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>明るく</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>明るく +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>強く</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>強く +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>強く ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>弱く</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>くすませる</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>暖かく</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>冷たく</translation>
    </message>
    <message>
        <source>magenta -</source>
        <translation>マゼンタ -</translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation>マゼンタ +</translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation>マゼンタ ++</translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation>弱く +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>赤く</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>赤く +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>緑に</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>緑に +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>くすませる +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>暖かく +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>冷たく +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>緑に ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>ブルー +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>ブルー ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>シアン +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>シアン ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>スカイブルー</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>スカイブルー +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>暖かく ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>クローンツール</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>ファイルは以前の状態のまま保持されます。</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>設定を読み取れなかったため、リセットしました。破損した設定ファイルは %1 として保存されています。</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;シングルアーカイブモードを終了し、通常の Velmora ソフトウェアに戻ります。&lt;/p&gt;&lt;p&gt;シングルアーカイブコマンドのパスワードが必要です&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>Kevalume を使用して彩度を自動的に補正します</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>彩度を設定</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>彩度の値</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>カラーマトリックス</translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation>6 色</translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation>12 色</translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation>この色の色補正を選択</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>新しいレイヤーを追加 (最大 4 レイヤー)</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>前のレイヤーに移動</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>レイヤー 1 を選択</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>レイヤー 2 を選択</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>レイヤー 3 を選択</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>レイヤー 4 を選択</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>次のレイヤーに移動</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>レイヤーを削除 (最小 1 レイヤー)</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>現在の色の補正をリセット (Alt キー + クリック = すべてリセット)</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>彩度の値を設定</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> 彩度: (A) アダプティブ または (C) クラシック</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>ドラッグして色を追加</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>ドラッグして調整</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>ドラッグして色を削除</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>選択した色を表示</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>ビューをスクロールします。ビューを右クリックすると、アイコンサイズやテキストの表示を変更できます。</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>半径レベル</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>TORM の半径を設定</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>TORM の強さを設定</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>シャドウの幅</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>シャドウ幅を設定</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>暗い階調の彩度を設定</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>画像のソースを選択</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>メーカー</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>フィルムメーカーを選択</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>フィルムの種類を選択</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>フィルム感度を選択</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>色かぶり補正の有効/無効</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>オレンジマスクの自動拡張</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露光</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>露光レベルを設定</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容値</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>オレンジマスク検出の許容値を設定</translation>
    </message>
    <message>
        <source>background-image: url(:/QV8_items/Buttons/expert_LR.svg);
background-repeat: repeat-x;
background-position: left;
</source>
        <translation>background-image: url(:/QV8_items/Buttons/expert_LR.svg);
background-repeat: repeat-x;
background-position: left;
</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>エキスパート設定</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>カーブ</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>すべてのカーブを編集</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>レッドのカーブを編集</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>グリーンのカーブを編集</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>ブルーのカーブを編集</translation>
    </message>
    <message>
        <source>border: 1px solid white;</source>
        <translation>border: 1px solid white;</translation>
    </message>
    <message>
        <source>border: none;</source>
        <translation>border: none;</translation>
    </message>
    <message>
        <source>Select lightness</source>
        <translation>明度を選択</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>カーブを編集</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>カーブを滑らかにする</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>ネガカーブを保存</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>カーブを保存</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>カラーモードを選択: RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>シャドウレベル</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>ハイライトレベル</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>設定を保存 (&lt;ALT&gt; を押したままにすると設定を削除)</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>エキスパートダイアログを開く/閉じる</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>通常表示に切り替え、調整は近似的に表示されます</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>100% 表示に切り替え、調整は詳細に表示されます</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>プリセットを選択</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>シャープの強さを設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>効果の半径を設定</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>シャープを適用する最小コントラストのしきい値を設定</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>オーバーシャープ</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>オーバーシャープの強さを設定</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>明部のシャープ</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>明るいハローのシャープの強さを設定</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>暗部のシャープ</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>暗いハローのシャープの強さを設定</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>暗部のシャープの値</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部の限界</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>暗いトーンをシャープの対象から除外するしきい値を設定（値が大きいほど除外）</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>効果の半径を設定 </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>ソフトシャドウ</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>シャドウのソフト化をオン/オフ</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>値を初期設定に戻す</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>カーブを表示</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>階調カーブの表示/非表示</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>CMY を表示</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>カーブの表示を切り替え (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>この情報を保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>この情報ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>上のカーブの画像を保存</translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation>現在のアーカイブ実行</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>完了した実行</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>アーカイブパラメーター</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>行の高さを変更してサムネイルを大きく表示</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>最後のアーカイブ実行の結果を削除します。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;シングルアーカイブモードを終了し、通常の Velmora ソフトウェアに戻ります。&lt;/p&gt;&lt;p&gt;シングルアーカイブコマンドのパスワードが必要です&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>Routewise のオン/オフ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>ソースを選択</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>スキャンする原稿の種類を選択</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>タスクを選択</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>原稿をスキャンする目的を選択</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>スキャンフレームの検出/削除 – フレーム設定の読み込み/保存</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 前の手順に戻る</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise を開始</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>概要モードに切り替え</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>概要/プレビューモードに切り替え</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>プレビューモードに切り替え</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>画像を評価</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>選択した画像を評価します。最初の星をクリックすると評価を解除します</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>画像にラベル</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>選択した画像にカラーラベルを付けるか、解除します。</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>サムネイルのサイズを調整します。</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation>親フォルダーへ</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>最後に開いたフォルダーへ</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>サムネイル表示に切り替えます。</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>リスト表示に切り替えます。</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>ナビゲーションを開く/閉じる</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>画像とフォルダーを並べ替えます</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>1 つ上のフォルダーへ</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>ファイル数: 9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>フィルター文字列に一致する画像とフォルダーだけを表示します。ESC キーでフィルターを解除します。</translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation>Velmora から直接画像を共有するには、Dropbox アカウントを接続してください。</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>Dropbox に登録</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>画像サイズ:</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>Dropbox フォルダーに公開します。</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>Velmora から直接画像を共有するには、Flickr アカウントを接続してください。</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>Flickr に登録</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>自分のみ</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>家族</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>友人</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>現在の画像を Flickr アカウントにアップロードします</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>アルバム名</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>フレーム検出をキャンセル</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>キャリブレーション用 ICC プロファイルの色かぶりを補正するには、ニュートラルターゲットを印刷してプロファイルを手動で調整します。</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>ステップサイズは、ニュートラルテストチャートのカラーパッチ間の変化量を決めます。値を大きくすると色の変化が大きく、小さくすると細かくなります。</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>用紙と印刷の設定</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>ニュートラルターゲットを印刷*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>ステップを選択:</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>ターゲットを選択:</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>調整:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* ニュートラルターゲットを印刷する前に、プリンタードライバーのカラーマネジメント機能をすべて無効にしてください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>各ターゲットで最もニュートラルなグレーのパッチを探し、その番号を下のマトリックスに入力してください。</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>ハイライト:</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>中間調:</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>シャドウ:</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;プリンタードライバーのカラーマネジメントをオフにしてください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>テストチャートを印刷</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>テストチャートを印刷すると、編集したマトリックスに基づく現在の状態が保存され、適用されます。</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>テスト画像を印刷</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>テスト画像の印刷ではマトリックスの現在の設定を使用しますが、保存はされません。手動で保存してください。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>1 つ前のステップに戻ります。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>編集を完了します。</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>Velmora のプロファイルのみ</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>出力プロファイルの一覧を「Velmora で作成」で絞り込むか、すべて表示します。</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation>&lt;b&gt;プロファイルエディター&lt;/b&gt; - ステップ 1/2 - ニュートラルターゲットの印刷</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>テスト画像を印刷</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;現在の設定を評価するため、ここでテスト画像を印刷できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>画像が選択されていません</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>mask_expert_WDG</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation>マスクモード</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>補正するマスクを選択</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>サムネイルを更新</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>挿入したホルダーをスキャンして、すべてのサムネイルを更新します。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>現在の概要スキャンを停止</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>選択範囲を追加</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>選択した画像をジョブマネージャーに追加</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>バッチスキャンのオフセット、インデックス、範囲の追加設定</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>オフセットを調整</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>ホルダーを左右に移動</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>ダイアログを閉じる</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>プレスキャンせずにダイアログを閉じる</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>ダイアログを閉じてプレスキャン</translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>ズームに合わせる</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>回転して合わせる</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation>すべて合わせる</translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation>キャプションを削除</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>ラスター</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>正方形にする</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>PDF ファイル</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>画像をスキャン中</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Paginor 印刷</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindowForm</name>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>Press to show the local folder navigation panel.</source>
        <translation>押すとローカルフォルダーのナビゲーションパネルを表示します。</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>印刷オプションパネルを表示します。</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>変形設定を含む、画像 &amp; レイアウトのキャリブレーションパネルを表示します。</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>カラーマネジメント</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>プリンタープロファイル:</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>ICC プロファイルを選択</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>インテント:</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>レンダリングインテントを選択</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>プリンタードライバーのカラーマネジメントをオフにしてください。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>プリンターを選択</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>解像度  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>クリックすると用紙サイズの設定を行います</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>クリックすると印刷を開始します</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>画像領域にテキストを追加します</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>選択項目を編集</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>定規</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>テキストを左揃えにします</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>変形をクリア</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>クイックヘルプ</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>90°右回転</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>画像フレームを時計回りに 90 度回転します</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>90°左回転</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>画像フレームを反時計回りに 90 度回転します</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>画像フレームを上下に反転します</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>画像フレームを左右に反転します</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>画像フレームをプレビューの中央に配置します</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>ページに合わせる</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>画像フレームをページに合わせて拡大縮小します</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>ヘルプムービー</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>表示を 10% 拡大します</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>表示を 10% 縮小します</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>ムービー</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>テキストを中央揃えにします</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>テキストを右揃えにします</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>両端揃え</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>テキストを両端揃えにします</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>フォント設定</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>フォントを設定します</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>画像をトリミングします</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>見出しを追加</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>見出しを追加します</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>著作権表示を追加</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>著作権表示を追加します</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>フォントを大きく</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>フォントを小さく</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>最前面へ</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>最背面へ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>これは定規です。</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;これは印刷プレビューです。&lt;b&gt;Alt&lt;/b&gt; キーを押しながら&lt;b&gt;マウスの中ボタン&lt;/b&gt;で拡大・縮小できます。&lt;b&gt;Ctrl&lt;/b&gt; キー (Mac OS では &lt;b&gt;Cmd&lt;/b&gt;) を押しながらドラッグすると移動できます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>これはズームの割合です。一覧から定義済みのズーム表示の割合を選択するか、値を手動で入力できます。</translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation>プリンター設定</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>定規の設定</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>定規の単位</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>定規の測定単位を選択</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>グリッドの有効/無効</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>グリッドの色を選択</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>グリッド線の間隔</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>グリッド線の間隔を設定</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>グリッドの測定単位を選択</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>分割数</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>グリッドの分割数を設定</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>フォントファミリー</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>フォントサイズ (ポイント)</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>測定単位を選択</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>画像フレームの X 軸位置を設定</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>画像フレームの Y 軸位置を設定</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>画像フレームの幅を設定</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>画像フレームの高さを設定</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>画像フレームの倍率をパーセントで設定 (100 で元のサイズ)</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>画像フレームの回転角度を設定 (0 で回転なし)</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>元の画像の解像度</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>画像の拡大率</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>印刷用の画像解像度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>画像フレームの倍率を設定 (100 で元のサイズ)</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>この拡大率はスキャン解像度でカバーされていません。</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>入力 </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>出力 </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>高さに合わせる</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>pc0setup</name>
    <message>
        <source>Printer:</source>
        <translation>プリンター:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>用紙:</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>インク:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>設定:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;プリンタープロファイル作成&lt;/b&gt; - ステップ 1/4 - 設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;このアシスタントが ICC プリンタープロファイルの作成手順をご案内します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;次の情報を入力してください&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;プリンタープロファイル作成&lt;/b&gt; - ステップ 2/4 - ターゲットの印刷</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>最終的な印刷と同じ用紙と品質の設定を選択してください。ターゲットの印刷中は、プリンタードライバーのカラーマネジメント機能をすべてオフにしてください。</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>ページ設定</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>プロファイル用ターゲットを印刷</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;プリンタープロファイル作成&lt;/b&gt; - ステップ 3/4 - ターゲットのスキャン</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;印刷したターゲットは完全に乾いてからスキャンしてください。用紙によっては完全に乾くまで最大 24 時間かかります。ここでアシスタントを閉じ、後でプロファイル作成を再開することもできます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>プロファイル用ターゲットをスキャン</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;プリンタープロファイル作成&lt;/b&gt; - ステップ 4/4 - ICC プロファイルの作成</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;アシスタントが ICC プロファイルを作成します。このプロファイルにより、プリンターで正確な色の画像を印刷できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>すべてのフレームのスキャンを開始</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise は無効です。クリックすると有効にします</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>Routewise を開始</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 前の手順に戻る</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>プレスキャンをキャンセル</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>プレスキャン</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>プレスキャンを開始</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>ZRX で選択したファイルを開きます。Routewise モードではファイルブラウザーを開きます。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>解像度を選択</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>ファイル名とパスを選択</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>スキャンを開始</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>標準の自動補正</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>自動 CCR</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>色かぶり補正付きの自動補正</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>自動をリセット</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>自動補正をリセット</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>ヒストグラムダイアログを表示</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>階調ダイアログを表示</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>全体の色補正</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>全体の色補正ダイアログを表示</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>特定色の補正</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>特定色の補正ダイアログを表示</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>風景の自動補正</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>Tormalux ダイアログを表示</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>アンシャープマスクダイアログを表示</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>アクティブを削除</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>現在のフレームを削除</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>ホワイトポイント</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>ホワイトポイントを手動で設定</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>ニュートラルポイント</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>ニュートラルポイントを手動で設定</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>ブラックポイント</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>ブラックポイントを手動で設定</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> ズームイン</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>プレビューを左に回転</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>プレビューを左右反転</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>プレビューを上下反転</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>画像全体の表示に戻す</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>ポートレートの自動補正</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪景色</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>雪景色の自動補正</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>PLIX ダイアログを表示</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>iQLR ダイアログを表示</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>QLR ダイアログを表示</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>Mezwara ダイアログを表示</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>Tonaquist ダイアログを表示</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>モアレ除去</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>モアレ除去ダイアログを表示</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>プレビューを右に回転</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>画像情報を表示</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>Deepstack の有効/無効</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>出力カラー形式とビット深度を選択</translation>
    </message>
    <message>
        <source>16 → 8 Bit</source>
        <translation>16 → 8 Bit</translation>
    </message>
    <message>
        <source>16 → 1 Bit</source>
        <translation>16 → 1 Bit</translation>
    </message>
    <message>
        <source>48 Bit</source>
        <translation>48 Bit</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation>48 Bit RIR</translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation>16 Bit RIR</translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation>64 Bit Quorra</translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation>32 Bit Quorra</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>ポジ</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>スキャンする原稿の種類を選択</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>ネガ</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>スキャンする原稿の種類を選択</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>反射原稿</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透過原稿</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>ワイド透過原稿</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>バッチスキャン</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>自動補正、CMS などのオプションを編集</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>夕景</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>夕景の自動補正</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>ゴールドの自動補正</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H かぶり</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>ハイライトかぶりの自動補正</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS かぶり</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>ハイライトとシャドウのかぶりの自動補正</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>夜景の自動補正</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>肌色</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>肌色の自動補正</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S かぶり</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>シャドウかぶりの自動補正</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>テクニック</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>テクニックの自動補正</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>標準キャリブレーション</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>標準ターゲットで IT8 キャリブレーションを開始</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>アドバンストキャリブレーション</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>アドバンスト 1 ページターゲットで IT8 キャリブレーションを開始</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>アドバンスト 3 スライドキャリブレーション</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>アドバンスト 3 スライドターゲットで IT8 キャリブレーションを開始</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>プリンターキャリブ</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>プリンターキャリブレーションを開始</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>SoftProof</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>ソフトプルーフの有効/無効</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>マスクを表示</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>プレビューでマスクを表示/非表示</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>すべてのフレームを削除</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>一般的なヘルプを表示</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Velmora Web サイト</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>Velmora の Web サイトにアクセス</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>ムービー</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>35 mm スライドホルダー</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>35 mm スライドホルダーのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>35 mm ストリップフィルムホルダー</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>35 mm ストリップフィルムホルダーのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>4 x 5 インチスライドホルダー</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>4 x 5 インチスライドホルダーのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>すべてのフレーム</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>すべてのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>設定をすべてのフレームにコピー</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>フレーム設定をすべてのスキャンフレームにコピー</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>35 mm スライド</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>35 mm スライドのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>35 mm ストリップフィルム</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>35 mm ストリップフィルムのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>6 x 4,5 cm スライド</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>6 x 4,5 cm スライドのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>6 x 6 cm スライド</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>6 x 6 cm スライドのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>6 x 7 cm スライド</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>6 x 7 cm スライドのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>6 cm スライドホルダー</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>6 cm スライドホルダーのスキャンフレームを検出</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF オフ</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>オートフォーカスはオフです</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>AF ポイントを選択</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>独自のオートフォーカスポイントを設定</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>自動 AF ポイント</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>オートフォーカスポイントを自動的に検索</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>マニュアルフォーカス</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>マニュアルフォーカスダイアログを開く</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF オン</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>オートフォーカスはオンです</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>フォーカスを固定</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>固定フォーカスを使用中: クリックするたびに、利用可能なすべてのモードが切り替わります。</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>画像設定を保存</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>フレームセットを保存</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>フレームのセットを保存</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>フレームをリセット</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>現在のスキャンフレームのすべての設定をリセット</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>IPTC メタデータを編集</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>JobMan.</source>
        <translation>JobMan.</translation>
    </message>
    <message>
        <source>JobManager</source>
        <translation>ジョブマネージャー</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>取り出し</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>フィルムを取り出す</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>挿入したフィルムホルダーのすべての画像のサムネイルプレビューを作成します。このプレビューをもとに、スキャンする画像を選択してジョブマネージャーに追加します。</translation>
    </message>
    <message>
        <source>about</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込む</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>次のフィルムまたはスライドを読み込む</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>前のフィルムまたはスライドを読み込む</translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation>透過 6 x 4.5</translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation>透過 6 x 6</translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation>透過 6 x 7</translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation>透過 6 x 8</translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation>透過 6 x 9</translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation>透過 35mm スライド</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>透過 35mm フィルム</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>ランプのキャリブレーション</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>スキャナーのキャリブレーション</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>透過 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>アップデートダイアログを開きます</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>アクティブなフレームを最大化</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>スキャンフレームをプレビュー領域全体に拡大します</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>現在のジョブを保存</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>現在のジョブに名前を付けて保存</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>新規ジョブ</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>マルチジョブ...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>マルチジョブダイアログを開きます</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>すべてのウィンドウを表示</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>すべてのウィンドウを表示します</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>フローティングウィンドウを展開</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>すべてのウィンドウを展開します</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>すべてのウィンドウをドックへ</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>すべてのウィンドウをドックに格納します</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>フローティングウィンドウを折りたたむ</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>Velmora ドック内のすべてのウィンドウを折りたたみます</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>ドックウィンドウを折りたたむ</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>ドックウィンドウを展開</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>Web サービスで共有</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>向きを切り替え</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>現在のスキャンフレームの横長/縦長の向きを切り替えます</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文書</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>自動画像最適化: 文書</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;ZRX モードを切り替えます。プレビュー領域をダブルクリックしても ZRX モードに切り替わります。&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;ZRX モード以外では、&lt;ALT&gt; キー + 左クリックでプレビューを更新し、&lt;SHIFT&gt; キー + 左クリックで標準のファイルブラウザーを開きます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Ostrel の自動補正</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>次のフレームを選択</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>フレームリストから次のスキャンフレームを選択します</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>前のフレームを選択</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>フレームリストから前のスキャンフレームを選択します</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>Kelvara アプリケーションを開く</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>ホットフォルダープリセットとして書き出し</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>フレーム設定を Kelvara に書き出し</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Velmora サポート</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>Velmora のサポートページにアクセス</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>すべてのフレームセットを削除し、新しいデフォルトのフレームセットを作成します</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>新しいフレームセットを作成</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>現在のフレームセットに名前を付けて保存</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>オンラインサポートをリクエスト</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>クローン</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>クローンツールダイアログを表示</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>新規ジョブを作成</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>新規ジョブを作成</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>現在のジョブに名前を付けて保存</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>ジョブを保存</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>ジョブを保存</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>消灯</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>古いフレームワークを確認</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;古いフレームワークを表示するウィンドウを開きます&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>開始番号:</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>番号を付ける</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>ファイル名末尾の数字を削除</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>オンにすると、ファイル名の末尾に既にある数字が削除されます。
一括処理で「名前を付けて保存」ダイアログの自動番号付けを使うときに便利です。</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>ジョブマネージャーで選択した項目を処理</translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation>アカウントの&lt;br&gt;説明:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>QuickTime チュートリアルムービーを開く</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>PDF ヘルプドキュメントを開く</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>アップロード中</translation>
    </message>
</context>
</TS>
