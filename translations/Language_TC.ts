<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>選擇應用程式</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>已安裝的應用程式：</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>選擇其他</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>按一下可開啟檔案瀏覽器，選擇未列在已安裝應用程式清單中的應用程式。</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>所選應用程式</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;預設影像檢視器&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>取消選擇應用程式</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>確認所選應用程式並關閉對話方塊。</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>選取應用程式：</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>切換到一般縮放，調整以近似方式顯示</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>切換到 100% 縮放，調整以細節顯示</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>仿製印章</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>按住 Alt 鍵並在影像中按一下，以選擇仿製來源。</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation>仿製記錄</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>關於 Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>組建編號</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>關於 Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>版本修訂</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>組建編號：NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>這是目前唯一的組建編號</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>掃描器名稱</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方授權</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1。保留一切權利。Velmora 與 Kelvara 是 %1 的商標。&lt;/p&gt;&lt;p&gt;受 %1 下列專利保護：%2。&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;總公司電話：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;總公司傳真：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;分公司傳真：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;首頁：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;本軟體部分以 Independent JPEG Group 的成果為基礎。&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;本軟體的影像編輯器外掛程式是以 Adobe Software Developer&apos;s Kit 建置。&lt;br&gt;&lt;b&gt;Flickr 與 Dropbox&lt;/b&gt;&lt;br&gt;本產品使用 Flickr API，但未經 Flickr 背書或認證。本產品使用 Dropbox API，但未經 Dropbox 背書或認證。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>   Ok   </source>
        <translation>   確定   </translation>
    </message>
</context>
<context>
    <name>CqvAnalogGainDialog</name>
    <message>
        <source>Analog Gain</source>
        <comment>Analog Gain Dialog Title</comment>
        <translation>類比增益</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>正在偵測掃描框...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>套用使用者指定的「掃描框偵測：外擴」設定後，得到的掃描框無法使用，因此已調整外擴設定。</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>正在建立掃描框...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>正在等待高
解析度資料...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>正在準備...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>正在準備分析視窗...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>無法區分此表格中的各列。</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>第 %1 列已不在表格中。</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>無法在此新增列。</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>無法在此移除列。</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>色彩校正色卡</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>進階色彩校正色卡</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>校正順利完成！</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>使用您的 %1 建立描述檔成功，平均 deltaE 值為 %2。此次計算共使用 %3 個色塊。</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora 現在將為您的掃描器建立專屬的色彩描述檔，以提升色彩準確度。</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>盡情享受準確的色彩！</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>建議您定期重新校正，尤其是在溫度變化之後。若想深入了解平均 deltaE 值的意義，更多資訊請見</translation>
    </message>
    <message>
        <source>here!</source>
        <translation>這裡！</translation>
    </message>
</context>
<context>
    <name>CqvDensitometerUI</name>
    <message>
        <source>Pixel</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>CqvDialogMaskDelete</name>
    <message>
        <source>Delete Masks</source>
        <translation>刪除遮色片</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>選取要刪除的遮色片：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>選取色彩模式</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>選取目前任務的色彩模式：</translation>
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
        <translation>灰階 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>灰階 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>灰階 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>灰階 32 Quorra</translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation>黑白 1</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation>選取目的地模式</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>選取目前任務的目的地模式：</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>刪除 Tonaquist 描述檔</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>已安裝的 Velmora 版本及其組建識別碼</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>使用者介面的語言</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>作業系統名稱</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>所連接掃描器的產品識別碼</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Velmora 更新</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>我們希望為您提供免費的軟體更新，以提升 Velmora 軟體的效能與穩定性、修正問題與錯誤，甚至可能加入新的免費功能。我們希望您能以最佳方式使用我們的產品。</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>我們重視您的隱私。依據個人資料保護法規，我們需要取得您的同意，才能傳送取得免費更新所需的資料。</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>通訊經過加密，資料不會提供給第三方。包含的資料：</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>我同意傳輸資料，以便日後下載免費的 Velmora 更新。</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>我同意傳輸資料，以便這次下載免費的 Velmora 更新。</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>（若您日後改變主意，可在 Velmora 偏好設定的「一般」標籤頁中重設資料傳輸設定。）</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>展開對話方塊</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>收合對話方塊</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>浮動對話方塊</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>停駐對話方塊</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>停用此工具並關閉對話方塊</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>停用此工具</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>啟用此工具</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>輸入描述檔：%1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>在 Dropbox 目錄中顯示已上傳的影像</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Dropbox 帳戶：</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>分享到 Dropbox</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>分享到 Dropbox 失敗</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>連線到 Dropbox 時發生問題。
請稍後再試。</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>請在剛剛開啟的網頁中按一下「允許」，授權 Velmora 存取您的 Dropbox 帳戶。</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>請在此輸入 Dropbox 提供給您的授權碼。</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>程式自動</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>光圈先決</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>快門先決</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>創意程式</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>運動程式</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>人像模式</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>風景模式</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均測光</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>中央重點平均測光</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>點測光</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>多點測光</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>評價測光</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>局部測光</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>日光</translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation>日光燈</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>鎢絲燈</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>閃光燈</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>陰天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>日光色日光燈</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>晝白色日光燈</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>冷白色日光燈</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>白色日光燈</translation>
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
        <translation>ISO 攝影棚鎢絲燈</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>其他光源</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>閃光燈未閃光。</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>閃光燈已閃光。</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>未偵測到閃光回光。</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>偵測到閃光回光。</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>閃光燈已閃光，強制閃光模式</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>閃光燈已閃光，強制閃光模式，未偵測到回光</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>閃光燈已閃光，強制閃光模式，偵測到回光</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>閃光燈未閃光，強制閃光模式</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>閃光燈未閃光，自動模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>閃光燈已閃光，自動模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>閃光燈已閃光，自動模式，未偵測到回光</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>閃光燈已閃光，自動模式，偵測到回光</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>無閃光功能</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>閃光燈已閃光，防紅眼模式</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>閃光燈已閃光，防紅眼模式，未偵測到回光</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>閃光燈已閃光，防紅眼模式，偵測到回光</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>閃光燈已閃光，強制閃光模式，防紅眼模式</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>閃光燈已閃光，強制閃光模式，防紅眼模式，未偵測到回光</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>閃光燈已閃光，強制閃光模式，防紅眼模式，偵測到回光</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>閃光燈已閃光，自動模式，防紅眼模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>閃光燈已閃光，自動模式，未偵測到回光，防紅眼模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>閃光燈已閃光，自動模式，偵測到回光，防紅眼模式</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>手動曝光</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>自動包圍曝光</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>手動白平衡</translation>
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
        <translation>人像</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>微距</translation>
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
        <translation> 英吋</translation>
    </message>
    <message>
        <source> m</source>
        <translation> 公尺</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> 公分</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 公釐</translation>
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
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>每個樣本的位元數</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> 位元</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>文件名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>每個像素的樣本數</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 個樣本</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版權</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation>曝光程式</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO 感光度</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>底片資訊</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>拍攝日期時間</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>數位化日期時間</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>快門速度</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation>曝光補償</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>最大光圈</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>拍攝距離</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> 公尺</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>測光模式</translation>
    </message>
    <message>
        <source>Light source</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation>焦平面解析度</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>使用者註解</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>閃光能量</translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>White balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation>數位變焦比</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>35mm 等效焦距</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>場景拍攝類型</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>增益控制</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>拍攝距離範圍</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>唯一影像 ID</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>影像名稱</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>影像標題</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>影像路徑</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>影像格式</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Facebook 使用者</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Flickr 使用者</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Picasa 使用者</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>色溫</translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Input image</source>
        <translation>輸入影像</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>使用的底片夾</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>底片夾位置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>數值變更後開始偵測掃描框</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>演算法設定變更後立即執行掃描框偵測</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活動</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 公釐</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> Gamma </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> 個方塊濾波器</translation>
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
        <translation>對角線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;複製所選的量測物件&lt;/p&gt;&lt;p&gt;Ctrl+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;刪除所選的量測物件&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;依目前的索引標籤開始新增量測物件&lt;/p&gt;&lt;p&gt;Ctrl+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>取消目前的掃描框偵測</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>參考點搜尋詳細資訊</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>是否要在底片夾中搜尋參考點？</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>顯示參考點搜尋區域、臨界值影像和找到的參考點</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>所顯示參考點搜尋區域、臨界值影像和參考點的不透明度</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>找到的每兩個參考點之間預期距離的容許誤差</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>套用於整張影像的伽瑪濾波</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>顯示模糊影像</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>套用的伽瑪值</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>所顯示背景影像的不透明度</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>用於模糊的方塊濾波器數量</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>所顯示模糊影像的不透明度</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>方向搜尋詳細資訊</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;顯示用於判斷影像方向的搜尋區域和中間結果。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所顯示方向搜尋區域和中間值的不透明度&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>顯示找到的底片條短邊</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>所顯示已找到底片條短邊的不透明度</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>所顯示已找到底片條短邊的不透明度</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>顯示垂直搜尋區域和臨界值影像</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>所顯示垂直搜尋區域和臨界值影像的不透明度</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>顯示水平搜尋區域和臨界值影像</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>所顯示水平搜尋區域和臨界值影像的不透明度</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>顯示臨界值影像</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>所顯示臨界值影像的不透明度</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>所選線條的左側位置</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>線條的右側位置</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>左側位置</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>右側位置</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>頂端位置</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>底端位置</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>起點左側位置</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>起點頂端位置</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>終點左側位置</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>終點頂端位置</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>左側位置</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>將所有量測物件儲存為 XML 檔案。</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>從已儲存的 XML 檔案載入量測物件。</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>以指定的設定執行掃描框偵測。</translation>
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
        <translation>處理</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>已貼上影像資料庫</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>歷程記錄</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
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
        <translation>去網紋</translation>
    </message>
</context>
<context>
    <name>CqvFilterGamma</name>
    <message>
        <source>Gamma</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>Gamma</translation>
    </message>
</context>
<context>
    <name>CqvFilterGradation</name>
    <message>
        <source>Gradation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>階調曲線</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR1</name>
    <message>
        <source>iQLR Part 1</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 第 1 部分</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 第 2 部分</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 第 3 部分</translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>iQLR 第 4 部分</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation>色彩模式尚未得知</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>CMS 設定</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>影像色彩模式</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>輸入描述檔</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>無內嵌描述檔</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>內嵌描述檔</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>優先使用內嵌描述檔。</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>輸出描述檔</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>無描述檔</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>輸入描述檔</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>雙向描述檔</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>輸出描述檔</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>相機設定</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>正在準備精確預覽。</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>若要使用仿製印章工具，
