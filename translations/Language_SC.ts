<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation>选择应用程序</translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation>已安装的应用程序：</translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation>选择其他</translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation>单击可打开文件浏览器，选择未列在已安装应用程序列表中的应用程序。</translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation>所选应用程序</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;默认图像查看器&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation>取消选择应用程序</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation>确认所选应用程序并关闭对话框。</translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation>选择应用程序：</translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>切换到普通缩放，调整以近似方式显示</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>切换到 100% 缩放，调整以细节显示</translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation>仿制图章</translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation>按住 Alt 键并在图像中单击，以选择仿制源。</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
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
        <translation>仿制记录</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation>关于 Kelvara</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation>内部版本号</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation>版本修订号</translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation>内部版本号：NOTDEF</translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation>这是当前唯一的内部版本号</translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation>扫描仪名称</translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation>第三方许可证</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation>&lt;p&gt;Copyright &amp;copy; %1。保留所有权利。Velmora 和 Kelvara 是 %1 的商标。&lt;/p&gt;&lt;p&gt;受 %1 以下专利保护：%2。&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;总部电话：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;总部传真：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;分公司传真：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;主页：&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;本软件部分基于 Independent JPEG Group 的成果。&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;本软件的图像编辑器插件使用 Adobe Software Developer&apos;s Kit 构建。&lt;br&gt;&lt;b&gt;Flickr 和 Dropbox&lt;/b&gt;&lt;br&gt;本产品使用 Flickr API，但未获 Flickr 认可或认证。本产品使用 Dropbox API，但未获 Dropbox 认可或认证。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>   Ok   </source>
        <translation>   确定   </translation>
    </message>
</context>
<context>
    <name>CqvAnalogGainDialog</name>
    <message>
        <source>Analog Gain</source>
        <comment>Analog Gain Dialog Title</comment>
        <translation>模拟增益</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>正在识别扫描框...</translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation>应用用户指定的“识别扫描框：外扩”设置后得到的扫描框不可用，因此已调整外扩设置。</translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation>正在创建扫描框...</translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation>正在等待高
分辨率数据...</translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation>正在准备...</translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation>正在准备分析窗口...</translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation>无法区分此表中的各行。</translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation>第 %1 行已不在表中。</translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation>此处无法添加行。</translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation>此处无法删除行。</translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>色彩校准色标</translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation>高级色彩校准色标</translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation>校准成功完成！</translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation>使用您的 %1 进行特性化成功，平均 deltaE 值为 %2。此次计算共使用了 %3 个色块。</translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation>Velmora 现在将为您的扫描仪建立专属的色彩配置文件，以提高色彩准确度。</translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation>尽享准确的色彩！</translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation>建议定期重复校准，尤其是在温度波动之后。要深入了解平均 deltaE 值的含义，更多信息请见</translation>
    </message>
    <message>
        <source>here!</source>
        <translation>此处！</translation>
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
        <translation>删除蒙版</translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation>选择要删除的蒙版：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation>选择色彩模式</translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation>选择当前任务的色彩模式：</translation>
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
        <translation>灰度 8</translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation>灰度 16</translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation>灰度 16 RIR</translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation>灰度 32 Quorra</translation>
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
        <translation>选择目标模式</translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation>选择当前任务的目标模式：</translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation>删除 Tonaquist 配置文件</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation>已安装的 Velmora 版本及其内部版本标识</translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation>用户界面语言</translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation>操作系统名称</translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation>所连接扫描仪的产品标识</translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation>Velmora 更新</translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation>我们希望为您提供免费的软件更新，以提升 Velmora 软件的性能和稳定性，修复问题和故障，甚至可能带来新的免费功能。我们希望您以最佳方式使用我们的产品。</translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation>我们重视您的隐私。根据数据保护法律，我们需要征得您的同意，才能发送获取免费更新所需的数据。</translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation>通信经过加密，数据不会提供给第三方。包含的数据：</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation>我同意传输数据，以便今后下载免费的 Velmora 更新。</translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation>我同意传输数据，以便本次下载免费的 Velmora 更新。</translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation>（如果您以后改变主意，可以在 Velmora 首选项的“常规”选项卡中重置数据传输设置。）</translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation>展开对话框</translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation>折叠对话框</translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation>浮动对话框</translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation>停靠对话框</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>停用此工具并关闭对话框</translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation>停用此工具</translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation>激活此工具</translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation>输入配置文件：%1</translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation>在 Dropbox 目录中显示已上传的图像</translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation>Dropbox 帐户：</translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation>分享到 Dropbox</translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation>分享到 Dropbox 失败</translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation>连接 Dropbox 时出现问题。
请稍后再试。</translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation>请在刚刚打开的网页中点击“允许”，授权 Velmora 访问您的 Dropbox 帐户。</translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation>请在此处输入 Dropbox 提供给您的授权码。</translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation>程序自动</translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation>光圈优先</translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation>快门优先</translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation>创意程序</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>运动程序</translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation>人像模式</translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation>风景模式</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均测光</translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation>中央重点平均测光</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>点测光</translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation>多点测光</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>评价测光</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>局部测光</translation>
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
        <translation>荧光灯</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>钨丝灯</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>闪光灯</translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation>阴天</translation>
    </message>
    <message>
        <source>Shade</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation>日光荧光灯</translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation>日白色荧光灯</translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation>冷白色荧光灯</translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation>白色荧光灯</translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation>标准光源 A</translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation>标准光源 B</translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation>标准光源 C</translation>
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
        <translation>ISO 影棚钨丝灯</translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation>其他光源</translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation>闪光灯未闪光。</translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation>闪光灯已闪光。</translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation>未检测到频闪回光。</translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation>检测到频闪回光。</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation>闪光灯已闪光，强制闪光模式</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation>闪光灯已闪光，强制闪光模式，未检测到回光</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation>闪光灯已闪光，强制闪光模式，检测到回光</translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation>闪光灯未闪光，强制闪光模式</translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation>闪光灯未闪光，自动模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation>闪光灯已闪光，自动模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation>闪光灯已闪光，自动模式，未检测到回光</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation>闪光灯已闪光，自动模式，检测到回光</translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation>无闪光功能</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation>闪光灯已闪光，防红眼模式</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation>闪光灯已闪光，防红眼模式，未检测到回光</translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation>闪光灯已闪光，防红眼模式，检测到回光</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation>闪光灯已闪光，强制闪光模式，防红眼模式</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation>闪光灯已闪光，强制闪光模式，防红眼模式，未检测到回光</translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation>闪光灯已闪光，强制闪光模式，防红眼模式，检测到回光</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation>闪光灯已闪光，自动模式，防红眼模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation>闪光灯已闪光，自动模式，未检测到回光，防红眼模式</translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation>闪光灯已闪光，自动模式，检测到回光，防红眼模式</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>手动曝光</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>自动包围曝光</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>手动白平衡</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>风景</translation>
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
        <translation>远景</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> 英寸</translation>
    </message>
    <message>
        <source> m</source>
        <translation> 米</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> 厘米</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
    </message>
    <message>
        <source> ym</source>
        <translation> ym</translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>nicht benennbar</comment>
        <translation>未定义</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source> pixel</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation>每样本位数</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> 位</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation>文档名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation>每像素样本数</translation>
    </message>
    <message>
        <source> samples</source>
        <translation> 个样本</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>日期时间</translation>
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
        <translation>版权</translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation>曝光时间</translation>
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
        <translation>曝光程序</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO 感光度</translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation>胶片信息</translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation>拍摄日期时间</translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation>数字化日期时间</translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation>快门速度</translation>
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
        <translation>曝光补偿</translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation>最大光圈</translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation>拍摄距离</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> 米</translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation>测光模式</translation>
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
        <translation>焦平面分辨率</translation>
    </message>
    <message>
        <source>User comment</source>
        <translation>用户注释</translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation>闪光能量</translation>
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
        <translation>数码变焦比</translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation>35mm 等效焦距</translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation>场景拍摄类型</translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation>增益控制</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation>拍摄距离范围</translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation>唯一图像 ID</translation>
    </message>
    <message>
        <source>Image name</source>
        <translation>图像名称</translation>
    </message>
    <message>
        <source>Image title</source>
        <translation>图像标题</translation>
    </message>
    <message>
        <source>Image path</source>
        <translation>图像路径</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>图像格式</translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation>Facebook 用户</translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation>Flickr 用户</translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation>Picasa 用户</translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation>色温</translation>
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
        <translation>输入图像</translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation>所用胶片夹</translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation>胶片夹位置</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation>数值更改后开始识别扫描框</translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation>算法设置更改后立即运行扫描框识别</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
    </message>
    <message>
        <source> gamma </source>
        <translation> Gamma </translation>
    </message>
    <message>
        <source> box filters</source>
        <translation> 个盒式滤波器</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>水平线</translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation>垂直线</translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation>对角线</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;复制所选测量对象&lt;/p&gt;&lt;p&gt;Ctrl+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;删除所选测量对象&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;根据当前选项卡开始添加测量对象&lt;/p&gt;&lt;p&gt;Ctrl+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>取消当前扫描框识别</translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation>参考点搜索详情</translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation>是否在胶片夹中搜索参考点？</translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation>显示参考点搜索区域、阈值图像和找到的参考点</translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation>所显示参考点搜索区域、阈值图像和参考点的不透明度</translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation>找到的每两个参考点之间预期距离的容差</translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation>应用于整幅图像的伽马滤波</translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation>显示模糊图像</translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation>应用的伽马值</translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation>所显示背景图像的不透明度</translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation>用于模糊的盒式滤波器数量</translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation>所显示模糊图像的不透明度</translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation>方向搜索详情</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;显示用于确定图像方向的搜索区域和中间结果。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所显示方向搜索区域和中间值的不透明度&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation>显示找到的胶片条短边</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation>所显示的已找到胶片条短边的不透明度</translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation>所显示的已找到胶片条短边的不透明度</translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation>显示垂直搜索区域和阈值图像</translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation>所显示垂直搜索区域和阈值图像的不透明度</translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation>显示水平搜索区域和阈值图像</translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation>所显示水平搜索区域和阈值图像的不透明度</translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation>显示阈值图像</translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation>所显示阈值图像的不透明度</translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation>所选线条的左侧位置</translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation>线条的右侧位置</translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation>左侧位置</translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation>右侧位置</translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation>顶部位置</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation>底部位置</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation>起点左侧位置</translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation>起点顶部位置</translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation>终点左侧位置</translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation>终点顶部位置</translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation>左侧位置</translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation>将所有测量对象保存到 XML 文件。</translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation>从已保存的 XML 文件载入测量对象。</translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation>使用给定设置运行扫描框识别。</translation>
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
        <translation>处理</translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation>已粘贴图像数据库</translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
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
        <translation>收藏夹</translation>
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
        <translation>去网纹</translation>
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
        <translation>层次曲线</translation>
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
        <translation>色彩模式尚未知</translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation>CMS 设置</translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation>图像色彩模式</translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation>输入配置文件</translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation>无嵌入的配置文件</translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation>嵌入的配置文件</translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation>优先使用嵌入的配置文件。</translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation>输出配置文件</translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation>无配置文件</translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation>输入配置文件</translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation>双向配置文件</translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation>输出配置文件</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation>相机设置</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>正在准备精确预览。</translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation>要使用仿制图章工具，
