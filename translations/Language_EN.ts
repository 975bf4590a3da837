<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>ApplicationChoser</name>
    <message>
        <source>Choose application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed applications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open file browser for choosing an application that is not listed in the installed application list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choosen application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel choosing an application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm the chosen application and close the dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Application:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloneToolWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please hold down the Alt key and click inside the image to select a cloning source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvAboutDialog</name>
    <message>
        <source>About Kelvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildnumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VersionRevision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build number: NOTDEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the current and unique buildnumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScannerName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third-party licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright &amp;copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.&lt;/p&gt;&lt;p&gt;Protected by the following patents of %1: %2.&lt;/p&gt;&lt;table border=&quot;0&quot; cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office telephone:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%3&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Head office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Branch office fax:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;%5&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Homepage:&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;&lt;a href=&quot;%6&quot;&gt;%6&lt;/a&gt;&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p&gt;&lt;b&gt;JPEG&lt;/b&gt;&lt;br&gt;This software is based in part on the work of the Independent JPEG Group.&lt;br&gt;&lt;b&gt;Adobe Software Developer&apos;s Kit&lt;/b&gt;&lt;br&gt;The image-editor plug-in of this software is built with the Adobe Software Developer&apos;s Kit.&lt;br&gt;&lt;b&gt;Flickr and Dropbox&lt;/b&gt;&lt;br&gt;This product uses the Flickr API but is not endorsed or certified by Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.&lt;/p&gt;</source>
        <extracomment>The about box&apos;s notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Ok   </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvAnalogGainDialog</name>
    <message>
        <source>Analog Gain</source>
        <comment>Analog Gain Dialog Title</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvBaseFrameFindingController</name>
    <message>
        <source>Finding frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying user specified &quot;Find Frames: Outset&quot; settings has led to an unusable scan frame. Therefore, the outset setting has been adjusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating frames ...</source>
        <comment>Label in dialog that shows frame finding animated gif</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for high