必須啟用 HQ 模式。</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動掃描 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>亮部</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>分離</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>透明</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>相加</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>正在載入並處理完整尺寸影像以計算直方圖，請稍候。</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>目前的輸入直方圖顯示的是縮小的影像預覽。</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>按一下此按鈕即可準備並顯示完整尺寸影像的直方圖。</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>灰階：</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>紅： </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>綠： </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>藍： </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動掃描 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用橡皮擦可讓特定區域不被修正。按住 Alt 鍵可反轉此工具的作用。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>照相排版 (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>相片品質 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>相片品質 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>草稿 (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>網頁 (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>公分</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation>派卡</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>點</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>像素</translation>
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
        <translation>不偵測掃描框</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>無掃描框設定</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>批次掃描時執行自動掃描框偵測</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>首次預覽影像時，或在未預覽就進行的批次掃描期間，將自動調整掃描區域。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>負片模式下無法使用類比增益。</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>為每個色版設定類比增益。</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;無&gt;</translation>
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
        <translation>像素</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <comment>first entry in Option&apos;s Default setting popup</comment>
        <translation>原廠預設值</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>未啟用</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>目前所選影像內嵌的 ICC 描述檔已暫存為</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>由於使用 Tonaquist，先前選擇的輸入描述檔將被忽略</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>輸入描述檔選擇已停用。請先為「輸入 -&gt; 工作空間」轉換選擇色彩管理引擎。</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相對公制色度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絕對公制色度</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>選取資料夾：</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新增任務</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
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
        <translation>人像</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>技術</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>傍晚</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪景</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS 色偏</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H 色偏</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S 色偏</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>膚色</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>匯出</translation>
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
        <translation>內建任務的目的地模式無法變更。</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>選取音效檔</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>音訊檔案</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>選取的檔案無效</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora 無法播放所選的音訊檔案。</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>選取內部色彩空間。</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>已啟用的輸入描述檔會干擾自動曝光。&lt;br&gt;因此已停用自動曝光選項。</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>內部色彩空間已設為 ECI RGB v2。</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>內部色彩空間已設為 Adobe RGB。</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>自動曝光會干擾色彩管理，因此已停用輸入描述檔。</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>啟用後可能使應用程式變慢！</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>需要對大量資料進行額外運算！這可能使應用程式變慢，請謹慎啟用。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation>對於所有掃描框，所選的工具對話方塊預設集將變更預設集內所有對話方塊的位置與狀態。預設集未包含的已啟用工具將被重設並關閉。是否要繼續？</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>套用工具預設集</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>已有同名的預設集。是否覆寫？</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>無法儲存工具預設集。</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>無法刪除工具預設集。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>重設成功！</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora 傳送個人更新資料前會先徵求您的同意。</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>任務名稱：</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>任務名稱 </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> 已存在！請先將其移除。</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>複製目前的任務</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>確定要刪除使用者定義的任務 </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>內建任務無法刪除。</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>掃描解析度太高！</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>目前的設定會超過掃描器的最大光學解析度。</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>磁碟空間不足</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>依目前的設定，在磁碟空間用完前只能再執行 %1 次封存作業。</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>所選的掃描框設定 %1 與所選的掃描媒體不相容，無法使用！</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>所選的掃描框設定 %1 與所選的輸出色彩格式不相容，無法使用！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>密碼已變更</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>密碼已變更！</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>尚未設定密碼！</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>無法啟動單次封存模式！</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;預設&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動掃描 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>已啟用精確預覽。</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>已啟用全區域精確預覽。</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>已停用精確預覽。</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>正在準備精確預覽。</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動掃描 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用標記筆可微調所選影像區域中的偵測強度。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用橡皮擦可讓特定區域不被修正。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>儲存預設集</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>重設顏色</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>新增預設集</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>預設集標題：</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>縮放設定</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>內插演算法</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>無法儲存 Tonaquist 描述檔</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>描述檔已存在！</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>描述檔另存新檔</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>底片名稱（廠商 品牌 類型）：</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自動掃描 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>較低自動銳利度 (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>較低自動銳利度</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自動銳利度</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>較高自動銳利度</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>較高自動銳利度 (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自訂</translation>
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
        <translation>封存</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>封存</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>無法使用</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>未指定名稱！</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>未指定路徑！</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>指定的路徑不存在，且無法建立！</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>指定的路徑不是資料夾！</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>所選的輸出色彩格式與掃描框設定不相容！</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>所選的掃描媒體與掃描框設定不相容！</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>未指定輸出尺寸！</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>無掃描框設定</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>舊密碼不正確！</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>儲存偏好設定</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 偏好設定 (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>無法儲存偏好設定。</translation>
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
        <translation>旋轉</translation>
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
        <translation>飽和度</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>縮放</translation>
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
        <translation>檔案總管</translation>
    </message>
    <message>
        <source>Processed file</source>
        <translation>已處理的檔案</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>建立日期/時間</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在 %1 中顯示</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>已儲存到資料夾</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>已處理檔案的名稱</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>預覽影像；可使用表格底部的滑桿變更影像大小</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>若要檢視處理後的影像，請按一下眼睛圖示，影像將以系統內建的影像檢視器開啟。</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>處理後影像檔的大小</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>檔案處理的日期與時間</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>所在目錄是否仍然存在？按一下 %1 圖示即可開啟</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>處理後影像所儲存的資料夾路徑</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>網路連線有問題。</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>在 Flickr 相片串流中顯示已上傳的影像</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Flickr 帳戶：</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>新增相片集</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>連線到 Flickr 時發生問題。
請稍後再試。</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>分享到 Flickr 失敗</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>分享到 Flickr</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>在網頁瀏覽器中完成授權後，請按「確定」按鈕。</translation>
    </message>
    <message>
        <source>Photostream</source>
        <translation>相片串流</translation>
    </message>
</context>
<context>
    <name>CqvFolderSelectionLineEdit</name>
    <message>
        <source>Select Folder:</source>
        <translation>選取資料夾：</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>選取資料夾：</translation>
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
        <translation>自訂</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>公分</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation>派卡</translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation>點</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation>像素</translation>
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
        <translation>解析度</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>完整解析度</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>顯示範例檔案</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>找不到範例檔案 </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>無法產生預覽 HTML 檔案 </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>已超過</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>最大影像尺寸</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 只支援</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>4 GB 以內的檔案</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG 支援的區域最大</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>為 65535x65535 像素</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 支援的最大</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>為 65535x65535 像素</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD 支援的區域最大</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>為 30000x30000 像素</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Pica</source>
        <translation>派卡</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>非常小</translation>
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
        <translation>非常大</translation>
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
        <translation>8x10 英吋</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 英吋</translation>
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
        <translation>標準電視</translation>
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
        <translation>預設</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>淺灰色</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>使用者定義</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>選擇自訂顏色</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>正在準備全螢幕模式...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>按 ESC 結束「關燈」檢視。</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>按 ESC 結束全螢幕檢視。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>目前的掃描框位於可見區域之外。</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>只有在預覽區域中看得到目前的掃描框時，才能使用「關燈」檢視。</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>預期的總和檢查碼</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>實際的總和檢查碼</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>注意！原始影像資料在建立後已遭修改。</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>找不到輸入 CMS 描述檔，已重設為預設值。所需描述檔：</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation>開啟影像檔</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>將一個掃描框的設定複製並貼上到一個或多個掃描框</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>來源</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>輸出</translation>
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
        <translation>開啟 PDF 說明文件</translation>
    </message>
</context>
<context>
    <name>CqvHistoryItem</name>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
</context>
<context>
    <name>CqvHistoryWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation>底片夾未正確放置在平台上，請調整。</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>請確認底片夾放置正確，以改善自動掃描框偵測的結果。</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>掃描框偵測需要先預掃描。請在預掃描後再使用掃描框偵測。</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>要讓 Velmora 現在自動預掃描嗎？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>可見區域太小！</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>依底片夾偵測掃描框時，會在預先定義的 (%1/%2) mm 區域內搜尋。目前可見區域只有 (%3/%4) mm，因此無法使用。</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>可見區域沒有有效資料！</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>依底片夾偵測掃描框時，會在預先定義的 (%1/%2) mm 區域內搜尋。目前可見區域不含此大小的區域，因此無法使用。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>熱資料夾：%1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>未指定%1資料夾</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>已有名為 %1 的檔案</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>沒有資料夾 %1 的寫入權限</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>未指定名稱！</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>名稱「%1」不能當作檔案名稱！</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>資料夾 %1 已在使用中，請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>掃描框設定 %1 已不存在！</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>封存</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>%1資料夾 %2 不存在，且無法建立</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>暫停中</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>監看中</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>一般</translation>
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
        <translation>HotFolder %1 和 HotFolder %2 互為輸入：每一個的結果都會被另一個無止境地重新處理。請選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>%1 資料夾 %2 不是絕對路徑：HotFolder 須從根目錄指定其資料夾，例如 /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>無法使用影格設定 %1：%2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>封存資料夾是熱資料夾用來存放原始未處理檔案的資料夾。</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>封存資料夾</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>指定一個資料夾，熱資料夾在成功處理檔案後，會將原始未處理的檔案移到這裡。多個熱資料夾可以共用同一個封存資料夾。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>請按一下資料夾圖示，選取或建立資料夾。來源、目的地、封存與錯誤資料夾必須各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>熱資料夾要監看新進檔案的來源資料夾</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>開啟系統檔案瀏覽器以指定資料夾</translation>
    </message>
    <message>
        <source>error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先順序</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>熱資料夾名稱</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>熱資料夾的描述</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>熱資料夾優先順序；優先順序較高的熱資料夾會先於優先順序較低者處理</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>錯誤說明</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation>基本屬性</translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation>為新的熱資料夾指定一些基本屬性：請輸入熱資料夾名稱、描述（非必填），並選擇優先順序。若有多個熱資料夾同時處理，優先順序較高者執行較快。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>名稱「%1」不是唯一的！</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>缺少掃描框設定：</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>列出的掃描框設定正由執行中的熱資料夾使用，無法移除：%1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>列出的掃描框設定已指派給熱資料夾：%1！
確定要刪除嗎？</translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>此掃描框設定無法刪除！</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>刪除掃描框設定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>部分熱資料夾無效！</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>已成功建立新的熱資料夾。</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>熱資料夾已可執行：按一下主視窗右下角的總開始按鈕，即可啟動所有熱資料夾。在表格檢視中，按一下「開始/停止」欄中的項目，即可個別啟動熱資料夾。</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>新建立的熱資料夾無效！</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>熱資料夾未變更！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>有尚未提交的變更！</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>您變更了熱資料夾 %1 的設定，但尚未儲存。是否自動儲存？</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>複本</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>熱資料夾必須沒有目前的錯誤才能複製</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>錯誤描述：</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>刪除熱資料夾</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>確定要刪除所選的熱資料夾嗎？</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>並非所有熱資料夾都能啟動：</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>熱資料夾正在處理</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>部分熱資料夾正在處理！是否停止處理？</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>無法使用定義 %1：%2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>無法完整讀取色彩伺服器的選項（%1），因此也無法得知哪些 HotFolder 正在執行。以下 HotFolder 已暫停，直到您啟動它們：%2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>HotFolder 已暫停</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>目的地資料夾是熱資料夾存放已處理檔案的資料夾。</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>目的地資料夾</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>請指定目的地資料夾。熱資料夾會將處理後的影像存放在這裡。多個熱資料夾可以共用同一個目的地資料夾。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>請按一下資料夾圖示，選取或建立資料夾。來源、目的地、封存與錯誤資料夾必須各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>錯誤資料夾是熱資料夾存放無法處理之檔案的資料夾。</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>錯誤資料夾</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>指定一個資料夾，熱資料夾會將無法順利處理的檔案移到這裡。多個熱資料夾可以共用同一個錯誤資料夾。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>請按一下資料夾圖示，選取或建立資料夾。來源、目的地、封存與錯誤資料夾必須各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>限制檔案大小</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>啟用後可設定已處理影像的最大寬度和高度</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>已處理影像的最大寬度</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>已處理影像的最大高度</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>指定輸出解析度</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>啟用後可指定輸出解析度</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>輸出解析度（ppi）</translation>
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
        <translation>選用：輸出尺寸</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>您可以為處理後的影像檔指定以「像素 x 像素」表示的輸出尺寸上限，或以 ppi 表示的輸出解析度。</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>這些限制只會套用到超過指定尺寸或解析度的影像，尺寸較小的影像不會被縮放。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>JPEG 壓縮品質</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>位元深度</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位元</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位元</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>選用：檔案類型</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>從下拉式選單中為處理後的檔案選擇檔案類型。若選擇 .jpg 或 .jpg2，還可以指定影像品質，進而決定影像壓縮率。品質越低，檔案越小。部分檔案類型還可以在 8 位元與 16 位元影像資料之間選擇。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>選擇以 Velmora 或 RIR 建立的預設集</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;顯示由掃描框設定定義的所管理濾鏡的詳細說明。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>重新整理預設集清單</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>按一下以開啟應用程式</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWizardPage</name>
    <message>
        <source>HotFolder Preset</source>
        <translation>熱資料夾預設集</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>熱資料夾預設集是一組您常用的參數與工具，可在 Velmora 掃描軟體或 Velmora RIR 軟體中，透過「掃描框」選單的「匯出為熱資料夾預設集」命令匯出。從下拉式清單中選擇熱資料夾預設集，熱資料夾就會自動套用。</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>若您尚未建立自己的熱資料夾預設集，或想建立新的預設集，可按一下下方的 Velmora 圖示啟動 Velmora 或 Velmora RIR，以準備新的熱資料夾預設集。</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>您可以讓此 Setup-Navrel 保持開啟，匯出新預設集後，按一下旁邊的「重新載入」按鈕來重新整理清單。</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>應用程式已在執行，正在將其移到最上層。</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>應用程式已啟動</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>無法啟動應用程式，請檢查記錄檔。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>選擇自動影像最佳化</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>影像自動調整</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>自動影像最佳化</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>自動影像最佳化會就亮部、陰影與明度方面最佳化您的影像。</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>您可以選擇適用大多數用途的一般最佳化預設集（「自動」），可搭配或不搭配去除色偏 (CCR)，也可以從下方的下拉式選單中選擇針對典型情境的最佳化預設集。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>簡介</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>此 Setup-Navrel 將引導您完成新熱資料夾的設定。</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>在接下來的步驟中，您將為熱資料夾輸入名稱與描述，並指定四個不同的資料夾，分別作為來源資料夾、目的地資料夾、錯誤資料夾與封存資料夾。</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>放入來源資料夾的影像會依您的設定自動調整。處理後的檔案會移到目的地資料夾。此外，原始影像會從來源資料夾移到封存資料夾作為備份。無法順利處理的檔案會移到錯誤資料夾。</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>最後，您將選擇要套用到影像的最佳化工具與設定。</translation>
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
        <translation>活動</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先順序</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>來源資料夾</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>目的地資料夾</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>錯誤資料夾</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>封存資料夾</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>按一下即可開始或停止處理對應熱資料夾中的檔案</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>熱資料夾的處理狀態：暫停、監看或處理</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>熱資料夾名稱</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>熱資料夾預設集</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>熱資料夾的優先順序；新進任務會依熱資料夾的優先順序排程。</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>本機檔案系統中監看新進檔案的來源資料夾。此屬性為必填。</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>本機檔案系統中存放已處理檔案的目的地資料夾。此屬性為必填。</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>本機檔案系統中的錯誤資料夾，處理失敗的檔案會移到這裡。</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>本機檔案系統中的封存資料夾，處理成功後檔案會移到這裡。</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;遺失&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>熱資料夾無效：</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>熱資料夾 Setup-Navrel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>無法建立資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>資料夾 %1 不存在，且無法建立。請確認您有該資料夾的寫入權限後再試一次，或選擇其他名稱。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>來源資料夾是熱資料夾監看新進檔案的資料夾。</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>來源資料夾</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>熱資料夾使用四個%1不同的%2資料夾。請指定一個來源資料夾，熱資料夾會在其中檢查待處理的新進影像。多個熱資料夾可以監看同一個來源資料夾。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>請按一下資料夾圖示，選取或建立資料夾。來源、目的地、封存與錯誤資料夾必須各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>建立熱資料夾的入門步驟</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>使用 Setup-Navrel 逐步引導您建立熱資料夾，或 </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1：按「新增」按鈕，在表格中建立新的熱資料夾項目</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2：在「名稱」欄位中輸入熱資料夾名稱</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3：選用：在「描述」欄位中輸入自訂描述</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4：選用：按重新整理按鈕，並從「掃描框設定」選單</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     選擇掃描框設定（於 Varnel 中建立）</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     或</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     開啟 CMS 與匯出索引標籤進行其他設定</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5：選用：從「優先順序」選單中選擇優先順序</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6：建立並指定來源資料夾與目的地資料夾</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7：建立並指定錯誤資料夾與封存資料夾</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8：按右下角的儲存按鈕建立熱資料夾</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>資訊！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明錯誤</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>新熱資料夾的基本設定已完成。若想變更檔案類型或輸出尺寸，還有兩個選用步驟。若略過這些設定，檔案類型、輸出尺寸與解析度將維持不變。按「完成」按鈕即可結束熱資料夾的設定。</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>描述檔編輯器</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>第 1 步，共 2 步</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>列印中性色卡</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>所有色卡（預設）</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>亮部</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>描述檔編輯器</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>第 2 步，共 2 步</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>調整描述檔</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>開啟範例影像</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>描述檔管理員</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>描述檔名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>停用描述檔</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>啟用描述檔</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>確定要刪除所選的 ICC 描述檔嗎？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>部分所選的描述檔無法刪除！</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>測試色卡</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>描述檔編輯器</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>間距：</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>已編輯</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>儲存已編輯的 ICC 描述檔</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>無法儲存已編輯的描述檔。</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>描述檔尚未變更。
確定要結束編輯嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation>已由使用者取消</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame 發生錯誤</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>預覽發生錯誤</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>FindFrameIT8 發生錯誤</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>沒有可用的條碼</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>色卡類型錯誤</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>IT8 色卡類型錯誤！</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>偵測到的條碼與所選的色卡類型不符，請重新開始校正。</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>色卡類型不同</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>IT8 色卡類型不同！</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>偵測到的條碼不同！請使用條碼相同的色卡重新開始校正。</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>參考資料發生錯誤</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>色卡發生錯誤</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>量測發生錯誤</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>色塊均勻度發生錯誤</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>灰階線性發生錯誤</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>平均色塊均勻度發生錯誤</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>CreateICC 發生錯誤</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta-E 過大</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC 發生錯誤</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC 發生錯誤</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>ICC 描述檔另存為：</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>所有描述檔 (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>輸入無效</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>輸入內容「%1」中的部分字元已被取代。
結果將為「%2」。
您同意嗎？</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>允許的字元包括：大小寫英文字母、數字、_、.、+、-、空格、( 與 )。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation>ICC 描述檔名稱太長</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>請選擇最多 40 個字元的檔案名稱。
所選名稱「%1」長度為 %2 個字元（含副檔名）。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>此 ICC 描述檔已存在！
是否要覆寫？</translation>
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
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>IT8 校正</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>或</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>請按一下「開始」按鈕。</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>預掃描</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>尋找 IT8 色卡</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>第一張</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>第二張</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>第三張</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>縮放%1幻燈片</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>按一下「開始」按鈕重試。</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>請依圖示調整掃描框。
然後按一下「開始」按鈕。</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>判斷 IT8 方向</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>正在讀取條碼</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>正在搜尋參考檔案</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>請將目前的校正色卡頁換成幻燈片 %1，然後按一下「開始」按鈕。</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>建立 ICC 描述檔</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation>檔案在最後一列之前結束</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;無&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>隱藏曲線</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>顯示曲線</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>顯示 RGB</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>顯示 CMY</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>檔案格式</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>measurement unit</comment>
        <translation>公分</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>measurement unit</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <comment>measurement unit</comment>
        <translation>派卡</translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation>點</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>像素</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>位元深度</translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation>RIR 模式</translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation>Kodachrome 模式</translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation>負片模式</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>紅外線</translation>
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
        <translation>輸入 &lt;html&gt;&amp;#8594;&lt;/html&gt; 內部</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>內部 &lt;html&gt;&amp;#8594;&lt;/html&gt; 螢幕</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>內部 &lt;html&gt;&amp;#8594;&lt;/html&gt; 輸出</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>輸入路徑</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>內部</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>內部路徑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>灰階路徑</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>輸出/印表機</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>輸出/印表機路徑</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相對公制色度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絕對公制色度</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>演算比對方式</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>內嵌 ICC 描述檔</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>要內嵌的描述檔</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>要內嵌的描述檔路徑</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>影像設定</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>黑色上限 - 紅</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>黑色上限 - 綠</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>黑色上限 - 藍</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>黑色上限 - 青</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>黑色上限 - 洋紅</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>黑色上限 - 黃</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>白色上限 - 紅</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>白色上限 - 綠</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>白色上限 - 藍</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>白色上限 - 青</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>白色上限 - 洋紅</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>白色上限 - 黃</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>最小紅</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>最小綠</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>最小藍</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>最小青</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>最小洋紅</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>最小黃</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>最大紅</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>最大綠</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>最大藍</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>最大青</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>最大洋紅</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>最大黃</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>色彩空間壓縮</translation>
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
        <translation>陰影</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>去除色偏</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>更亮</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>更強</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>更弱</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>更暗沉</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>更暖</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>更冷</translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation>減少洋紅</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>增加洋紅</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>增加紅色</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>增加青色</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>增加天藍</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>增加綠色</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>增加藍色</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>增加橙色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>半徑等級</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>陰影寬度</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部上限</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>力道</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>過度銳利化</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>暗部銳利化</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>亮部銳利化</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>修正模式</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>瑕疵大小</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>擴展</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>網線數 (lpi)</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>柔和度</translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation>保留文字</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>廠商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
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
        <translation>輸出 Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>紅色亮度</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>綠色亮度</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>藍色亮度</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>紅色對比</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>綠色對比</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>藍色對比</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>紅色亮部</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>綠色亮部</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>藍色亮部</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>紅色中間調</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>綠色中間調</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>藍色中間調</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>紅色陰影</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>綠色陰影</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>藍色陰影</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>無法取得處理與濾鏡清單</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC（圖層 %1）</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR（圖層 %1）</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR（圖層 %1）</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>柔和陰影</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>瑕疵類型</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>「處理所有瑕疵」</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>「處理黑色瑕疵」</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>「處理白色瑕疵」</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>色彩矩陣 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>色彩矩陣 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>明度值</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>藍色權重</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>綠色權重</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>紅色權重</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>紅色基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>綠色基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>藍色基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>青色基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>洋紅基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>黃色基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>中性基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>基準點 (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>儲存... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>無法寫入 PDF。</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>另存為影像... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>無法取得影片 URL</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora 無法取得啟動影片的正確 URL。
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>您可以在以下位置觀看影片：
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>檔案格式</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>檔案格式版本</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>服務識別碼</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>信封編號</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>產品 ID</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>信封優先順序</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>傳送日期</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>傳送時間</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>ARM 識別碼</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>ARM 版本</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>物件類型參照</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>物件屬性參照</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>物件名稱</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>編輯狀態</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>編輯更新</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>緊急程度</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>主題參照</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>補充類別</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>固定識別碼</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>內容位置代碼</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>內容位置名稱</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>發布日期</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>發布時間</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>到期日期</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>到期時間</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>特別指示</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>建議動作</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>參照服務</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>參照日期</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>參照編號</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>數位建立日期</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>數位建立時間</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>原始程式</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>程式版本</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>物件週期</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>署名職稱</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation>子位置</translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation>省/州</translation>
    </message>
    <message>
        <source>Country code</source>
        <translation>國家/地區代碼</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>國家/地區名稱</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>原始傳輸參照</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>版權聲明</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>聯絡資訊</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>說明摘要</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>說明撰寫者</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>點陣化說明</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>影像類型</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>影像方向</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>語言識別碼</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>工作管理員</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>工作動作</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>開啟工作</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>建立新工作</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>儲存工作</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>重設目前工作的設定</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>刪除所選項目</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>目前已載入的工作清單</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>取消目前的工作處理</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>取消載入工作</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>取消儲存工作</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>若要停用此工具並關閉其對話方塊，請等待目前的工作完成或將其取消。</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>停用此工具並關閉對話方塊</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>載入工作</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>沒有可載入的工作</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>分析中</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>儲存中</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>目前的工作：</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora 找不到該檔案！</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora 找不到您所有的檔案！</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>將檔案加入工作管理員後，請勿移除或重新命名這些檔案。若已重新命名或移除檔案，請復原變更後再試一次，或重新開始。</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>所有濾鏡設定</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>套用影像自動調整</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>複製掃描尺寸設定</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>包含輸出路徑</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>包含輸出檔案名稱</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>包含解析度</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>掃描框偵測</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>包含影像方向</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>色彩格式與位元深度</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>擷取 %1 套用</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>選取並套用設定</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>啟用後將複製此濾鏡設定</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>沒有可用的濾鏡</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>啟用後將複製所有濾鏡</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Kodachrome 模式</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>負片模式</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>正片模式</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將複製感光材料類型</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將複製色彩格式與位元深度</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將在載入影像後套用掃描框偵測</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將在載入/掃描影像後套用影像自動調整</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將複製影像方向</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將複製掃描尺寸設定</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將複製掃描解析度設定</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將複製輸出路徑</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>啟用後將複製輸出檔案名稱</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>貼上工作參數</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>請至少選取一個工作項目。</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>掃描框編號</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>已連線 Taskwarden：
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>未建立 Taskwarden
連線</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>工作管理員 iOS
監控已停用</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation>正在載入 Tonaquist 描述檔</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation>Velmora 的說明請見程式的線上說明（「說明」選單）。
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>聯絡支援團隊：請使用程式「說明」選單中的支援要求，它會一併傳送此檔案。
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>此檔案包含提供給支援團隊的資訊。傳送前，您可以刪除任何不想分享的部分。
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>密度計</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> 預覽</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> 設定</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>導覽器</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>關於</translation>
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
        <translation>處理中</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已處理</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>啟動所有熱資料夾</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>停止所有熱資料夾</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>開啟 Setup-Navrel，逐步引導您建立新的熱資料夾。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>新增熱資料夾；取消選取目前所選的熱資料夾，並清除熱資料夾屬性以便輸入新值。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>移除所選的熱資料夾</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>複製所選的熱資料夾</translation>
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
        <translation>匯出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>熱資料夾名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>熱資料夾的描述</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>選擇以 Velmora 或 RIR 建立的預設集</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>顯示掃描框設定所定義之受管理濾鏡的詳細說明。</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>若已建立新的設定預設集，請重新整理預設集清單</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先順序</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>熱資料夾優先順序；優先順序較高的熱資料夾會先於優先順序較低者處理</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>來源資料夾</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>熱資料夾要監看新進檔案的來源資料夾</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>目的地資料夾</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>熱資料夾存放已處理檔案的目的地資料夾</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>錯誤資料夾</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>處理失敗時，熱資料夾移入原始檔案的錯誤資料夾</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>封存資料夾</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>處理完成後，熱資料夾移入原始檔案的封存資料夾</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>將變更的屬性儲存到熱資料夾</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>預設輸入描述檔</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>優先使用內嵌</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>工作空間</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>輸出描述檔</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>演算比對方式</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>影像自動調整</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>掃描框偵測</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>檔案重新命名為：</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>限制檔案大小</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation>指定輸出解析度</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>變更列高以顯示較大的縮圖</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>建立、修改或刪除熱資料夾</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>檢視目前執行中的熱資料夾處理程序</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>檢視已完成的熱資料夾處理程序</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>變更 Kelvara 應用程式的偏好設定</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相對公制色度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絕對公制色度</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位元</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位元</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>有一個新的掃描框設定！</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>有 %1 個新的掃描框設定！</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>未找到新的掃描框設定，也未刪除任何現有的掃描框設定！</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>已移除一個掃描框設定！</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>已移除 %1 個掃描框設定。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>已重新載入掃描框設定！</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>隱藏詳細資料</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>隱藏視窗下方顯示所選熱資料夾詳細屬性的區域。</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>顯示詳細資料</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>顯示視窗下方顯示所選熱資料夾詳細屬性的區域。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>選取語言</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>在背景執行</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>啟用後，即使關閉使用者介面，熱資料夾仍會繼續執行。按一下系統匣中的熱資料夾圖示即可重新開啟使用者介面。</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>自動啟動</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>啟用後，熱資料夾會在電腦開機時自動啟動</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>動畫時間</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>設定停駐視窗的動畫速度。滑桿可在 1 秒（慢）到 0 秒（快，無動畫）之間調整動畫時間。</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>設定使用者介面中多個元素的動畫速度。滑桿可在 1 秒（慢）到 0 秒（快，無動畫）之間調整動畫時間。</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>在資料庫中保留舊項目</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>已處理檔案的舊項目在資料庫中保留的天數。值為 0 表示永久保留。</translation>
    </message>
    <message>
        <source>for </source>
        <translation>保留 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>已處理檔案的舊項目在資料庫中保留的天數。</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>開始處理檔案時的排序方式</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>熱資料夾啟動時會分析其來源目錄，並依所選的選單值排序目前的影像檔清單後再處理。</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>設定用於檢視影像的應用程式</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>請選擇用於檢視影像檔的應用程式，否則將使用預設影像檢視器。</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;預設影像檢視器&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>開啟選擇應用程式的對話方塊</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>按一下即可開啟所設定的影像檢視器</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>以影像測試</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>移除所選的掃描框設定</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>刪除已標示的掃描框設定</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>選取要刪除的掃描框設定</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...遮色片處理中 </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>遮色片_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;新增多邊形遮色片&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;新增路徑遮色片&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;新增筆刷遮色片&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;編輯&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;反轉&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;移動&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;增加&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;減去&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;刪除&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;無動作&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>未連線到伺服器</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>無法開啟影片。在磁碟上找不到影片檔，且 Velmora 無權下載該檔案。
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>將此工具最小化，只顯示一個項目</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>將此工具的對話方塊視窗還原為最小化前的大小</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>停用此工具並關閉對話方塊</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Velmora 支援請求</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;請簡短描述您的問題，然後按一下「傳送請求」。&lt;/p&gt;&lt;p&gt;您的偏好設定與記錄資料將附在請求中，供支援分析使用。所有資料均透過加密連線傳輸。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>語言選擇：</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>電子郵件地址： </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>確認電子郵件地址： </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>案件編號（選填）： </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>在此描述您的問題： </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>重設偏好設定</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>傳送請求</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>資料傳輸失敗</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>請輸入有效的電子郵件地址。</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>請確認您的電子郵件地址。</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>請輸入有效的案件編號，或在對應的文字方塊中描述您的問題。</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>請輸入有效的案件編號，或將此欄位留空。</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>找不到記錄檔與偏好設定檔！請聯絡我們的支援人員。</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora 無法開啟偏好設定封存檔。請聯絡我們的支援人員。</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora 無法傳輸所需資料。
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>若再次出現此錯誤訊息，請聯絡我們的支援人員。</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>資料傳輸成功</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora 已成功傳輸所需資料。
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>您可以關閉此對話方塊。</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>發生 SSL 錯誤</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora 無法與伺服器建立
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>安全連線。發生下列
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>SSL 錯誤：
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>說明：</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>影像說明的文字方塊</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>說明撰寫者：</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>IPTC 資料作者姓名的文字方塊</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>影像標題的文字方塊</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>特別指示：</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>特別指示的文字方塊</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>署名：</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>影像作者姓名的文字方塊</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>署名職稱：</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>影像作者為其影像所訂標題的文字方塊</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>提供者：</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>提供者的文字方塊，通常是攝影師與圖片社</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>此影像首位發行者的文字方塊</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>物件名稱：</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>此影像正式名稱的文字方塊，通常是檔案名稱</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>建立日期：</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>選取建立日期</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>建立地城市的文字方塊</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>省/州：</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>建立地省或州的文字方塊</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>國家/地區名稱：</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>建立地國家/地區的文字方塊</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>原始傳輸參照：</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>影像最初傳送地點的文字方塊</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>版權聲明：</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>版權聲明的文字方塊，例如年份、全部或部分受保護、版權所有人姓名等</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>載入檔案</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>影像說明</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>關鍵字</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>出處</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版權</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>選擇「今天」作為建立日期</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>輸入關鍵字或關鍵片語，然後按 Enter 鍵</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>描述此影像的關鍵字清單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>新增關鍵字</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>選取一個關鍵字，輸入新關鍵字，然後按一下此按鈕即可取代</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>刪除所選的關鍵字</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>載入</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>已達長度上限</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>無法儲存 IPTC 值。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>檔案太大，無法作為 IPTC 值。</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>該檔案不含 IPTC 值。</translation>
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
        <translation>品質</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>設定影像品質，品質越高檔案越大</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>選擇預設的品質係數</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>品質係數（百分比）</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>基線（標準）</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>標準 JPEG 壓縮</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>基線（最佳化）</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>最佳化壓縮以縮小檔案，開啟檔案可能稍慢</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>漸進式</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>針對網頁用途最佳化壓縮，檔案可能稍大</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>失真</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>無失真</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>壓縮</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>選擇壓縮類型</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>選擇壓縮類型</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>依品質設定影像壓縮，品質越高檔案越大</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>選擇預設的品質係數</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>品質係數（百分比）</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>依壓縮比設定影像壓縮，壓縮比越小檔案越大</translation>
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
        <translation>依檔案大小設定影像壓縮，檔案越小影像品質越低</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>kB</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation>預估檔案大小</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>檔案大小：</translation>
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
        <translation>載入中</translation>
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
        <translation>片匣設定</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>目前位置：</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>幻燈片數量上限：</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>圓盤片匣</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>要掃描的幻燈片</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>從目前位置起要掃描的幻燈片數量：</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>從目前位置掃描到片匣結尾：</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>掃描選取的幻燈片（例如 1,3,5-12）：</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>概覽掃描已完成</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>列印者</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>墨水</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>紙張</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation>*「輸入 -&gt; 內部」的色彩管理已停用！
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* 未設定輸入描述檔。
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* 您正在使用標準輸入描述檔。請透過個別的 IT8 掃描器校正來改善結果。
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* 未設定內部描述檔。
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* 內部描述檔應設為 AdobeRGB (1998)。
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>您的色彩管理設定似乎不適合印表機校正。
請執行 IT8 掃描器校正，並使用 Velmora 反射稿 IT8 色卡，以獲得最佳效果。</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>請檢查「偏好設定 &gt; CMS」：輸入描述檔、內部描述檔與色彩比對。
詳細錯誤訊息：
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>請立即執行 IT8 掃描器校正；若已校正過掃描器，請檢查 CMS 設定。
按一下「忽略」即可保留目前的設定。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>校正掃描器</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>重新掃描？</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>請按一下「開始」按鈕。</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>請依圖示調整掃描框。
然後按一下「開始」按鈕。</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>預掃描</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>尋找校正色卡</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>正在取得預覽影像</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>判斷校正色卡方向</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>正在搜尋參考檔案</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>正在量測色塊</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>掃描 &amp; 前處理成功。</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>建立 ICC 描述檔</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>描述檔建立完成，正在儲存描述檔。</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>找不到描述檔製作色卡！請在平台上放置有效的描述檔製作色卡！</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>已成功建立並儲存新的 ICC 印表機描述檔。</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>建立的描述檔未儲存。</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
請按一下「完成」結束此對話方塊。</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>掃描及量測的資料尚未處理。確定要在不建立 ICC 描述檔的情況下結束嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation>找不到色卡，使用者已取消。</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>量測結果與預期不符。請檢查透射稿單元的蓋板與掃描器上蓋，然後再試一次。</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>預掃描發生錯誤。
請關閉 PrinterProfilingNavrel，並確認掃描器已正確連接後再試一次。</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame 發生錯誤</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>取得預覽時發生錯誤</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>FindFrame PC 發生錯誤</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>參考資料發生錯誤</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>色卡發生錯誤</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>量測發生錯誤</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>色塊均勻度發生錯誤</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>建立描述檔時發生錯誤。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>印表機校正成功，平均 DeltaE 為 </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation>，最大 DeltaE 為 </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE 過大或為負值（平均值或最大值）。</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>正在儲存 ICC 描述檔</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC 發生錯誤</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC 發生錯誤</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>量測色塊的預先檢查結果與預期不符。
請在平台上的印表機色卡後方墊一張或多張列印色卡時所用的空白紙，以擴大白色背景，然後再試一次。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation>描述檔編輯器</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation>Printer Profiling Navrel</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation>感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相對公制色度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>絕對公制色度</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>請在印表機驅動程式中關閉色彩管理。</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>請在印表機驅動程式中開啟色彩管理。</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>正在將工作傳送到印表機</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>已取消列印</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;切換到高品質 1:1 縮放，顯示調整效果。所有已啟用濾鏡的效果將針對整張影像而非僅可見區域計算。移動黃色導覽矩形即可立即看到結果。對於大型影像，此計算可能需要一些時間。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>100% 自動預覽選項</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>載入設定</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>刪除設定</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>RwS 預設集</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>儲存目前的設定</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>設定標題：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>受 Velmora 保護，無法覆寫。請選擇其他名稱。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>已有所選名稱的參數組。是否覆寫？ </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation>確定要移除此設定嗎？</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>正在移除參數組</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>此參數組正用於 Routewise 選項中，無法移除。</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>密碼錯誤次數過多。%n 秒後才能再試。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>軟體重設</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>所有 QV8 設定檔均已移除。</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>部分 QV8 設定檔無法移除。</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>載入偏好設定</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>目前的偏好設定將被覆寫。
確定嗎？</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>無法載入偏好設定。</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>此版本不支援這些偏好設定。</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>偏好設定載入成功。</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>檔案 %1 被拒絕：%2。</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>預掃描</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>正在掃描影像</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>正在掃描 Deepstack 影像</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>正在掃描紅外線</translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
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
        <translation>開始使用仿製印章工具前，請按住 </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> 鍵並在預覽視窗內按一下，以決定來源區域。</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>未選取仿製來源</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>請為此遮色片選擇其他名稱。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>遮色片名稱：</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>輸入的名稱不是有效的遮色片名稱。
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>所選名稱屬於 QLRx 遮色片，無法覆寫。
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>所選名稱屬於 iQLR 遮色片，無法覆寫。
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>輸入的名稱已被其他工具的遮色片使用。
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>遮色片名稱已存在！
是否覆寫</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora 找不到該檔案！</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora 找不到您所有的檔案！</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>將檔案加入工作管理員後，請勿移除或重新命名這些檔案。若已重新命名或移除檔案，請復原變更後再試一次，或重新開始。</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>將檔案加入預覽區域後，請勿移除或重新命名這些檔案。若已重新命名或移除檔案，請復原變更後再試一次。</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>載入上次儲存的工作？</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>要載入上次儲存的工作嗎？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>掃描器狀態</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>已要求 Deepstack 預覽，
但輸入影像數量不足。

要立即開始新的預掃描嗎？</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>即將掃描的掃描框將超過建議的檔案大小。</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>即將掃描的掃描框中，至少有一個將超過建議的檔案大小。</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>繼續掃描程序</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>要繼續掃描嗎？</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>此動作可能造成記憶體問題，導致 Velmora 及主應用程式當機。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>找不到目錄。</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>請檢查目錄名稱！</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>警告：目錄 </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> 無效</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>警告：檔案名稱 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>處理狀態</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>與掃描器的連線已中斷。</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>請檢查傳輸線與電源。</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>掃描器必須校正。
請將校正尺放在掃描器上，然後重新開始。</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>無法連線到掃描器。
請檢查 USB 線。</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>若要掃描幻燈片或底片條，請取下掃描器上蓋的白色蓋板。</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>請先插入底片夾，然後按掃描或預覽按鈕。</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>請插入底片夾，然後按「預掃描」重新開始。</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>缺少底片夾！
以透射模式掃描時，請使用掃描器隨附的底片夾。</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>錯誤：無法檢查狀態。</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>錯誤：掃描器校正逾時失敗。</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>批次掃描順利完成。</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>掃描失敗。
找不到底片。</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>掃描失敗。請檢查底片夾與媒體，然後再試一次。</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>校正掃描器時，請取出底片架。</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>螢幕校樣</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora 需要符合特定的 CMS 條件，才能進行有效的螢幕校樣。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;請在偏好設定中設定下列資訊，以便對影像進行螢幕校樣：&lt;/p&gt;&lt;p&gt;* 輸入 → 工作空間&lt;/p&gt;&lt;p&gt;* 工作空間 → 螢幕&lt;/p&gt;&lt;p&gt;* 工作空間 → 輸出&lt;/p&gt;&lt;p&gt;* 輸入描述檔&lt;/p&gt;&lt;p&gt;* 輸出描述檔&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>開啟偏好設定</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>啟用自動曝光會使所用的 IT8 描述檔失效。&lt;br&gt;同時也會停用「輸入 -&gt; 工作空間」之間的色彩管理。</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>向左調整影像偏移</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>向右調整影像偏移</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>掃描失敗。
找不到底片，或底片條太長（最長 6 張 35mm 影像）。</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>掃描失敗。
找不到底片，或後擋板已關閉。</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>取得掃描器狀態時發生錯誤。</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>正在取消概覽掃描</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>CCD 校正：無法移除現有檔案 120WhiteCaliData.raw。</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>請手動移除檔案 </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> 。</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>掃描器校正未成功！</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>請取出底片夾並重新執行校正（「工具 &gt; 校正 CCD...」）。</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>所連接的掃描器需要校正。</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>請取出底片夾，然後按一下「確定」按鈕開始自動校正。
也可以透過「工具 &gt; 校正 CCD...」手動啟動校正。</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>正在載入底片夾。
Velmora 8 將立即重新啟動。</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>類比增益已</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>停用。</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>啟用。</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>您的變更要到下一次預掃描後&lt;br&gt;才會正確顯示在預覽中。</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>要立即開始新的預掃描嗎？</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>目前的預覽太小，無法獲得最佳效果！</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>請考慮放大後重新套用影像自動調整。</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>請插入有效的媒體，然後重新設定材料。</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>未使用檔案的附加通道。</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>無法開啟影像 %1。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>磁碟空間不足，無法存放影像的暫存檔案。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>磁碟空間不足，無法存放影像 %1 的暫存檔案。</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>未使用紅外線：無原始掃描標記</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>不使用檔案的紅外線影像：其製造商註解未將該檔案標記為本程式的原始掃描，因此其紅外線目錄可能包含任何內容。</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>影像 %1 太大，暫存檔案資料夾的可用空間不足。</translation>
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
        <translation>階調曲線</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>整體色彩校正</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>中性滴管</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>選擇性色彩校正</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>USM 銳利化</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>仿製印章工具</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>去網紋</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>影像設定</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - 除塵除刮痕</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - 除塵除刮痕</translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation>Plixara</translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation>分享</translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation>對目前送片器中所有影像的目前掃描框開始掃描</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>開始處理所有掃描框</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>無法開始掃描。</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>一個或多個掃描框超出掃描器的能力範圍，除非縮小這些掃描框的尺寸或掃描解析度，否則掃描時將略過它們。</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>掃描框超出掃描器的能力範圍，除非縮小其尺寸或掃描解析度，否則無法掃描。</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>使用掃描框限制</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>啟用後，掃描框無法畫得比掃描器可處理的範圍更大。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>掃描模式</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>影像類型</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>色彩深度</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>旋轉/翻轉</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>自動調整</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>滴管</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>濾鏡</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>若要使用印表機校正功能，請切換到反射掃描模式。</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>開始印表機校正</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>校正 CCD...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>掃描框組</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>載入掃描框組</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>刪除掃描框組</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>工作</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>載入工作</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>刪除工作</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>掃描框設定</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>儲存掃描框設定</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>載入掃描框設定</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>刪除掃描框設定</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>掃描框</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>偵測掃描框</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>中性滴管</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>滴管</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>翻轉、鏡像或旋轉預覽</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>旋轉/翻轉</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>IT8 校正</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - 影像檔</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>選擇要處理的影像材料類型</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>固定對焦</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>開始預覽</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>處理</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>開始處理</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>處理狀態</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>掃描器狀態</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>掃描器狀態</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>校正燈管...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>正在為自動曝光準備粗略掃描。</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>粗略掃描完成。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>手動對焦提示：</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>請務必選擇影像細節充足的對焦點。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation>APS 底片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>開啟影像</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>正在讀取影像資訊：</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>無法開啟下列影像：</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>不支援 Raw DNG 影像及失真壓縮的線性 DNG 影像。請將其轉換為無失真線性 DNG 格式。</translation>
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
        <translation>正在重新整理預覽...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>將數值重設為預設值（Shift 鍵 + 按一下 = 刪除所有掃描框）</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>儲存目前的掃描框組</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>掃描框組標題：</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>已有同名的掃描框組。是否覆寫？</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>儲存目前的工作</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>請輸入目前工作的名稱：</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>已有同名的工作。是否覆寫？</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>儲存目前的掃描框設定</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>掃描框設定標題：</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>已有同名的掃描框設定。是否覆寫？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>名稱無效。
請只使用 A-Z、a-z、0-9 與 _。</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>刪除掃描框組？</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>刪除工作？</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>確定要刪除此掃描框組嗎？</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>確定要刪除此工作嗎？</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>儲存目前的掃描框組？</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>儲存目前的工作？</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>要儲存目前的掃描框組嗎？</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>要儲存目前的工作嗎？</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>將目前的掃描框設定匯出為熱資料夾預設集</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>熱資料夾預設集名稱：</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>已有同名的 Kelvara 設定。是否覆寫？</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>無法移除檔案</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>移除現有檔案 %1 失敗，錯誤訊息：%2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>工作是空的，將不會儲存</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>工作</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>載入工作</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>刪除工作</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>刪除所有工作</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>此名稱無效。</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>此名稱無效。
請勿使用「%1」字元。</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>儲存目前的工作</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>請輸入目前工作的名稱：</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>已有同名的工作檔！是否覆寫？</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>無法儲存工作檔</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>刪除所有工作？</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>確定要刪除所有已儲存的工作嗎？</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>結束前要儲存目前的工作嗎？</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>預估的 JPEG 格式檔案大小超過 5 MB。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>要繼續嗎？</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>切換到 Routewise 前要儲存目前的工作嗎？</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>切換到 Routewise？</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>是否已設定正確的底片夾，並從概覽中選取了影像？</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel 已啟用。按一下此處即可停用</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel 未啟用。按一下此處即可啟用</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise 已啟用。按一下此處即可停用</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise 未啟用。按一下此處即可啟用</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>啟動 Ostrel Navrel</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>啟動 Routewise</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - 回到上一步</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel 已啟用&lt;/b&gt;，它將引導您完成影像擷取流程。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise 已啟用&lt;/b&gt;，它將引導您完成影像擷取流程。</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>選擇&lt;b&gt;色彩模式&lt;/b&gt;（位元深度）。</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>選擇&lt;b&gt;來源&lt;/b&gt;、&lt;b&gt;任務&lt;/b&gt;與&lt;b&gt;色彩模式&lt;/b&gt;（位元深度）。</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>按一下&lt;b&gt;「開始」&lt;/b&gt;按鈕或按&lt;b&gt;「Return」&lt;/b&gt;鍵繼續。</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>若要結束 Ostrel Navrel 模式，只要按一下左上角的藍色&lt;b&gt;「Ostrel Navrel」&lt;/b&gt;圖示，即可切換回一般使用者介面。</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>若要結束 Routewise 模式，只要按一下左上角的藍色&lt;b&gt;「Routewise」&lt;/b&gt;圖示，即可切換回一般使用者介面。</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>教學影片</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Ostrel Navrel 助理</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Routewise 助理</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>不自動調整</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - 繼續下一步</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - 繼續下一步</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>重新預掃描？</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>您在使用部分後續濾鏡工具後變更了掃描框的幾何形狀。</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
要重設後續的濾鏡工具嗎？</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>結束 Routewise</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>由於您變更了掃描解析度，可能需要變更目前步驟的濾鏡參數。</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

要開啟 1:1 預覽來確認這些參數嗎？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>紅外線無法穿透鹵化銀含量高的黑白底片，此時 iQLR 無法運作。了解詳情：</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>確定（不再警告）</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;使用&lt;b&gt;「重設」&lt;/b&gt;按鈕復原變更。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;將縮放設為 &lt;b&gt;100%&lt;/b&gt; 並選取影像的一部分，即可直接看出濾鏡的強度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;按一下&lt;b&gt;「繼續」&lt;/b&gt;或按&lt;b&gt;「Return」&lt;/b&gt;鍵繼續。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;預覽&lt;/b&gt;已開始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;預掃描&lt;/b&gt;已開始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;最終處理&lt;/b&gt;已開始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;最終掃描&lt;/b&gt;程序已開始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;解析度&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;拖曳紅色掃描框的邊緣或角落即可調整其大小。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; 選擇掃描解析度。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; 選擇輸出格式。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;選擇底片廠商、類型與感光度。</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; CCR（去除色偏）已啟用，取消勾選即可停用。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; 使用滑桿調整曝光與容許度（橘色片基臨界值）。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;中性滴管&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; 已套用中性滴管影像修正。按一下其工具按鈕即可再次套用。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 縮放設為所選的掃描框後，將套用中性滴管。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  選取中性滴管工具，然後按一下影像中有色偏、但應為中性灰的區域。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;自動修正&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; 已套用自動影像修正。按一下其工具按鈕即可再次套用。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 縮放設為所選的掃描框後，將套用自動影像修正。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 已套用自動影像修正。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;直方圖&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; 縮放設為所選的掃描框後，請使用圖表下方的滑桿設定陰影、亮部與中間調點。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;使用圖表下方的滑桿設定陰影、亮部與中間調點。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;階調曲線&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;移動圖表中的黑點即可修改曲線。</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;可使用滑桿修改中間調與對比。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;警告：&lt;/b&gt;調整時請謹慎，劇烈的變動可能大幅影響影像。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;整體色彩校正 (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;移動色環中的黑點，或按一下色環外的任一色塊，即可進行整體色彩校正。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;選擇性色彩校正 (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;使用 KVL 按鈕或下方的滑桿恢復整張影像的色彩濃度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 取代個別顏色，或提高、降低其飽和度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;將色環外的顏色往內移動即可降低其飽和度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;在影像上按一下任一顏色，即可提高其飽和度或將其取代。</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; 將顏色從色環中心移向色環外的目標顏色。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 使用垂直滑桿控制色相、飽和度與明度。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;使用對應的垂直滑桿調整任一所需顏色（或其灰階層次）的明度。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 在保留亮部細節的同時，呈現暗部更多的細節。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; 使用滑桿控制效果的強度與範圍。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;USM 銳利化 (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; 使用滑桿調整銳利化的力道、半徑與臨界值。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;去網紋&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;去網紋可辨識並消除印刷影像或文件時所用的網點。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;啟用即可消除網紋。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;停用即可保留網紋。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;擴大掃描器的動態範圍，並減少數位影像雜訊。</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;此工具會自動&lt;b&gt;開啟&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;按一下影像上方工具列中的按鈕即可停用 Deepstack。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;紅外線 Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;從下拉式選單中選擇選項，並使用對應的滑桿進行調整。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;從下拉式選單中選擇選項，並使用對應的滑桿進行調整。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;檔案&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;從下拉式選單中選擇結果檔案的格式。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;為檔案命名並選擇儲存路徑。</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>找不到預設印表機。</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>無 IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>抱歉，此檔案格式無法使用 IPTC 標籤。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>無法啟動單次封存模式！</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>RIR Raw 檔案中的部分設定無法在您的系統上重現。請查看下方的詳細資訊。</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>%1 的工作檔案已損毀或不完整。已載入可讀取的部分：%2 個畫格。</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>工作 %1 的以下影像不在此電腦上；其畫格未載入：</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>無法開啟的 DNG 類型</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>淺灰色</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>使用者定義</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>選擇自訂顏色</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>請將滑鼠移到</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>預覽區域上，選取</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>要放大的區域，或按</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>「Escape」鍵取消。</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>正在偵測影像邊緣</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>正在掃描以供列印</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>已排入佇列</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>已移出佇列</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>讀取中</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>I/O 錯誤</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>濾鏡錯誤</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>處理中...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>儲存中</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>未成功儲存</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>狀態不明</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>只有掃描器才能進行第二次曝光；請關閉此影像的多重曝光。</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在 %1 中顯示</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>檔案總管</translation>
    </message>
</context>
<context>
    <name>CqvProcessManager</name>
    <message>
        <source>Unknown error</source>
        <translation>不明錯誤</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>錯誤來源</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>未命名（可能已損毀）</translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation>Kodachrome 模式：</translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation>正片模式：</translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation>描述檔選擇</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>找不到內嵌描述檔，請選擇一個。</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>來源：</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>描述檔：</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;無&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>封存</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>原始掃描</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>網頁</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>列印</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>簡報</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>簡報：使用者定義</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>快速修正：自動增強</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>快速修正：曝光 +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>快速修正：曝光 +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>快速修正：曝光 -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>快速修正：曝光 -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>快速修正：保護亮部</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>快速修正：陰影細節</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>修復：偏暗的相片</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>修復：去除色偏</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>修復：去除嚴重色偏</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>修復：除塵 &amp; 除刮痕</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>修復：去除顆粒與雜訊</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>色彩：色彩還原</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>色彩：彩色轉黑白</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>色彩：濃度</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>B&amp;W：紅色濾鏡</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>B&amp;W：綠色濾鏡</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>B&amp;W：藍色濾鏡</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>B&amp;W：黃色濾鏡</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>B&amp;W：橙色濾鏡</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Ostrel 掃描</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>不自動調整</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>簡報：標準電視</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>簡報：HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>簡報：Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>電子郵件：非常小</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>電子郵件：小</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>電子郵件：中</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>電子郵件：大</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>電子郵件：非常大</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>去網紋：報紙</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>去網紋：雜誌</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>去網紋：藝術印刷品</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>無</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>編輯：快速編輯</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>編輯：精細編輯</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>印刷品</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>相片</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>負片</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>幻燈片</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation>未知原稿</translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation>選取參考檔案</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>參考檔案</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>指定的 renameType 值 (%1) 超出範圍 (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>指定的 startIndex 值 (%1) 超出範圍 (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>指定的 baseName 值 (%1) 不是有效的檔案名稱</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>正在偵測影像邊緣</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>儲存中</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>複製中</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>正在建立縮圖</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>取消中</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>等待中：檔案是空的</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>熱資料夾</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>偵測時間</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>使用中的熱資料夾及其內容</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>熱資料夾路徑</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>處理程序狀態</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>此熱資料夾中目前的檔案數</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>原始影像檔的大小</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>此影像檔加入處理佇列的時間</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>封存作業</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>單次封存命令</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>已連線 Taskwarden：
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>未建立 Taskwarden
連線</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>工作管理員 iOS
監控已停用</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>可用磁碟空間：</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>可執行的封存作業次數：</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>開始下一次封存作業。</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>停止目前的封存作業。</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>封存作業已由使用者停止！</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>封存作業因外部錯誤而取消。</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>封存作業已完成。</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>正在開始 %1 次預掃描</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>正在等待儲存高解析度預掃描資料。</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>開始偵測掃描框：</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>開始建立 %1 個掃描框</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>找到的掃描框：%1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>掃描並處理掃描框 %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>最近建立的 %1 個檔案將被刪除！是否繼續？</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>輸入密碼 + ENTER 或 ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>輸入密碼後按 ENTER 確認，或按 ESC 取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>輸入的密碼不正確！</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>目前的封存工作正在執行！</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>結束應用程式前，請先停止目前的封存作業！</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>目前封存作業的處理程序尚未全部完成！</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>請等待其完成！</translation>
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
        <translation>檔案總管</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>影像最終建立的時間戳記</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>狀態</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>若要檢視處理後的影像，請按一下眼睛圖示，影像將以系統內建的影像檢視器開啟。也可以在清單項目上按一下滑鼠右鍵，然後選擇對應的選單項目。</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>使用底部的滑桿變更預覽影像大小</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>處理後影像檔的檔案名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>處理後影像檔的大小</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>在 %1 中顯示</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>按一下 %1 圖示即可開啟。也可以在清單項目上按一下滑鼠右鍵，然後選擇對應的選單項目。</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>處理後影像所儲存的資料夾路徑</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>日期/時間</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>動作開始的時間戳記</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>狀態</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>動作的狀態。若要檢視處理後的影像，請按一下眼睛圖示，影像將以系統內建的影像檢視器開啟。也可以在清單項目上按一下滑鼠右鍵，然後選擇對應的選單項目。</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>動作的詳細資訊</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>進度</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>動作的進度資訊</translation>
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
        <translation>去網紋</translation>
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
        <translation>階調曲線 MZWR</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調曲線</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>整體色彩校正</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>中性滴管</translation>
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
        <translation>仿製印章工具</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>不明濾鏡</translation>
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
        <translation>點</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>設定對焦點（在大預覽中按一下）</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>依目前的對焦值更新預覽</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>在掃描器中啟動自動對焦程序（可能需要數秒）</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>保留變更</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>不變更並離開對話方塊</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>對焦預覽</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>上一個對焦值的預覽</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>上一個對焦值</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>調整目前的對焦值</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之後</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>目前對焦值的預覽</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>目前的對焦值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>掃描器正在尋找最佳焦距</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>設定色相值</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>設定飽和度值</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>設定明度值</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>按下此按鈕即可檢查軟體更新。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>重設所有一般偏好設定，您的變更將會遺失。</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> 軟體重設 </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>警告：將重設軟體並刪除您的偏好設定，包括已儲存的設定</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>若勾選此選項，繼續使用掃描器時將刪除該掃描器專屬的偏好設定，您的變更將會遺失。</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>移除掃描器偏好設定</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>勾選即可恢復原廠偏好設定</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>匯出的偏好設定可在服務對話方塊中重新載入。</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>載入偏好設定</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>啟用後，同一個 Wi-Fi 網路中的 Taskwarden 應用程式即可看到您的 Velmora 軟體。</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN 碼</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>請輸入四位數 PIN 碼，只能使用數字。</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>檢視記錄檔。</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>開啟記錄檔</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>選取要載入的工作</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>選取所有工作</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>沒有已儲存的工作</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>勾選核取方塊即可載入工作階段。拖曳項目即可變更工作階段的載入順序。</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>刪除所選的工作</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>按一下按鈕即可清除文字欄位</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>位址 %1 不被允許</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>%1 秒內無回應</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>請選擇此版本的更新方式：</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>自動安裝更新 </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>幫我下載更新，但由我決定何時安裝</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>親愛的 Velmora 使用者： </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>正在從網際網路載入內容...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>若此訊息持續顯示，表示網際網路</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>連線和/或防火牆設定有問題。</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>自動檢查新的更新</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>每次啟動時</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;版本資訊&lt;/title&gt;&lt;/head&gt;&lt;body&gt;正在載入版本資訊，請稍候...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>無法載入版本資訊。</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>Velmora 推出新版本，可免費取得！</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>%1 個檔案的更新大小： </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>目前安裝的版本：&lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>新版本：&lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>發行日期：&lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>目前沒有可用的更新！</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>選取資料夾：</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara 正在執行；若不停止 Kelvara，自動更新將會失敗！是否自動將其停止？</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>正在關閉 Kelvara...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>下載後將自動執行全部 %1 個安裝程式。</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>下載完成後，請手動執行全部 %1 個安裝程式。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>注意：將下載多個檔案！</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>更新 Velmora 時，需要為所連接、不同型號類別的掃描器分別下載更新安裝程式。
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>缺少下載資料夾</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>正在下載 %1 %2/%3（%4 %5）。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>下載的檔案 %1 與其公布的總和檢查碼不符，已捨棄。</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>無法開啟 %1 以寫入 %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>未安裝更新：%1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>未設定更新金鑰。</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>：其參數含有控制字元。</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>未下載任何安裝程式。</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>無法啟動安裝程式。</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>未設定更新金鑰：無法下載更新。</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>下載的檔案 %1 未保留：%2。</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>更新指定的檔案未儲存：%1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>：檔案在下載後已變更。</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>無法連線更新伺服器（%1）。</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>請檢查網際網路連線與防火牆設定，稍後再試。</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>取消。按住 &lt;ALT&gt; 可取消所有等待中的掃描</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>開啟影像檔</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>上傳完成</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>正在處理濾鏡</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Velmora 工作管理員已取消。</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Velmora 工作管理員已完成所有任務。耗時：%1 小時 %2 分 %3 秒。</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>一般圖示大小</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>中等圖示大小</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>小圖示大小</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>顯示文字</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>不顯示文字</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>正在傳輸資料...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>無法取得影片 URL</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora 無法取得啟動影片的
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>正確 URL。</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>播放 Velmora 啟動影片時發生錯誤</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora 無法播放啟動影片。
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>可能的原因有很多，例如無法連線到影片伺服器。
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>您可以在以下位置觀看影片：
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>切換使用者帳戶</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>重設目前的帳戶設定，並以其他使用者資料登入</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>網頁</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>最佳化</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>影像將縮放為 1024px。</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>影像將縮放為 1920px。</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>影像將以您在「影像尺寸」對話方塊中設定的實際大小上傳。</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>請求線上支援</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>未連線到伺服器</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>線上支援已停用。請聯絡系統管理員。
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Velmora 線上支援</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>專利</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Taskwarden 設定：可在 iOS 裝置上監控工作管理員（需要 Taskwarden 應用程式）。</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> 為了安全起見，您可以設定四位數 PIN 碼。</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>未安裝 Bonjour</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>此電腦未安裝 Bonjour。請安裝 Bonjour 才能使用 Taskwarden。</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>載入偏好設定</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 偏好設定 (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs。Velmora 與 Routewise 是 Quillmoor Labs 的商標。</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>未註冊</translation>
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
        <translation>歡迎使用 Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Routewise 概念</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Routewise 概念</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>服務對話方塊</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Velmora 獨家功能</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>播放 Velmora 8 介紹影片</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise 會引導每一次掃描，從第一次預掃描到封存的檔案：它會為每個掃描框建議設定，將設定與掃描框一併保存，並在之後每次執行時再次套用，讓整卷底片都能得到與第一張相片同樣細心的處理。</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>播放 Velmora 8 Routewise 介紹影片</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>影像來源</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>選取影像來源</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>語言選擇</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>選取語言</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



開始</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>啟動 Velmora</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>目前的目錄</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>向左捲動</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>向右捲動</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>開啟檔案對話框，將資料夾加入下方清單。也可以將資料夾拖放 (drag&amp;drop) 到縮圖區域來加入。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>加入資料夾</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>從下方清單移除資料夾</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>移除資料夾</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>選取要加入的目錄</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>重新建立所選的縮圖</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>重新命名所選的檔案</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>將所選影像加入工作管理員</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>重設 Quorra 原始資料</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>重設 RIR 原始資料</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>類型</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>RIR 類型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>評等/標籤</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation>尺寸</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>檔案類型</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>評等</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>RIR 類型</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>檔案數：%1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>IT8 校正已完成</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>按一下即可關閉對話方塊並儲存 ICC 描述檔。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>DensitometerWidget</name>
    <message>
        <source>Channel</source>
        <translation>色版</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>修改後的值</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之後</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>按住以顯示黑點</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>按住以顯示白點</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>按一下以設定黑點</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>按一下以設定白點</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>在 PixelZoom 預覽和 OutputRotation 預覽之間切換</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>將掃描框順時針旋轉 90°</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>水平翻轉掃描框</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>垂直翻轉掃描框</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>顏色樣本</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>測量點位置</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>選擇度量單位</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pica</source>
        <translation>派卡</translation>
    </message>
    <message>
        <source>point</source>
        <translation>點</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>位元</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>選擇顯示的位元深度精度</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 位元</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation>選擇取樣器半徑</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>選擇色彩模式</translation>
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
        <translation>點</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>選擇測量點</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>滑鼠</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切換到一般縮放，調整效果不可見</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>切換到 100% 縮放，調整效果可見</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>無預覽</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>選擇預設集</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>保留文字（報紙）</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>保留文字（雜誌）</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>網屏 (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>選擇網屏類型和線數</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>報紙 (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>雜誌 (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>藝術印刷品 (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>以每英吋線數設定網屏值</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>柔和度</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>設定柔和度等級</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>柔和度值</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>設定保留文字濾鏡的臨界值，值越高保留的文字越多，但去網紋效果越弱</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字辨識</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>設定影響保留文字濾鏡的飽和度值</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>主視窗</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>濾鏡</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>設定檔案名稱</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>選擇檔案格式</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>設定格式選項</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>設定目錄路徑</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>選擇儲存掃描檔的目錄</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>編輯 IPTC 資訊</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Select an output format</source>
        <translation>選擇輸出格式</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>選擇直式格式</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>選擇橫式格式</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>選擇解析度預設集</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>設定解析度</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>選擇解析度單位</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>設定輸出解析度</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>鎖定輸出尺寸</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>掃描解析度</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>輸出掃描解析度</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>在網頁瀏覽器中開啟範例</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  在網頁瀏覽器中顯示範例  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>將掃描框固定為所選的輸出格式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>設定輸入寬度</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>設定輸入高度</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>設定寬度縮放係數</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>設定高度縮放係數</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>維持正方形像素</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>鎖定輸出寬度</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>鎖定輸出高度</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>設定輸出寬度</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>設定輸出高度</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>選擇寬度單位</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>開啟/關閉尺寸設定對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>將數值重設為預設值（Shift 鍵 + 按一下 = 刪除所有掃描框）</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>修正所有色調</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>修正 1/4 色調（12.5% 至 50%）</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>修正 1/2 色調（25% 至 75%）</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>修正 3/4 色調（50% 至 87.5%）</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>移動黑點即可進行整體色彩校正。如需細微修正，請按一下外圈上的某個顏色</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>青 &lt;---&gt; 紅軸</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>洋紅 &lt;---&gt; 綠軸</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>黃 &lt;---&gt; 藍軸</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>重設目前色調的修正（Alt 鍵 + 按一下 = 全部重設）</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>將數值重設為預設值（Shift 鍵 + 按一下 = 刪除所有掃描框）</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>顯示/隱藏輸出直方圖</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>選擇直方圖類型</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>輸出直方圖</translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation>色彩模式：RGB / CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>所有色版</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>僅此色版</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>移動實心點即可調整曲線</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>0% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>12.5% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>25% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>37.5% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>50% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>62.5% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>75% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>87.5% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>100% 值的輸入欄位</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>設定中間調值（有效亮度）</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>中間調</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>中間調：(N) 一般或 (L) 對數</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>設定對比值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>設定亮部 (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>設定陰影 (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>設定亮度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>重設目前色版的修正（Alt 鍵 + 按一下 = 全部重設）</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>在輸入與輸出直方圖之間切換</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>選擇色彩模式：RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>所有色版</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>僅此色版</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>選擇直方圖類型</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>直方圖縮放係數</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>目前的輸入直方圖顯示的是縮小的影像預覽。
按一下此按鈕即可準備並顯示完整尺寸影像的直方圖。</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>設定陰影、中間調與亮部</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>顯示：(N) 一般或 (L) 對數</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>灰階值</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>中間調：(N) 一般或 (L) 對數</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>中間調值</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation>最小值</translation>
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
        <translation>最大值</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation>調整亮部與陰影的最小值和最大值</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>調整色彩空間壓縮的最小值和最大值</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>最小色彩空間壓縮</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>色彩空間壓縮</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>最大色彩空間壓縮</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>啟用/停用去除色偏</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>去除色偏</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>去除色偏的程度（會觸發影像自動調整功能）</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>去除色偏的程度（百分比，僅在使用過影像自動調整功能時有效）</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>重設目前色版的修正（Alt 鍵 + 按一下 = 全部重設）</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切換到一般縮放，調整效果不可見</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>100% 縮放，在預覽中顯示調整</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>選擇顯示方式</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>設定偵測靈敏度</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>瑕疵大小</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>設定要辨識為瑕疵的假影大小</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>擴展</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>調整瑕疵標記大小，以便更準確地評估 iQLR 瑕疵偵測。</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>使用手動偏移</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora 會自動對齊一般掃描與紅外線掃描。勾選此方塊後，對齊偏移改以下方的滑桿手動設定。</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>此滑桿調整紅外線掃描對齊的水平偏移：負值向左，正值向右。</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>此滑桿調整紅外線掃描對齊的垂直偏移：負值向上，正值向下。</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>設定橡皮擦大小</translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation>濾鏡設定</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>顯示/隱藏濾鏡設定</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>顯示/隱藏進階設定</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>掃描尺寸設定</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>套用至所選項目</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>將濾鏡設定套用至使用中工作的所選掃描框。</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>為此動作選取的掃描框會在左側以橘色標籤標示。</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>全部套用</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>將設定套用至目前工作的所有掃描框</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>不套用任何設定並關閉對話方塊</translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>JobName</source>
        <translation>工作名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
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
        <translation>設定紅色的灰階</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>設定黃色的灰階</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>設定綠色的灰階</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>設定青色的灰階</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>設定藍色的灰階</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>設定洋紅的灰階</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>按住滑鼠以取得 RGB 預覽</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>設定 RGB 混合係數</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>編輯 </translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>說明 </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>切換色彩模式 RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>此色版的來源值</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>此色版的目標值</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目的地</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>刪除此點</translation>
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
        <translation>登入</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>匯出 Velmora 的偏好設定。匯出的偏好設定可在服務對話方塊中重新載入。</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>設定白點的臨界值選項</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>亮部自動臨界值</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>設定自動判斷影像白點時要忽略之最亮像素的千分比。必須停用「色階」</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>啟用後，白點周圍臨界值百分比範圍內的像素會設為白色</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色階</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>設定黑點的臨界值選項</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>陰影自動臨界值</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>設定自動判斷影像黑點時要忽略之最暗像素的千分比。必須停用「色階」</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>啟用後，黑點周圍臨界值百分比範圍內的像素會設為黑色</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>設定白點偏移的百分比</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>亮部偏移</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>設定黑點偏移的百分比</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>陰影偏移</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>去除色偏選項</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>去除色偏</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>設定在直方圖對話方塊中重設去除色偏值時所使用的值</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>啟用/停用將自動 CCR 作為標準自動調整濾鏡。變更會在重新啟動 Velmora 後生效 </translation>
    </message>
    <message>
        <source>active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>設定內縮量，即計算濾鏡效果時從影像中扣除的影像面積百分比</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>自動掃描框內縮</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>啟用/停用自動掃描框內縮功能。變更會立即生效。</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>依目前的掃描框內縮設定，標示用於自動調整的影像部分。</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>視覺化</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>偏暗的影像會自動調亮（透過修改中間調曲線）</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>自動調整得更亮</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>偏亮的影像會自動調暗（透過修改中間調曲線）</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>自動調整得更暗</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>啟用/停用自動對比最佳化</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>自動對比</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>啟用/停用 MidPip 固定目標。啟用時亮度會設為該值，停用時保留原始亮度值</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>MidPip 固定目標</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>啟用/停用自動 IT8 校正。自動 IT8 校正需要 Quillmoor Labs IT8 色卡。停用時可執行一般 IT8 校正</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>自動 IT8</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>啟用/停用為 IT8 校正產生的 ICC 描述檔輸入自訂名稱</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>自訂 ICC 描述檔名稱</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>啟用後，會在桌面上為 IT8 校正建立新資料夾，內含大量中間點陣圖與量測資料，供進一步分析。</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>記錄 IT8 中間結果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;啟用後，會在桌面上為 IT8 校正建立新資料夾，內含大量中間點陣圖與量測資料，供進一步分析。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>批次掃描時執行自動掃描框偵測</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>依此百分比（以影像長邊為準）放大掃描框</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>掃描框偵測：外擴</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在底片條夾上偵測掃描框時，底片影像的尺寸可能不一。為獲得更好的結果，可以指定影像資料的預期尺寸。&lt;/p&gt;&lt;p&gt;有效值範圍為 15.0 至 80.0 mm。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>掃描框偵測：底片條影像尺寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在底片條夾上偵測掃描框時，各張影像之間的間隔可能不一。為獲得更好的結果，可以指定預期的間隔寬度。&lt;/p&gt;&lt;p&gt;有效值範圍為 0.1 至 4.0 mm。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>掃描框偵測：底片條間隔尺寸</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>對每個新掃描框套用所選的自動影像最佳化濾鏡。</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>預設使用自動影像最佳化</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;啟用/停用對每個掃描框自動套用 USM 銳利化（若可用）。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>自動啟用 USM 銳利化</translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>匯出 Velmora 的偏好設定。匯出的偏好設定可在服務對話方塊中重新載入。</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>選擇掃描器與內部色彩空間之間使用的色彩管理方法</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>輸入 → 工作空間</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>色彩管理已被自動曝光停用</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>選擇內部色彩空間與螢幕之間使用的色彩管理方法</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>工作空間 → 螢幕</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>工作空間 → 輸出</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>選擇內部色彩空間與輸出檔案之間使用的色彩管理方法</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>描述檔</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>選擇掃描器色彩描述檔</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>選取內部色彩空間。</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>內部</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>選擇灰階描述檔</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>選擇輸出色彩空間或印表機描述檔</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>輸出/印表機</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>選擇色彩演算方式</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>演算比對方式</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>內嵌 ICC 描述檔</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>啟用/停用在影像中內嵌 ICC 描述檔</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>內嵌描述檔</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>內嵌 ICC 描述檔</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>將內嵌於影像中的 ICC 描述檔</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>要內嵌的描述檔</translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>匯出 Velmora 的偏好設定。匯出的偏好設定可在服務對話方塊中重新載入。</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>選擇顯示色彩模型</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>色彩模型</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>選擇度量單位</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>度量單位</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>選擇密度計的像素半徑</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>密度計半徑</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>選擇要作為預設設定載入的設定</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>預設設定</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>選擇高解析度預掃描的係數</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>高解析度預掃描</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用高解析度資料計算輸入與輸出直方圖。由於這需要對大量資料進行額外運算，可能使應用程式變慢，請謹慎啟用。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>用於直方圖</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>設定 Gamma 階調值</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Gamma 階調</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>設定 RIR/Quorra 檔案中預期的 Gamma 值</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>48Bit/RIR 中的 Gamma</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>使用 L* 色調曲線。內部色彩空間將設為 ECI_RGBv2</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>L* 階調</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;啟用 RIR RAW 工作流程：最新的濾鏡設定會儲存在影像檔中，而不變更影像資料。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>掃描後顯示影像</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>選擇用來開啟掃描檔的應用程式</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>重設為預設設定</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>選取的暫存檔儲存目錄</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>暫存檔將儲存於</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>選擇儲存暫存檔的目錄</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>這是點陣圖可使用的最大記憶體量。</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>RAM 上限 (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>自動調整 RAM 上限</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>無論工具如何調整，都會顯示所選預設集中工具的對話方塊。</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>固定工具對話方塊預設集</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>請為目前的工具組命名。</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>在此輸入新預設集名稱</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>將目前的工具組儲存為新預設集。</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>更新或儲存目前的工具預設集。</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>刪除目前的工具預設集</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>AutoScan 位址與連接埠</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您已同意為下載免費 Velmora 更新而傳輸資料。&lt;/p&gt;&lt;p&gt;按一下重設按鈕即可停止傳輸個人更新資料。有可用更新時，Velmora 會先徵求您的同意再傳送必要的資料。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>重設資料傳輸設定</translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>要編輯的工作流程</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>選擇此工作流程的來源材料類型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>選擇此工作流程所產生影像的預定用途任務</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>使用中的濾鏡：</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>預先定義的參數組：</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>為此工作流程啟用/停用自動修正</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>自動修正</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>為此工作流程選擇自動修正類型</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>為此工作流程啟用/停用直方圖</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>為此工作流程選擇直方圖預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>為此工作流程啟用/停用階調曲線</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調曲線</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>為此工作流程選擇階調曲線預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>為此工作流程啟用/停用 Tormalux</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>為此工作流程選擇 Tormalux 預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>為此工作流程啟用/停用整體色彩校正</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>整體 CC</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>為此工作流程選擇整體色彩校正預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>為此工作流程啟用/停用選擇性色彩校正</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>選擇性 CC</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>為此工作流程選擇選擇性色彩校正預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>為此工作流程啟用/停用 Plixara</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>為此工作流程選擇 PLIX 預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>為此工作流程啟用/停用去網紋</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>去網紋</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>為此工作流程選擇去網紋預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>為此工作流程啟用/停用 USM 銳利化</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>為此工作流程選擇 USM 銳利化預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>為此工作流程啟用/停用 Quelrin</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>為此工作流程選擇 QLR 預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>為此工作流程啟用/停用紅外線 Quelrin</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>為此工作流程選擇 iQLR 預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>為此工作流程啟用/停用 Deepstack</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>啟用/停用 Mezwara</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>為此工作流程選擇 MZWR 預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>為此工作流程啟用/停用 Tonaquist</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>為此工作流程選擇 Tonaquist 預設集</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>選擇掃描尺寸預設集</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>掃描尺寸&lt;br&gt;設定</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>為此工作流程選擇掃描尺寸預設集</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>為此工作流程啟用/停用中性滴管</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>中性滴管</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>建立新的自訂工作流程</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新增任務</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>複製現有的工作流程</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>複製任務</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>目的地模式</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>為目前的工作流程選擇色彩模式</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>刪除目前的工作流程</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>刪除任務</translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此預覽為唯讀，變更參數不會有任何效果！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>從目前的掃描框複製掃描框設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>設定基本檔案名稱</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>選擇檔案格式</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>設定格式選項</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>設定目錄路徑</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>選擇儲存掃描檔的目錄</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>選擇解析度預設集</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>設定解析度</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>選擇解析度單位</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>設定輸出解析度</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>掃描解析度</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>輸出尺寸</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>選擇輸出尺寸的限制條件</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>設定輸出尺寸</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>選擇輸出尺寸單位</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>掃描媒體</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>選擇要掃描的媒體</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>正片/負片模式</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>選擇色彩模式</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>輸出色彩格式與位元深度</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>選擇色彩格式與位元深度</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>啟用後，會以 Deepstack 掃描影像</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>自動掃描框偵測</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>選擇預掃描後自動偵測掃描框的演算法</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>掃描框預設集</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>選擇要套用到新掃描框的掃描框預設集</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>為新建立的掃描框選擇預設集</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>進入單次封存命令模式</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>高解析度預掃描</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>選擇預掃描係數</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>在資料庫中保留項目</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>已處理掃描框的資訊在資料庫中保留的天數。 </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>已處理檔案的舊項目在資料庫中保留的天數。</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>單次封存命令密碼</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>輸入 SCA 密碼，讓只有 SCA 管理員才能進入或離開 SCA 模式</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>指定進入或離開單次封存命令模式所需的單次封存命令密碼</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>再次輸入密碼</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>再次輸入單次封存命令密碼</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>再次輸入 SCA 密碼</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>確認舊密碼</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>必須先輸入舊密碼，才能接受新密碼</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>必須先輸入舊密碼，才能設定新密碼</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>每次封存作業的總資料量：</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>單次封存命令執行期間所產生檔案的預估總資料量</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>單次封存命令執行一次將產生的檔案總大小提示</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>可用磁碟空間：</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>硬碟上所選路徑的可用磁碟空間。</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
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
        <translation>保留 </translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation>長邊</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>短邊</translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>匯出 Velmora 的偏好設定。匯出的偏好設定可在服務對話方塊中重新載入。</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>啟用/停用以低解析度進行預掃描</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>草稿預掃描</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>啟用/停用以低解析度進行掃描</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>草稿掃描</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>啟用/停用預覽使用 Deepstack（若適用）</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Deepstack 預覽</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>啟用/停用在開啟支援 100% 縮放的濾鏡對話方塊時，自動執行 100% 預掃描</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>自動 100% 預掃描</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>啟用/停用在執行任何 100% 預掃描時，自動額外執行紅外線預掃描</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>一律執行 100% 紅外線預掃描</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>以光學解析度執行三線掃描</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>啟用/停用灰階模式下的色彩校正</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>灰階模式下的色彩校正</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>為每個色版設定類比增益</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>類比增益</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>類比增益已被自動曝光停用</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>啟用/停用在預掃描之前先進行一次會影響類比增益值的掃描。</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>啟動應用程式時詢問是否載入上次儲存的工作</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>啟動時建議上次的工作</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>建議儲存目前的工作</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>第一次開啟概覽對話方塊時自動重新整理縮圖。</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>首次顯示時自動重新整理概覽</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;從概覽對話方塊將影像加入工作管理員後，以單一批次預掃描所有影像。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>自動預掃描概覽中的影像</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>對底片夾上找到的掃描框使用預設焦距，而非自動對焦</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>底片夾使用預設焦距</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>決定批次模式下的掃描次數</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>批次模式下的掃描次數</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>決定影像尺寸夠大時，是否將 RoDiRU 內嵌於 TIFF 中。</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>包含 RoDiRU</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;啟用/停用對每個掃描框預設套用自動銳利度。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>自動銳利度</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>設定 RGB 色版與紅外線色版之間的最大可能偏移（像素）。</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>iQLR 對齊的最大偏移</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>設定一般掃描與高曝光掃描之間的最大可能偏移。</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Deepstack 對齊的最大偏移</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;設定停駐視窗的動畫速度。滑桿可在 1 秒（慢）到 0 秒（快，無動畫）之間調整動畫時間。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>停駐視窗動畫時間</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>設定停駐視窗的動畫速度。滑桿可在 1 秒（慢）到 0 秒（快，無動畫）之間調整動畫時間。</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;決定工作管理員的縮圖以正方形顯示，或依各自的長寬比顯示。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>正方形工作管理員縮圖</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;啟用簡化的使用者介面，隱藏與 Ostrel 掃描無關的工具。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Ostrel 模式</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>選擇批次處理完成時要播放的音效檔。</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>處理完成音效</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>匯出 Velmora 的偏好設定。匯出的偏好設定可在服務對話方塊中重新載入。</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>設定在縮圖區域中水平捲動時滑鼠滾輪（或滑鼠區域）的速度。</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>滑鼠滾輪捲動速度</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation>監看目前使用中的 ZRX 資料夾中新增及刪除的檔案。</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>監看資料夾中新增及刪除的檔案</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>啟用後，ZRX 會定期檢查目前資料夾中是否有影像已被其他程式變更。若資料夾內含超過 2000 張影像，可能需要一些運算時間。</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>監看資料夾中修改過的檔案</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切換到一般縮放，調整效果不可見</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>切換到 100% 縮放，調整效果可見</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>選擇 PLIX 預設集</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX 輕度</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX 中度</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX 強度</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>力道</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>設定 PLIX 效果強度 – 設定過高時影像可能顯得不自然</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>強度值（%）</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>設定雜訊偵測臨界值。數值過高可能會把影像細節辨識為雜訊</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>設定臨界值，將較暗色調排除在 PLIX 處理之外（數值越高排除越多）</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部上限</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切換到一般縮放，調整效果不可見</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>切換到 100% 縮放，調整效果可見</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>選擇顯示方式</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>標記</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation>選擇用於標記偵測到之瑕疵的顏色。</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>瑕疵類型</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>選擇要處理的瑕疵類型</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>暗色瑕疵</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>亮色瑕疵</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>偵測</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>設定偵測靈敏度</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>圖塊大小</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>設定要辨識為瑕疵的假影大小</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>瑕疵標記</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>設定標記筆大小</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>設定標記筆強度</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減弱</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增強</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>設定橡皮擦大小</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>確定（不再警告）</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>不再顯示警告。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>不再顯示此訊息。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>注意！無法開啟記錄檔。</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>檔案路徑為 %1。請檢查您在該資料夾的權限。有這類權限問題時，應用程式可能無法正常執行！</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>送出</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>重新載入</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>資料庫檢視器</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>無法儲存所做的編輯。</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>自訂： </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>所有掃描器</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>標示錯誤</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>裁切模式</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>移動裁切框</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>幾何</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>新增陰影</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>移除陰影</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>編輯陰影</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>掃描尺寸</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>啟動掃描器時發生問題。
請確認驅動程式已正確安裝。
程式即將結束...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>缺少重要資料夾，Velmora 未正確安裝。
請重新安裝，程式即將結束！</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>啟動掃描器時發生問題。
請確認驅動程式已正確安裝。
目前無法使用此掃描器...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>影像設定</translation>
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
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調曲線</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>整體 CC</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>選擇性 CC</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>滴管</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>仿製印章工具</translation>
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
        <translation>去網紋</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>圖層 %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>更亮</translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation>更亮 +</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>更強</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>更強 +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>更強 ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>更弱</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>更暗沉</translation>
    </message>
    <message>
        <source>warmer</source>
        <translation>更暖</translation>
    </message>
    <message>
        <source>colder</source>
        <translation>更冷</translation>
    </message>
    <message>
        <source>magenta -</source>
        <translation>洋紅 -</translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation>洋紅 +</translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation>洋紅 ++</translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation>更弱 +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>偏紅</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>偏紅 +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>偏綠</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>偏綠 +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>更暗沉 +</translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation>更暖 +</translation>
    </message>
    <message>
        <source>colder +</source>
        <translation>更冷 +</translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation>偏綠 ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>藍 +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>藍 ++</translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation>青 +</translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation>青 ++</translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation>天藍</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>天藍 +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>更暖 ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>仿製印章工具</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>檔案保持原來的狀態。</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>無法讀取您的設定，已將其重設。損毀的設定檔已保存為 %1。</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;離開單次封存模式，回到一般 Velmora 軟體。&lt;/p&gt;&lt;p&gt;需要單次封存命令密碼&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>使用 Kevalume 自動修正飽和度</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>設定色彩飽和度</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>飽和度值</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>色彩矩陣</translation>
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
        <translation>為此顏色選擇色彩校正</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>新增圖層（最多 4 個圖層）</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>移到上一個圖層</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>選取圖層 #1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>選取圖層 #2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>選取圖層 #3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>選取圖層 #4</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>移到下一個圖層</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>刪除圖層（至少保留 1 個圖層）</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>重設目前顏色的修正（Alt 鍵 + 按一下 = 全部重設）</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>設定飽和度值</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> 飽和度：(A) 自適應或 (C) 經典方式</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>拖曳以加入顏色</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>拖曳以調整</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>拖曳以移除顏色</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>顯示所選的顏色</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>捲動檢視；在檢視上按一下滑鼠右鍵可變更圖示大小或設定是否顯示文字。</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>半徑等級</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>設定 TORM 半徑大小</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>設定 TORM 強度</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>陰影寬度</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>設定陰影寬度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>設定暗部色調的飽和度</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>選擇影像來源</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>廠商</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>選擇底片製造商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>選擇底片類型</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>選擇底片感光度</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>啟用/停用去除色偏</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>自動擴展橘色片基</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>設定曝光等級</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容許度</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>設定橘色片基偵測容許度</translation>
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
        <translation>專家設定</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>編輯所有曲線</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>編輯紅色曲線</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>編輯綠色曲線</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>編輯藍色曲線</translation>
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
        <translation>選擇明度</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>編輯曲線</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>平滑曲線</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>儲存負片曲線</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>儲存曲線</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>擴展</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>選擇色彩模式：RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>陰影等級</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>亮部等級</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>儲存設定，按住 &lt;ALT&gt; 可刪除設定</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>開啟/關閉專家對話方塊</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>切換到一般縮放，調整以近似方式顯示</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>切換到 100% 縮放，調整以細節顯示</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>選擇預設集</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>力道</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>設定銳利化強度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>設定效果半徑大小</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>設定套用銳利化的最小對比臨界值</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>過度銳利化</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>設定過度銳利化強度</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>亮部銳利化</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>設定亮色光暈的銳利化強度</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>暗部銳利化</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>設定暗色光暈的銳利化強度</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>暗部銳利化值</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部上限</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>設定臨界值，將較暗色調（值越高越多）排除在銳利化之外</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>設定效果半徑大小 </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>柔和陰影</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>啟用/停用陰影柔化</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>將數值重設為預設值</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>顯示曲線</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>顯示/隱藏階調曲線</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>顯示 CMY</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>切換曲線顯示 (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>儲存此資訊</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>關閉此資訊視窗</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>儲存上方曲線的影像</translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation>目前的封存作業</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>已完成的作業</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>封存參數</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>變更列高以顯示較大的縮圖</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>刪除上一次封存作業的結果。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;離開單次封存模式，回到一般 Velmora 軟體。&lt;/p&gt;&lt;p&gt;需要單次封存命令密碼&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>開啟/關閉 Routewise</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>選擇來源</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>選擇要掃描的原稿種類</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>選擇工作</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>選擇掃描原稿的用途</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>掃描框</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>尋找/刪除掃描框 – 載入/儲存掃描框設定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 回到上一步</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>啟動 Routewise</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>切換到概覽模式</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>切換到概覽/預覽模式</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>切換到預覽模式</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>為影像評等</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>為所選影像評等；按一下第一顆星可取消評等</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>為影像加上標籤</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>以色彩標示或取消標示所選影像。</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>調整縮圖大小。</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation>至上層資料夾</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>至上次瀏覽的資料夾</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>切換為縮圖檢視。</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>切換為清單檢視。</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>開啟/關閉導覽工具</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>排序影像與資料夾</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>回到上一層資料夾</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>檔案數：9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>只顯示符合篩選文字的影像與資料夾。按 ESC 可清除篩選。</translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation>請連結您的 Dropbox 帳戶，即可直接在 Velmora 中分享影像。</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>註冊 Dropbox</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>影像大小：</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>發佈</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>發佈到您的 Dropbox 資料夾。</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>請連結您的 Flickr 帳戶，即可直接在 Velmora 中分享影像。</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>註冊 Flickr</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>僅限自己</translation>
    </message>
    <message>
        <source>Your family</source>
        <translation>家人</translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation>朋友</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>發佈</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>將目前影像上傳到您的 Flickr 帳號</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>相簿名稱</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像大小</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>取消掃描框偵測</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>若要校正校正用 ICC 描述檔中的偏色，您可以列印中性色卡並手動調整描述檔。</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>步長決定中性測試色卡上相鄰色塊之間的變化幅度。數值越大，色彩級距越大；數值越小，級距越細。</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>紙張與列印設定</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>列印中性色卡*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>選擇步長：</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>選擇色卡：</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>調整：</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* 列印中性色卡前，請務必在印表機驅動程式中停用所有色彩管理功能。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation>請在每張色卡上找出最接近中性灰的色塊，並在下方矩陣中輸入該色塊的編號。</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>儲存描述檔</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>亮部：</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>中間調：</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>暗部：</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請關閉印表機驅動程式中的色彩管理！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>列印測試色卡</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>列印測試色卡時，會依編輯後的矩陣儲存並套用目前狀態。</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>列印測試影像</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>列印測試影像時會使用矩陣中的目前設定，但不會儲存。請手動儲存。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation>返回上一步。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation>完成編輯。</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>描述檔名稱</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>僅限 Velmora 描述檔</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>依「由 Velmora 建立」篩選輸出描述檔清單，或全部顯示。</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation>&lt;b&gt;描述檔編輯器&lt;/b&gt; - 第 1 步，共 2 步 - 列印中性色卡</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>列印測試影像</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;為評估目前的設定，您現在可以列印一張測試影像。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>選擇影像</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>未選擇影像</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>遮色片</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation>遮色片模式</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>選擇要修正的遮色片</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>重新整理縮圖</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>掃描已插入的底片夾，以重新整理所有縮圖。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>停止目前的概覽掃描</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>加入所選項目</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>將所選影像加入工作管理員</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>批次掃描的偏移、索引、範圍等其他設定</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>調整偏移</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>向左/右移動底片夾</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>關閉對話方塊</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>關閉對話方塊，不進行預掃描</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>關閉對話方塊並預掃描</translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>儲存格</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>符合縮放</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>旋轉以符合</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>框線</translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation>全部符合</translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation>移除說明文字</translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>框線</translation>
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
        <translation>格點</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間距</translation>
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
        <translation>儲存格</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>正方形化</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>PDF 檔案</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>正在掃描影像</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Paginor 列印</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選擇顏色</translation>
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
        <translation>按此顯示本機資料夾瀏覽面板。</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>顯示列印選項面板。</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>顯示含變形設定的影像 &amp; 版面校正面板。</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>印表機描述檔：</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>選擇 ICC 描述檔</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>演算比對方式：</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>選擇演算比對方式</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>請在印表機驅動程式中關閉色彩管理。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>選擇印表機</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>解析度  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>按一下即可設定紙張格式</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>按一下即可開始列印</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>加入文字</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>在影像區域加入文字</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>編輯選取項目</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>尺規</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>參考線</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格點</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>靠左對齊</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>文字靠左對齊</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>清除變形</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>快速說明</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>加入影像</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>順時針旋轉 90°</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>將影像框順時針旋轉 90 度</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>逆時針旋轉 90°</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>將影像框逆時針旋轉 90 度</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>垂直翻轉影像框</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>水平翻轉影像框</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>將影像框置於預覽視窗中央</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>符合頁面</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>縮放影像框以符合頁面</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>說明影片</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>檢視放大 10%</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>檢視縮小 10%</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>置中對齊</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>文字置中對齊</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>靠右對齊</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>文字靠右對齊</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>左右對齊</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>文字左右對齊</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>字型設定</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>設定字型</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>裁切影像</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>加入標題</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>加入標題</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>加入版權</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>加入版權資訊</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>字型放大</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>字型縮小</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>移到最前</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>移到最後</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>這是尺標。</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;這是列印預覽。按住 &lt;b&gt;Alt&lt;/b&gt; 鍵並使用&lt;b&gt;滑鼠中鍵&lt;/b&gt;即可放大與縮小。按住 &lt;b&gt;Ctrl&lt;/b&gt; 鍵（Mac OS 上為 &lt;b&gt;Cmd&lt;/b&gt;）即可拖曳。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>這是縮放百分比。您可以從清單中選擇預先定義的縮放百分比，也可以手動輸入數值。</translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation>印表機設定</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>公釐</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>尺標設定</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>尺標單位</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>選擇尺標的度量單位</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>格點</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>啟用/停用格點</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>選擇格點顏色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>格線間隔</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>設定格線之間的間距</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>選擇格點的度量單位</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>細分</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>設定格點細分數</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選擇顏色</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>邊界</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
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
        <translation>變形</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>選擇度量單位</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>設定影像框的 X 軸位置</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>設定影像框的 Y 軸位置</translation>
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
        <translation>大小</translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation>設定影像框寬度</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>設定影像框高度</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>寬：</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高：</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>設定影像框的縮放係數百分比（100 為原始大小）</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>設定影像框的旋轉角度（0 為不旋轉）</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>原始影像解析度</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>影像縮放係數</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>列印用影像解析度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>設定影像框縮放係數（100 為原始大小）</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>掃描解析度無法涵蓋此縮放比例。</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>輸入 </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>輸出 </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>符合寬度</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>符合高度</translation>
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
        <translation>印表機：</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>紙張：</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>墨水：</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>設定：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;印表機描述檔製作&lt;/b&gt; - 第 1 步，共 4 步 - 設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此精靈將引導您完成 ICC 印表機描述檔的製作流程。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;請填寫下列資訊&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;印表機描述檔製作&lt;/b&gt; - 第 2 步，共 4 步 - 列印色卡</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>請選擇與最終列印完全相同的紙張與品質設定。列印色卡時，請關閉印表機驅動程式中的所有色彩管理功能。</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>版面設定</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>列印描述檔色卡</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;印表機描述檔製作&lt;/b&gt; - 第 3 步，共 4 步 - 掃描色卡</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請待列印的色卡完全乾燥後再掃描。有些紙張需要長達 24 小時才能完全乾燥。您可以現在關閉精靈，稍後再繼續製作描述檔。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>掃描描述檔色卡</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;印表機描述檔製作&lt;/b&gt; - 第 4 步，共 4 步 - 製作 ICC 描述檔</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;精靈正在製作 ICC 描述檔，讓您的印表機能輸出色彩準確的影像。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>開始掃描所有掃描框</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise 未啟用。按一下此處即可啟用</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>啟動 Routewise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 回到上一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>取消預掃描</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>預掃描</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>開始預掃描</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>開啟 ZRX 中所選的檔案。在 Routewise 模式下則開啟檔案瀏覽器。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>選擇解析度</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>選擇檔案名稱與路徑</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>開始掃描</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>標準自動調整</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>自動 CCR</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>自動調整並去除色偏</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>重設自動</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>重設自動調整</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>顯示直方圖對話方塊</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>階調曲線</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>顯示階調曲線對話方塊</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>整體 CC</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>顯示整體色彩校正對話方塊</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>選擇性 CC</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>顯示選擇性色彩校正對話方塊</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>風景自動調整</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>顯示 Tormalux 對話方塊</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>顯示 USM 銳利化對話方塊</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>刪除目前項目</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>刪除目前的掃描框</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白點</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>手動設定白點</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>中性點</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>手動設定中性點</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>黑點</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>手動設定黑點</translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation> 放大</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation>逆時針旋轉</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>逆時針旋轉預覽</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>水平翻轉預覽</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>垂直翻轉預覽</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>縮放回完整影像</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>人像</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>人像自動調整</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪景</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>雪景自動調整</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>顯示 PLIX 對話方塊</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>顯示 iQLR 對話方塊</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>顯示 QLR 對話方塊</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>顯示 Mezwara 對話方塊</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>顯示 Tonaquist 對話方塊</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>去網紋</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>顯示去網紋對話方塊</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>順時針旋轉</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>順時針旋轉預覽</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>顯示影像資訊</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>啟用/停用 Deepstack</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>選擇輸出色彩格式與位元深度</translation>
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
        <translation>正片</translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation>選擇要掃描的材料類型</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>負片</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>選擇要掃描的原稿種類</translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation>反射稿</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透射稿</translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation>寬幅透射稿</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>批次掃描</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>編輯自動、CMS 等選項</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>傍晚</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>傍晚自動調整</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>金色自動調整</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H 色偏</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>亮部色偏自動調整</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS 色偏</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>亮部與陰影色偏自動調整</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>夜景自動調整</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>膚色</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>膚色自動調整</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S 色偏</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>陰影色偏自動調整</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>技術</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>技術自動調整</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>標準校正</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>使用標準色卡開始 IT8 校正</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>進階校正</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>使用進階單頁色卡開始 IT8 校正</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>進階三片校正</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>使用進階三片幻燈片色卡開始 IT8 校正</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>列印校正</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>開始印表機校正</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>螢幕校樣</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>啟用/停用螢幕校樣</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>顯示遮色片</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>在預覽中顯示/隱藏遮色片</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>刪除所有掃描框</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>顯示一般說明</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Velmora 網站</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>造訪 Velmora 網站</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>35 mm 幻燈片夾</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>偵測 35 mm 幻燈片夾的掃描框</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>35 mm 底片條夾</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>偵測 35 mm 底片條夾的掃描框</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>4 x 5 英吋幻燈片夾</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>偵測 4 x 5 英吋幻燈片夾的掃描框</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>所有掃描框</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>偵測所有掃描框</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>將設定複製到所有掃描框</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>將掃描框設定複製到所有掃描框</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>35 mm 幻燈片</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>偵測 35 mm 幻燈片的掃描框</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>35 mm 底片條</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>偵測 35 mm 底片條的掃描框</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>6 x 4,5 cm 幻燈片</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>偵測 6 x 4,5 cm 幻燈片的掃描框</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>6 x 6 cm 幻燈片</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>偵測 6 x 6 cm 幻燈片的掃描框</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>6 x 7 cm 幻燈片</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>偵測 6 x 7 cm 幻燈片的掃描框</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>6 cm 幻燈片夾</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>偵測 6 cm 幻燈片夾的掃描框</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF 關</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>自動對焦已關閉</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>選擇 AF 點</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>設定自訂自動對焦點</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>自動 AF 點</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>自動搜尋自動對焦點</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>手動對焦</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>開啟手動對焦對話方塊</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF 開</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>自動對焦已開啟</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>固定對焦</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>使用固定對焦：按一下即可依序切換所有可用模式。</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>儲存影像設定</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>儲存掃描框組</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>儲存一組掃描框</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>重設掃描框</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>重設目前掃描框的所有設定</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>編輯 IPTC 中繼資料</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>JobMan.</source>
        <translation>工作管理</translation>
    </message>
    <message>
        <source>JobManager</source>
        <translation>工作管理員</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>退出底片</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>為已插入底片夾中的所有影像建立縮圖預覽。依此預覽選取影像並加入工作管理員以進行掃描。</translation>
    </message>
    <message>
        <source>about</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>載入下一卷底片或下一張幻燈片</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>載入上一卷底片或上一張幻燈片</translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation>透射 6 x 4.5</translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation>透射 6 x 6</translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation>透射 6 x 7</translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation>透射 6 x 8</translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation>透射 6 x 9</translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation>透射 35mm 幻燈片</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>透射 35mm 底片</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>校正燈管</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>校正掃描器</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>透射 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>開啟更新對話方塊</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>最大化目前的掃描框</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>將掃描框放大到整個預覽區域</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>儲存目前的工作</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>目前的工作另存新檔</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>新增工作</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>多重工作...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>開啟多重工作對話方塊</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>顯示所有視窗</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>讓所有視窗都可見</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>展開浮動視窗</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>展開所有視窗</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>所有視窗停駐</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>將所有視窗停駐到停駐區</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>收合浮動視窗</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>收合 Velmora 停駐區中的所有視窗</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>收合停駐視窗</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>展開停駐視窗</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>分享到網路服務</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>翻轉方向</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>切換目前掃描框的橫式/直式方向</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>自動影像最佳化：文件</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;切換 ZRX 模式。在預覽區域中按兩下也會切換到 ZRX 模式。&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;不在 ZRX 模式時，&lt;ALT&gt; 鍵 + 按一下滑鼠左鍵可更新預覽，&lt;SHIFT&gt; 鍵 + 按一下滑鼠左鍵可開啟系統的檔案瀏覽器。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Ostrel 自動調整</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>選取下一個掃描框</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>從掃描框清單中選取下一個掃描框</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>選取上一個掃描框</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>從掃描框清單中選取上一個掃描框</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>開啟 Kelvara 應用程式</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>匯出為熱資料夾預設集</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>將掃描框設定匯出到 Kelvara</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Velmora 支援</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>造訪 Velmora 支援網頁</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>刪除所有掃描框組，並建立新的預設掃描框組</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>建立新的掃描框組</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>目前的掃描框組另存新檔</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>請求線上支援</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷程記錄</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>顯示仿製印章工具對話方塊</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>建立新工作</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>建立新工作</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>目前的工作另存新檔</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>儲存工作</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>儲存工作</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>關燈</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>檢查過時的框架</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;開啟顯示過時框架的視窗&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>範例：</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>起始編號：</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>啟用編號</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>截去檔名結尾的數字</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>啟用後，將截去檔名結尾已有的數字。
在批次處理中使用「另存新檔」對話方塊的自動編號命名選項時很有用。</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>處理工作管理員中選取的項目</translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation>帳號&lt;br&gt;說明：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>開啟 QuickTime 教學影片</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>開啟 PDF 說明文件</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>正在上傳</translation>
    </message>
</context>
</TS>