必须启用 HQ 模式。</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自动扫描 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation>高光</translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation>分离</translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation>透明</translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation>正在加载并处理全尺寸图像以计算直方图，请稍候。</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation>当前输入直方图显示的是缩小的图像预览。</translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation>点击此按钮将准备并显示全尺寸图像的直方图。</translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation>灰度：</translation>
    </message>
    <message>
        <source>Red: </source>
        <translation>红： </translation>
    </message>
    <message>
        <source>Green: </source>
        <translation>绿： </translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation>蓝： </translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自动扫描 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用橡皮擦可使某些区域不被校正。按住 Alt 键可反转此工具的作用。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation>照排机 (600 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation>照片质量 1 (300 ppi)</translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation>照片质量 2 (225 ppi)</translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation>草稿 (150 ppi)</translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation>网页 (72 ppi)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>厘米</translation>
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
        <translation>点</translation>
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
        <translation>不识别扫描框</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation>无扫描框设置</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>批量扫描时执行自动扫描框识别</translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation>首次预览图像时，或在未进行预览的批量扫描过程中，扫描区域将自动调整。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation>负片模式下模拟增益不可用。</translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation>为每个色彩通道设置模拟增益。</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>出厂默认值</translation>
    </message>
    <message>
        <source>not active</source>
        <translation>未激活</translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation>当前所选图像中嵌入的 ICC 配置文件已缓存为</translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation>由于使用 Tonaquist，先前选择的输入配置文件将被忽略</translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation>输入配置文件选择已停用。请先为“输入 -&gt; 工作空间”转换选择一个色彩管理引擎。</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>可感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相对比色</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>绝对比色</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>选择文件夹：</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>自动 CCR</translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation>风景</translation>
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
        <translation>技术</translation>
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
        <translation>HS 偏色</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H 偏色</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S 偏色</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>肤色</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation>导出</translation>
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
        <translation>内置任务的目标模式无法更改。</translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation>所选文件无效</translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation>Velmora 无法播放所选音频文件。</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>选择内部色彩空间。</translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation>已激活的输入配置文件会干扰自动曝光。&lt;br&gt;因此已停用自动曝光选项。</translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation>注意！</translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation>内部色彩空间已设为 ECI RGB v2。</translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation>内部色彩空间已设为 Adobe RGB。</translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation>自动曝光会干扰色彩管理，因此已停用输入配置文件。</translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation>启用后可能会降低程序速度！</translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation>需要对大量数据进行额外计算！这可能会降低程序速度，请谨慎启用。</translation>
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
        <translation>对于所有扫描框，所选工具对话框预设将更改该预设所含全部对话框的位置和状态。预设中未包含的已激活工具将被重置并关闭。是否继续？</translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation>应用工具预设</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation>同名预设已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation>无法保存工具预设。</translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation>无法删除工具预设。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation>重置成功！</translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation>Velmora 在发送个人更新数据前会征求您的许可。</translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation>任务名称：</translation>
    </message>
    <message>
        <source>Task name </source>
        <translation>任务名称 </translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation> 已存在！请先将其删除。</translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation>克隆当前任务</translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation>确实要删除用户定义的任务 </translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation>内置任务无法删除。</translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation>扫描分辨率过高！</translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation>当前设置将超出扫描仪的最大光学分辨率。</translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation>按当前设置，在磁盘空间用尽前只能再进行 %1 次归档运行。</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation>所选扫描框设置 %1 与所选扫描介质不兼容，无法使用！</translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation>所选扫描框设置 %1 与所选输出色彩格式不兼容，无法使用！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation>密码已更改</translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation>密码已更改！</translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation>未设置密码！</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>无法启动单次归档模式！</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation>&lt;默认&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自动扫描 100%</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation>已启用精确预览。</translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation>已启用全区域精确预览。</translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation>已停用精确预览。</translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation>正在准备精确预览。</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自动扫描 100%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用标记笔可微调所选图像区域中的检测强度。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用橡皮擦可使某些区域不被校正。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation>重置颜色</translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation>新建预设</translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation>预设标题：</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation>缩放设置</translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation>插值算法</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation>无法保存 Tonaquist 配置文件</translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation>配置文件已存在！</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>配置文件另存为</translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation>胶片名称（厂商 品牌 类型）：</translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation>自动扫描 100%</translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>较低自动锐度 (-)</translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>较低自动锐度</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自动锐度</translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>较高自动锐度</translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>较高自动锐度 (+)</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation>自定义</translation>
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
        <translation>归档</translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation>归档</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation>未指定名称！</translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation>未指定路径！</translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation>指定的路径不存在且无法创建！</translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation>指定的路径不是文件夹！</translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation>所选输出色彩格式与扫描框设置不兼容！</translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation>所选扫描介质与扫描框设置不兼容！</translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation>未指定输出尺寸！</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation>无扫描框设置</translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation>旧密码不正确！</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>保存首选项</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 首选项 (*.zip)</translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation>无法保存首选项。</translation>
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
        <translation>旋转</translation>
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
        <translation>饱和度</translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>缩放</translation>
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
        <translation>资源管理器</translation>
    </message>
    <message>
        <source>Processed file</source>
        <translation>已处理的文件</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation>创建日期/时间</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在 %1 中显示</translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation>已保存到文件夹</translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation>已处理文件的名称</translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation>预览图像；可用表格底部的滑块更改图像大小</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation>要查看处理后的图像，请点击眼睛图标，图像将在系统自带的图像查看器中打开。</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation>处理后图像文件的大小</translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation>文件处理的日期和时间</translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation>所在目录是否仍然存在？点击 %1 图标可将其打开</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation>处理后图像所保存到的文件夹路径</translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation>网络连接有问题。</translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation>在 Flickr 照片流中显示已上传的图像</translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation>Flickr 帐户：</translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation>新建相册</translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation>连接 Flickr 时出现问题。
请稍后再试。</translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation>分享到 Flickr 失败</translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation>分享到 Flickr</translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation>在网页浏览器中完成授权后，请按“确定”按钮。</translation>
    </message>
    <message>
        <source>Photostream</source>
        <translation>照片流</translation>
    </message>
</context>
<context>
    <name>CqvFolderSelectionLineEdit</name>
    <message>
        <source>Select Folder:</source>
        <translation>选择文件夹：</translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation>选择文件夹：</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation>厘米</translation>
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
        <translation>点</translation>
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
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>全分辨率</translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation>显示示例文件</translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation>找不到示例文件 </translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation>无法生成预览 HTML 文件 </translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation>已超出</translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation>最大图像尺寸</translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation>TIFF 6.0 仅支持</translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation>4 GB 以内的文件</translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation>JPEG 支持的区域最大</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation>为 65535x65535 像素</translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation>JPEG2000 支持的最大</translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation>为 65535x65535 像素</translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation>PSD 支持的区域最大</translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation>为 30000x30000 像素</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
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
        <translation>点</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Very small</source>
        <translation>很小</translation>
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
        <translation>很大</translation>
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
        <translation>8x10 英寸</translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation>10x12 英寸</translation>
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
        <translation>标清电视</translation>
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
        <translation>标准 (300 ppi)</translation>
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
        <translation>默认</translation>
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
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>用户定义</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>选择自定义颜色</translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation>正在准备全屏模式...</translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation>按 ESC 退出“关灯”视图。</translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation>按 ESC 退出全屏视图。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation>当前扫描框位于可见区域之外。</translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation>只有当前扫描框在预览区域中可见时，才能使用“关灯”视图。</translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation>预期校验和</translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation>实际校验和</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation>注意！原始图像数据在创建后已被修改。</translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation>找不到输入 CMS 配置文件，已重置为默认值。所需配置文件：</translation>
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
        <translation>打开图像文件</translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation>将一个扫描框的设置复制粘贴到一个或多个扫描框</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation>源</translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation>输出</translation>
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
        <translation>打开 PDF 帮助文档</translation>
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
        <translation>胶片夹未正确放置在平板上，请调整。</translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation>请确保胶片夹放置正确，以改善自动扫描框识别的结果。</translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation>扫描框识别需要预扫描。请在预扫描后使用扫描框识别。</translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation>Velmora 现在是否自动进行预扫描？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation>可见区域太小！</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation>基于胶片夹的扫描框识别在预定义的 (%1/%2) mm 区域内搜索。当前可见区域仅为 (%3/%4) mm，因此无法使用。</translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation>可见区域不含有效数据！</translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation>基于胶片夹的扫描框识别在预定义的 (%1/%2) mm 区域内搜索。当前可见区域不包含此尺寸的区域，因此无法使用。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation>热文件夹：%1</translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation>未指定%1文件夹</translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation>名为 %1 的文件已存在</translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation>没有文件夹 %1 的写入权限</translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation>未指定名称！</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation>名称“%1”不能用作文件名！</translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation>文件夹 %1 已在使用中，请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation>扫描框设置 %1 已不存在！</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation>%1文件夹 %2 不存在且无法创建</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>正在暂停</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Watching</source>
        <translation>正在监视</translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation>普通</translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation>紧急</translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation>HotFolder %1 和 HotFolder %2 互为输入：每一个的结果都会被另一个无休止地重新处理。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation>%1 文件夹 %2 不是绝对路径：HotFolder 须从根目录指定其文件夹，例如 /home/scans/in</translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation>无法使用帧设置 %1：%2</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation>归档文件夹是热文件夹将原始未处理文件移入的文件夹。</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>归档文件夹</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation>指定一个文件夹，热文件夹在成功处理文件后会将原始未处理文件移入其中。多个热文件夹可以共用同一个归档文件夹。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>请点击文件夹图标选择或新建文件夹。源文件夹、目标文件夹、归档文件夹和错误文件夹必须各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>热文件夹要监视传入文件的源文件夹</translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation>打开系统文件浏览器以指定文件夹</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>热文件夹名称</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>热文件夹描述</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>热文件夹优先级；优先级较高的热文件夹先于优先级较低的热文件夹处理</translation>
    </message>
    <message>
        <source>error description</source>
        <translation>错误说明</translation>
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
        <translation>为新热文件夹指定一些基本属性：请输入热文件夹名称、描述（可选）并选择优先级。如果多个热文件夹同时处理，优先级较高的运行更快。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation>名称“%1”不唯一！</translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation>缺少扫描框设置：</translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation>列出的扫描框设置正被运行中的热文件夹使用，无法删除：%1</translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation>列出的扫描框设置已分配给热文件夹：%1！
确实要删除它们吗？</translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation>此扫描框设置无法删除！</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation>删除扫描框设置</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation>部分热文件夹无效！</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation>新热文件夹已成功创建。</translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation>热文件夹已准备就绪：点击主窗口右下角的总启动按钮可启动所有热文件夹。在表格视图中，点击“启动/停止”列中的条目可单独启动各个热文件夹。</translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation>新建的热文件夹无效！</translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation>热文件夹未更改！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation>有未提交的更改！</translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation>您对热文件夹 %1 的设置进行了更改，但尚未保存。是否自动保存？</translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation>副本</translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation>热文件夹只有在没有当前错误时才能复制</translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation>错误描述：</translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation>删除热文件夹</translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation>确实要删除所选热文件夹吗？</translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation>并非所有热文件夹都能启动：</translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation>热文件夹正在处理</translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation>部分热文件夹正在处理！是否停止处理？</translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation>无法使用定义 %1：%2</translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation>无法完整读取颜色服务器的选项（%1），因此也无法得知哪些 HotFolder 正在运行。以下 HotFolder 已暂停，直到您启动它们：%2</translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation>HotFolder 已暂停</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation>目标文件夹是热文件夹存放已处理文件的文件夹。</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation>请指定目标文件夹。热文件夹会将处理后的图像存放在其中。多个热文件夹可以共用同一个目标文件夹。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>请点击文件夹图标选择或新建文件夹。源文件夹、目标文件夹、归档文件夹和错误文件夹必须各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation>错误文件夹是热文件夹存放无法处理的文件的文件夹。</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>错误文件夹</translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation>指定一个文件夹，热文件夹会将无法正确处理的文件移入其中。多个热文件夹可以共用同一个错误文件夹。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>请点击文件夹图标选择或新建文件夹。源文件夹、目标文件夹、归档文件夹和错误文件夹必须各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation>限制文件大小</translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation>启用后可设置已处理图像的最大宽度和高度</translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation>已处理图像的最大宽度</translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation>已处理图像的最大高度</translation>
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
        <translation>指定输出分辨率</translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation>启用后可指定输出分辨率</translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation>输出分辨率（ppi）</translation>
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
        <translation>可选：输出尺寸</translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation>您可以为处理后的图像文件指定以“像素 x 像素”表示的输出尺寸限制，或以 ppi 表示的输出分辨率。</translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation>这些限制仅应用于超出给定尺寸或分辨率的图像，尺寸较小的图像不会被缩放。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation>JPEG 压缩质量</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>位深度</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation>可选：文件类型</translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation>从下拉菜单中为处理后的文件选择文件类型。如果选择 .jpg 或 .jpg2，还可以指定图像质量，从而确定图像压缩率。质量越低，文件越小。对于某些文件类型，还可以在 8 位和 16 位图像数据之间选择。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>选择用 Velmora 或 RIR 创建的预设</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;显示由扫描框设置定义的所管理滤镜的详细说明。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation>刷新预设列表</translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation>单击以打开应用程序</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWizardPage</name>
    <message>
        <source>HotFolder Preset</source>
        <translation>热文件夹预设</translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation>热文件夹预设是一组您常用的参数和工具，可在 Velmora 扫描软件或 Velmora RIR 软件中通过“扫描框”菜单中的“导出为热文件夹预设”命令导出。从下拉列表中选择一个热文件夹预设，热文件夹即会自动应用它。</translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation>如果您尚未创建自己的热文件夹预设，或想创建新的预设，可点击下方的 Velmora 图标启动 Velmora 或 Velmora RIR 来准备新的热文件夹预设。</translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation>您可以让此 Setup-Navrel 保持打开，导出新预设后点击旁边的“重新加载”按钮刷新列表。</translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation>应用程序已在运行，正在将其切换到前台。</translation>
    </message>
    <message>
        <source>Application started</source>
        <translation>应用程序已启动</translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation>无法启动应用程序，请查看日志文件。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation>选择自动图像优化</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>图像自动调整</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation>自动图像优化</translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation>自动图像优化将从高光、阴影和亮度方面优化您的图像。</translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation>您可以选择一个适合大多数用途的通用优化预设（“自动”），可带或不带去除偏色 (CCR)，也可以从下方的下拉菜单中选择一个针对典型场景的优化预设。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation>简介</translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation>此 Setup-Navrel 将引导您完成新热文件夹的配置。</translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation>在接下来的步骤中，您将为热文件夹输入名称和描述，并指定四个不同的文件夹，分别用作源文件夹、目标文件夹、错误文件夹和归档文件夹。</translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation>放入源文件夹的图像将按照您的设置自动调整。处理后的文件将移入目标文件夹。此外，原始图像将从源文件夹移入归档文件夹作为备份。无法正确处理的文件将移入错误文件夹。</translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation>最后，您将选择要应用于图像的优化工具和设置。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation>启动/停止</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>源文件夹</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>错误文件夹</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>归档文件夹</translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation>点击可启动或停止相应热文件夹中的文件处理</translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation>热文件夹的处理状态：暂停、监视或处理</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>热文件夹名称</translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation>热文件夹预设</translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation>热文件夹的优先级；新传入的任务按热文件夹优先级排定。</translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation>本地文件系统中用于监视传入文件的源文件夹。此属性为必填项。</translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation>本地文件系统中用于存放已处理文件的目标文件夹。此属性为必填项。</translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation>本地文件系统中的错误文件夹，处理出错的文件将移入其中。</translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation>本地文件系统中的归档文件夹，处理成功后文件将移入其中。</translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation>&lt;缺失&gt;</translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation>热文件夹无效：</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation>热文件夹 Setup-Navrel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation>文件夹 %1 不存在且无法创建。请检查您是否拥有该文件夹的写入权限后重试，或选择其他名称。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation>源文件夹是热文件夹监视传入文件的文件夹。</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>源文件夹</translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation>热文件夹使用四个%1不同的%2文件夹。请指定一个源文件夹，热文件夹将在其中检查待处理的传入图像。多个热文件夹可以监视同一个源文件夹。</translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation>请点击文件夹图标选择或新建文件夹。源文件夹、目标文件夹、归档文件夹和错误文件夹必须各不相同。</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>创建热文件夹的入门步骤</translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>使用 Setup-Navrel 逐步引导您创建热文件夹，或 </translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation>1：按“添加”按钮，在表格中新建一个热文件夹条目</translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>2：在“名称”字段中输入热文件夹名称</translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    3：可选：在“描述”字段中输入自定义描述</translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    4：可选：按刷新按钮，并从“扫描框设置”菜单中</translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation>                     选择一个扫描框设置（在 Varnel 中创建）</translation>
    </message>
    <message>
        <source>                     or</source>
        <translation>                     或</translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation>                     打开 CMS 和导出选项卡进行更多设置</translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>    5：可选：从“优先级”菜单中选择优先级</translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>6：创建并指定源文件夹和目标文件夹</translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>7：创建并指定错误文件夹和归档文件夹</translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation>8：按右下角的保存按钮创建热文件夹</translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation>信息！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation>新热文件夹的最低设置已完成。如需更改文件类型或输出尺寸，还有两个可选步骤。如果跳过这些设置，文件类型、输出尺寸和分辨率将保持不变。点击“完成”按钮结束热文件夹的配置。</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation>配置文件编辑器</translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation>第 1 步，共 2 步</translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation>打印中性色标</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation>所有色标（默认）</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>中间调</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>高光</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation>配置文件编辑器</translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation>第 2 步，共 2 步</translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation>调整配置文件</translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation>打开示例图像</translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation>配置文件管理器</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation>停用配置文件</translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation>启用配置文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation>确实要删除所选 ICC 配置文件吗？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation>部分所选配置文件无法删除！</translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation>测试色标</translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation>中间调</translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation>高光</translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation>配置文件编辑器</translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation>步长：</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>已编辑</translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation>保存已编辑的 ICC 配置文件</translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation>无法保存已编辑的配置文件。</translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation>配置文件未更改。
确实要退出编辑吗？</translation>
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
        <translation>已被用户取消</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame 出错</translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation>预览出错</translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation>FindFrameIT8 出错</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation>没有可用的条形码</translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation>色标类型错误</translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation>IT8 色标类型错误！</translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation>检测到的条形码与所选色标类型不符，请重新开始校准。</translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation>色标类型不同</translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation>IT8 色标类型不同！</translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation>检测到的条形码不同！请使用条形码相同的色标重新开始校准。</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>参考数据出错</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>色标出错</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>测量出错</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>色块均匀性出错</translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation>灰阶线性出错</translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation>平均色块均匀性出错</translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation>CreateICC 出错</translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation>Delta-E 过大</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC 出错</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC 出错</translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation>ICC 配置文件另存为：</translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation>所有配置文件 (*.icc *.icm)</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation>输入“%1”中的部分字符已被替换。
结果将为“%2”。
是否同意？</translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation>允许的字符包括：大小写字母、数字、_、.、+、-、空格、( 和 )。</translation>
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
        <translation>ICC 配置文件名称过长</translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation>请选择最长 40 个字符的文件名。
所选名称“%1”的长度为 %2 个字符（含后缀）。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation>此 ICC 配置文件已存在！
是否覆盖？</translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation>自动 IT8</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation>IT8 校准</translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation>或</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>请点击“开始”按钮。</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>预扫描</translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation>查找 IT8 色标</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation>第一张</translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation>第二张</translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation>第三张</translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation>缩放%1幻灯片</translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation>点击“开始”按钮重试。</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>请按图示调整扫描框。
然后点击“开始”按钮。</translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation>识别 IT8 方向</translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation>正在读取条形码</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>正在搜索参考文件</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation>请将当前校准色标页更换为幻灯片 %1，然后点击“开始”按钮。</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>创建 ICC 配置文件</translation>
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
        <translation>文件在最后一行之前结束</translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation>&amp;#60;无&amp;#62;</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation>隐藏曲线</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>显示曲线</translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation>显示 RGB</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>显示 CMY</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>measurement unit</comment>
        <translation>厘米</translation>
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
        <translation>点</translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation>像素</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>位深</translation>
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
        <translation>负片模式</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>红外</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation>输入 &lt;html&gt;&amp;#8594;&lt;/html&gt; 内部</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation>内部 &lt;html&gt;&amp;#8594;&lt;/html&gt; 显示器</translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation>内部 &lt;html&gt;&amp;#8594;&lt;/html&gt; 输出</translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation>&amp;#60;RGB&amp;#62;</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation>输入路径</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation>内部路径</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation>灰度路径</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>输出/打印机</translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation>输出/打印机路径</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>可感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相对比色</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>绝对比色</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>渲染意图</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>嵌入 ICC 配置文件</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>要嵌入的配置文件</translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation>要嵌入的配置文件路径</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>图像设置</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>中间调</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation>黑色限值 - 红</translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation>黑色限值 - 绿</translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation>黑色限值 - 蓝</translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation>黑色限值 - 青</translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation>黑色限值 - 洋红</translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation>黑色限值 - 黄</translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation>白色限值 - 红</translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation>白色限值 - 绿</translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation>白色限值 - 蓝</translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation>白色限值 - 青</translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation>白色限值 - 洋红</translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation>白色限值 - 黄</translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation>最小红</translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation>最小绿</translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation>最小蓝</translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation>最小青</translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation>最小洋红</translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation>最小黄</translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation>最大红</translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation>最大绿</translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation>最大蓝</translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation>最大青</translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation>最大洋红</translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation>最大黄</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>色彩空间压缩</translation>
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
        <translation>阴影</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>去除偏色</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>brighter</source>
        <translation>更亮</translation>
    </message>
    <message>
        <source>stronger</source>
        <translation>更强</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>更弱</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>更暗淡</translation>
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
        <translation>减少洋红</translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation>增加洋红</translation>
    </message>
    <message>
        <source>more red</source>
        <translation>增加红色</translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation>增加青色</translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation>增加天蓝</translation>
    </message>
    <message>
        <source>more green</source>
        <translation>增加绿色</translation>
    </message>
    <message>
        <source>more blue</source>
        <translation>增加蓝色</translation>
    </message>
    <message>
        <source>more orange</source>
        <translation>增加橙色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation>半径级别</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>阴影宽度</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部限值</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>力度</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>过度锐化</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>暗部锐化</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>亮部锐化</translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation>校正模式</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>瑕疵大小</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation>网线 (lpi)</translation>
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
        <translation>厂商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Gamma Out</source>
        <translation>输出 Gamma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation>红色亮度</translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation>绿色亮度</translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation>蓝色亮度</translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation>红色对比度</translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation>绿色对比度</translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation>蓝色对比度</translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation>红色高光</translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation>绿色高光</translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation>蓝色高光</translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation>红色中间调</translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation>绿色中间调</translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation>蓝色中间调</translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation>红色阴影</translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation>绿色阴影</translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation>蓝色阴影</translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation>无法获取处理和滤镜列表</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation>SCC（图层 %1）</translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation>QLR（图层 %1）</translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation>iQLR（图层 %1）</translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>柔和阴影</translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation>瑕疵类型</translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation>“处理所有瑕疵”</translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation>“处理黑色瑕疵”</translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation>“处理白色瑕疵”</translation>
    </message>
    <message>
        <source>KVL</source>
        <translation>KVL</translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation>色彩矩阵 12</translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation>色彩矩阵 6</translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation>亮度值</translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation>蓝色权重</translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation>绿色权重</translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation>红色权重</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation>红色基点 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation>绿色基点 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation>蓝色基点 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation>青色基点 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation>洋红基点 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation>黄色基点 (X/Y)</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>已激活</translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation>中性基点 (X/Y)</translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation>基点 (X/Y)</translation>
    </message>
    <message>
        <source>Save... </source>
        <translation>保存... </translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation>无法写入 PDF。</translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation>另存为图像... </translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation>无法获取视频 URL</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation>Velmora 无法获取启动视频的正确 URL。
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>您可以在以下位置观看视频：
</translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>File format version</source>
        <translation>文件格式版本</translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation>服务标识符</translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation>信封编号</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation>信封优先级</translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation>发送时间</translation>
    </message>
    <message>
        <source>UNO</source>
        <translation>UNO</translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation>ARM 标识符</translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation>ARM 版本</translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation>对象类型参考</translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation>对象属性参考</translation>
    </message>
    <message>
        <source>Object name</source>
        <translation>对象名称</translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation>编辑状态</translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation>编辑更新</translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation>紧急程度</translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation>主题参考</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation>补充类别</translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation>固定标识符</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation>内容位置代码</translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation>内容位置名称</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>发布日期</translation>
    </message>
    <message>
        <source>Release time</source>
        <translation>发布时间</translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation>失效日期</translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation>失效时间</translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation>特别说明</translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation>建议操作</translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation>参考服务</translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation>参考日期</translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation>参考编号</translation>
    </message>
    <message>
        <source>Date created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Time created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation>数字化创建日期</translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation>数字化创建时间</translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation>原始程序</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>程序版本</translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation>对象周期</translation>
    </message>
    <message>
        <source>By-line</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation>署名职务</translation>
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
        <translation>国家/地区代码</translation>
    </message>
    <message>
        <source>Country name</source>
        <translation>国家/地区名称</translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation>原始传输参考</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation>版权声明</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation>说明摘要</translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation>说明撰写者</translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation>栅格化说明</translation>
    </message>
    <message>
        <source>Image type</source>
        <translation>图像类型</translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation>图像方向</translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation>语言标识符</translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation>作业管理器</translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation>作业操作</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>打开作业</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>新建作业</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>保存作业</translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation>重置当前作业的设置</translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation>删除所选条目</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation>当前已加载的作业列表</translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation>取消当前作业处理</translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation>取消作业加载</translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation>取消作业保存</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>要停用此工具并关闭其对话框，请等待当前作业完成或将其取消。</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>停用此工具并关闭对话框</translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation>加载作业</translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation>没有可加载的作业</translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation>正在分析</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation>当前作业：</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora 找不到该文件！</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora 找不到您的全部文件！</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>将文件添加到作业管理器后，请勿删除或重命名这些文件。如果已重命名或删除文件，请撤销更改后重试，或重新开始。</translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation>所有滤镜设置</translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation>应用图像自动调整</translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation>复制扫描尺寸设置</translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation>包含输出路径</translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation>包含输出文件名</translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation>包含分辨率</translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation>扫描框识别</translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation>包含图像方向</translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation>色彩格式和位深</translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation>提取 %1 应用</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>正在等待</translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation>选择并应用设置</translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation>启用后将复制此滤镜设置</translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation>没有可用的滤镜</translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation>启用后将复制所有滤镜</translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation>Kodachrome 模式</translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation>负片模式</translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation>正片模式</translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将复制感光材料类型</translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将复制色彩格式和位深</translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将在加载图像后应用扫描框识别</translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将在加载/扫描图像后应用图像自动调整</translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将复制图像方向</translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将复制扫描尺寸设置</translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将复制扫描分辨率设置</translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将复制输出路径</translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation>启用后将复制输出文件名</translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation>粘贴作业参数</translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation>请至少选择一个作业条目。</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>扫描框编号</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>已连接 Taskwarden：
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>未建立 Taskwarden
连接</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>作业管理器 iOS
监控已停用</translation>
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
        <translation>正在加载 Tonaquist 配置文件</translation>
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
        <translation>Velmora 的帮助位于程序的在线帮助中（“帮助”菜单）。
</translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation>联系支持团队：请使用程序“帮助”菜单中的支持请求，它会随附发送此文件。
</translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation>此文件包含供支持团队使用的信息。发送前，您可以删除不想共享的任何部分。
</translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation>密度计</translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation> 预览</translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation> 设置</translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation>导航器</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation>关于</translation>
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
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation>启动所有热文件夹</translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation>停止所有热文件夹</translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation>Setup-Navrel</translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation>打开 Setup-Navrel，逐步引导您创建新的热文件夹。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation>添加新热文件夹；取消选择当前所选热文件夹，并清空热文件夹属性以便输入新值。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation>移除所选热文件夹</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation>复制所选热文件夹</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>CMS</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation>热文件夹名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation>热文件夹描述</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation>选择用 Velmora 或 RIR 创建的预设</translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation>显示扫描框设置所定义的受管理滤镜的详细描述。</translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation>如果创建了新的设置预设，请刷新预设列表</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation>热文件夹优先级；优先级较高的热文件夹先于优先级较低的热文件夹处理</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>源文件夹</translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation>热文件夹要监视传入文件的源文件夹</translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation>目标文件夹</translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation>热文件夹存放已处理文件的目标文件夹</translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation>错误文件夹</translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation>处理失败时热文件夹移入原始文件的错误文件夹</translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation>归档文件夹</translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation>处理后热文件夹移入原始文件的归档文件夹</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation>将更改的属性保存到热文件夹</translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation>默认输入配置文件</translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation>优先使用嵌入的</translation>
    </message>
    <message>
        <source>Working space</source>
        <translation>工作空间</translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation>输出配置文件</translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation>渲染意图</translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation>图像自动调整</translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation>扫描框识别</translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation>文件重命名为：</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation>限制文件大小</translation>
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
        <translation>指定输出分辨率</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>更改行高以显示更大的缩略图</translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>创建、修改或删除热文件夹</translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>查看当前正在运行的热文件夹进程</translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation>查看已完成的热文件夹进程</translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation>更改 Kelvara 应用程序的首选项</translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation>可感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相对比色</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>绝对比色</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位</translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation>有一个新的扫描框设置！</translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation>有 %1 个新的扫描框设置！</translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation>未找到新的扫描框设置，也未删除任何现有扫描框设置！</translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation>已移除一个扫描框设置！</translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation>已移除 %1 个扫描框设置。</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation>已重新加载扫描框设置！</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>隐藏详细信息</translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation>隐藏窗口下部显示所选热文件夹详细属性的区域。</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation>显示窗口下部显示所选热文件夹详细属性的区域。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation>在后台运行</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation>启用后，即使关闭用户界面，热文件夹也将继续运行。点击系统托盘中的热文件夹图标可重新打开用户界面。</translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation>启用后，热文件夹将在计算机启动时自动启动</translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation>动画时长</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>设置停靠窗口的动画速度。滑块可在 1 秒（慢）到 0 秒（快，无动画）之间调整动画时长。</translation>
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
        <translation>设置用户界面中若干元素的动画速度。滑块可在 1 秒（慢）到 0 秒（快，无动画）之间调整动画时长。</translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation>在数据库中保留旧条目</translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation>已处理文件的旧条目在数据库中保留的天数。值为 0 表示永久保留。</translation>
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
        <translation>已处理文件的旧条目在数据库中保留的天数。</translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation>开始处理文件时的排序方式</translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation>热文件夹启动时会分析其源目录，并根据所选菜单值对当前图像文件列表排序后进行处理。</translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation>设置用于查看图像的应用程序</translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation>请选择用于查看图像文件的应用程序，否则将使用默认图像查看器。</translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation>&lt;默认图像查看器&gt;</translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation>打开选择应用程序的对话框</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation>点击打开所设置的图像查看器</translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation>用图像测试</translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation>移除所选扫描框设置</translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation>删除已标记的扫描框设置</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation>选择要删除的扫描框设置</translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation>...正在处理蒙版 </translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation>蒙版_</translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation>&lt;新建多边形蒙版&gt;</translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation>&lt;新建路径蒙版&gt;</translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation>&lt;新建画笔蒙版&gt;</translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation>&lt;编辑&gt;</translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation>&lt;反相&gt;</translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation>&lt;移动&gt;</translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation>&lt;添加&gt;</translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation>&lt;减去&gt;</translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation>&lt;删除&gt;</translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation>&lt;无操作&gt;</translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation>未连接到服务器</translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation>无法打开视频。在磁盘上找不到视频文件，且 Velmora 无权下载该文件。
</translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation>最小化此工具，只显示一个条目</translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation>将此工具的对话框窗口恢复为最小化前的大小</translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation>停用此工具并关闭对话框</translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation>Velmora 支持请求</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请简要描述您的问题，然后点击“发送请求”。&lt;/p&gt;&lt;p&gt;您的首选项和日志数据将附在请求中供支持分析。所有数据均通过加密连接传输。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>语言选择：</translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation>电子邮件地址： </translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation>确认电子邮件地址： </translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation>工单号（可选）： </translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation>在此描述您的问题： </translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation>重置首选项</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>发送请求</translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation>数据传输失败</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation>请确认您的电子邮件地址。</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation>请输入有效的工单号，或在相应文本框中描述您的问题。</translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation>请输入有效的工单号，或将此字段留空。</translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation>找不到日志和首选项文件！请联系我们的支持人员。</translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation>Velmora 无法打开首选项归档文件。请联系我们的支持人员。</translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation>Velmora 无法传输所需数据。
</translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation>如果此错误消息再次出现，请联系我们的支持人员。</translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation>数据传输成功</translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation>Velmora 已成功传输所需数据。
</translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation>可以关闭此对话框。</translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation>发生 SSL 错误</translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation>Velmora 无法与服务器建立
</translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation>安全连接。发生了以下
</translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation>SSL 错误：
</translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation>图像描述文本框</translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation>说明撰写者：</translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation>IPTC 数据作者姓名文本框</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation>图像标题文本框</translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation>特别说明：</translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation>特别说明文本框</translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation>署名：</translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation>图像作者姓名文本框</translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation>署名职务：</translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation>图像作者为其图像所起标题的文本框</translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation>提供者：</translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation>提供者文本框，通常为摄影师和图片社</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation>此图像首次发布者的文本框</translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation>对象名称：</translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation>此图像正式名称的文本框，通常为文件名</translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation>创建日期：</translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation>选择创建日期</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>城市：</translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation>创建地城市文本框</translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation>省/州：</translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation>创建地省或州文本框</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>国家/地区名称：</translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation>创建地国家/地区文本框</translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation>原始传输参考：</translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation>图像最初发送地点的文本框</translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation>版权声明：</translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation>版权声明文本框，例如年份、全部或部分受保护、版权所有者姓名等</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Image description</source>
        <translation>图像描述</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>关键字</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>提供者</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation>选择“今天”作为创建日期</translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation>输入关键字或关键短语，然后按 Enter 键</translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation>描述此图像的关键字列表</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation>添加新关键字</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation>选择一个关键字，输入新关键字，然后点击此按钮进行替换</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation>删除所选关键字</translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation>加载</translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation>已达到最大长度</translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation>无法保存 IPTC 值。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation>文件过大，无法用作 IPTC 值。</translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation>该文件不含 IPTC 值。</translation>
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
        <translation>质量</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation>设置图像质量，质量越高文件越大</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>选择预设的质量系数</translation>
    </message>
    <message>
        <source>85 %</source>
        <translation>85 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>质量系数（百分比）</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation>基线（标准）</translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation>标准 JPEG 压缩</translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation>基线（优化）</translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation>优化压缩以减小文件，文件打开可能稍慢</translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation>渐进式</translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation>针对网页用途优化压缩，文件可能稍大</translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation>有损</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation>JPEG2000</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation>选择压缩类型</translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation>选择压缩类型</translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation>按质量设置图像压缩，质量越高文件越大</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation>选择预设的质量系数</translation>
    </message>
    <message>
        <source>80 %</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation>质量系数（百分比）</translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation>按压缩比设置图像压缩，压缩比越小文件越大</translation>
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
        <translation>按文件大小设置图像压缩，文件越小图像质量越低</translation>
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
        <translation>估计文件大小</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>文件大小：</translation>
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
        <translation>正在加载</translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation>片盒设置</translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation>当前位置：</translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation>最大幻灯片数：</translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation>圆盘片盒</translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation>要扫描的幻灯片</translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation>从当前位置起扫描的幻灯片数：</translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation>从当前位置扫描到片盒末尾：</translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation>扫描选定的幻灯片（例如 1,3,5-12）：</translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation>概览扫描已完成</translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation>打印者</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Inks</source>
        <translation>墨水</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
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
        <translation>* “输入 -&gt; 内部”的色彩管理已停用！
</translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation>* 未设置输入配置文件。
</translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation>* 您正在使用标准输入配置文件。请通过单独的 IT8 扫描仪校准优化结果。
</translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation>* 未设置内部配置文件。
</translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation>* 内部配置文件应设为 AdobeRGB (1998)。
</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation>您的色彩管理设置似乎不适合打印机校准。
请运行 IT8 扫描仪校准，并使用 Velmora 反射稿 IT8 色标以获得最佳效果。</translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation>请检查“首选项 &gt; CMS”：输入配置文件、内部配置文件和色彩匹配。
详细错误消息：
</translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation>请立即运行 IT8 扫描仪校准；如果已校准扫描仪，请检查 CMS 设置。
点击“忽略”保留当前设置。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation>校准扫描仪</translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation>重新扫描？</translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation>请点击“开始”按钮。</translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation>请按图示调整扫描框。
然后点击“开始”按钮。</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>预扫描</translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation>查找校准色标</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation>正在获取预览图像</translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation>识别校准色标方向</translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation>正在搜索参考文件</translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation>正在测量色块</translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation>扫描 &amp; 预处理成功。</translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation>创建 ICC 配置文件</translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation>配置文件创建已完成，正在保存配置文件。</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation>未找到特性化色标！请在平板上放置有效的特性化色标！</translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation>新的 ICC 打印机配置文件已成功创建并保存。</translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation>创建的配置文件未保存。</translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation>
请点击“完成”退出此对话框。</translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation>扫描和测量的数据尚未处理。确实要在不创建 ICC 配置文件的情况下退出吗？</translation>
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
        <translation>未找到色标，用户已取消。</translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation>测量结果与预期不符。请检查透扫单元盖板和扫描仪上盖，然后重试。</translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation>预扫描出错。
请关闭 PrinterProfilingNavrel，确认扫描仪连接正确后再试。</translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation>FindFrame 出错</translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation>获取预览时出错</translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation>FindFrame PC 出错</translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation>参考数据出错</translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation>色标出错</translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation>测量出错</translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation>色块均匀性出错</translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation>创建配置文件时出错。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation>打印机校准成功，平均 DeltaE 为 </translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation>，最大 DeltaE 为 </translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation>DeltaE 过大或为负值（平均值或最大值）。</translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation>正在保存 ICC 配置文件</translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation>ActivateICC 出错</translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation>SaveICC 出错</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation>对所测色块的预检结果与预期不符。
请在平板上打印色标的后面垫放一张或多张打印色标所用的空白纸，以扩大白色背景，然后重试。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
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
        <translation>配置文件编辑器</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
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
        <translation>可感知</translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation>相对比色</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation>绝对比色</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>请在打印机驱动程序中关闭色彩管理。</translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation>请在打印机驱动程序中开启色彩管理。</translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation>正在将作业发送到打印机</translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation>打印已取消</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;切换到高质量 1:1 缩放，显示调整效果。所有已启用滤镜的效果将针对整幅图像而非仅可见区域计算。移动黄色导航矩形即可立即看到结果。对于大图像，此计算可能需要一些时间。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation>100% 自动预览选项</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation>加载设置</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>删除设置</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation>RwS 预设</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation>保存当前设置</translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation>设置标题：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation>受 Velmora 保护，无法覆盖。请选择其他名称。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation>所选名称的参数集已存在。是否覆盖？ </translation>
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
        <translation>确实要删除此设置吗？</translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation>正在删除参数集</translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation>该参数集正用于 Routewise 选项，无法删除。</translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation>
            <numerusform>密码错误次数过多。%n 秒后可再次尝试。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation>软件重置</translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation>所有 QV8 设置文件均已删除。</translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation>部分 QV8 设置文件无法删除。</translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation>加载首选项</translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation>当前首选项将被覆盖。
确定吗？</translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation>无法加载首选项。</translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation>此版本不支持这些首选项。</translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation>首选项加载成功。</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation>文件 %1 被拒绝：%2。</translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation>预扫描</translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation>正在扫描图像</translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation>正在扫描 Deepstack 图像</translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation>正在扫描红外</translation>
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
        <translation>开始使用仿制图章工具前，请按住 </translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation> 键并在预览窗口中点击，以确定源区域。</translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation>未选择仿制源</translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation>请为此蒙版另选一个名称。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation>蒙版名称：</translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation>输入的名称不是有效的蒙版名称。
</translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation>所选名称属于 QLRx 蒙版，无法覆盖。
</translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation>所选名称属于 iQLR 蒙版，无法覆盖。
</translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation>输入的名称已被其他工具的蒙版使用。
</translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation>蒙版名称已存在！
是否覆盖</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation>Velmora 找不到该文件！</translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation>Velmora 找不到您的全部文件！</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation>将文件添加到作业管理器后，请勿删除或重命名这些文件。如果已重命名或删除文件，请撤销更改后重试，或重新开始。</translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation>将文件添加到预览区域后，请勿删除或重命名这些文件。如果已重命名或删除文件，请撤销更改后重试。</translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation>加载上次保存的作业？</translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation>是否加载上次保存的作业？</translation>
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
        <translation>扫描仪状态</translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation>已请求 Deepstack 预览，
但输入图像数量不足。

是否立即开始新的预扫描？</translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation>将要扫描的扫描框将超出建议的文件大小。</translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation>将要扫描的扫描框中至少有一个将超出建议的文件大小。</translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation>继续扫描过程</translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation>是否继续扫描？</translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation>此操作可能导致内存问题，进而使 Velmora 和宿主应用程序崩溃。</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation>未找到目录。</translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation>请检查目录名称！</translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation>警告：目录 </translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation> 无效</translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation>警告：文件名 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation>与扫描仪的连接已断开。</translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation>请检查数据线和电源。</translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation>扫描仪必须校准。
请将校准尺放在扫描仪上，然后重新开始。</translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation>连接扫描仪失败。
请检查 USB 线缆。</translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation>要扫描幻灯片或胶片条，请取下扫描仪上盖上的白色盖板。</translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation>请先插入胶片夹，然后按扫描或预览按钮。</translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation>请插入胶片夹，然后按“预扫描”重新开始。</translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation>缺少胶片夹！
以透射模式扫描时，请使用扫描仪随附的胶片夹。</translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation>错误：检查状态失败。</translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation>错误：扫描仪校准超时失败。</translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation>批量扫描成功完成。</translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation>扫描失败。
未找到胶片。</translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation>扫描失败。请检查胶片夹和介质，然后重试。</translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation>扫描仪校准时请取下胶片架。</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>软打样</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora 需要满足一定的 CMS 条件才能进行有效的软打样。&lt;/span&gt;&lt;/p&gt;&lt;p&gt;请在首选项中设置以下信息，以便对图像进行软打样：&lt;/p&gt;&lt;p&gt;* 输入 → 工作空间&lt;/p&gt;&lt;p&gt;* 工作空间 → 显示器&lt;/p&gt;&lt;p&gt;* 工作空间 → 输出&lt;/p&gt;&lt;p&gt;* 输入配置文件&lt;/p&gt;&lt;p&gt;* 输出配置文件&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation>打开首选项</translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation>启用自动曝光会使所用的 IT8 特性化失效。&lt;br&gt;同时“输入 -&gt; 工作空间”之间的色彩管理也将停用。</translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation>向左调整图像偏移</translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation>向右调整图像偏移</translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation>扫描失败。
未找到胶片，或胶片条过长（最长为 6 张 35mm 画幅）。</translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation>扫描失败。
未找到胶片，或后挡板已关闭。</translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation>获取扫描仪状态时出错。</translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation>正在取消概览扫描</translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation>CCD 校准：删除现有文件 120WhiteCaliData.raw 失败。</translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation>请手动删除文件 </translation>
    </message>
    <message>
        <source> manually.</source>
        <translation> 。</translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation>扫描仪校准未成功！</translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation>请取下胶片夹并重新运行校准（“工具 &gt; 校准 CCD...”）。</translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation>所连接的扫描仪需要校准。</translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation>请取下胶片夹并点击“确定”按钮开始自动校准。
也可以通过“工具 &gt; 校准 CCD...”手动启动校准。</translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation>正在加载胶片夹。
Velmora 8 将立即重新启动。</translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation>模拟增益已</translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation>停用。</translation>
    </message>
    <message>
        <source>activated.</source>
        <translation>启用。</translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation>您的更改只有在下一次预扫描后&lt;br&gt;才能在预览中正确显示。</translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation>是否立即开始新的预扫描？</translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation>当前预览太小，无法获得最佳效果！</translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation>请考虑放大后重新应用图像自动调整。</translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation>请插入有效的介质，然后重新设置材料。</translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation>未使用文件的附加通道。</translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation>无法打开图像 %1。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation>磁盘空间不足，无法存放图像的临时文件。</translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation>磁盘空间不足，无法存放图像 %1 的临时文件。</translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation>未使用红外：无原始扫描标记</translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation>不使用文件的红外图像：其制造商注释未将该文件标记为本程序的原始扫描，因此其红外目录可能包含任何内容。</translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation>图像 %1 太大，临时文件文件夹的可用空间不足。</translation>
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
        <translation>层次曲线</translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation>全局色彩校正</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation>中性吸管</translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation>Mezwara</translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation>可选颜色校正</translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation>USM 锐化</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation>仿制图章工具</translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation>去网纹</translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation>Tormalux</translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation>图像设置</translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation>QLRx - 除尘除划痕</translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation>iQLR - 除尘除划痕</translation>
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
        <translation>对当前进片器中所有图像的当前扫描框开始扫描</translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation>开始处理所有扫描框</translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation>无法开始扫描。</translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation>一个或多个扫描框超出了扫描仪的能力，除非减小这些扫描框的尺寸或扫描分辨率，否则扫描时将跳过它们。</translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation>扫描框超出了扫描仪的能力，除非减小其尺寸或扫描分辨率，否则无法扫描。</translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation>使用扫描框限制</translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation>启用后，扫描框无法绘制得超过扫描仪可处理的大小。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation>扫描模式</translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation>图像类型</translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation>色彩深度</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation>旋转/翻转</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation>自动调整</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation>吸管</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation>滤镜</translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation>扫描仪</translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation>要使用打印机校准功能，请切换到反射扫描模式。</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>开始打印机校准</translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation>校准 CCD...</translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation>扫描框组</translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation>加载扫描框组</translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation>删除扫描框组</translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation>作业</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation>加载作业</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation>删除作业</translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation>扫描框设置</translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation>保存扫描框设置</translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation>加载扫描框设置</translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation>删除扫描框设置</translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation>扫描框</translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation>识别扫描框</translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation>中性吸管</translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation>吸管</translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation>翻转、镜像或旋转预览</translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation>旋转/翻转</translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation>IT8 校准</translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation>Velmora 8 - 图像文件</translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation>Velmora 8</translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation>选择要处理的图像材料类型</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>固定对焦</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>开始处理</translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation>扫描仪状态</translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation>扫描仪状态</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation>校准灯管...</translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation>正在为自动曝光准备粗扫描。</translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation>粗扫描完成。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation>手动对焦提示：</translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation>请确保选择图像细节充足的对焦点。</translation>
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
        <translation>APS 胶片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation>正在读取图像信息：</translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation>无法打开以下图像：</translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation>不支持 Raw DNG 图像和有损压缩的线性 DNG 图像。请将其转换为无损线性 DNG 格式。</translation>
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
        <translation>正在刷新预览...</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>将数值恢复为默认值（Shift 键 + 点击 = 删除所有扫描框）</translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation>保存当前扫描框组</translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation>扫描框组标题：</translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation>同名扫描框组已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation>保存当前作业</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation>请输入当前作业的名称：</translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation>同名作业已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation>保存当前扫描框设置</translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation>扫描框设置标题：</translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation>同名扫描框设置已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation>名称无效。
请仅使用 A-Z、a-z、0-9 和 _。</translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation>删除扫描框组？</translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation>删除作业？</translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation>确实要删除此扫描框组吗？</translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation>确实要删除此作业吗？</translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation>保存当前扫描框组？</translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation>保存当前作业？</translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation>是否保存当前扫描框组？</translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation>是否保存当前作业？</translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation>将当前扫描框设置导出为热文件夹预设</translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation>热文件夹预设名称：</translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation>同名 Kelvara 设置已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation>删除文件失败</translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation>删除现有文件 %1 失败，错误消息：%2</translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation>作业为空，将不会保存</translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation>作业</translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation>加载作业</translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation>删除作业</translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation>删除所有作业</translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation>此名称无效。</translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation>此名称无效。
请勿使用字符“%1”。</translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation>保存当前作业</translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation>请输入当前作业的名称：</translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation>同名作业文件已存在！是否覆盖？</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation>无法保存作业文件</translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation>删除所有作业？</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation>确实要删除所有已保存的作业吗？</translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation>退出前是否保存当前作业？</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation>估计的 JPEG 格式文件大小超过 5 MB。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation>切换到 Routewise 前是否保存当前作业？</translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation>切换到 Routewise？</translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation>是否已设置正确的胶片夹，并从概览中选择了图像？</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation>Ostrel Navrel</translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation>Ostrel Navrel 已激活。点击此处停用</translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation>Ostrel Navrel 未激活。点击此处激活</translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation>Routewise 已激活。点击此处停用</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise 未激活。点击此处激活</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation>启动 Ostrel Navrel</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>启动 Routewise</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation>Ostrel Navrel - 返回上一步</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Ostrel Navrel 已激活&lt;/b&gt;，它将引导您完成图像采集过程。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation>&lt;b&gt;Routewise 已激活&lt;/b&gt;，它将引导您完成图像采集过程。</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>选择&lt;b&gt;色彩模式&lt;/b&gt;（位深）。</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation>选择&lt;b&gt;源&lt;/b&gt;、&lt;b&gt;任务&lt;/b&gt;和&lt;b&gt;色彩模式&lt;/b&gt;（位深）。</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>点击&lt;b&gt;“开始”&lt;/b&gt;按钮或按&lt;b&gt;“Return”&lt;/b&gt;键继续。</translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>要退出 Ostrel Navrel 模式，只需点击左上角的蓝色&lt;b&gt;“Ostrel Navrel”&lt;/b&gt;图标，即可切换到常规用户界面。</translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation>要退出 Routewise 模式，只需点击左上角的蓝色&lt;b&gt;“Routewise”&lt;/b&gt;图标，即可切换到常规用户界面。</translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation>视频教程</translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation>Ostrel Navrel 助手</translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation>Routewise 助手</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation>不自动调整</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation>Ostrel Navrel - 继续下一步</translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation>Routewise - 继续下一步</translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation>重新预扫描？</translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation>您在使用某些后续滤镜工具后更改了扫描框的几何形状。</translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation>
是否重置后续滤镜工具？</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation>结束 Routewise</translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation>由于您更改了扫描分辨率，可能需要更改当前步骤的滤镜参数。</translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation>

是否打开 1:1 预览来核对这些参数？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation>红外光无法穿透卤化银含量高的黑白胶片，此时 iQLR 无法工作。了解更多：</translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>确定（不再警告）</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;使用&lt;b&gt;“重置”&lt;/b&gt;按钮撤销更改。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation>&lt;br&gt;&lt;big&gt;将缩放设为 &lt;b&gt;100%&lt;/b&gt; 并选择图像的一部分，即可直观地查看滤镜的强度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;点击&lt;b&gt;“继续”&lt;/b&gt;或按&lt;b&gt;“Return”&lt;/b&gt;键继续。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;预览&lt;/b&gt;已开始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;预扫描&lt;/b&gt;已开始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;最终处理&lt;/b&gt;已开始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;最终扫描&lt;/b&gt;过程已开始。&lt;/big&gt;</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;分辨率&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation>&lt;br&gt;&lt;br&gt;拖动红色扫描框的边或角可调整其大小。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation>&lt;big&gt; 选择扫描分辨率。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation>&lt;big&gt; 选择输出格式。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;选择胶片厂商、类型和感光度。</translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation>&lt;big&gt; CCR（去除偏色）已激活，取消勾选可停用。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation>&lt;big&gt; 使用滑块调整曝光和容差（橙色片基阈值）。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;中性吸管&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; 中性吸管图像校正已应用。点击其工具按钮可再次应用。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 缩放设为所选扫描框后，将应用中性吸管。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation>&lt;br&gt;&lt;br&gt;  选择中性吸管工具，然后点击图像中存在偏色但本应为中性灰的区域。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;自动校正&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation>&lt;br&gt;&lt;br&gt; 已应用自动图像校正。点击其工具按钮可再次应用。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 缩放设为所选扫描框后，将应用自动图像校正。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation>&lt;br&gt;&lt;br&gt; 已应用自动图像校正。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;直方图&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt; 缩放设为所选扫描框后，使用图表下方的滑块设置阴影、高光和中间调点。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation>&lt;br&gt;&lt;br&gt;使用图表下方的滑块设置阴影、高光和中间调点。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;层次曲线&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation>&lt;br&gt;&lt;br&gt;可移动图表中的黑点来修改曲线。</translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation> &lt;big&gt;可使用滑块修改中间调和对比度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;警告：&lt;/b&gt;调整时务必谨慎，急剧的变动可能会严重影响图像。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;全局色彩校正 (GCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation>&lt;br&gt;&lt;br&gt;移动色环中的黑点，或点击色环外的任一色块，即可进行全局色彩校正。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;可选颜色校正 (SCC)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation>&lt;br&gt;&lt;br&gt;使用 KVL 按钮或下方的滑块恢复整幅图像的色彩强度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 替换单个颜色，或提高、降低其饱和度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation>&lt;br&gt;&lt;big&gt;将色环外的颜色向内移动可降低其饱和度。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation>&lt;br&gt;&lt;big&gt;在图像上点击任一颜色即可提高其饱和度或将其替换。</translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation> &lt;big&gt; 将颜色从色环中心移向色环外的目标颜色。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 使用垂直滑块控制色相、饱和度和明度。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation>&lt;br&gt;&lt;br&gt;使用相应的垂直滑块调整任一所需颜色（或其灰度层次）的明度。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt; 在保留高光细节的同时显现暗部的更多细节。</translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation>&lt;big&gt; 使用滑块控制效果的强度和范围。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;USM 锐化 (USM)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation>&lt;br&gt;&lt;big&gt; 使用滑块调整锐化力度、半径和阈值。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;去网纹&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation>&lt;br&gt;&lt;br&gt;去网纹功能可识别并消除印刷图像或文档时所用的网屏。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;启用可消除网纹。</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation>&lt;br&gt;&lt;big&gt;停用可保留网纹。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation>&lt;br&gt;&lt;br&gt;扩展扫描仪的动态范围并降低数字图像噪点。</translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation>&lt;br&gt;此工具自动&lt;b&gt;开启&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation>&lt;br&gt;点击图像上方工具栏中的按钮可停用 Deepstack。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;红外 Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;big&gt;从下拉菜单中选择一个选项，并使用相应的滑块进行调整。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation>&lt;br&gt;&lt;br&gt;从下拉菜单中选择一个选项，并使用相应的滑块进行调整。</translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation>&lt;big&gt;&lt;b&gt;文件&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;big&gt;从下拉菜单中选择结果文件的格式。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation>&lt;br&gt;为其指定名称并选择保存路径。</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation>未找到默认打印机。</translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation>无 IPTC</translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation>抱歉，此文件格式不支持 IPTC 标签。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation>无法启动单次归档模式！</translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation>RIR Raw 文件中的部分设置无法在您的系统上重现。请查看下面的详细信息。</translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation>%1 的作业文件已损坏或不完整。已载入可读取的部分：%2 个画幅。</translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation>作业 %1 的以下图像不在此计算机上；其画幅未载入：</translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation>无法打开的 DNG 类型</translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>用户定义</translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation>选择自定义颜色</translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation>请将鼠标移到</translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation>预览区域上选择</translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation>要放大的区域，或按</translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation>“Escape”键取消。</translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation>正在检测图像边缘</translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation>正在扫描用于打印</translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation>已排队</translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation>已出队</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>I/O 错误</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation>滤镜错误</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation>未成功保存</translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation>状态未知</translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation>只有扫描仪才能进行第二次曝光；请关闭此图像的多重曝光。</translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation>在 %1 中显示</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>资源管理器</translation>
    </message>
</context>
<context>
    <name>CqvProcessManager</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Error from</source>
        <translation>错误来源</translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation>未命名（可能已损坏）</translation>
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
        <translation>配置文件选择</translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation>未找到嵌入的配置文件，请选择一个。</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描仪</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation>配置文件：</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation>归档</translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation>原始扫描</translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation>网页</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation>打印</translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation>演示</translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation>演示：用户定义</translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation>快速修复：自动增强</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation>快速修复：曝光 +1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation>快速修复：曝光 +2</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation>快速修复：曝光 -1</translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation>快速修复：曝光 -2</translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation>快速修复：保护高光</translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation>快速修复：阴影细节</translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation>修复：暗照片</translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation>修复：去除偏色</translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation>修复：去除严重偏色</translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation>修复：除尘 &amp; 除划痕</translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation>修复：去除颗粒和噪点</translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation>色彩：色彩还原</translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation>色彩：彩色转黑白</translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation>色彩：浓度</translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation>B&amp;W：红色滤镜</translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation>B&amp;W：绿色滤镜</translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation>B&amp;W：蓝色滤镜</translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation>B&amp;W：黄色滤镜</translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation>B&amp;W：橙色滤镜</translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation>Ostrel 扫描</translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation>Photoshop</translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation>不自动调整</translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation>演示：标清电视</translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation>演示：HD ready</translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation>演示：Full HD</translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation>电子邮件：很小尺寸</translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation>电子邮件：小尺寸</translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation>电子邮件：中等尺寸</translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation>电子邮件：大尺寸</translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation>电子邮件：很大尺寸</translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation>去网纹：报纸</translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation>去网纹：杂志</translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation>去网纹：艺术印刷品</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation>编辑：快速编辑</translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation>编辑：精细编辑</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation>印刷品</translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation>照片</translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation>负片</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation>幻灯片</translation>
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
        <translation>选择参考文件</translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation>参考文件</translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation>给定的 renameType 值 (%1) 超出范围 (0..3)</translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation>给定的 startIndex 值 (%1) 超出范围 (0..)</translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation>给定的 baseName 值 (%1) 不是有效的文件名</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation>正在等待</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation>正在检测图像边缘</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>正在复制</translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation>正在创建缩略图</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation>正在取消</translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation>等待中：文件为空</translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation>热文件夹</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation>检测时间</translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation>活动的热文件夹及其内容</translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation>热文件夹路径</translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation>进程状态</translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation>此热文件夹中的当前文件数</translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation>原始图像文件的大小</translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation>此图像文件加入处理队列的时间</translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation>归档运行</translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation>单次归档命令</translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation>已连接 Taskwarden：
</translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation>未建立 Taskwarden
连接</translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation>作业管理器 iOS
监控已停用</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>可用磁盘空间：</translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation>可进行的归档运行次数：</translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation>开始下一次归档运行。</translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation>停止当前归档运行。</translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation>归档运行已被用户停止！</translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation>归档运行因外部错误而取消。</translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation>归档运行已完成。</translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation>正在开始 %1 次预扫描</translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation>正在等待保存高分辨率预扫描数据。</translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation>开始扫描框识别：</translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation>开始创建 %1 个扫描框</translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation>找到的扫描框：%1</translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation>扫描并处理扫描框 %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation>最近创建的 %1 个文件将被删除！是否继续？</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation>输入密码 + ENTER 或 ESC</translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation>输入密码后按 ENTER 确认，或按 ESC 取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation>输入的密码不正确！</translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation>当前归档作业正在运行！</translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation>退出应用程序前请先停止当前归档运行！</translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation>当前归档运行的进程尚未全部完成！</translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation>请等待其完成！</translation>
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
        <translation>资源管理器</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>图像最终创建的时间戳</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>要查看处理后的图像，请点击眼睛图标，图像将在系统自带的图像查看器中打开。也可以右键点击列表条目并选择相应的菜单项。</translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>预览</translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>使用底部的滑块更改预览图像大小</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>名称</translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>处理后图像文件的文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>处理后图像文件的大小</translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation>在 %1 中显示</translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation>点击 %1 图标可将其打开。也可以右键点击列表条目并选择相应的菜单项。</translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>路径</translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>处理后图像所保存到的文件夹路径</translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>操作开始的时间戳</translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>操作状态。要查看处理后的图像，请点击眼睛图标，图像将在系统自带的图像查看器中打开。也可以右键点击列表条目并选择相应的菜单项。</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>信息</translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>有关操作的详细信息</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation>进度</translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation>有关操作的进度信息</translation>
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
        <translation>去网纹</translation>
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
        <translation>层次曲线 MZWR</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>层次曲线</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation>全局色彩校正</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>中性吸管</translation>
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
        <translation>仿制图章工具</translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation>未知滤镜</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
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
        <translation>点</translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation>设置对焦点（在大预览中点击）</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation>按当前对焦值更新预览</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation>在扫描仪中启动自动对焦过程（可能需要数秒）</translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation>保留更改</translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation>不做更改并离开对话框</translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation>对焦预览</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation>上一个对焦值的预览</translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation>上一个对焦值</translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation>调整当前对焦值</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation>当前对焦值的预览</translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation>当前对焦值</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation>扫描仪正在寻找最佳焦距</translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation>设置色相值</translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation>设置饱和度值</translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation>设置明度值</translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation>按此按钮后可检查软件更新。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation>重置所有常规首选项，您的更改将丢失。</translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation> 软件重置 </translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation>警告：将重置软件并删除您的首选项，包括已保存的设置</translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation>如果勾选此选项，继续使用扫描仪时将删除该扫描仪的专用首选项，您的更改将丢失。</translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation>删除扫描仪首选项</translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation>勾选以恢复出厂首选项</translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation>导出的首选项可在服务对话框中重新加载。</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>加载首选项</translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation>启用后，同一 Wi-Fi 网络中的 Taskwarden 应用即可发现您的 Velmora 软件。</translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation>PIN 码</translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation>请输入四位 PIN 码，仅限使用数字。</translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation>查看日志文件。</translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation>打开日志文件</translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation>选择要加载的作业</translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation>选择所有作业</translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation>没有已保存的作业</translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation>勾选复选框可加载会话。拖动条目可更改要加载会话的顺序。</translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation>删除所选作业</translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation>点击按钮清空文本框</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation>地址 %1 不被允许</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation>%1 秒内无应答</translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation>请选择此版本的更新方式：</translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation>自动安装更新 </translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation>为我下载更新，但由我决定何时安装</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation>尊敬的 Velmora 用户： </translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation>正在从互联网加载内容...</translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation>如果此消息一直显示，则说明互联网</translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation>连接和/或防火墙设置存在问题。</translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation>自动检查新更新</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>on each start</source>
        <translation>每次启动时</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;发行说明&lt;/title&gt;&lt;/head&gt;&lt;body&gt;正在加载发行说明，请稍候...&lt;/body&gt; &lt;/html&gt;</translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation>无法加载发行说明。</translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation>Velmora 新版本现已免费提供！</translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation>%1 个文件的更新大小： </translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation>当前安装的版本：&lt;b&gt;</translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation>新版本：&lt;b&gt;</translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation>发布日期：&lt;b&gt;</translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation>目前没有可用的更新！</translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation>选择文件夹：</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation>Kelvara 正在运行；如果不停止 Kelvara，自动更新将会失败！是否自动将其停止？</translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation>正在关闭 Kelvara...</translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation>下载后将自动执行全部 %1 个安装程序。</translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation>下载完成后，请手动执行全部 %1 个安装程序。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation>注意：将下载多个文件！</translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation>更新 Velmora 时，需要为所连接的不同型号类别的扫描仪分别下载更新安装程序。
</translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation>缺少下载文件夹</translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation>正在下载 %1 %2/%3（%4 %5）。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation>下载的文件 %1 与其公布的校验和不符，已被丢弃。</translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation>无法打开 %1 以写入 %2</translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation>未安装更新：%1</translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation>未配置更新密钥。</translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation>：其参数中含有控制字符。</translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation>未下载任何安装程序。</translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation>无法启动安装程序。</translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation>未配置更新密钥：无法下载更新。</translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation>下载的文件 %1 未被保留：%2。</translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation>更新指定的文件未保存：%1</translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation>：文件在下载后已更改。</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>无法连接更新服务器（%1）。</translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation>请检查互联网连接和防火墙设置，稍后再试。</translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation>取消。按住 &lt;ALT&gt; 可取消所有待处理的扫描</translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation>打开图像文件</translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation>上传完成</translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation>正在处理滤镜</translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation>Velmora 作业管理器已取消。</translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation>Velmora 作业管理器已完成所有任务。用时：%1 小时 %2 分 %3 秒。</translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation>正常图标大小</translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation>中等图标大小</translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation>小图标大小</translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation>显示文字</translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation>不显示文字</translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation>正在传输数据...</translation>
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
        <translation>无法获取视频 URL</translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation>Velmora 无法获取启动视频的
</translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation>正确 URL。</translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation>播放 Velmora 启动视频时出错</translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation>Velmora 无法播放启动视频。
</translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation>这可能有多种原因，例如与视频服务器的连接失败。
</translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation>您可以在以下位置观看视频：
</translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation>切换用户帐户</translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation>重置当前帐户设置并使用其他用户数据登录</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation>优化</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation>图像将缩放到 1024px。</translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation>图像将缩放到 1920px。</translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation>图像将按您在“图像尺寸”对话框中设置的实际大小上传。</translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>请求在线支持</translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation>未连接到服务器</translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation>在线支持已禁用。请联系系统管理员。
</translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation>Velmora 在线支持</translation>
    </message>
    <message>
        <source>Patents</source>
        <translation>专利</translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation>Taskwarden 设置：可在 iOS 设备上监控作业管理器（需要 Taskwarden 应用）。</translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation> 出于安全考虑，您可以设置一个四位 PIN 码。</translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation>未安装 Bonjour</translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation>此计算机上未安装 Bonjour。请安装 Bonjour 以使用 Taskwarden。</translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation>加载首选项</translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation>QV 首选项 (*.zip)</translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation>© 2008–2026 Quillmoor Labs。Velmora 和 Routewise 是 Quillmoor Labs 的商标。</translation>
    </message>
    <message>
        <source>none registered</source>
        <translation>未注册</translation>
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
        <translation>欢迎使用 Velmora 8</translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation>Routewise 理念</translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation>Routewise 理念</translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation>服务对话框</translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation>Velmora 独有功能</translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation>播放 Velmora 8 介绍视频</translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation>Routewise 引导每一次扫描，从首次预扫描直到归档文件：它为每个扫描框建议设置，将设置与扫描框一同保存，并在以后每次运行时再次应用，让整卷胶片都能获得与第一张照片同样细致的处理。</translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation>播放 Velmora 8 Routewise 介绍视频</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>图像源</translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation>选择图像源</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>语言选择</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>



Start</source>
        <translation>



开始</translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation>启动 Velmora</translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation>当前目录</translation>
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
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation>打开文件对话框，向下方列表添加文件夹。也可以将文件夹拖放 (drag&amp;drop) 到缩略图区域来添加。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation>从下方列表移除文件夹</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>移除文件夹</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation>选择要添加的目录</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation>重新创建所选缩略图</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation>重命名所选文件</translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation>F2</translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation>将所选图像添加到作业管理器</translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>重置 Quorra 原始数据</translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation>重置 RIR 原始数据</translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation>类型</translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation>RIR 类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation>评级/标签</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>创建日期</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>评级</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation>RIR 类型</translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation>文件数：%1</translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation>IT8 校准已完成</translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation>点击可关闭对话框并保存 ICC 配置文件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DensitometerWidget</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation>修改后的值</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation>按住以显示黑场</translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation>按住以显示白场</translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation>单击以设置黑场</translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation>单击以设置白场</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation>在 PixelZoom 预览和 OutputRotation 预览之间切换</translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation>将扫描框顺时针旋转 90°</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation>水平翻转扫描框</translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation>垂直翻转扫描框</translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation>颜色样本</translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation>测量点位置</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation>选择度量单位</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>厘米</translation>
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
        <translation>点</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation>选择显示的位深度精度</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 位</translation>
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
        <translation>选择取样器半径</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation>选择颜色模式</translation>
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
        <translation>点</translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation>选择测量点</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切换到正常缩放，调整效果不可见</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>切换到 100% 缩放，调整效果可见</translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation>无预览</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>选择预设</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation>保留文字（报纸）</translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation>保留文字（杂志）</translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation>网屏 (lpi)</translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation>选择网屏类型和线数</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation>报纸 (85 lpi)</translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation>杂志 (133 dpi)</translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation>艺术印刷品 (175 lpi)</translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation>以每英寸线数设置网屏值</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>柔和度</translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation>设置柔和度级别</translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation>柔和度值</translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation>设置保留文字滤镜的阈值，值越高保留的文字越多，但去网纹效果越弱</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>文字识别</translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation>设置影响保留文字滤镜的饱和度值</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>滤镜</translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation>设置文件名</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>选择文件格式</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>设置格式选项</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>设置目录路径</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>选择保存扫描件的目录</translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation>编辑 IPTC 信息</translation>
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
        <translation>选择输出格式</translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation>选择纵向格式</translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation>选择横向格式</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>选择分辨率预设</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>设置分辨率</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>选择分辨率单位</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>设置输出分辨率</translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation>锁定输出尺寸</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>扫描分辨率</translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation>输出扫描分辨率</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation>在网页浏览器中打开示例</translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation>  在网页浏览器中显示示例  </translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation>将扫描框固定为所选输出格式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation>设置输入宽度</translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation>设置输入高度</translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation>设置宽度缩放系数</translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation>设置高度缩放系数</translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation>保持方形像素</translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation>锁定输出宽度</translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation>锁定输出高度</translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation>设置输出宽度</translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation>设置输出高度</translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation>选择宽度单位</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation>打开/关闭尺寸设置对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>将数值恢复为默认值（Shift 键 + 点击 = 删除所有扫描框）</translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation>校正所有色调</translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation>校正 1/4 色调（12.5% 至 50%）</translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation>校正 1/2 色调（25% 至 75%）</translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation>校正 3/4 色调（50% 至 87.5%）</translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation>移动黑点进行全局色彩校正。如需细致校正，请点击外圈上的某一颜色</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation>青 &lt;---&gt; 红轴</translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation>洋红 &lt;---&gt; 绿轴</translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation>黄 &lt;---&gt; 蓝轴</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation>重置当前色调的校正（Alt 键 + 点击 = 全部重置）</translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation>将数值恢复为默认值（Shift 键 + 点击 = 删除所有扫描框）</translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation>显示/隐藏输出直方图</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>选择直方图类型</translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation>输出直方图</translation>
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
        <translation>所有通道</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>仅此通道</translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation>移动实心点调整曲线</translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation>0% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation>12.5% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation>25% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation>37.5% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation>50% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation>62.5% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation>75% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation>87.5% 值输入框</translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation>100% 值输入框</translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation>设置中间调值（有效亮度）</translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation>中间调</translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation>中间调：(N) 常规或 (L) 对数</translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation>设置对比度值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation>设置高光 (0-25%)</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation>设置阴影 (75-100%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation>设置亮度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>重置当前通道的校正（Alt 键 + 点击 = 全部重置）</translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation>在输入和输出直方图之间切换</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>选择色彩模式：RGB/CMY</translation>
    </message>
    <message>
        <source>All channels</source>
        <translation>所有通道</translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation>仅此通道</translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation>选择直方图类型</translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation>直方图缩放系数</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation>当前输入直方图显示的是缩小的图像预览。
点击此按钮将准备并显示全尺寸图像的直方图。</translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation>设置阴影、中间调和高光</translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation>显示：(N) 常规或 (L) 对数</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation>灰度值</translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation>中间调：(N) 常规或 (L) 对数</translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation>中间调值</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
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
        <translation>调整高光和阴影的最小值与最大值</translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation>调整色彩空间压缩的最小值与最大值</translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation>最小色彩空间压缩</translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation>色彩空间压缩</translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation>最大色彩空间压缩</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>启用/停用去除偏色</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>去除偏色</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation>去除偏色程度（触发图像自动调整功能）</translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation>去除偏色程度（百分比，仅在使用过图像自动调整功能时有效）</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation>重置当前通道的校正（Alt 键 + 点击 = 全部重置）</translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切换到正常缩放，调整效果不可见</translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation>100% 缩放，在预览中显示调整</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>选择显示方式</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>设置检测灵敏度</translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation>瑕疵大小</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>设置要识别为缺陷的伪影大小</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation>调整瑕疵标记大小，以便更好地评估 iQLR 瑕疵检测。</translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation>使用手动偏移</translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation>Velmora 会自动对齐普通扫描和红外扫描。勾选此框后，对齐偏移通过下方的滑块手动设置。</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation>此滑块调整红外扫描对齐的水平偏移：负值向左，正值向右。</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation>此滑块调整红外扫描对齐的垂直偏移：负值向上，正值向下。</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>设置橡皮擦大小</translation>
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
        <translation>滤镜设置</translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation>显示/隐藏滤镜设置</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation>显示/隐藏高级设置</translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation>扫描尺寸设置</translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation>应用于所选</translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation>将滤镜设置应用于活动作业中的所选扫描框。</translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation>为此操作选中的扫描框在左侧以橙色标签标记。</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>全部应用</translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation>将设置应用于当前作业的所有扫描框</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation>不应用任何设置并关闭对话框</translation>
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
        <translation>作业名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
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
        <translation>设置红色的灰度</translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation>设置黄色的灰度</translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation>设置绿色的灰度</translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation>设置青色的灰度</translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation>设置蓝色的灰度</translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation>设置洋红的灰度</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation>单击并按住以获取 RGB 预览</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation>设置 RGB 混合系数</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>编辑 </translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Help </source>
        <translation>帮助 </translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation>切换色彩模式 RGB/CMY</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation>此通道的源值</translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation>此通道的目标值</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation>删除此点</translation>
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
        <translation>登录</translation>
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
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>导出 Velmora 的首选项。导出的首选项可在服务对话框中重新加载。</translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation>设置白场的阈值选项</translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation>高光自动阈值</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation>设置自动确定图像白场时忽略的最亮像素的千分比。必须停用“色阶”</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation>启用后，白场周围阈值百分比范围内的像素将设为白色</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>色阶</translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation>设置黑场的阈值选项</translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation>阴影自动阈值</translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation>设置自动确定图像黑场时忽略的最暗像素的千分比。必须停用“色阶”</translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation>启用后，黑场周围阈值百分比范围内的像素将设为黑色</translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation>设置白场偏移的百分比</translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation>高光偏移</translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation>设置黑场偏移的百分比</translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation>阴影偏移</translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation>去除偏色选项</translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation>去除偏色</translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation>设置在直方图对话框中重置去除偏色值时所采用的值</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation>启用/停用将自动 CCR 作为标准自动调整滤镜。更改在重新启动 Velmora 后生效 </translation>
    </message>
    <message>
        <source>active</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation>设置内缩量，即计算滤镜效果时从图像中减去的图像面积百分比</translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation>自动扫描框内缩</translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation>启用/停用自动扫描框内缩功能。更改立即生效。</translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation>根据当前扫描框内缩设置标记用于自动调整的图像部分。</translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation>可视化</translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation>暗图像将自动提亮（通过修改中间调曲线）</translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation>自动调整更亮</translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation>亮图像将自动压暗（通过修改中间调曲线）</translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation>自动调整更暗</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation>启用/停用自动对比度优化</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>自动对比度</translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation>启用/停用 MidPip 固定目标。启用后亮度将设为该值，停用后保留原始亮度值</translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation>MidPip 固定目标</translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation>启用/停用自动 IT8 校准。自动 IT8 校准需要 Quillmoor Labs IT8 色标。停用后可执行普通 IT8 校准</translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation>自动 IT8</translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation>启用/停用为 IT8 校准生成的 ICC 配置文件输入自定义名称</translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation>自定义 ICC 配置文件名称</translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation>启用后，将在桌面上为 IT8 校准创建一个新文件夹，其中包含大量中间位图和测量数据，供进一步分析。</translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation>记录 IT8 中间结果</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用后，将在桌面上为 IT8 校准创建一个新文件夹，其中包含大量中间位图和测量数据，供进一步分析。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation>批量扫描时执行自动扫描框识别</translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation>按此百分比（以图像长边为准）增大扫描框</translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation>识别扫描框：外扩</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在胶片条夹上识别扫描框时，胶片图像的尺寸可能有所不同。为获得更好的结果，可以指定图像数据的预期尺寸。&lt;/p&gt;&lt;p&gt;有效值范围为 15.0 至 80.0 mm。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation>识别扫描框：胶片条画幅尺寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在胶片条夹上识别扫描框时，各画幅之间的间隔可能有所不同。为获得更好的结果，可以指定预期的间隔宽度。&lt;/p&gt;&lt;p&gt;有效值范围为 0.1 至 4.0 mm。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation>识别扫描框：胶片条间隔尺寸</translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation>对每个新扫描框应用所选的自动图像优化滤镜。</translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation>默认使用自动图像优化</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用/停用对每个扫描框自动应用 USM 锐化（如可用）。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation>自动启用 USM 锐化</translation>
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
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>导出 Velmora 的首选项。导出的首选项可在服务对话框中重新加载。</translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation>选择扫描仪与内部色彩空间之间使用的色彩管理方法</translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation>输入 → 工作空间</translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation>色彩管理已被自动曝光停用</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation>选择内部色彩空间与显示器之间使用的色彩管理方法</translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation>工作空间 → 显示器</translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation>工作空间 → 输出</translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation>选择内部色彩空间与输出文件之间使用的色彩管理方法</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation>选择扫描仪色彩配置文件</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation>选择内部色彩空间。</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation>选择灰度配置文件</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation>选择输出色彩空间或打印机配置文件</translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation>输出/打印机</translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation>选择色彩渲染方式</translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation>渲染意图</translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation>嵌入的 ICC 配置文件</translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation>启用/停用在图像中嵌入 ICC 配置文件</translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation>嵌入的配置文件</translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation>嵌入 ICC 配置文件</translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation>将嵌入图像中的 ICC 配置文件</translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation>要嵌入的配置文件</translation>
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
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>导出 Velmora 的首选项。导出的首选项可在服务对话框中重新加载。</translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation>选择显示色彩模型</translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation>色彩模型</translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation>选择度量单位</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>度量单位</translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation>选择密度计的像素半径</translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation>密度计半径</translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation>选择作为默认设置加载的设置</translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation>选择高分辨率预扫描的系数</translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation>高分辨率预扫描</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用高分辨率数据计算输入和输出直方图。由于这需要对大量数据进行额外计算，可能会降低程序速度，请谨慎启用。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation>用于直方图</translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation>设置 Gamma 层次值</translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation>Gamma 层次</translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation>设置 RIR/Quorra 文件中的预期 Gamma 值</translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation>48Bit/RIR 中的 Gamma</translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation>使用 L* 色调曲线。内部色彩空间将设为 ECI_RGBv2</translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation>L* 层次</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用 RIR RAW 工作流程：最新的滤镜设置将保存在图像文件中，而不更改图像数据。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation>RIR RAW</translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation>扫描后显示图像</translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation>选择用于打开扫描件的应用程序</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation>恢复为默认设置</translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation>所选的临时文件存储目录</translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation>临时文件将保存在</translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation>选择保存临时文件的目录</translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation>这是位图可使用的最大内存量。</translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation>内存上限 (MB)</translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation>自动调整内存上限</translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation>无论工具如何调整，都将显示所选预设中工具的对话框。</translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation>固定工具对话框预设</translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation>请为当前工具集命名。</translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation>在此输入新预设名称</translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation>将当前工具集另存为新预设。</translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation>更新或保存当前工具预设。</translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation>删除当前工具预设</translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation>AutoScan 地址和端口</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您已同意为下载免费 Velmora 更新而传输数据。&lt;/p&gt;&lt;p&gt;点击重置按钮可禁止传输个人更新数据。有可用更新时，Velmora 会征求您的许可后再发送必要的数据。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation>重置数据传输设置</translation>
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
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation>要编辑的工作流程</translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation>选择此工作流程的源材料类型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation>选择此工作流程所生成图像的预期用途任务</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation>已激活的滤镜：</translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation>预定义参数集：</translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation>为此工作流程启用/停用自动校正</translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation>自动校正</translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation>为此工作流程选择自动校正类型</translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation>为此工作流程启用/停用直方图</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation>为此工作流程选择直方图预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation>为此工作流程启用/停用层次曲线</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>层次曲线</translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation>为此工作流程选择层次曲线预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation>为此工作流程启用/停用 Tormalux</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation>为此工作流程选择 Tormalux 预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation>为此工作流程启用/停用全局色彩校正</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>全局 CC</translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation>为此工作流程选择全局色彩校正预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation>为此工作流程启用/停用可选颜色校正</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>可选 CC</translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation>为此工作流程选择可选颜色校正预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation>为此工作流程启用/停用 Plixara</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation>为此工作流程选择 PLIX 预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation>为此工作流程启用/停用去网纹</translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation>去网纹</translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation>为此工作流程选择去网纹预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation>为此工作流程启用/停用 USM 锐化</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation>为此工作流程选择 USM 锐化预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation>为此工作流程启用/停用 Quelrin</translation>
    </message>
    <message>
        <source>QLR</source>
        <translation>QLR</translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation>为此工作流程选择 QLR 预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation>为此工作流程启用/停用红外 Quelrin</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation>为此工作流程选择 iQLR 预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation>为此工作流程启用/停用 Deepstack</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation>启用/停用 Mezwara</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation>为此工作流程选择 MZWR 预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation>为此工作流程启用/停用 Tonaquist</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation>为此工作流程选择 Tonaquist 预设</translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation>选择扫描尺寸预设</translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation>扫描尺寸&lt;br&gt;设置</translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation>为此工作流程选择扫描尺寸预设</translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation>为此工作流程启用/停用中性吸管</translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation>中性吸管</translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation>新建自定义工作流程</translation>
    </message>
    <message>
        <source>New Task</source>
        <translation>新建任务</translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation>克隆现有工作流程</translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation>克隆任务</translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation>目标模式</translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation>为当前工作流程选择色彩模式</translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation>色彩模式</translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation>删除当前工作流程</translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation>删除任务</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此预览为只读，更改参数不会产生任何效果！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation>从当前扫描框复制扫描框设置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation>设置基本文件名</translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation>选择文件格式</translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation>设置格式选项</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation>设置目录路径</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation>选择保存扫描件的目录</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation>选择分辨率预设</translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation>设置分辨率</translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation>选择分辨率单位</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation>设置输出分辨率</translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation>扫描分辨率</translation>
    </message>
    <message>
        <source>Output size</source>
        <translation>输出尺寸</translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation>选择输出尺寸的尺寸约束</translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation>设置输出尺寸</translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation>选择输出尺寸单位</translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation>扫描介质</translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation>选择要扫描的介质</translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation>正片/负片模式</translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation>选择色彩模式</translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation>输出色彩格式和位深</translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation>选择色彩格式和位深</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation>启用后，将使用 Deepstack 扫描图像</translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation>自动扫描框识别</translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation>选择预扫描后自动识别扫描框的算法</translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation>扫描框预设</translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation>选择要应用于新扫描框的扫描框预设</translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation>为新建的扫描框选择预设</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation>进入单次归档命令模式</translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation>高分辨率预扫描</translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation>选择预扫描系数</translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation>在数据库中保留条目</translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation>已处理扫描框的信息在数据库中保留的天数。 </translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation>已处理文件的旧条目在数据库中保留的天数。</translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation>单次归档命令密码</translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation>输入 SCA 密码，使只有 SCA 管理员才能进入或退出 SCA 模式</translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation>指定进入或退出单次归档命令模式所需的单次归档命令密码</translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation>再次输入密码</translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation>再次输入单次归档命令密码</translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation>再次输入 SCA 密码</translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation>确认旧密码</translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation>必须先输入旧密码，才能接受新密码</translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation>必须先输入旧密码，才能设置新密码</translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation>每次归档运行的总数据量：</translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation>单次归档命令运行期间生成文件的估计总数据量</translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation>单次归档命令运行一次将生成的文件总大小提示</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>可用磁盘空间：</translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation>硬盘所选路径上的可用磁盘空间。</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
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
        <translation>长边</translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation>短边</translation>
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
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>导出 Velmora 的首选项。导出的首选项可在服务对话框中重新加载。</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation>启用/停用以低分辨率进行预扫描</translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation>草稿预扫描</translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation>启用/停用以低分辨率进行扫描</translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation>草稿扫描</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation>启用/停用预览使用 Deepstack（如适用）</translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation>Deepstack 预览</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation>启用/停用在打开支持 100% 缩放的滤镜对话框时自动执行 100% 预扫描</translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation>自动 100% 预扫描</translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation>启用/停用在执行任何 100% 预扫描时自动额外执行红外预扫描</translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation>始终进行 100% 红外预扫描</translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation>以光学分辨率执行三线扫描</translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation>启用/停用灰度模式下的色彩校正</translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation>灰度模式下的色彩校正</translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation>为每个色彩通道设置模拟增益</translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation>模拟增益</translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation>模拟增益已被自动曝光停用</translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation>启用/停用在预扫描之前进行一次影响模拟增益值的扫描。</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation>启动应用程序时询问是否加载上次保存的作业</translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation>启动时建议上次的作业</translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation>建议保存当前作业</translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation>首次打开概览对话框时自动刷新缩略图。</translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation>首次显示时自动刷新概览</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;从概览对话框将图像添加到作业管理器后，以单次批量方式预扫描所有图像。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation>自动预扫描概览中的图像</translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation>对胶片夹上找到的扫描框使用预设焦距而非自动对焦</translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation>胶片夹使用预设焦距</translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation>确定批量模式下的扫描次数</translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation>批量模式下的扫描次数</translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation>决定当图像尺寸足够大时是否将 RoDiRU 嵌入 TIFF。</translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation>包含 RoDiRU</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用/停用对每个扫描框默认应用自动锐度。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation>自动锐度</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation>设置 RGB 通道与红外通道之间的最大可能偏移（像素）。</translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation>iQLR 对齐的最大偏移</translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation>设置常规扫描与高曝光扫描之间的最大可能偏移。</translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation>Deepstack 对齐的最大偏移</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;设置停靠窗口的动画速度。滑块可在 1 秒（慢）到 0 秒（快，无动画）之间调整动画时长。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation>停靠窗口动画时长</translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation>设置停靠窗口的动画速度。滑块可在 1 秒（慢）到 0 秒（快，无动画）之间调整动画时长。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;决定作业管理器缩略图以正方形显示还是按各自的宽高比显示。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation>正方形作业管理器缩略图</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;启用简化的用户界面，隐藏与 Ostrel 扫描无关的工具。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation>Ostrel 模式</translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation>选择批量处理完成时播放的声音文件。</translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation>处理完成提示音</translation>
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
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation>导出 Velmora 的首选项。导出的首选项可在服务对话框中重新加载。</translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation>设置在缩略图区域中水平滚动时鼠标滚轮（或鼠标区域）的速度。</translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation>鼠标滚轮滚动速度</translation>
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
        <translation>监视当前活动的 ZRX 文件夹中新增和删除的文件。</translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation>监视文件夹中新增和删除的文件</translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation>启用后，ZRX 会定期检查当前文件夹中是否有图像已被其他程序更改。对于包含 2000 张以上图像的文件夹，这可能需要一些计算时间。</translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation>监视文件夹中修改的文件</translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切换到正常缩放，调整效果不可见</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>切换到 100% 缩放，调整效果可见</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation>选择 PLIX 预设</translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation>PLIX 轻度</translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation>PLIX 中度</translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation>PLIX 强度</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>力度</translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation>设置 PLIX 效果强度 – 设置过高时图像可能显得不自然</translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation>强度值（%）</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation>设置噪点检测阈值。数值过高可能会把图像细节识别为噪点</translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation>设置阈值，将较暗色调排除在 PLIX 处理之外（数值越高排除越多）</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部限值</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation>切换到正常缩放，调整效果不可见</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation>切换到 100% 缩放，调整效果可见</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation>选择显示方式</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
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
        <translation>选择用于标记检测到的缺陷的颜色。</translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation>缺陷类型</translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation>选择要处理的缺陷类型</translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation>暗色缺陷</translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation>亮色缺陷</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>检测</translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation>设置检测灵敏度</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>图块大小</translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation>设置要识别为缺陷的伪影大小</translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation>缺陷标记</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation>设置标记笔大小</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation>设置标记笔强度</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减弱</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation>设置橡皮擦大小</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation>确定（不再警告）</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation>不再显示警告。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>不再显示此消息。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation>注意！无法打开日志文件。</translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation>文件路径为 %1。请检查您对该文件夹的权限。存在此类权限问题时，应用程序可能无法正常运行！</translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation>提交</translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation>数据库查看器</translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation>无法保存所做的编辑。</translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation>自定义： </translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation>所有扫描仪</translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>标记错误</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation>裁剪模式</translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation>移动裁剪框</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation>添加阴影</translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation>移除阴影</translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation>编辑阴影</translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation>图像尺寸</translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation>扫描尺寸</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation>启动扫描仪时出现问题。
请确认驱动程序已正确安装。
程序即将退出...</translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation>缺少重要文件夹，Velmora 未正确安装。
请重新安装，程序即将退出！</translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation>启动扫描仪时出现问题。
请确认驱动程序已正确安装。
目前无法使用此扫描仪...</translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation>图像设置</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>层次曲线</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>全局 CC</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>可选 CC</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>吸管</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation>仿制图章工具</translation>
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
        <translation>去网纹</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>图层 %1</translation>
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
        <translation>更强</translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation>更强 +</translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation>更强 ++</translation>
    </message>
    <message>
        <source>weaker</source>
        <translation>更弱</translation>
    </message>
    <message>
        <source>duller</source>
        <translation>更暗淡</translation>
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
        <translation>洋红 -</translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation>洋红 +</translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation>洋红 ++</translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation>更弱 +</translation>
    </message>
    <message>
        <source>redder</source>
        <translation>偏红</translation>
    </message>
    <message>
        <source>redder +</source>
        <translation>偏红 +</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>greener</source>
        <translation>偏绿</translation>
    </message>
    <message>
        <source>greener +</source>
        <translation>偏绿 +</translation>
    </message>
    <message>
        <source>duller +</source>
        <translation>更暗淡 +</translation>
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
        <translation>偏绿 ++</translation>
    </message>
    <message>
        <source>blue +</source>
        <translation>蓝 +</translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation>蓝 ++</translation>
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
        <translation>天蓝</translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation>天蓝 +</translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation>更暖 ++</translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation>仿制图章工具</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation>文件保持原来的状态。</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>正在载入...</translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation>无法读取您的设置，已将其重置。损坏的设置文件已保存为 %1。</translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;退出单次归档模式，返回常规 Velmora 软件。&lt;/p&gt;&lt;p&gt;需要单次归档命令密码&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation>使用 Kevalume 自动校正饱和度</translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation>设置色彩饱和度</translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation>饱和度值</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation>色彩矩阵</translation>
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
        <translation>为此颜色选择色彩校正</translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation>添加新图层（最多 4 个图层）</translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation>移至上一图层</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation>选择图层 #1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation>选择图层 #2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation>选择图层 #3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation>选择图层 #4</translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation>移至下一图层</translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation>删除图层（至少保留 1 个图层）</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation>重置当前颜色的校正（Alt 键 + 点击 = 全部重置）</translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation>设置饱和度值</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation> 饱和度：(A) 自适应或 (C) 经典方式</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation>拖动以添加颜色</translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation>拖动以调整</translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation>拖动以移除颜色</translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation>显示所选颜色</translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation>滚动视图；右键点击视图可更改图标大小或设置文字是否可见。</translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation>半径级别</translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation>设置 TORM 半径大小</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation>设置 TORM 强度</translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation>阴影宽度</translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation>设置阴影宽度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation>设置暗部色调的饱和度</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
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
        <translation>源</translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation>选择图像来源</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation>选择胶片制造商</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation>选择胶片类型</translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation>ISO/ASA</translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation>选择胶片感光度</translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation>启用/停用去除偏色</translation>
    </message>
    <message>
        <source>CCR</source>
        <translation>CCR</translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation>自动扩展橙色片基</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation>设置曝光级别</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>容差</translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation>设置橙色片基检测容差</translation>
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
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation>编辑所有曲线</translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation>编辑红色曲线</translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation>编辑绿色曲线</translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation>编辑蓝色曲线</translation>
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
        <translation>选择明度</translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation>编辑曲线</translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation>平滑曲线</translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation>保存负片曲线</translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation>保存曲线</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation>选择色彩模式：RGB/CMY</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高光</translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation>阴影级别</translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation>高光级别</translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation>保存设置，按住 &lt;ALT&gt; 可删除设置</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation>打开/关闭高级对话框</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation>切换到普通缩放，调整以近似方式显示</translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation>切换到 100% 缩放，调整以细节显示</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation>选择预设</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>力度</translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation>设置锐化强度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation>设置效果半径大小</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation>设置应用锐化的最小对比度阈值</translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation>过度锐化</translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation>设置过度锐化强度</translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation>亮部锐化</translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation>设置亮色光晕的锐化强度</translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation>暗部锐化</translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation>设置暗色光晕的锐化强度</translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation>暗部锐化值</translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation>暗部限值</translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation>设置阈值，将较暗色调（值越高越多）排除在锐化之外</translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation>设置效果半径大小 </translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation>柔和阴影</translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation>启用/停用阴影柔化</translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation>将数值恢复为默认值</translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation>显示曲线</translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation>显示/隐藏层次曲线</translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation>显示 CMY</translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation>切换曲线显示 (RGB/CMY)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation>保存此信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation>关闭此信息窗口</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation>保存上方曲线的图像</translation>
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
        <translation>当前归档运行</translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation>已完成的运行</translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation>归档参数</translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation>更改行高以显示更大的缩略图</translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation>删除上一次归档运行的结果。</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;退出单次归档模式，返回常规 Velmora 软件。&lt;/p&gt;&lt;p&gt;需要单次归档命令密码&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation>打开/关闭 Routewise</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>选择来源</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>选择要扫描的原稿类型</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Select task</source>
        <translation>选择任务</translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation>选择扫描原稿的用途</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>扫描框</translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation>查找/删除扫描框 – 载入/保存扫描框设置</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 返回上一步</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>启动 Routewise</translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation>切换到概览模式</translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation>切换到概览/预览模式</translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation>切换到预览模式</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation>为图像评级</translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation>为所选图像评级；单击第一颗星可取消评级</translation>
    </message>
    <message>
        <source>Label image</source>
        <translation>为图像加标签</translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation>用颜色标记或取消标记所选图像。</translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation>调整缩略图大小。</translation>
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
        <translation>转到上级文件夹</translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation>转到上次访问的文件夹</translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation>切换到缩略图视图。</translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation>切换到列表视图。</translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation>打开/关闭导航工具</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序方式</translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation>对图像和文件夹排序</translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation>返回上一级文件夹</translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation>文件数：9999</translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation>仅显示与筛选文字匹配的图像和文件夹。按 ESC 清除筛选。</translation>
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
        <translation>请连接您的 Dropbox 帐户，以便直接在 Velmora 中分享图像。</translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation>注册 Dropbox</translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation>图像大小：</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>发布</translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation>发布到您的 Dropbox 文件夹。</translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation>请连接您的 Flickr 帐户，以便直接在 Velmora 中分享图像。</translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation>注册 Flickr</translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation>仅自己</translation>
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
        <translation>发布</translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation>将当前图像上传到您的 Flickr 账户</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Set name</source>
        <translation>相册名称</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>图像大小</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation>取消扫描框识别</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation>要校正校准 ICC 配置文件中的偏色，您可以打印中性色标并手动调整配置文件。</translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation>步长决定中性测试色标上相邻色块之间的变化幅度。数值越大，色彩步进越大；数值越小，步进越精细。</translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation>纸张和打印设置</translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation>打印中性色标*</translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation>选择步长：</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>选择色标：</translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation>调整：</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation>* 打印中性色标前，请务必在打印机驱动程序中停用所有色彩管理功能。</translation>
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
        <translation>请在每张色标上找出最接近中性灰的色块，并在下方矩阵中输入该色块的编号。</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>保存配置文件</translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation>高光：</translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation>中间调：</translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation>阴影：</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请关闭打印机驱动程序中的色彩管理！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation>打印测试色标</translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation>打印测试色标时，将根据编辑后的矩阵保存并应用当前状态。</translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation>打印测试图像</translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation>打印测试图像时使用矩阵中的当前设置，但不会保存。请手动保存。</translation>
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
        <translation>完成编辑。</translation>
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
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation>仅 Velmora 配置文件</translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation>按“由 Velmora 创建”筛选输出配置文件列表，或显示全部。</translation>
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
        <translation>&lt;b&gt;配置文件编辑器&lt;/b&gt; - 第 1 步，共 2 步 - 打印中性色标</translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation>打印测试图像</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;为评估当前设置，您现在可以打印一张测试图像。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>未选择图像</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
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
        <translation>蒙版</translation>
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
        <translation>蒙版模式</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>蒙版</translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation>选择要校正的蒙版</translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation>刷新缩略图</translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation>扫描已插入的胶片夹以刷新所有缩略图。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation>停止当前概览扫描</translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation>添加所选</translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation>将所选图像添加到作业管理器</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation>批量扫描的偏移、索引、范围等附加设置</translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation>调整偏移</translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation>向左/右移动胶片夹</translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation>关闭对话框</translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation>关闭对话框，不进行预扫描</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation>关闭对话框并预扫描</translation>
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
        <translation>单元格</translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation>适合缩放</translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation>旋转以适合</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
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
        <translation>全部适合</translation>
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
        <translation>移除说明文字</translation>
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
        <translation>边框</translation>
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
        <translation>网格</translation>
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
        <translation>间距</translation>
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
        <translation>单元格</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation>方形化</translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation>正在扫描图像</translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation>Paginor 打印</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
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
        <translation>按此显示本地文件夹导航面板。</translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation>显示打印选项面板。</translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation>显示带变换设置的图像 &amp; 版面校准面板。</translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation>打印机配置文件：</translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation>选择 ICC 配置文件</translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation>渲染意图：</translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation>选择渲染意图</translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation>请在打印机驱动程序中关闭色彩管理。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation>选择打印机</translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation>分辨率  </translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation>点击设置纸张格式</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation>点击开始打印</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation>向图像区域添加文本</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>编辑所选项</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>标尺</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>参考线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation>文本左对齐</translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation>清除变换</translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation>快速帮助</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>添加图像</translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation>顺时针旋转 90°</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation>将图像框顺时针旋转 90 度</translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation>逆时针旋转 90°</translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation>将图像框逆时针旋转 90 度</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation>垂直翻转图像框</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation>水平翻转图像框</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation>将图像框在预览窗口中居中</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>适合页面</translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation>缩放图像框以适合页面</translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation>帮助视频</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation>视图放大 10%</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation>视图缩小 10%</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation>居中对齐</translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation>文本居中对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation>文本右对齐</translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation>文本两端对齐</translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation>字体设置</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>设置字体</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>裁剪图像</translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation>添加标题</translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation>添加标题</translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation>添加版权</translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation>添加版权信息</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation>字体放大</translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation>字体缩小</translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation>移到最前</translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation>移到最后</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation>这是标尺。</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;justify&quot;&gt;这是打印预览。按住 &lt;b&gt;Alt&lt;/b&gt; 键并使用&lt;b&gt;鼠标中键&lt;/b&gt;可放大和缩小。按住 &lt;b&gt;Ctrl&lt;/b&gt; 键（Mac OS 上为 &lt;b&gt;Cmd&lt;/b&gt;）可拖动。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation>这是缩放百分比。可以从列表中选择预定义的缩放百分比，也可以手动输入数值。</translation>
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
        <translation>打印机设置</translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation>标尺设置</translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation>标尺单位</translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation>选择标尺的度量单位</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation>启用/停用网格</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>选择网格颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Line every</source>
        <translation>网格线间隔</translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation>设置网格线之间的间距</translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation>选择网格度量单位</translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation>细分</translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation>设置网格细分数</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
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
        <translation>变换</translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation>选择度量单位</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation>设置图像框的 X 轴位置</translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation>设置图像框的 Y 轴位置</translation>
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
        <translation>设置图像框宽度</translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation>设置图像框高度</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>宽：</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高：</translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation>设置图像框缩放系数百分比（100 为原始大小）</translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation>设置图像框旋转角度（0 为不旋转）</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度：</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation>100 dpi</translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation>原始图像分辨率</translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation>图像缩放系数</translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation>打印图像分辨率</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation>设置图像框缩放系数（100 为原始大小）</translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation>扫描分辨率无法覆盖此缩放比例。</translation>
    </message>
    <message>
        <source>Input </source>
        <translation>输入 </translation>
    </message>
    <message>
        <source>Output </source>
        <translation>输出 </translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation>适合高度</translation>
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
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>纸张：</translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation>墨水：</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>设置：</translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation>&lt;b&gt;打印机特性化&lt;/b&gt; - 第 1 步，共 4 步 - 设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此向导将引导您完成 ICC 打印机配置文件的创建过程。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation>&lt;b&gt;请填写以下信息&lt;b&gt;</translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation>&lt;b&gt;打印机特性化&lt;/b&gt; - 第 2 步，共 4 步 - 打印色标</translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation>请选择与最终打印完全相同的纸张和质量设置。打印色标时，请关闭打印机驱动程序中的所有色彩管理功能。</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation>打印特性化色标</translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation>&lt;b&gt;打印机特性化&lt;/b&gt; - 第 3 步，共 4 步 - 扫描色标</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请待打印的色标完全干燥后再扫描。有些纸张需要长达 24 小时才能完全干燥。您可以现在关闭向导，稍后继续特性化过程。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation>扫描特性化色标</translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation>&lt;b&gt;打印机特性化&lt;/b&gt; - 第 4 步，共 4 步 - 创建 ICC 配置文件</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;向导正在创建 ICC 配置文件，使您的打印机能够输出色彩准确的图像。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation>开始扫描所有扫描框</translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation>Routewise</translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation>Routewise 未激活。点击此处激活</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation>启动 Routewise</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation>Routewise - 返回上一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation>取消预扫描</translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation>预扫描</translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation>开始预扫描</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation>打开 ZRX 中所选的文件。在 Routewise 模式下打开文件浏览器。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation>选择分辨率</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation>选择文件名和路径</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation>标准自动调整</translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation>自动 CCR</translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation>自动调整并去除偏色</translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation>重置自动</translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation>重置自动调整</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation>显示直方图对话框</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>层次曲线</translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation>显示层次曲线对话框</translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation>全局 CC</translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation>显示全局色彩校正对话框</translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation>可选 CC</translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation>显示可选颜色校正对话框</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>风景</translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation>风景自动调整</translation>
    </message>
    <message>
        <source>TORM</source>
        <translation>TORM</translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation>显示 Tormalux 对话框</translation>
    </message>
    <message>
        <source>USM</source>
        <translation>USM</translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation>显示 USM 锐化对话框</translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation>删除当前</translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation>删除当前扫描框</translation>
    </message>
    <message>
        <source>White Point</source>
        <translation>白场</translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation>手动设置白场</translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation>中性点</translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation>手动设置中性点</translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation>黑场</translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation>手动设置黑场</translation>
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
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation>逆时针旋转预览</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation>水平翻转预览</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation>垂直翻转预览</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation>缩放回完整图像</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>人像</translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation>人像自动调整</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪景</translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation>雪景自动调整</translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation>PLIX</translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation>显示 PLIX 对话框</translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation>iQLR</translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation>显示 iQLR 对话框</translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation>QLRx</translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation>显示 QLR 对话框</translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation>MZWR</translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation>显示 Mezwara 对话框</translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation>Tonaquist</translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation>显示 Tonaquist 对话框</translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation>去网纹</translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation>显示去网纹对话框</translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation>顺时针旋转预览</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation>显示图像信息</translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation>Deepstack</translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation>启用/停用 Deepstack</translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation>48 → 24 Bit</translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation>选择输出色彩格式和位深</translation>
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
        <translation>选择要扫描的材料类型</translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation>Kodachrome</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负片</translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation>选择要扫描的原稿类型</translation>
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
        <translation>宽幅透射稿</translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation>批量扫描</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation>编辑自动、CMS 等选项</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>傍晚</translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation>傍晚自动调整</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation>金色自动调整</translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation>H 偏色</translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation>高光偏色自动调整</translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation>HS 偏色</translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation>高光和阴影偏色自动调整</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation>夜景自动调整</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>肤色</translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation>肤色自动调整</translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation>S 偏色</translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation>阴影偏色自动调整</translation>
    </message>
    <message>
        <source>Technic</source>
        <translation>技术</translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation>技术自动调整</translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation>标准校准</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation>使用标准色标开始 IT8 校准</translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation>高级校准</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation>使用高级单页色标开始 IT8 校准</translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation>高级三片校准</translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation>使用高级三片幻灯片色标开始 IT8 校准</translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation>打印校准</translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation>开始打印机校准</translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation>软打样</translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation>启用/停用软打样</translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation>显示蒙版</translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation>在预览中显示/隐藏蒙版</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation>删除所有扫描框</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation>显示常规帮助</translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation>Velmora 网站</translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation>访问 Velmora 网站</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation>35 mm 幻灯片夹</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation>识别 35 mm 幻灯片夹的扫描框</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation>35 mm 胶片条夹</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation>识别 35 mm 胶片条夹的扫描框</translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation>4 x 5 英寸幻灯片夹</translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation>识别 4 x 5 英寸幻灯片夹的扫描框</translation>
    </message>
    <message>
        <source>All frames</source>
        <translation>所有扫描框</translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation>识别所有扫描框</translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation>将设置复制到所有扫描框</translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation>将扫描框设置复制到所有扫描框</translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation>35 mm 幻灯片</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation>识别 35 mm 幻灯片的扫描框</translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation>35 mm 胶片条</translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation>识别 35 mm 胶片条的扫描框</translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation>6 x 4,5 cm 幻灯片</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation>识别 6 x 4,5 cm 幻灯片的扫描框</translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation>6 x 6 cm 幻灯片</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation>识别 6 x 6 cm 幻灯片的扫描框</translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation>6 x 7 cm 幻灯片</translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation>识别 6 x 7 cm 幻灯片的扫描框</translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation>6 cm 幻灯片夹</translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation>识别 6 cm 幻灯片夹的扫描框</translation>
    </message>
    <message>
        <source>AF off</source>
        <translation>AF 关</translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation>自动对焦已关闭</translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation>选择 AF 点</translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation>设置自定义自动对焦点</translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation>自动 AF 点</translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation>自动搜索自动对焦点</translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation>手动对焦</translation>
    </message>
    <message>
        <source>ManF</source>
        <translation>ManF</translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation>打开手动对焦对话框</translation>
    </message>
    <message>
        <source>AF on</source>
        <translation>AF 开</translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation>自动对焦已开启</translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation>固定对焦</translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation>使用固定对焦：点击可依次切换所有可用模式。</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation>保存图像设置</translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation>保存扫描框组</translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation>保存一组扫描框</translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation>重置扫描框</translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation>重置当前扫描框的所有设置</translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation>IPTC</translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation>编辑 IPTC 元数据</translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation>Paginor</translation>
    </message>
    <message>
        <source>JobMan.</source>
        <translation>作业管理</translation>
    </message>
    <message>
        <source>JobManager</source>
        <translation>作业管理器</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation>弹出胶片</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation>为已插入胶片夹中的所有图像创建缩略图预览。根据此预览选择图像并将其添加到作业管理器进行扫描。</translation>
    </message>
    <message>
        <source>about</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation>加载下一卷胶片或下一张幻灯片</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation>加载上一卷胶片或上一张幻灯片</translation>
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
        <translation>透射 35mm 幻灯片</translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation>透射 35mm 胶片</translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation>校准灯管</translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation>校准扫描仪</translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation>透射 6 x 12</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation>打开更新对话框</translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation>最大化当前扫描框</translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation>将扫描框扩大到整个预览区域</translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation>保存当前作业</translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation>当前作业另存为</translation>
    </message>
    <message>
        <source>New Job</source>
        <translation>新建作业</translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation>多作业...</translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation>打开多作业对话框</translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation>显示所有窗口</translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation>使所有窗口可见</translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation>展开浮动窗口</translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation>展开所有窗口</translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation>所有窗口停靠</translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation>将所有窗口停靠到停靠区</translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation>折叠浮动窗口</translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation>折叠 Velmora 停靠区中的所有窗口</translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation>折叠停靠窗口</translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation>展开停靠窗口</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation>分享到网络服务</translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation>翻转方向</translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation>切换当前扫描框的横向/纵向方向</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation>自动图像优化：文档</translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation>  ZRX  </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;切换 ZRX 模式。在预览区域中双击也可切换到 ZRX 模式。&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;不在 ZRX 模式时，&lt;ALT&gt; 键 + 鼠标左键单击可更新预览，&lt;SHIFT&gt; 键 + 鼠标左键单击可打开系统文件浏览器。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation>Ostrel</translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation>Ostrel 自动调整</translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation>选择下一个扫描框</translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation>从扫描框列表中选择下一个扫描框</translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation>选择上一个扫描框</translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation>从扫描框列表中选择上一个扫描框</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation>打开 Kelvara 应用程序</translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation>导出为热文件夹预设</translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation>将扫描框设置导出到 Kelvara</translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation>Velmora 支持</translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation>访问 Velmora 支持页面</translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation>删除所有扫描框组并创建新的默认扫描框组</translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation>新建扫描框组</translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation>当前扫描框组另存为</translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation>请求在线支持</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation>显示仿制图章工具对话框</translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation>新建作业</translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation>新建作业</translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation>当前作业另存为</translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation>保存作业</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>保存作业</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation>关灯</translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation>检查过时的框架</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;打开显示过时框架的窗口&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation>起始编号：</translation>
    </message>
    <message>
        <source>Index active</source>
        <translation>启用编号</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation>截去文件名末尾的数字</translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation>启用后，将截去文件名末尾已有的数字。
在批处理中使用“另存为”对话框的自动编号命名选项时很有用。</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation>处理作业管理器中选定的条目</translation>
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
        <translation>账户&lt;br&gt;说明：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation>打开 QuickTime 教程视频</translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation>打开 PDF 帮助文档</translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation>正在上传</translation>
    </message>
</context>
</TS>