resolution data ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing Analysis Window...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDatabaseViewerModel</name>
    <message>
        <source>The rows of this table cannot be told apart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1 is no longer in the table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows cannot be added here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows cannot be removed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDeltaEDialog</name>
    <message>
        <source>Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Color Calibration Target</source>
        <comment>type of it8 target used in DeltaE-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration successfully completed!</source>
        <comment>Intro for calibration success</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora will now set up an individual color profile for your scanner for improved color accuracy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy accurate colors!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We recommend to repeat the calibration at regular intervals and after temperature fluctuations in particular. For a deeper understanding of what an average deltaE value is, please find more information </source>
        <comment>Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige Ueberesetzung von here).</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>here!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDensitometerUI</name>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDialogMaskDelete</name>
    <message>
        <source>Delete Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the masks to delete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectColorModes</name>
    <message>
        <source>Select Color Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the color modes for the current task:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB 48</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB 48 RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB 64 Quorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray 16 RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray 32 Quorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BW 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDialogSelectDestMode</name>
    <message>
        <source>Select Destination Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the destination mode for the current task:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDialogTonaquistProfileDelete</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Tonaquist Profiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDisclaimer</name>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDisclaimerDialog</name>
    <message>
        <source>the installed Velmora version and its build identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the language of the user interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of the operating system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the product identifier of the connected scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We would like to provide you with free software updates which increase the performance and stability of the Velmora software, which might fix issues and glitches and which might even contain new free software functions. We want you to enjoy our product in the best possible way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your privacy is important to us. In conformity with data protection laws, we therefore ask for your approval to send the necessary data to get free updates for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The communication is encrypted and data won&apos;t be given to third parties. Included data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading free Velmora updates in the future.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I agree with the transfer of data for the purpose of downloading the free Velmora update this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(You can reset the data transfer settings in the Velmora preferences &gt; general tab, if you change your mind later on.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDockWidget</name>
    <message>
        <source>Expand dialog</source>
        <comment>Expand Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse dialog</source>
        <comment>Collapse Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Float dialog</source>
        <comment>Makes Dock Window Floating Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock dialog</source>
        <comment>Makes Dock Window Dock Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate this tool</source>
        <comment>Deactivate Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate this tool</source>
        <comment>Activate Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDocumentWindow</name>
    <message>
        <source>Input Profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvDropboxExport</name>
    <message>
        <source>Show the uploaded image in Dropbox directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropbox account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to Dropbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to Dropbox failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem connecting to Dropbox.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please allow Velmora access to your Dropbox account by clicking &quot;Allow&quot; in the web page that has just opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the authorization code provided to you by Dropbox here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvExif</name>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creative program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center weighted average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multispot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluorescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudy weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight fluorescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day white fluorescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool white fluorescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White fluorescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard light A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard light B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard light C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D55</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO studio tungsten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other light source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash did not fire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strobe return light not detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strobe return light detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, return light detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash did not fire, compulsory flash mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash did not fire, auto mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, auto mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, red-eye reduction mode, return light detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, auto mode, red-eye reduction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light not detected, red-eye reduction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash fired, auto mode, return light detected, red-eye reduction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ym</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <comment>nicht benennbar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits per sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document name</source>
        <comment>Dokumentname</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples per pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date time shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date time digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max aperture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal plane resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital zoom ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal length in 35mm film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene capture type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject distance range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique image id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook user</source>
        <comment>Facebook-Benutzer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flickr user</source>
        <comment>Flickr-Benutzer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picasa user</source>
        <comment>Picasa-Benutzer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color temperature</source>
        <comment>Farbtemperatur</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseForm</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holder positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start frame finding after value change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run frame finding immediately after a change in the algorithm settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> gamma </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> box filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copy the selected measurement object&lt;/p&gt;&lt;p&gt;STRG+V&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Delete the selected measurement object&lt;/p&gt;&lt;p&gt;DEL&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Start adding a measurement object, depending on the active tab&lt;/p&gt;&lt;p&gt;STRG+PLUS&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++, Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel current frame finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details about searching for reference points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>should the film holder be searched for reference points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paint reference search area, threshold image and found reference points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted reference search area, threshold image and reference points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance value for expected distance between each two of the found reference points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gamma filtering applied on the whole image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paint blurred image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>applied gamma value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of box filters used for blurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted blurred image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details about searching for orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;paint search areas and intermediate results for finding the orientation of the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;opacity for painted orientation search areas and intermediate values&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paint found short borders of film strips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted short borders of found filmstrips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted short borders of found film strips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paint vertical search areas and threshold image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted verical search areas and threshold image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paint horizontal search areas and threshold image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted horizontal search areas and threshold image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paint threshold image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opacity for painted threshold image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left position of selected line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right position of line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Position Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Position Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Position Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Position Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letf Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all measurement objects into an xml-file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRG+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load measurement object from a saved xml-file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRG+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run frame finding with given settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFFAnalyseWindow</name>
    <message>
        <source>HolderBasedFrameFindingAnalyser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFileDialog</name>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilePathDB</name>
    <message>
        <source>Pasted images database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecent</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilePathRecentThread</name>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterCMS</name>
    <message>
        <source>CMS</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterDescreening</name>
    <message>
        <source>Descreening</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterGamma</name>
    <message>
        <source>Gamma</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterGradation</name>
    <message>
        <source>Gradation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR1</name>
    <message>
        <source>iQLR Part 1</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR2</name>
    <message>
        <source>iQLR Part 2</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR3</name>
    <message>
        <source>iQLR Part 3</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterIQLR4</name>
    <message>
        <source>iQLR Part 4</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCMS</name>
    <message>
        <source>Colormode not known yet</source>
        <comment>Farbmodus noch unbekannt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colormode</source>
        <comment>Farbmodus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMS settings</source>
        <comment>Farbmanagement-Einstellungen, CMS = Colormanagmentsystem</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image colormode</source>
        <comment>Farbmodus des Bildes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input profile</source>
        <comment>Eingabeprofil</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No embedded profile</source>
        <comment>Kein eingebettetes Profil</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedded profile</source>
        <comment>Eingebettetes Profil</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer embedded profile.</source>
        <comment>Eingebettetes Profil bevorzugen.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <comment>Nicht gesetzt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output profile</source>
        <comment>Ausgabeprofil</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profile</source>
        <comment>Kein Profil</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input profiles</source>
        <comment>Eingabeprofile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidirectional profiles</source>
        <comment>Bidirektionale Profile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output profiles</source>
        <comment>Ausgabe Profile</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCameraRaw</name>
    <message>
        <source>Camera settings</source>
        <comment>Kameraeinstellungen</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceCloneTool</name>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use the Clone-Tool, it is
necessary to activate HQ mode.</source>
        <comment>HQ Modus aktivieren um das Clone-Tool nutzen zu koennen. Text bitte schmal halten, bzw. mit Zeilenumbruechen arbeiten!</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceDescreening</name>
    <message>
        <source>Auto scan 100%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceGradation</name>
    <message>
        <source>Shadow</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Text at Edit field beneath Histogram</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>separate</source>
        <comment>ComboBox entry for separate Histogram Display</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transparent</source>
        <comment>ComboBox entry for transparent Histogram Display</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>additive</source>
        <comment>ComboBox entry for additive Histogram Display</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full size image is currently being loaded and processed to compute the histogram. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicking this button will prepare and display the full size image histogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greyscales:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceIQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected. Press the alt-key to invert the behaviour of this tool.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceOptions</name>
    <message>
        <source>Typesetter (600 ppi)</source>
        <comment>Typesetter (600 ppi)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Quality 1 (300 ppi)</source>
        <comment>High Quality 1 (300 ppi)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo Quality 2 (225 ppi)</source>
        <comment>High Quality 2 (225 ppi)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft (150 ppi)</source>
        <comment>Draft (150 ppi)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web (72 ppi)</source>
        <comment>Web (72 ppi)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppi</source>
        <comment>ppi</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lpcm</source>
        <comment>lpcm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frame finding</source>
        <comment>Entry in frame finding menu of single archive command tab in prefs dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frame settings</source>
        <comment>Entry in frame settings menu of single archive command tab in prefs dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan area will be automatically adjusted when an image is previewed for the first time or during the batch scan if no preview was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Gain is disabled in Negative mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Analog Gain for each color-channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZRX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <comment>Pixel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Default</source>
        <comment>first entry in Option&apos;s Default setting popup</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ICC Profile embedded in the currently selected image is buffered as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previously chosen input profile is ignored because of Tonaquist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input profile selection is deactivated. Please choose a color management engine for &quot;Input -&gt; Working Space&quot; conversion first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <comment>translate this as Landschaft!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <comment>Export</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNG</source>
        <comment>DNG</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF</source>
        <comment>TIFF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSD</source>
        <comment>PSD</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <comment>JPEG</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JP2</source>
        <comment>JP2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <comment>PDF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination mode for built-in tasks cannot be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sound file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-valid file selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora cannot play the selected audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activated Input profile will interfere with Auto Exposure.&lt;br&gt;Thus the Auto Exposure-option is deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal color space has been set to ECI RGB v2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal color space has been set to Adobe RGB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure would interfere with color management - thus the input profiles are deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activation can slow down the application!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional calculations on huge amount of data will be needed! This can slow down the application and should be activated carefully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For all scan frames, the selected tool dialog preset will change tool dialog positions and states of all dialogs included with the preset. Any activated tools not included with the preset, will be reset and closed. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply tool preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset with the given name already exists. Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool preset could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool preset could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora will ask your permission before sending personal update data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task name </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> already exists! Please remove first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone Current Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the user-defined task </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in tasks cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan resolution too high!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current settings would exceed the maximum optical resolution of the scanner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current settings allow only %1 further archive runs before your disk space will be exceeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen frame setting %1 is not compatible with the selected output color format and can not be used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No password has been set!</source>
        <comment>Error description before starting SingleArchiveMode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Default&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePLIX</name>
    <message>
        <source>Auto scan 100%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfacePreview100</name>
    <message>
        <source>Exact preview enabled.</source>
        <comment>Preview on mode, calculate just the visible area</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact preview for full area enabled.</source>
        <comment>Preview on mode, calculation on the whole area of the scan frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact preview disabled.</source>
        <comment>Preview off mode</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing exact preview.</source>
        <comment>Preview vorbereiten</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceQLR</name>
    <message>
        <source>Auto scan 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the marker to fine-tune the detection intensity in selected image areas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use the eraser to prevent certain areas from being corrected.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceSCC</name>
    <message>
        <source>Save Preset</source>
        <comment>Save Preset Menu Item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Color</source>
        <comment>Reset Color Menu Item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Preset</source>
        <comment>Title of save preset Dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset title:</source>
        <comment>Save Preset label</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceScale</name>
    <message>
        <source>Scaling settings</source>
        <comment>Skalierungseinstellungen</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation algorithm</source>
        <comment>Interpolationsalgorithmus</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceTonaquist</name>
    <message>
        <source>Cannot save Tonaquist profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film Name (Vendor Brand Type):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterInterfaceUSM</name>
    <message>
        <source>Auto scan 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less Auto Sharpness (-)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Auto Sharpness</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Auto Sharpness (+)</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Menu item in usm filters auto sharpness menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterMZWR</name>
    <message>
        <source>MZWR</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterOptions</name>
    <message>
        <source>Archive</source>
        <comment>default file name for single archive command</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <comment>default folder name underneath the pictures folder for single archive command</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <comment>Label in SingleArchivePrefs-tab, showing that the total file size in one </comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name not specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified path does not exist and could not be created!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified path is not a folder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected output color format and frame setting are not compatible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected scan medium and frame setting are not compatible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output size is not specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frame settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords do not match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old password is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterPLIX</name>
    <message>
        <source>PLIX</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterQLR</name>
    <message>
        <source>QLR</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterRotation</name>
    <message>
        <source>Rotation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterSCC</name>
    <message>
        <source>SCC</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterSaturation</name>
    <message>
        <source>Saturation</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterScale</name>
    <message>
        <source>Scale</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterTORM</name>
    <message>
        <source>TORM</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterTonaquist</name>
    <message>
        <source>Tonaquist</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFilterUSM</name>
    <message>
        <source>USM</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFinishedHotFolderProcessModel</name>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation date/time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the processed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview image; change the size of the image with the slider on the bottom of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time the file has been processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does the containing directory still exist? Click on the %1 symbol to open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFlickrExport</name>
    <message>
        <source>Problem with network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the uploaded image in flickr Photostream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flickr account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Set</source>
        <comment>new photoset in flickr</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem connecting to Flickr.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to Flickr failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to Flickr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press the OK button, once you have completed authorization through your web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photostream</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFolderSelectionLineEdit</name>
    <message>
        <source>Select Folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFrameEditor</name>
    <message>
        <source>Select Folder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFrameEditorUI</name>
    <message>
        <source>kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>Custom</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <comment>Zoll</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <comment>cm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <comment>mm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pica</source>
        <comment>Pica</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point</source>
        <comment>Punkt</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>Pixel</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <comment>A4</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A5</source>
        <comment>A5</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 cm x 15 cm</source>
        <comment>10 x 15 cm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 cm x 13 cm</source>
        <comment>9 x 13 cm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Legal</source>
        <comment>US Legal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US Letter</source>
        <comment>US Letter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>resolution</source>
        <comment>second part of &apos;1/2 resolution&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show example file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find example file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot generate preview html file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum image size</source>
        <comment>Maximum image size warning, first part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has been exceeded</source>
        <comment>Maximum image size warning, second part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 6.0 supports only</source>
        <comment>TIFF file size warning, first part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file sizes up to 4 GB</source>
        <comment>TIFF file size warning, second part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG supports areas up</source>
        <comment>JPEG area warning, first part. Keep translation short!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG area warning, second part. Keep translation short!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG2000 supports up</source>
        <comment>JPEG 2000 area warning, first part. Keep translation short!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to 65535x65535 pixels</source>
        <comment>JPEG 2000 area warning, second part. Keep translation short!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSD supports areas up</source>
        <comment>PSD area warning, first part. Keep translation short!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to 30000x30000 pixels</source>
        <comment>PSD area warning, second part. Keep translation short!</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13x18 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18x24 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18x43 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20x40 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24x30 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30x40 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>35x35 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>35x43 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8x10 Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10x12 Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x3 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x4 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x5 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6x8 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2,5x5 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard TV</source>
        <comment>TV format in routewise for presentation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD ready</source>
        <comment>TV format in routewise for presentation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full HD</source>
        <comment>TV format in routewise for presentation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCI 4k native</source>
        <comment>TV format in routewise for presentation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCI 4k CinemaScope</source>
        <comment>TV format in routewise for presentation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4K UHD</source>
        <comment>TV format in routewise for presentation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (600 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard (300 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low (150 ppi)</source>
        <comment>Ostrel&apos;s scan quality preset</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvFullscreenMode</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare fullscreen mode...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press ESC to exit “Lights off” view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press ESC to exit full screen view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active scan frame is outside the visible area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The “Lights off” view can only be used, if the active scan frame is visible in the preview area.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameList</name>
    <message>
        <source>Expected checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention! Raw image data has been modified since its creation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input CMS profile could not be found and was reset to default. Expected profile:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvGlobalFrameListEntry</name>
    <message>
        <source>Cancel</source>
        <comment>Cancel entry in jobManager after processing the whole list started</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image file</source>
        <comment>Open image file after successful processing in Job manager</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and paste settings from one frame to one or more frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Source file name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <comment>Name of the processed file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHelpButton</name>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHistoryItem</name>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHistoryWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHolderBasedFrameFindingController</name>
    <message>
        <source>A holder is not properly placed in position on the flatbed. Please adjust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please assure a properly placed holder to improve the Auto Frame Detection results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame finding requires a prescan. Please use frame finding after a prescan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should Velmora do an automatic prescan now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible area too small!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The size of the currently visible area is only (%3/%4) mm and therefore can not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible area contains no valid data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The film holder based frame finding searches on a predefined area of size (%1/%2) mm. The currently visible area does not contain an area of this size and therefore can not be used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolder</name>
    <message>
        <source>HotFolder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folder is not specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named %1 does already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No write access to folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name is not specified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; cannot be used as a file name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder %1 is already in use. Please choose a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame setting %1 does not exist any more!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 folder %2 does not exist and could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <comment>hot folder priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <comment>hot folder priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <comment>hot folder priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>urgent</source>
        <comment>hot folder priority</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolder %1 and HotFolder %2 feed each other: the results of each are processed again by the other without end. Please choose a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 folder %2 is no absolute path: a HotFolder names its folders from the root, as /home/scans/in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame setting %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderArchiveFolderWizardPage</name>
    <message>
        <source>The Archive Folder is a file folder, where the HotFolder will move the original unprocessed files to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move the original unprocessed files to after they have been successfully processed. It is possible to have several HotFolders use the same Archive Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBaseFolderWidget</name>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open native file browser for specifying a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderBasicsWizardPage</name>
    <message>
        <source>Basic Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description (not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those having a higher priority will run faster.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderController</name>
    <message>
        <source>The name &apos;%1&apos;&apos; is not unique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame settings are missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listed frame settings can not be removed because they are used in currently running HotFolders: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listed frame settings are assigned to HotFolders: %1!
Do you really want to delete them? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This frame settings can not be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some HotFolders are not valid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your new HotFolder has been successfully created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your HotFolder is ready to run: Click at the general start button at the bottom right of the main window to start all HotFolders. In the table view you can start individual HotFolders by clicking the entries of the Start/Stop column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New created HotFolder is not valid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolder has not been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncommitted changes!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy</source>
        <extracomment>the suffix of a copied hot folder&apos;s name</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A HotFolder can only be copied if it has no current errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete HotFolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do your really want delete the selected HotFolders?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all HotFolders could have been started:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolders are processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some HotFolders are currently processing! Stop processing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The definition %1 cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour server&apos;s options could not be read whole (%1), and with them which HotFolders were running. These HotFolders are paused until you start them: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolders are paused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderDestinationFolderWizardPage</name>
    <message>
        <source>The Destination Folder is a file folder, where the HotFolder will store the processed files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a Destination Folder. This is where the HotFolder will store your processed images in. You can have several HotFolders using the same Destination Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderErrorFolderWizardPage</name>
    <message>
        <source>The Error Folder is a file folder, where the HotFolder will store files that cannot get processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a folder, where the HotFolder should move files to, which cannot get processed without errors. It is possible to have several HotFolders use the same Error Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWidget</name>
    <message>
        <source>Limit file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate to set maximum width and height for processed images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum width for processed images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum height for processed images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate to specify an output resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output resolution in ppi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ppi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileSizeWizardPage</name>
    <message>
        <source>Optional: Output Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed image files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The limitations will only be applied to images that exceed the given size or resolution. Images with smaller dimensions will not be resized.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWidget</name>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality of the jpg-compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFileTypeWizardPage</name>
    <message>
        <source>Optional: File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you can additionally specify image quality and therewith the image compression rate. A lower quality means less file size. For certain file types you can also choose between 8 bit and 16 bit image data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWidget</name>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Shows a detailed description of the administrated filters that are defined by the frame setting.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the preset list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderFrameSettingsWizardPage</name>
    <message>
        <source>HotFolder Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A HotFolder preset is a set of your favorite parameters and tools, which you can export from Velmora scanner software or from Velmora RIR software using the “Export as HotFolder preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to have your HotFolder apply it automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you haven&apos;t created your own HotFolder preset yet or if you want to create a new one, you can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new HotFolder preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can leave this setup-navrel open and refresh the list by clicking on the “reload” button next to it after having exported the new preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is already running; bringing it up to front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application could not be started. Please check the logfile.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWidget</name>
    <message>
        <source>Choose an automatic image optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderImageAutomaticsWizardPage</name>
    <message>
        <source>Automatic Image Optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Automatic Image Optimization will optimize your images in terms of highlights, shadows and luminosity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can chose a general optimization preset (“Auto”) with or without Color Cast Removal (CCR) which fits most purposes or pick one of the optimization presets for typical settings from the drop-down menu below.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderIntroWizardPage</name>
    <message>
        <source>Intro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Setup-Navrel will lead you through the configuration of a new HotFolder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In following steps you will enter a name and description for your HotFolder. You will specify four different folders, which will be used as Source Folder, as Destination Folder, as Error Folder and as Archive Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images that are placed in the Source Folder will be adjusted according to your settings automatically. The processed files will be moved into the Destination Folder. In addition, the original images will be moved from the Source Folder to the Archive Folder as a backup. Files that can not be processed without error will be moved to the Error Folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finally, you will choose the optimization tools and settings that you want to apply to your images.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderModel</name>
    <message>
        <source>Start/Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to start or stop processing files in the corresponding HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing state of the HotFolder: pausing, watching or processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset of the HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority of the HotFolder; new incoming tasks are scheduled due to HotFolder priorities.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder in the local file system where incoming files are watched. This attribute is mandatory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Folder in the local file system where processed files are stored. This attribute is mandatory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Folder in the local file system where files are moved if the processing was erroneous.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Folder in the local file system where files are moved after the processing was successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Missing&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolder is not valid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSetupWizard</name>
    <message>
        <source>HotFolder Setup-Navrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist and could not be created. Please check if you have write access to the specific folder and try again or choose a different name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderSourceFolderWizardPage</name>
    <message>
        <source>The Source Folder is that file folder, which the HotFolder monitors for incoming files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HotFolder uses four %1different%2 folders. Please specify a Source Folder which the HotFolder will check for incoming images to be processed. You can have several HotFolders monitor the same source folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on the folder icon to select a folder or to create a new one. You need to pick different folders as Source, Target, Archive and Error Folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderTableView</name>
    <message>
        <source>First steps for creating a HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Setup-Navrel that will guide you setp by step creating a HotFolder or </source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1: Press the Add-button that will create a new HotFolder entry in the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2: Enter a HotFolder name into the &quot;Name&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    3: optional: Enter a custom description into the &quot;Description&quot; field</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    4: optional: Press the refresh button and choose a frame setting</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     (created in Varnel) from the &quot;Frame Settings&quot; menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     Open CMS and Export tabs for further settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    5: optional: Choose a priority from the &quot;Priority&quot; menu</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6: Create and specify Source and Destination Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7: Create and specify Error and Archive Folders</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8: Press the save button at the bottom right corner to create your HotFolder</source>
        <extracomment>help displayed in the hotfolder table if it is empty</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvHotFolderWizardPage</name>
    <message>
        <source>Info!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimal setup for your new HotFolder has been completed. There are two optional steps for you in case you want to change the file type or the output size. If you skip the settings, file type and output size and resolution will remain as they are. Finish the configuration of your HotFolder with the “Done” button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizChart</name>
    <message>
        <source>Profile editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1 of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing Neutral Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All targets (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizEdit</name>
    <message>
        <source>Profile editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2 of 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sample image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvICCProfEditWizIntro</name>
    <message>
        <source>Profile Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected ICC profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the selected profiles could not be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvICCProfileEditorWizard</name>
    <message>
        <source>Test Chart</source>
        <comment>Testchart</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <comment>Schatten</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone</source>
        <comment>Mitten</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <comment>Lichter</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step size:</source>
        <comment>Schrittweite:</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Edited ICC Profile</source>
        <comment>Editiertes ICC-Profil speichern</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <comment>Profile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>Warnung</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edited profile could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile has not been changed.
Do you really want to quit editing?</source>
        <comment>Das editierte Profil wurde noch nicht verändert.
Möchten Sie das Editieren wirklich beenden?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvIT8AutoMgr</name>
    <message>
        <source>Cancelled by User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in FindFrameIT8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No bar code available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong target type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong IT8 target type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected bar code does not match the chosen target type. Please restart the calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different target types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different IT8 target type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected bar code differs! Please restart the calibration using targets with same bar code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in GrayScale Linearity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in mean patch homogeneity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in CreateICC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large Delta-E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvIT8Calibration</name>
    <message>
        <source>Save ICC profile as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Profiles (*.icc *.icm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some characters of input &quot;%1&quot; were replaced.
The result would be &quot;%2&quot;.
Do you agree?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed characters include: regular letters in both cases, digits, _, ., +, -, &apos;space&apos;, ( and ).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICC profile name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please chose a filename with a maximum length of 40 characters.
The chosen name &quot;%1&quot; has a length of %2 characters (including the suffix).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ICC profile already exists!
Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvIT8Dialog</name>
    <message>
        <source>Auto IT8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IT8 Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <extracomment>part of page 1 or 2</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find IT8 Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <extracomment>Part of complex info in it8 dialog likee &apos;Zoom first slide&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom second slide&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <extracomment>Part of complex info in it8 dialog like &apos;Zoom third slide&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom %1 slide</source>
        <extracomment>%1 will be filled with &apos;first&apos;, &apos;second&apos; or &apos;third&apos;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on button &apos;Start&apos; for a retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find IT8 Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Bar Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please replace current calibration target page with slide %1 and click the &quot;Start&quot; button.</source>
        <extracomment>%1 will be replaced by a number, so in translations please write %1 again!</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvImageFileList</name>
    <message>
        <source>the file ends before its last row</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvInfoDialog</name>
    <message>
        <source>&amp;#60;None&amp;#62;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <comment>measurement unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <comment>measurement unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <comment>measurement unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pica</source>
        <comment>measurement unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point</source>
        <comment>measurement unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel</source>
        <comment>measurement unit</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIR Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kodachrome Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input &lt;html&gt;&amp;#8594;&lt;/html&gt; Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal &lt;html&gt;&amp;#8594;&lt;/html&gt; Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;#60;RGB&amp;#62;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to Output/Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to profile to embed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Black - Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Black - Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Black - Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Black - Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Black - Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Black - Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit White - Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit White - Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit White - Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit White - Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit White - Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit White - Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stronger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more skyblue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster (lpi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t get process- and filterlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCC (Layer %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLR (Layer %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iQLR (Layer %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Process all defects&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Process black defects&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Process white defects&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Matrix 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Matrix 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminance Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points Red (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points Green (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points Blue (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points Cyan (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points Magenta (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points Yellow (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points neutral (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Points (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as image... </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvIntroVideoHandler</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL for the start-up movie.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvIptc</name>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARM identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARM Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object attribute reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editorial update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sublemental category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixture identifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content location code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content location name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expiration time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action adviced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital creation time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originating program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By-line title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province/state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original transmission reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption abstract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writer editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rasterized caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language identifier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvJobManagerUI</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobManager</source>
        <comment>title of JobManager Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings of current job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of currently loaded  jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel current Job processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Job loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Job saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For deactivating this tool and closing its dialog, please wait until the current Job has been finished or cancel it.</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load a Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Jobs to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Job:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All filter settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply image automatics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy scan dimension settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include output path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include output file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include image orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color format and bit depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract %1 Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select and apply settings</source>
        <comment>title of JobManagers copy+paste window.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, this filter setting will be copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filters available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, all filters will be copied</source>
        <comment>Check box all filter settings in copy/paste dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kodachrome mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, type of photographic material will be copied</source>
        <comment>Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, color format and bit depth will be copied</source>
        <comment>Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, frame finding will be applied after loading the image</source>
        <comment>Check box find frames in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, image automatics will be applied after loading/scanning the image</source>
        <comment>Check box image automatics in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, image orientation will be copied</source>
        <comment>Check box include image orientation in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, scan dimension settings will be copied</source>
        <comment>Check box Scan Dimension in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, scan resolution settings will be copied</source>
        <comment>Check box Include Resolution in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, output path will be copied</source>
        <comment>Check box Include Output Path in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, output file name will be copied</source>
        <comment>Check box Include Output FileName in jobmanagers copy/paste-dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Job parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one Job entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvLoadTonaquistProgressWidget</name>
    <message>
        <source>Loading Tonaquist Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvLogFileTranslate</name>
    <message>
        <source>Help for Velmora is available in the online help of the program (menu Help).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support team contact: use the support request in the Help menu of the program, which sends this file along.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file holds information for the support team. You may delete any part of it that you do not want to share before you send it.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMainFloater</name>
    <message>
        <source>Image Dimensions</source>
        <comment>Image Geometry and resolution Settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Densitometer</source>
        <comment>Densitometer Dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Preview</source>
        <comment>Title of the preview window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Settings</source>
        <comment>Title of the settings window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigator</source>
        <comment>title of Navigator Window</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderInterface</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMainHotFolderWindow</name>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>About action in main menu</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora 8 Kelvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administration</source>
        <extracomment>Label for hot folder tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start all HotFolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all HotFolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup-Navrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new HotFolder; deselects the currently selected HotFolder and clears the HotFolder attributes for entering new values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected HotFolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected HotFolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of the HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a preset, which has been created with Velmora or RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows a detailed description of the administrated filters that are defined by the frame setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the list of presets, if you have created a new settings preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolder priority; HotFolders with higher priority will be processed before HotFolders with lower priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Folder which the HotFolder should monitor for incoming files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Folder where the HotFolder should store processed files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Folder, where the HotFolder should move the original file if processing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Folder where the HotFolder should move the original files after processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changed attributes to HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default input profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefer embedded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering intent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Automatics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename file to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify output resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create, modify or delete HotFolders</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View currently running HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View finished HotFolder processes</source>
        <extracomment>Tooltip in hotfolder main tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change preferences for the Kelvara application</source>
        <extracomment>Tooltip in Kelvara main tab</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not specified</source>
        <extracomment>first entry in hot folder general attributes panel of the frame settings menu</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceptual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was one new frame setting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 new frame settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new frame settings were found and no existing frame settings were deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was one frame setting removed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 frame settings removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloaded frame settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides the lower part of the window t containing the detailed attributes of a selected HotFolder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the lower part of the window containing the detailed attributes of the selected HotFolder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run in background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, the HotFolder will keep running even if the user interface is closed. The user interface can be reopened by clicking the HotFolder system tray icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autostart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, the HotFolder will be started automatically, when starting your computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the animation speed for several elements of the user interface. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep old entries in database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database. A value of 0 means that entries are kept forever.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start processing files sorted by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a HotFolder is started it analyzes its source directory. Depending on the chosen menus value the list of current image files is sorted and then processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set application for viewing images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an application for viewing image files, otherwise the default image viewer will be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Default Image Viewer&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a dialog for choosing an application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open the administrated image viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test with image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected frame settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete marked frame settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select frame setting for deleting</source>
        <extracomment>Tooltip of frame setting list entry</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMaskAndLayerWidget</name>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...mask in progress </source>
        <comment>is shown within the mask-widget of qlr/iQlr while a new mask is in progress (followed by a number)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMaskList</name>
    <message>
        <source>Mask_</source>
        <comment>Default mask name prefix</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMaskWidget</name>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;New Polygon Mask&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;New Path Mask&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;New Brush Mask&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Edit&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Invert&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Move&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Add&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Subtract&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Delete&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;No Action&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMovieButton</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvMovieHandler</name>
    <message>
        <source>Not connected to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open movie. The movie file could not be located on disk. Velmora is not permitted to download the file.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvNonDockableDockWidget</name>
    <message>
        <source>Minimize this tool to show just one entry</source>
        <comment>Minimize Jobmanager Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize this tool&apos;s dialog window to its size before minimizing</source>
        <comment>Restore Jobmanager Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate this tool and close dialog</source>
        <comment>Closes Dock Window Tooltip</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvOnlineSupport</name>
    <message>
        <source>Velmora Support Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Please enter a brief description of your issue and click on &quot;Send request&quot;.&lt;/p&gt;&lt;p&gt;Your preferences and log data are attached for the support analysis. All data are transmitted over an encrypted connection.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Email address: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticket number (optionally): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe your problem here: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to transfer data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm your email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or describe your problem in the corresponding text field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid ticket number or leave this field blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find log and preferences files! Please contact our support staff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora failed to open the preferences archive file. Please contact our support staff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora failed to transfer the required data.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please contact our support staff, if this error message shows up again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data successfully transmitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora has successfully transmitted the required data.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This dialog can be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An SSL error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora failed to establish a secure connection
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the server. The following SSL errors
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>occurred:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvOptionsIPTC</name>
    <message>
        <source>Caption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for image description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption Writer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for IPTC data author&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for image headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Instructions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for special instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byline:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for the image author&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byline Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for the title the image&apos;s author has given to his image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for credits, usually photographer and photo agency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for this image&apos;s first publisher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for this image&apos;s formal name, often file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select date of creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for city of creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Province-State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for province or state of creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for country of creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Transmission Reference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for the location from which the image was originally transmitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright Notice:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text field for copyright notices such as year, fully or partially protected, name of copyright holder, etc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &apos;today&apos; as the date of creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in keywords or key phrases and press enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of keywords describing this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a keyword, type in a new keyword and click this button to replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a selected keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <comment>Load IPTC file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. length reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IPTC values could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large for IPTC values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no IPTC values.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG</name>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image quality, higher quality results in larger file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>85 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline (Standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard JPEG compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseline (Optimized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize compression for small file size, may result in file slightly slower to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize compression for web use, may result in slightly larger file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvOptionsJPG2000</name>
    <message>
        <source>Lossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG2000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the type of compressionr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the type of compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image compression by quality, higher quality results in larger file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a preset quality factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality factor in percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image compression by compression ratio, smaller ratio results in larger file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image compression by file size, smaller file size results in less image quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated file size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvOrvalink</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvOverviewSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magazine settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of slides:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotary magazine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slides to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan numbers of slides from the current position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan from position until end of magazine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan a selection of slides (e.g. 1,3,5-12):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvOverviewThread</name>
    <message>
        <source>Overview scan finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPC1Print</name>
    <message>
        <source>Printed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPC2Scan</name>
    <message>
        <source>* ColorManagement for &quot;Input -&gt; Internal&quot; is disabled!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Input profile is not set.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* You are using the standard input profile. Optimize the result with an individual IT8 scanner calibration.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Internal profile is not set.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Internal profile should be set to AdobeRGB (1998).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It seems your Color Management settings are not ideal for a printer calibration.
Please run an IT8 scanner calibration and use the Velmora IT8 target for reflective material for optimal results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check &quot;Preferences &gt; CMS&quot;: input profile, internal profile and ColorMatching.
Detailed error-message:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your scanner.
Click on &quot;Ignore&quot; to keep your current settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-scan?</source>
        <comment>offer the ability to rescan the target</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click the &quot;Start&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust the scan frame as shown.
Afterwards, click the &quot;Start&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Calibration Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving the preview image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Calibration Chart Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching reference file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring the patches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan &amp; pre-processing succeeded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create ICC Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile creation has been finished, profile is getting saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiling target not found! Please place a valid Profiling Target on the flatbed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPC3Process</name>
    <message>
        <source>The new ICC printer profile has been created and saved succesfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The created profile was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Please click &quot;Finish&quot; to exit this dialogue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanned and measured data has not been processed, yet. Do you really want to quit without creating an ICC profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPCAutoMgr</name>
    <message>
        <source>Target not found and user cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement does not comply with the expected result. Please check any transparency unit cover and the scanner lid, then retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during prescan.
Please close the PrinterProfilingNavrel and make sure your scanner is connected correctly before trying again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in FindFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while getting the Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in FindFrame PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Patch Homogeneity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while creating the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Printer Calibration succeeded with an average DeltaE of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and a maximum DeltaE of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeltaE was too large or negative (average or maximum).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in ActivateICC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in SaveICC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pre-check of the measured color patches does not comply with the expected result.
Please place one or more blank sheets of the paper you used to print the target, on the flatbed behind the printer target to ensure an enlarged white background and retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPCWizard</name>
    <message>
        <source>Profile editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Profiling Navrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPaginorAdapter</name>
    <message>
        <source>Perceptual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abs. colorimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on color management in the printer driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending job to printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPanelFormParts</name>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Switch to high-quality 1:1 zoom, adjustments are displayed. The effects of all active filters will be calculated for the whole image instead of just for the visible area. Moving the yellow navigation rectangle will then immediately show the result. For large images, this calculation may take some time.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic 100% preview option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvParameterSaveMenu</name>
    <message>
        <source>Load settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <comment>Save Settings Menu Item</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RwS Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current settings</source>
        <comment>Title of save current settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings title:</source>
        <comment>Save settings label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is protected by Velmora and can not be overwritten. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A parameter set with the selected name already exists. Overwrite ? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to remove this setting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing parameter set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter set cannot be removed because it is used in Routewise options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPasswordTryLimiter</name>
    <message numerus="yes">
        <source>Too many wrong passwords. The next try is possible in %n second(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CqvPreferenceFileRemover</name>
    <message>
        <source>Software reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All QV8 settings files have been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some QV8 setting files could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPreferencesLoader</name>
    <message>
        <source>Load Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current preferences will be overwritten.
Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This preferences are not supported for this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences loaded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was refused: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPrescan</name>
    <message>
        <source>Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Deepstack Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning Infrared</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPreviewArea</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RotCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlipH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlipV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before starting to use the Clone-Tool, please determine a source area by holding down the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> key and clicking inside the preview-window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source for cloning selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose another name for this mask.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered name is no valid mask name.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected name belongs to an QLRx mask and can not be overwritten.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected name belongs to an iQLR mask and can not be overwritten.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entered name is already in use by another tool&apos;s mask.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask name already exists!
Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPreviewManager</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora can not find the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora can not find all your files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding the to the JobManager. If you have renamed or removed files please revert your changes and retry or start over again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not remove or rename files after adding to the preview area. If you have renamed or removed files please revert your changes and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load last saved Job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to load last saved Job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Info for prescan like 2 of 6: the %1 and %2 will be filled by numbers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepstack preview is requested
but has not enough input images.

Do you want to start a new prescan now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan frame you are about to scan will exceed the recommended file size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one of the scan frames you are about to scan will exceed the recommended file size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue scan process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue scanning?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action may cause memory problems which could crash Velmora and host application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the directory name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Directory </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Filename </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to your scanner has been lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check data cable and power supply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner must be calibrated.
Please place the calibration ruler on your scanner and start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection to scanner failed.
Please check USB cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove the white cover from the lid of the scanner in order to scan slides or filmstrips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initially, please insert the frame holder. Press the scan or preview button then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert holder and start again by pressing prescan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holder is missing!
When scanning in transparent mode: use one of the holders coming with the scanner, please.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Failed to check status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Failed to calibrate scanner because of timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BatchScan successfully completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan failed.
Film was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan failed. Please check film holder and media, then retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove film carrier for scanner calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Velmora requires certain CMS-conditions for valid soft-proofing. &lt;/span&gt;&lt;/p&gt;&lt;p&gt;Please set the following information within the preferences to achieve a SoftProof for your image:&lt;/p&gt;&lt;p&gt;* Input → Working Space&lt;/p&gt;&lt;p&gt;* Working Space → Monitor&lt;/p&gt;&lt;p&gt;* Working Space → Output&lt;/p&gt;&lt;p&gt;* Input profile&lt;/p&gt;&lt;p&gt;* Output profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activated automatic Auto Exposure will render the used IT8-profiling invalid.&lt;br&gt;Also the color management between &quot;Input -&gt; Working Space&quot; will be deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust image offset to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust image offset to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan failed.
Either Film was not found or film-strip is too long (maximum size is 6 x 35mm images).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan failed.
Either film was not found or the rear flap is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error while retrieving the scanner-status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceling overview scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCD calibration: Removal of existing file 120WhiteCaliData.raw failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove the file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner calibration was not successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove the film holder and rerun the calibration (&quot;Tools &gt; Calibrate CCD...&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attached scanner requires a calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please remove the film holder and click the OK button to start calibrating automatically.
You can manually trigger the calibration via &quot;Tools &gt; Calibrate CCD...&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading holder.
Velmora 8 will restart now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Gain was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes will be correctly reflected in the&lt;br&gt;preview after the next prescan, only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start a new prescan now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current preview is too small to achieve optimal results!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please consider zooming in and re-applying the image automatics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert valid media and retry setting the material again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s extra channel is not used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the picture&apos;s temporary files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough room on the disk for the temporary files of the picture %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared unused: no raw-scan mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s infrared image is not used: its maker note does not mark the file as a raw scan of this program, so its infrared directory may be anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 is too large for the free space of the folder for temporary files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPreviewUI</name>
    <message>
        <source>Tonaquist</source>
        <comment>Title of Tonaquist window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation</source>
        <comment>Title of Gradation window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <comment>Title of Histogram window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <comment>Title of Global Color Correction window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Title of Neutral Pipette window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezwara</source>
        <comment>Title of Mezwara window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective Color Correction</source>
        <comment>Title of Selective Color Correction window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsharp Masking</source>
        <comment>Title of Unsharp Masking window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>Title of Clone-Tool window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreening</source>
        <comment>Title of Descreening window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tormalux</source>
        <comment>Title of Tormalux window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <comment>Title of Saturation window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture settings</source>
        <comment>Title of Picture Settings window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLRx - Dust and Scratch Removal</source>
        <comment>Title of QLRx window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iQLR - Dust and Scratch Removal</source>
        <comment>Title of iQLR window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plixara</source>
        <comment>Title of Plixara window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <comment>Title of Share window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Scan of active Frame on all Images of the current Feeder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start processing for all frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more scan frames exceed the scanner&apos;s capabilites and will be skipped for scanning unless you reduce size or scan resolution of those frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan frame exceeds the scanner&apos;s capabilites and cannot be scanned unless you reduce its size or scan resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use scan frame limitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, scan frames cannot be drawn any larger as the scanner can handle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <comment>Label recent files, zuletzt geoeffnet</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanmode</source>
        <comment>Label of Scanmode Type Selection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Type</source>
        <comment>Label of Image Type Selection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Depth</source>
        <comment>Label of Color Depth Selection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label of Orientation Menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <comment>Label of Auto Adjust Selection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label of Manual Pipette Selection</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>Label of Zoom Menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <comment>Apply Filters</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <comment>Scanner</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For using the Printer Calibration feature, please switch to reflective scan mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate CCD...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame set</source>
        <comment>Menu to manipulate sets of Frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load frame set</source>
        <comment>Load a set of frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete frame set</source>
        <comment>Delete a set of frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs</source>
        <comment>Menu to manipulate jobs of Frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Load a Job of frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Delete a Job of frames</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame settings</source>
        <comment>Menu to manipulate image Settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save frame settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load frame settings</source>
        <comment>Load image Settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete frame settings</source>
        <comment>Delete image Settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <comment>Label of Frame Tool Menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Frames</source>
        <comment>Menu to find Scanframes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>&lt;None&gt; is the selected input profile.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <comment>Tooltip for Neutral Pipette Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette</source>
        <comment>Label for Pipette Tool Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip, mirror or rotate preview</source>
        <comment>Tooltip for Orientation Tool Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot/Flip</source>
        <comment>Label for Orientation Tool Button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IT8 cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora 8 - Image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of image material to process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Status</source>
        <comment>title of Process Status Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <comment>title of Scanner Status Window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate lamp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing a rough scan for Auto Exposure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rough scan done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint for manual focus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure to select a focus point with sufficient image details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APS film</source>
        <comment>Menu string for frame finding for APS films</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading image information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following images could not be opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw DNG images and linear DNG images with lossy compression are not supported. Please convert them to lossless linear DNG format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW</source>
        <comment>Extension for output color formats if RIR RAW is activated; added to normal hdr-menu entry strings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current frame set</source>
        <comment>Title of save current frame set</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame set title:</source>
        <comment>Save frame set label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame set with this name does already exist. Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current Job</source>
        <comment>Title of save current Job</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save Job label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Job with this name does already exist. Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current frame settings</source>
        <comment>Title of save current frame setting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame setting title:</source>
        <comment>Save frame settings label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame settings with this name do already exist. Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid name.
Please use only A-Z, a-z, 0-9 and _.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete frame set?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this frame set?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this Job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current frame set?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current Job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the current frame set?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save current Job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export current frame setting as HotFolder preset</source>
        <comment>Title of save current frame setting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotFolder preset name:</source>
        <comment>Save hot folder settings label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvara settings with this name do already exist. Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove file</source>
        <comment>Removing a file from local file system failed</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing the existing file %1 failed with error message: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Job is empty and will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job</source>
        <comment>Menu to manipulate jobs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Job</source>
        <comment>Menu that lists jobs available for loading</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Job</source>
        <comment>Menu that lists jobs available for deleting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name is not a valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name is not a valid.
Please do not use the &apos;%1&apos; character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current job</source>
        <comment>Title of save job dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name for the current Job:</source>
        <comment>Save job label</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job file with the given name already exists! Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job file could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete ALL jobs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete ALL saved jobs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save current Job before exiting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The estimated file size in jpeg format is bigger than 5 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save current Job before switching to Routewise?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to Routewise?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you set the correct film holder and select an image from the overview?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Navrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Navrel active. Click here to deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Navrel inactive. Click here to activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise active. Click here to deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Ostrel Navrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Navrel - Back to previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Ostrel Navrel active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Routewise active&lt;/b&gt;, it will guide you through the image acquisition process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &lt;b&gt;Source&lt;/b&gt;, &lt;b&gt;Task&lt;/b&gt;, and &lt;b&gt;Color Mode&lt;/b&gt; (bit depth).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;&quot;Start&quot;&lt;/b&gt; button or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To exit Ostrel Navrel mode, simply click the blue &lt;b&gt;&quot;Ostrel Navrel&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To exit Routewise mode, simply click the blue &lt;b&gt;&quot;Routewise&quot;&lt;/b&gt; icon in the top left corner. This would switch to regular user interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Navrel Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Navrel - Continue with next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise - Continue with next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a new prescan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have changed the scan frame geometry after using some subsequent filter tools.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Do you want to reset the subsequent filter tools?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Routewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As you have changed the scan resolution, you might need to change the filter parameters for the current step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Do you want to verify the parameters by invoking a 1:1 preview?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared light can&apos;t pass B/W films with a large amount of silverhalegonide. iQLR is not working in that case. Read more:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Undo changes using the &lt;b&gt;&quot;Reset&quot;&lt;/b&gt; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select a segment of the image by zooming to &lt;b&gt;100%&lt;/b&gt; to visualize the strength of the filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Click &lt;b&gt;&quot;Continue&quot;&lt;/b&gt; or press &lt;b&gt;&quot;Return&quot;&lt;/b&gt; to proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Preview&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Prescan&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Processing&lt;/b&gt; started.&lt;/big&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Final Scan&lt;/b&gt; process started.&lt;/big&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Resolution&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Drag the borders or corners of the red scan frame to adjust its size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the scan resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt; Select the output format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Tonaquist&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select film vendor, type, and speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt; CCR (Color Cast Removal) is active, uncheck to deactivate it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt; Adjust exposure and tolerance (orange mask treshold) values with the sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Neutral Pipette&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Neutral Pipette image correction has already been applied. Click its tool button to apply it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, Neutral Pipette is going to be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;  Select the Neutral Pipette tool and click on an image area which shows a color cast but should be neutral grey.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Automatic correction&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction has already been applied. Click its tool button to apply it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, automatic image correction is going to be applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; Automatic image correction was applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Histogram&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt; After zoom has been set to the selected scan frame, set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Set shadow, highlight, and midtone points using the slider below the graph.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Gradation&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;The black dots in the graph can be moved to modify the curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &lt;big&gt;The sliders can be used to modify midtone and contrast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;&lt;b&gt;Warning:&lt;/b&gt; adjustments should be made carefully. Sudden moves can dramatically affect the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Global Color Correction (GCC)&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Move the black dot in the color circle, or click any of the color fields outside the color circle to perform global color corrections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Selective Color Correction (SCC)&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Restore color intensity on the entire image using the KVL button or the slider below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Replace, saturate or desaturate individual colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Desaturate colors outside the circle by moving them inward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Saturate or replace any color by clicking it on the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &lt;big&gt; Move the color from the center of the circle towards the desired color outside the circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Control hue, saturation, and lightness with the vertical sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Mezwara (MZWR)&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Adjust the lightness of any desired color (or its shade of gray) using the respective vertical slider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Tormalux (TORM)&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt; Reveals more details in dark areas while maintaining highlight details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt; Control the strength and size of the effect with the sliders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Unsharp Masking (USM)&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt; Use the sliders to adjust sharpness power, radius, and treshold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Descreening&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Descreening recognizes and eliminates the screen used for printing the image or document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Activate to eliminate the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Deactivate to preserve the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Deepstack (Deepstack)&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Expands the dynamic range of the scanner and diminishes digital image noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;This tool is automatically &lt;b&gt;on&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Deactivate Deepstack by clicking the button located on the toolbar above the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Infrared Quelrin (iQLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;big&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;Quelrin (QLR)&lt;/b&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;Select an option from the drop down menu and use the respective slider to set the adjustments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;big&gt;&lt;b&gt;File&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;&lt;big&gt;Select the format for the resulting file from the drop down menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Assign a name and select the path for it to be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No default printer found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No IPTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, no IPTC tags for this file format possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the Single Archive Mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some settings from the RIR Raw files could not be reproduced on your system. Please check the details below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Job file of %1 is damaged or incomplete. What could be read was loaded: %2 frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pictures of the Job %1 are not on this computer; their frames were not loaded:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a DNG of a kind that cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvPreviewWidget</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose own color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please move the mouse over the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preview area to select the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area to zoom into or press the</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Escape&quot; key to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvProcess</name>
    <message>
        <source>Detecting image borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scanning for print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvProcessBase</name>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dequeued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a scanner can make a second exposure; switch the multi-exposure off for this picture.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvProcessItemTableView</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvProcessManager</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvProfileICM2</name>
    <message>
        <source>Unnamed (maybe broken)</source>
        <comment>Unbenannt (vielleicht beschaedigt)</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvProfileSelection</name>
    <message>
        <source>Kodachrome mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No embedded profile found. Select one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvRWSOptions</name>
    <message>
        <source>Archive</source>
        <comment>Name of RWS task &apos;Archive&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Scan</source>
        <comment>Name of RWS task &apos;Raw Scan&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <comment>Name of RWS task &apos;Web&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of RWS task &apos;Print&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <comment>Name of RWS task &apos;Presentation&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation: User defined</source>
        <comment>Name of RWS task &apos;Presentation: User defined&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fix: Auto enhance</source>
        <comment>Name of RWS task &apos;Quick fix: Auto enhance&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fix: Exposure +1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +1&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fix: Exposure +2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure +2&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fix: Exposure -1</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -1&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fix: Exposure -2</source>
        <comment>Name of RWS task &apos;Quick fix: Exposure -2&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fix: Protect highlights</source>
        <comment>Name of RWS task &apos;Quick fix: Protect highlights&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick fix: Shadow details</source>
        <comment>Name of RWS task &apos;Quick fix: Shadow details&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair: Dark photo</source>
        <comment>Name of RWS task &apos;Repair: Dark photo&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair: Remove color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove color cast&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair: Remove heavy color cast</source>
        <comment>Name of RWS task &apos;Repair: Remove heavy color cast&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair: Remove dust &amp; scratches</source>
        <comment>Name of RWS task &apos;Repair: Remove dust &amp; scratches&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair: Remove grain and noise</source>
        <comment>Name of RWS task &apos;Repair: Remove grain and noise&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color: Color restauration</source>
        <comment>Name of RWS task &apos;Color: Color restauration&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color: Color to black and white</source>
        <comment>Name of RWS task &apos;Color: Color to black and white&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and white</source>
        <comment>Name of RWS task &apos;Black and white&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color: Intensity</source>
        <comment>Name of RWS task &apos;Color: Intensity&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;W: Red filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Red filter&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;W: Green filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Green filter&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;W: Blue filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Blue filter&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;W: Yellow filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Yellow filter&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;W: Orange filter</source>
        <comment>Name of RWS task &apos;B&amp;W: Orange filter&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel scans</source>
        <comment>Name of RWS task &apos;Ostrel scans&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photoshop</source>
        <comment>Name of RWS task &apos;Photoshop&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Automatic</source>
        <comment>Name of RWS task &apos;No Automatic&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation: Standard TV</source>
        <comment>Name of RWS task &apos;Presentation: Standard TV&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation: HD ready</source>
        <comment>Name of RWS task &apos;Presentation: HD ready&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation: Full HD</source>
        <comment>Name of RWS task &apos;Presentation: Full HD&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: Very small size</source>
        <comment>Name of RWS task &apos;Email: Very small size&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: Small size</source>
        <comment>Name of RWS task &apos;Email: Small size&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: Medium size</source>
        <comment>Name of RWS task &apos;Email: Medium size&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: Large size</source>
        <comment>Name of RWS task &apos;Email: Large size&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: Very large size</source>
        <comment>Name of RWS task &apos;Email: Very large size&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreen: Newspaper</source>
        <comment>Name of RWS task &apos;Descreen: Newspaper&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreen: Magazine</source>
        <comment>Name of RWS task &apos;Descreen: Magazine&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreen: Fine art print</source>
        <comment>Name of RWS task &apos;Descreen: Fine art print&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <comment>No RWS task</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit: Edit fast</source>
        <comment>Name of RWS task &apos;Edit fast&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit: Edit extensive</source>
        <comment>Name of RWS task &apos;Edit extensive&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>Name of RWS task &apos;Edit&apos;</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <comment>Name of print source</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <comment>Name of photo source</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <comment>Name of negative source</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <comment>Name of kodachrome source</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide</source>
        <comment>Name of slide source</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown source</source>
        <comment>Unknown source</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvRefFileLocator</name>
    <message>
        <source>Select Reference File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvRenameScheme</name>
    <message>
        <source>The given renameType value (%1) is out of bound (0..3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given startIndex value (%1) is out of bound (0..)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The given baseName value (%1) is not a valid file name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcess</name>
    <message>
        <source>Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detecting image borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting: file is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvRunningHotFolderProcessModel</name>
    <message>
        <source>HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active HotFolders and the their contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to the HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of the process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current number of files in this HotFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the original image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time when this image file has been added to the processing queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSACDialog</name>
    <message>
        <source>Archive Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Archive Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskwarden connected:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Taskwarden
connection established</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobManager iOS
monitoring disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible archive runs:</source>
        <comment>label in sac dialog of how many archive runs will be possible until disk space is exceeded</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the next archive run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the current archive run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive run stopped by user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive run cancelled due to an external error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive run finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting %1x Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for high resolution prescan data to be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start frame finding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start creation of %1 frame(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found frames: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan and process frame %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last %1 created file(s) will be deleted! Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type password + ENTER or ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter password and press ENTER to confirm or press ESC to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered password is not correct!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current archive job is running!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop the current archive run before exiting the application!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not all processes of the current archive run are finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until it will be finished!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItem</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSACFinishedProcessItemModel</name>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp when image was finally created</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change preview image size using the slider at the bottom</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the processed image file</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in %1</source>
        <comment>Column in single archive dialogs table view; %1 will be replaced by finder/explorer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the %1 symbol to open it. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table; %1 will be replaced by finder/explorer</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path to the folder the processed image has been saved to</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSACProcessItemModel</name>
    <message>
        <source>Date/Time</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp when action was started</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State of the action. To view your processed image, please click on the eye symbol and it will open in your native image viewer. You may also right-click on a list entry and select the corresponding menu item.</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>Column in single archive dialogs table view</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress information about the action</source>
        <comment>Tooltip in finished sac table</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvScanFrame</name>
    <message>
        <source>TORM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mezwara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation MZWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Color Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvScannerFocusPreviewDialog</name>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set point to focus on (click into large preview)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update preview for current focus value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Auto Focus procedure in scanner (may take several seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave dialog without changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview for previous focus value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous focus value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust current focus value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview for current focus value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current focus value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner is searching for optimal focal length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSccHSL</name>
    <message>
        <source>Set Hue value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Saturation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Luminance value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvServiceDialogForm</name>
    <message>
        <source>You can check for Software Updates after pressing this button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resets all general preferences, your changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Software reset </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning, resets the software and deletes your preferences including saved settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you check this Option, your scanner specific preferences will be deleted when you continue to work with your scanner. Your changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove scanner preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to reset to factory preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported preferences can be reloaded at the service dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate to make your Velmora software visible to Taskwarden apps in the same Wi-Fi network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a four-digit PIN code. Please use numeral characters only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View log file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open log file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSessionLoadDialog</name>
    <message>
        <source>Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select jobs to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate check box to load session. Drag item to change the order of sessions to be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected jobs</source>
        <extracomment>Context menu in load-session-dialog. All sessions that are checked will be deleted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSmartLineEdit</name>
    <message>
        <source>Click button to clear text field</source>
        <extracomment>Button to clear a text field</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSoftwareUpdateChecker</name>
    <message>
        <source>the address %1 is not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvSoftwareupdateDialog</name>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your update method for this version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install update automatically </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download update for me, but let me choose when to install them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dear Velmora user, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently loading content from the internet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this message remains there is a problem with the internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connection and/or firewall setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check automatically for new updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on each start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt; &lt;html&gt; &lt;head&gt; &lt;title&gt;Release notes&lt;/title&gt;&lt;/head&gt;&lt;body&gt;Release notes are loading. Please wait ...&lt;/body&gt; &lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release notes could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of Velmora is available for free!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update sizes for %1 files: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently installed version: &lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version: &lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release date: &lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no updates available at the moment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Kelvara is currently running; the automatic update will fail, if Kelvara is not stopped! Should it be stoppted automatically?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown Kelvara ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All %1 installers will be executed automatically after downloading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please execute all %1 installers manually, once the download has completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Multiple file download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For updating Velmora it is required to download individual update installers for connected scanners of different scanner model classes.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the download folder is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 %2 of %3 (%4 %5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file %1 does not match its published checksum and was not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1 for writing %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update was not installed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no update key is configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: its parameters hold a control character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no installer was downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the installer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No update key is configured: the update cannot be downloaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded file %1 was not kept: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update names a file that is not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the file changed after its download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the internet connection and the firewall setting, and try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvStatusWidget</name>
    <message>
        <source>Cancel. Hold &lt;ALT&gt; to cancel all pending scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Filter</source>
        <comment>Label for status widget when processing filters in 1:1-preview that takes long time</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvTaskwardenServer</name>
    <message>
        <source>The Velmora JobManager was canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Velmora JobManager has completed all tasks. Duration: %1h %2m %3s.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvToolbarGraphicsView</name>
    <message>
        <source>Normal icon size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle icon size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small icon size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text is visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text is not visible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvTransferProgress</name>
    <message>
        <source>Transferring data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvVideoPlayer</name>
    <message>
        <source>Could not retrieve movie URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora could not retrieve the correct URL
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for the start-up video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error playing Velmora start-up movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora was unable to play the start-up movie.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can have several reasons. Maybe the connection to the movie server failed.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can watch the movie on:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvWebService</name>
    <message>
        <source>Switch user account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset current account settings and log in using different user data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image will be scaled to 1024px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image will be scaled to 1920px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image will be uploaded with its actual size, you have set in the &quot;Image dimensions&quot; dialog.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online support is disabled. Please contact your system administrator.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Online Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> For security purposes you can set a four-digit PIN code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QV Preferences (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none registered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvWelcomeWindowForm</name>
    <message>
        <source>Velmora 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Velmora 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise Concept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise concept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora exclusive features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Velmora 8 introduction movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise guides every scan from the first prescan to the archived file: it suggests the settings for each frame, keeps them with the frame and applies them again in every later run, so a whole film gets the same care as its first picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Velmora 8 Routewise introduction movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select image source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>



Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Velmora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryBackComboBox</name>
    <message>
        <source>Current directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvZRXDirectoryNavigationWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a native file dialog to add some folders to the lower list. Those folders could be added via drag&amp;drop on the thumbnail area, too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove folders from lower list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailController</name>
    <message>
        <source>Select a directory to add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailGraphicsView</name>
    <message>
        <source>Recreate selected thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <comment>Menu enry in zrxs context menu.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <comment>Key shortcut for renmaming files in zrx</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add selected images to JobManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Quorra RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset RIR RAW data</source>
        <comment>menu-entry for the ZRX-thumbnail-menu</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <comment>Filetype like jpg, png ...</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIR type</source>
        <comment>RIR/Quorra/RIR RAW/Quorra RAW</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating / Label</source>
        <comment>Label is meant here as a color in ZRX</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modification date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>Dimensions of an image e.g. 120 x 80</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailObj</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CqvZRXThumbnailWidget</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filetype</source>
        <comment>Filetype like jpg, tiff, psd ...</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIR type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of files: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeltaEWidget</name>
    <message>
        <source>IT8 Calibration finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to close dialog and save ICC profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DensitometerWidget</name>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and hold to show black point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and hold to show white point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set black point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set white point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between PixelZoom- and OutputRotation-preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the ScanFrame by 90° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror the ScanFrame horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror the ScanFrame vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position of measurement point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select measurement unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select display bit depth precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sampler radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select measurement point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescrWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain text (Newspaper)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain text (Magazine)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen (lpi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select screen type and resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newspaper (85 lpi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magazine (133 dpi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art Print (175 lpi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set screen value in lines per inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set softness level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softness value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set threshold for Retain text filter, higher values retain more text but descreen less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set saturation value to affect Retain text filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentDialog</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameEditWidget</name>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit IPTC info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select portrait format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select landscape format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock output size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output scanning resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens an example in your web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Show example in web browser  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix scan frame to selected output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set input width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set input height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set width zoom factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set height zoom factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintain square pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock output width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock output height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set output width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set output height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select width unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close dimension settings dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GlobalCorrectionWidget</name>
    <message>
        <source>Correct all tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct 1/4-tones (from 12.5 to 50 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct 1/2-tones (from 25 to 75 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct 3/4-tones (from 50 to 87.5 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the black dot to set Global Color Correction. For careful corrections click one of the colors on the outer circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan &lt;---&gt; Red axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta &lt;---&gt; Green axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow &lt;---&gt; Blue axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset correction of current tone(s) (Alt key + click = reset all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradationPicSetWidget</name>
    <message>
        <source>Reset values to default (Shift key + click = delete all frames)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Output Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Histogram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradationWidget</name>
    <message>
        <source>Color Mode: RGB / CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust curve moving the filled points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 0 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 12.5 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 25 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 37.5 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 50 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 62.5 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 75 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 87.5 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input field for 100 % value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set midtone values (effective brightness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone : (N) normal or (L) logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set contrast value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set highlights (0-25%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set shadows (75-100%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistogramWidget</name>
    <message>
        <source>Toggle between Input and Output Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This channel only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram zoom factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input histogram currently represents a downscaled image preview.
Clicking this button will prepare and display the full size image histogram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set shadows, midtones and highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display : (N) normal or (L) logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone: (N) normal or (L) logarithmic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtone value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust minimal and maximal highlight and shadow values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust minimal and maximal color space compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimal Color Space Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Space Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal Color Space Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal (triggers Image Auto-adjust function)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree of Color Cast Removal in percent (only if Image Auto Adjust function has been used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset correction of current channel(s) (Alt key + click = reset all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IQLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% zoom, show adjustments in preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust defect marker size for improving evaluation of iQLR defect detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use manual offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora automatically aligns regular and infrared scans. If this box is checked, the alignment offset is set manually using the sliders below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slider adjusts the horizontal offset of infrared scan alignment: negative values to the left, positive values to the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This slider adjusts the vertical offset of infrared scan alignment: negative values up, positive values down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobManagerCopyPasteWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide filter settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/hide advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan dimension settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply filter settings to selected frames of active job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected frames for this action are marked with an orange label on the left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply settings to all frames of actual job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not apply any settings and close dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobManagerWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JpegQualityPresets</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Med</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MZWRWidget</name>
    <message>
        <source>Set grayscale for Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set grayscale for Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set grayscale for Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set grayscale for Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set grayscale for Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set grayscale for Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and hold to get RGB preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expoert settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RGB mixing factors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MidPipWidget</name>
    <message>
        <source>Switch color mode RGB/CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source value for this channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination value for this channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NqvWebServiceLoginPage</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionAutoWidget</name>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set threshold options for white point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Threshold Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s brightest pixels that are ignored when automatically determining the image&apos;s white point. &apos;Levels&apos; has to be deactivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around white point are set to white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set threshold options for black point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Threshold Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the value in per mil of image&apos;s darkest pixels that are ignored when automatically determining the image&apos;s blackt point. &apos;Levels&apos; has to be deactivated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated pixels in range of threshold values in percentage around black point are set to black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set value in percentage the white point is offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set value in percentage the black point is offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Cast Removal options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Cast Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set value Color Cast Removal value is set to when resetting Color Cast Removal value in histogram dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto CCR as standard Auto Adjust filter. Changing takes effect after restarting Velmora </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set inset as percentage of image area that is subtracted from image for calculating filter effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Frame Inset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate functionality of Auto Frame Inset. The changes take effect immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark image part used for automatic adjustments based on current frame inset settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark images will be automatically brightened (by midtone curve modifications)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Adjust Brighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright images will be automatically darkened (by midtone curve modifications)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Adjust Darker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate automatic contrast optimization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate MidPip fixed target. If activated brightness is set to value, if deactivated original brightness value is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MidPip Fixed Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Automatic IT8 calibration. A Quillmoor Labs IT8 target is required for Automatic IT8 calibration. If deactivated a normal IT8 calibration can be performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto IT8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate possibility to enter custom name for ICC profile resulting from IT8 calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom ICC Profile Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log intermediate IT8 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If activated a new folder for the IT8 calibration will be created on your desktop containing lots of intermediate bitmaps and measured data for further analyzing.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform Auto Frame Detection with Batch Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase size of scan frames by this percentage, based on the longer image side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Frames: Outset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;When searching frames on filmstrip holder the size of the film data can vary. To achive better result the expected size of the image data can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 15.0 and 80.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For searching frames on filmstrip holder the size gaps between the single images can vary. To achive better result the expected size of the gap width can be specified.&lt;/p&gt;&lt;p&gt;Valid values range between 0.1 and 4.0 mm.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Frames: Filmstrip Gap Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply selected Automatic Image Optimization filter to every new scan frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Image Optimization by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate automatic USM for every scan frame, if available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic USM activation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionCMSWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a color management method to be used between scanner and internal color space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input → Working Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Management was disabled by Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Space → Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Space → Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a color management method to be used between internal color space and output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a scanner color profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select internal color space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a gray color profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an output color space or printer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output/Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a color rendering style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering Intent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedded ICC profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate embedding an ICC profile within the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedded Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICC profile that will be embedded within the image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile to embed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionGeneralWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a display color model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a unit of measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a pixel radius for the densitometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Densitometer Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select settings that should be loaded as default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a factor for high resolution prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Resolution Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Use high resolution data for calculating input and output histogams. Since this requires additional calculation on huge amount of data, it may slow down the application and should be activated carefully.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use for histograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the gamma gradation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set expected gamma value in RIR/Quorra files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma in 48Bit/RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use L* Tonal Curve. Internal color space will be set to ECI_RGBv2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L* Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enables the RIR RAW workflow: latest filter settings will be saved inside the image file without changing the image data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIR RAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show image after scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select an application to open your scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset to default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected storage-directory for temporary files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary files will be saved in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select a directory to save temporary files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the maximally used amount of memory for bitmaps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM limit (MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the RAM limit automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialogs for the chosen preset&apos;s tools will be shown, regardless of any tool adjustments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persistent tool dialogs preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please name the current tool set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new preset name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current tool set as a new preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update or save current tool preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current tool preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoScan address and port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>localhost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9876</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You agreed with the transfer of data for the purpose of downloading free Velmora updates.&lt;/p&gt;&lt;p&gt;Click the reset button to disable the transfer of personal update data. Velmora will ask your permission to send the necessary data when an update is available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset data transfer settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionRoutewiseWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workflow to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of material that is source of this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select task the resulting image of this workflow is intended for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active filters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined parameter sets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Auto Correction for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a type of Auto Correction for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate HIstogram for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a histogram preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Gradation curves for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a gradation curves preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Tormalux for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TORM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Tormalux preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Global Color Correction for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Global Color Correction preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Selective Color Correction for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Selective Color Correction preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Plixara for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a PLIX preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Descreening for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Descreening preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Unsharp Masking for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Unsharp Masking preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Quelrin for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a QLR preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate infrared Quelrin for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an iQLR preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Mezwara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a MZWR preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Tonaquist for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Tonaquist preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a scan dimension preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Dimensions&lt;br&gt;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a scan dimension preset for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Neutral Pipette for this workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new custom workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone existing workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color mode for actual workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete actual workflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionSACWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This preview is read-only. Parameter changes will have no effect!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frame settings from currently active scan frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set base file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup format options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set directory path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory to save your scans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a resolution preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select resolution unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set output resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a size constraint for the output size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set output size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output size unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a medium to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive/Negative mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output color format and bit depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a color format and bit depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When activated, images are scanned with Deepstack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic frame finding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an algorith for automatic frame finding after prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a frame preset that shall be applied to new frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a preset for new created frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Single Archive Command mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-resolution prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a prescan factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep entries in database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of days information about processed frames should be kept in the database. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of days old entries of processed files will be kept in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Archive Command password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter sca password so that only the sca-administrator can enter or leave the sca-mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify Single Archive Command password that is needed to enter or leave Single Archive Command mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype Single Archive Command password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype the sca passord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm old password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old password has to be entered befor  a new password can be accepted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old password has to be entered before a new password can be set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall data volume per archive run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated overall data volume of files generated during a Single Archive Command run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size hint of the total file size that will be generated during one run of the Single Archive Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available disk space at the chosen path of your hard disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10600dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 GB </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Specified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest Edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest Edge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionSpecialWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate performing prescans with low resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescan Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate performing scans with low resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack for preview (if applicable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepstack Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing a 100% prescan when opening filter dialogs that provide 100% zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Prescan 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate automatically performing an additional infrared prescan when performing any 100% prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always IR Prescan 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform three line scan with optical resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate color correction in gray scale mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color correction in gray scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Analog gain for each color-channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Gain was disabled by Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate for a scan in advance of the Prescan which influences the Analog gain-values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask to load last saved job when starting the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propose last job on start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propose saving of current job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically refresh thumbnails when opening overview dialog for the first time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Refresh Overview On First Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Prescan all images in a single batch after adding them from overview dialog to JobManager.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto prescan images from overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use pre-set focal length instead of auto focus for scan frames found on a holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Pre-set Focal Length For Holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determine the number of scans in batch mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of scans in batch mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decides wether the RoDiRU should be embedded inside the TIFF if image-size is big enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include RoDiRU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activate/Deactivate default Auto Sharpness for every scan frame.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between RGB- and IR-channel in pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum offset for iQLR alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the maximum possible offset between regular and high-exposure-scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum offset for Deepstack alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dock widget animation duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the dock widget animation speed. The slider will adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Decides wether JobManager thumbnails are displayed quadratic or using individual aspect ratio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratic JobManager thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Activates simplified user interface hiding those tools, which are not relevant for Ostrel scans.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a sound file, which should be played, when a batch process has been finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process completed sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionZRXWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Velmora&apos;s preferences. Exported preferences can be reloaded at the service dialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the speed of the mouse wheel (or mouse area) for horizontal scrolling in the thumbnail area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse wheel scroll speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch currently active ZRX folder for new and deleted files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch folders for new and deleted files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When activated, the ZRX periodicallly checks, if any images of the current folder have been meanwhile changed by other programs. For folders containing more than 2000 images, this may take some computation time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch folders for modified files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PLIXWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a PLIX preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the power of PLIX effect - image might look artificial if set too high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power value in %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the threshold of noise detection. High values could result in detecting image details as noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treshold value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being affected by PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLRWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are not visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of visualization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a color detected defects will be marked with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of defects to process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark defects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright defects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set detection sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size of artifacts to be recognized as defects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defect marking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set marker size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set marker intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set eraser size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>OK (don&apos;t warn again)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show warnings again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention! The logfile could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File path is %1. Please check your permissions in that folder. The application may not run correctly with such permission problems!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyComputer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>German: Schließen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <extracomment>German: Übernehmen</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <extracomment>German: Neu laden</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The edits could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All scanners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Errors</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
Exiting now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important folders are missing, Velmora is not installed correctly.
Please reinstall, exiting now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem starting your scanner.
Please make sure your drivers are installed correctly.
You can not use this scanner right now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TORM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brighter +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stronger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stronger +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stronger ++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta ++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weaker +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redder +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greener +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duller +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warmer +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colder +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>greener ++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue ++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan ++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skyblue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skyblue +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warmer ++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone-Tool</source>
        <comment>For displaying the filter name in status widget while processing 1:1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files as they were before are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be read and were reset. The damaged settings file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SACWidget</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SCCWidget</name>
    <message>
        <source>Automaticaly corrects saturation by using Kevalume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set color saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color correction for this color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new layer (4 layers max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to previous layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Layer #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Layer #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Layer #3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Layer #4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to next layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete layer (1 layer min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset correction of current color (Alt key + click = reset all)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaturationWidget</name>
    <message>
        <source>Set saturation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Saturation: (A) adaptive or (C) classic behaviour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SccCircleWidget</name>
    <message>
        <source>Drag to add color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to remove color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows selected color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollableToolbarWidget</name>
    <message>
        <source>Scroll the view; right click on the view to change the icon size or set text visibility.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TORMWidget</name>
    <message>
        <source>Radius Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size of TORM radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set TORM strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set shadow width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set saturation of dark tones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TonaquistWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select source of image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select film manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select filmtype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO/ASA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select film speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Color Cast Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic orange mask expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set exposure level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set orange mask detection tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-image: url(:/QV8_items/Buttons/expert_LR.svg);
background-repeat: repeat-x;
background-position: left;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit all curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit red curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit green curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit blue curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border: 1px solid white;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border: none;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select lightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save negative curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color mode: RGB/CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings, hold &lt;ALT&gt; to delete Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/Close expert dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>USMWidget</name>
    <message>
        <source>Switch to normal zoom, adjustments are displayed by approximation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to 100% zoom, adjustments are displayed in detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sharpening power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size of effect radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set minimum contrast threshold for applying sharpening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oversharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set strength of oversharpening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set strength of sharpening bright halos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set strength of sharpening dark halos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp dark value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set threshold for excluding darker tones (with higher values) from being sharpened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set size of effect radius </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate softening of shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values to defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_CqvInfoDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide gradation curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show CMY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch curve display (RGB/CMY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this information window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image of curve above</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ui_SACWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current archive run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change row height for larger thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete results of the last archive run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Leave Single Archive Mode and return to the regular Velmora software.&lt;/p&gt;&lt;p&gt;Single Archive Command password is required&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkFlowWidget</name>
    <message>
        <source>Switch on/off Routewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select purpose the original is scanned for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find/Delete scan frames - Load/Save frame settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailBottomHandle</name>
    <message>
        <source>Switch to overview mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to overview/ preview mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to preview mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate selected images; unrate by clicking on the first star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark or unmark selected images with color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust thumbnail size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZRXThumbnailWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To parent folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To last visited folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to thumbnail view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to list view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/ close navigation tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort images and folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to one upper folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of files: 9999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only images and folders matching the filter string. Press ESCAPE to clear the filter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZRXZoomWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dropboxLogIn</name>
    <message>
        <source>Please connect your Dropbox account to share your images directly from within Velmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up for Dropbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dropboxexportwidget</name>
    <message>
        <source>Image size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish to your Dropbox folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>flickrLogIn</name>
    <message>
        <source>Please connect your flickr account to share your images directly from within Velmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up for Flickr</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>flickrexportwidget</name>
    <message>
        <source>Only you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload current image to your flickr account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>framefindingdialog</name>
    <message>
        <source>Cancel frame finding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartContent</name>
    <message>
        <source>For correcting color casts in your calibration ICC profile, you may print a neutral target and adjust your profile manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step size determines the magnitude of steps from color patch to color patch of the Neutrality Test Chart. A higher number produces larger color steps while a smaller number produces finer steps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper and Printing Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print neutral targets*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select increment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizChartFooter</name>
    <message>
        <source>* Make sure to disable all color management features in the printer driver before printing your neutral target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditContent</name>
    <message>
        <source>Find the field with the most neutral grey on each of your targets. Enter the number of the field in the matrix below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midtones:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadows:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizEditFooter</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Disable color management in the printer driver!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print test charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the test charts will save and set the current state based on the edited matrix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print test image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the test image will use the current settings from the matrix but not save it. Please do this manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go one step back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the editing process.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroContent</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizIntroFooter</name>
    <message>
        <source>Only Velmora profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter the output profile list by &quot;created by Velmora&quot; or show all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizPageTemplate</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Profile Editor&lt;/b&gt; - Step 1 of 2 - Printing Neutral Target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>iccProfEditWizTestPrint</name>
    <message>
        <source>Print test image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;For evaluating your current settings, you can print a test image now.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>maskAndLayerWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mask_expert_WDG</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a mask to correct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>overviewDialog</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh all thumbnails by scanning the inserted holder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the current overview-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the selected images to the JobManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional settings for offset, index, range for BatchScan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the holder left/right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the dialog without a prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close dialog and prescan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::CalibratePanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::CellConfigWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::ConfigPanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::CustomLayout</name>
    <message>
        <source>Fit All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::EditPanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::LayoutCell</name>
    <message>
        <source>Remove caption</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::LayoutConfigWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadratize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::MainWindow</name>
    <message>
        <source>PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paginor Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::MainWindowForm</name>
    <message>
        <source>Paginor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to show the local folder navigation panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show printing options panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the image &amp; layout calibartion panel with transofrm settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colormanagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering Intent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a rendering intent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off color management in the printer driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to setup paper format settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to start printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add text to image space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align text left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Express Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PageSetup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate CW 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate CCW 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate image frame 90 degrees counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip image frame verticaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip image frame horizontaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center image frame in preview window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale image frame to fit page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom view in 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom view out 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align text centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align text right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Justified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align text justified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Striked Through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Bigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::Preview</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a ruler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p align=&quot;justify&quot;&gt;This is the printing preview. Zoom in and out with the &lt;b&gt;middle mouse button&lt;/b&gt; while holding the &lt;b&gt;Alt&lt;/b&gt; key. Dragging is enabled by holding the &lt;b&gt;Ctrl&lt;/b&gt; key (&lt;b&gt;Cmd&lt;/b&gt; on Mac OS).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the zoom percentage. You can choose a predefined zoom view percentage from the list or enter a value manually.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::PrintPanel</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::PrinterSettingsCommand</name>
    <message>
        <source>PrinterSettings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::RulerSettingsDialog</name>
    <message>
        <source>Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select unit of measurement for rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set spacing between grid lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select grid unit of measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdivisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set number of grid subdivisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::TextSubItem</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::TextWidgetsForm</name>
    <message>
        <source>Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Point Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::TransformWidget</name>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select unit of measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image frame x-axis position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image frame y-axis position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image frame height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image frame zoom factor in percentage (100 for original size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image frame rotation angle (0 for no rotation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originak image resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image scale factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image resolution for printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set image frame zoom factor (100 for original size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale not covered by scan resolution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>paginor::ZoomWidget</name>
    <message>
        <source>Fit Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc0setup</name>
    <message>
        <source>Printer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 1 of 4 - Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The following assistant will guide you through the ICC printer profile creation process.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Please specify the following information&lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc1print</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 2 of 4 - Printing Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the exact paper and quality settings for the final print. Make sure to disable all color management features in the Printer Driver while printing your target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Profiling Target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc2scan</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 3 of 4 - Scanning Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please let the target print dry completely before scanning it. Some papers need up to 24 hours before being completely dry. You may close this assistant for now and resume the profiling process later.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Profiling Target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pc3process</name>
    <message>
        <source>&lt;b&gt;Printer Profiling&lt;/b&gt; - Step 4 of 4 - Create ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The assistant now creates the ICC profile, which enables your printer to produce color accurate images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvPreviewUI_actions</name>
    <message>
        <source>Start Scan for all frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise inactive. Click here to activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Routewise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routewise - Back to previous step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Prescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open selected files from ZRX. In Routewise mode, open the file browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file name and path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto CCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Adjust with Colorcast Removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Histogram dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Gradation dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Global Color Correction dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selective CC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Selective Color Correction dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TORM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tormalux dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Unsharp Masking dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set White Point manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Neutral Point manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Black Point manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Preview counterclockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Preview horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Preview vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom back to full image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLIX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show PLIX dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iQLR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show iQLR dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLRx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show QLR dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MZWR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mezwara dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonaquist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tonaquist dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Descreening dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Preview clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show image information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepstack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate Deepstack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 → 24 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select output color format and bit depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 → 8 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 → 1 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 Bit RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 Bit RIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64 Bit Quorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32 Bit Quorra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of material to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kodachrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select kind of original to scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BatchScan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit options for Auto, CMS, etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evening Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight cast Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HS Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight and Shadow cast Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S Cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow cast Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technic Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IT8 Calibration with standard target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced single page target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced 3-Slide Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start IT8 Calibration with advanced 3-slide target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prnt Cal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Printer Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoftProof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate/Deactivate SoftProof</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Masks in Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display general help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Velmora website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 35 mm holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filmstrip 35 mm holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 4 x 5 inch holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 4 x 5 inch slide holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find all scanframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy settings to all frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frame settings to all scanframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 35 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filmstrip 35 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 35 mm filmstrip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 6 x 4,5 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 4,5 cm slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 6 x 6 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 6 cm slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 6 x 7 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 6 x 7 cm slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide 6 cm holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find scanframes for 6 cm slide holder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofocus is switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick AF point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set custom Autofocus point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto AF point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Autofocus Point automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ManF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open manual autofocus dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofocus is switched on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using a fixed focus: Clicking toggles through all modes available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save image settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save frame set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a set of frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all settings for current scanframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit IPTC metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paginor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobMan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JobManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eject film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create thumbnail preview for all images of the inserted film holder. Based on this preview, select and add images to the JobManager for scanning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load next film or slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous film or slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 6 x 4.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 6 x 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 6 x 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 6 x 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 6 x 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 35mm slide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 35mm film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate the scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transp. 6 x 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the update-dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximise active frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarges scanframe to the whole size of the PreviewArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Current Job As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Job ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Multi-Job Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Windows Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make All Windows Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand Floating Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make All Windows Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Windows To Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put All Windows To Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse Floating Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All Windows in Velmora Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse Dock Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand Dock Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to web services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flips The Landscape/Portrait Orientation Of The Current Scan Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Image Optimization: Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ZRX  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;Toggles ZRX  mode. Double clicking in the preview area also switches to ZRX mode.&lt;/p&gt;&lt;p align=&quot;justify&quot;&gt;When not in ZRX mode, &lt;ALT&gt; key + left mouse click updates the preview and &lt;SHIFT&gt; key + left mouse click opens the native file browser.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrel Auto Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select next frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects next scan frame from frame list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select previous frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects previous scan frame from frame list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Kelvara application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as HotFolder preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export frame settings to Kelvara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Velmora support page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes all frame sets and creates a new, default frame set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new frame set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current frame set as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request online support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Clone-Tool dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current Job as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for outdated frameworks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Open the window for showing outdated frameworks&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qvRenameOptionsWidget</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut off numbers at the end of file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If activated, already existing numbers at the end of files names will be cut off.
This is helpful for using the automatic index naming option in the &quot;Save As&quot; dialog for batch processing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process in JobManager selected entries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shareWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account&lt;br&gt;description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open QuickTime tutorial movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF help document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>statusWidget</name>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
